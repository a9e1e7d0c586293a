/*
 * Turns the connection's events into actions on one window's view context. Each event arrives
 * through a single slot and is routed by its type: chat server events go on to the chat server
 * event handler, state changes to a second switch over the current state, and login failures to
 * message boxes. Going offline empties the model and returns to the chats view, while a detected
 * critical update ends a connection in progress or already made.
 */
#include "main_window/src/impl/networkeventhandler.h"

#include "application_config_core/profile.h"
#include "chat_server_event_handler/chatservereventhandler.h"
#include "main_window/src/impl/loginerrormessageboxes.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "view_context/coreactions.h"
#include "live_update/liveupdate.h"
#include "model_core/model.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QDebug>
#include <QMainWindow>

namespace main_window_impl {

// The context's network must exist by now, as it is connected to at once. Because this object is
// the receiver, Qt drops the connection when the handler is destroyed.
NetworkEventHandler::NetworkEventHandler(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    // The name is a public constant, so the handler can be looked up by name among its parent's
    // children.
    setObjectName(ObjectName);
    connect(viewContext->network, &Network::networkEvent, this, &NetworkEventHandler::onNetworkEvent);
}

void NetworkEventHandler::onNetworkEvent(const NetworkEvent& event)
{
    // The type decides which subclass the casts below assume. static_cast checks nothing at run
    // time, so an event must carry the type that matches its real class.
    switch (event.type.value()) {
    case NetworkEventType::ChatServerNetworkEvent: {
        const auto& chatServerEvent = static_cast<const ChatServerNetworkEvent&>(event);
        m_viewContext->chatServerEventHandler->onChatServerEvent(chatServerEvent.name, chatServerEvent.argsString);
        break;
    }
    case NetworkEventType::NetworkStateChanged:
        onNetworkStateChanged();
        break;
    case NetworkEventType::InvalidLoginInfo:
        // A refused login has no box here: it runs the same action that logs in and out by hand.
        m_viewContext->coreActions()->loginLogoutAction()->trigger();
        break;
    case NetworkEventType::OperatorLoginError: {
        // The message and the context pointer are copied into the lambda, so the factory depends
        // on neither the event, a reference valid for this call, nor this handler.
        const QString message = static_cast<const OperatorLoginErrorNetworkEvent&>(event).message;
        ViewContext* viewContext = m_viewContext;
        showBox([message, viewContext] { return new OperatorLoginErrorMessageBox(message, viewContext); });
        break;
    }
    // This error is shown as a missing account: the box gets the account name and the link for
    // more information, copied for the same reason as above.
    case NetworkEventType::ServerUnavailableError: {
        const auto& error = static_cast<const ServerUnavailableErrorNetworkEvent&>(event);
        const QString accountName = error.accountName;
        const QString moreInfoUrl = error.moreInfoUrl;
        ViewContext* viewContext = m_viewContext;
        showBox([accountName, moreInfoUrl, viewContext] { return new NoSuchAccountMessageBox(accountName, moreInfoUrl, viewContext); });
        break;
    }
    // Other event types are ignored without a log entry, unlike an unknown state in
    // onNetworkStateChanged.
    default:
        break;
    }
}

// Both kinds of login error come through here, and the key is built from this function's own name
// and the profile name. They therefore share one key per profile. Taking Q_FUNC_INFO inside a
// caller's lambda instead would change the key.
void NetworkEventHandler::showBox(const std::function<QWidget*()>& factory)
{
    // One box at a time per profile: a second profile's error gets a box of
    // its own, which signs that profile in again when closed.
    ToolWidget::popup(factory, m_viewContext->mainWindow(),
        ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO)), m_viewContext->profile->profileName()));
}

void NetworkEventHandler::onNetworkStateChanged()
{
    // The state is read from the network now, not taken from the event, so what counts is the
    // state at the time of handling.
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
        // Checked in every state from fetching the configuration to reconnecting, so an update
        // detected midway takes effect at the next state change. None of these states clears the
        // model; that happens once the connection reports an offline state.
        if (LiveUpdate::globalInstance()->isCriticalUpdateDetected())
            m_viewContext->network->logout();
        return;
    }
    // Both groups above return, so this is reached by a state that neither lists. A new state has
    // to be added to one of them.
    qCritical().noquote() << "Unhandled NetworkState:" << state.name();
}

} // namespace main_window_impl
