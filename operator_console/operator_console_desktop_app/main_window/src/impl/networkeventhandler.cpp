#include "main_window/src/impl/networkeventhandler.h"

#include "chat_server_event_handler/chatservereventhandler.h"
#include "live_update/liveupdate.h"
#include "model_core/model.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "view_context/viewcontext.h"

#include <QDebug>

namespace main_window_impl {

NetworkEventHandler::NetworkEventHandler(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    setObjectName(ObjectName);
    connect(viewContext->network, &Network::networkEvent, this, &NetworkEventHandler::onNetworkEvent);
}

void NetworkEventHandler::onNetworkEvent(const NetworkEvent& event)
{
    switch (event.type.value()) {
    case NetworkEventType::ChatServerNetworkEvent: {
        const auto& chatServerEvent = static_cast<const ChatServerNetworkEvent&>(event);
        m_viewContext->chatServerEventHandler->onChatServerEvent(chatServerEvent.name, chatServerEvent.argsString);
        break;
    }
    case NetworkEventType::NetworkStateChanged:
        onNetworkStateChanged();
        break;
    default:
        break;
    }
}

void NetworkEventHandler::onNetworkStateChanged()
{
    const NetworkState state = m_viewContext->network->networkState();
    switch (state.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        // Every connection starts from an empty model.
        m_viewContext->model->clear();
        m_viewContext->setCurrentView(CurrentViewIndex::Chats);
        return;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        if (LiveUpdate::globalInstance()->isCriticalUpdateDetected())
            m_viewContext->network->logout();
        return;
    }
    qCritical().noquote() << "Unhandled NetworkState:" << state.name();
}

} // namespace main_window_impl
