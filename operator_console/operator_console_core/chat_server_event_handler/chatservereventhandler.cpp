/*
 * Turns a server event's name and argument text into an event object through a factory and
 * executes it at once. The event works with the model, controller and network given to the
 * constructor, and with whichever visitor header analyser is set at that moment.
 */
#include "chat_server_event_handler/chatservereventhandler.h"

#include "chat_server_event_handler/impl/chatserverevent.h"
#include "chat_server_event_handler/impl/chatservereventfactory.h"
#include "chat_server_event_handler/visitorheaderanalyser.h"

#include <QDebug>

#include <memory>

using namespace chat_server_event_handler_impl;

ChatServerEventHandler::ChatServerEventHandler(
    Model* model, ChatServerEventController* controller, ChatServerEventNetwork* network, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_controller(controller)
    , m_network(network)
    , m_visitorHeaderAnalyser(VisitorHeaderAnalyser::defaultAnalyser())
{ }

void ChatServerEventHandler::onChatServerEvent(const QString& chatServerEventName, const QString& argsString)
{
    // Owned here, so the event is destroyed on each way out of the function.
    std::unique_ptr<ChatServerEvent> event(
        ChatServerEventFactory::createEvent(chatServerEventName, argsString, m_model, m_controller, m_network));
    if (!event) {
        qCritical().noquote() << "m_pChatServerEventFactory->createEvent(..) failed";
        return;
    }
    // Has to precede execute(), which would otherwise run without the analyser chosen for this
    // handler.
    event->setVisitorHeaderAnalyser(m_visitorHeaderAnalyser);
    event->execute();
}

void ChatServerEventHandler::setVisitorHeaderAnalyser(VisitorHeaderAnalyser* analyser)
{
    m_visitorHeaderAnalyser = analyser ? analyser : VisitorHeaderAnalyser::defaultAnalyser();
}
