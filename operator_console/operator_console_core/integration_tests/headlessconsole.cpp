/*
 * Runs the console's core without a user interface, for tests and benches. The two needs classes
 * answer with fixed values or the given credentials what the network and the controller ask of
 * their surroundings. HeadlessConsole builds the model, network, controller and event handler;
 * events from the network enter through onNetworkEvent, which hands chat server events to the
 * handler, empties the model when offline and keeps error texts for the caller to read. Nothing
 * connects by itself: the caller starts the sign-in through the network.
 */
#include "integration_tests/headlessconsole.h"

#include "chat_server_event_handler/chatservereventhandler.h"
#include "controller/controller.h"
#include "model_core/model.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"

HeadlessNetworkNeeds::HeadlessNetworkNeeds(const QString& accountName)
    : NetworkNeeds(nullptr)
    , m_accountName(accountName)
{ }

QString HeadlessNetworkNeeds::accountName() const
{
    return m_accountName;
}

bool HeadlessNetworkNeeds::isReadyForAuthentication() const
{
    return true;
}

Version HeadlessNetworkNeeds::applicationVersion() const
{
    return Version(7, 2, 6, 26111618);
}

QString HeadlessNetworkNeeds::applicationTargetPlatformId() const
{
    return QStringLiteral("linux");
}

HeadlessControllerNeeds::HeadlessControllerNeeds(
    Model* model, Network* network, const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword)
    : ControllerNeeds(model, network, nullptr)
    , m_companyLogin(companyLogin)
    , m_operatorLogin(operatorLogin)
    , m_operatorPassword(operatorPassword)
{ }

QString HeadlessControllerNeeds::companyLogin() const
{
    return m_companyLogin;
}

QString HeadlessControllerNeeds::operatorLogin() const
{
    return m_operatorLogin;
}

QString HeadlessControllerNeeds::operatorPassword() const
{
    return m_operatorPassword;
}

// This and the other away switches answer false, so the settings ask for no away status during an
// unattended run.
bool HeadlessControllerNeeds::showAwayWhenInactive() const
{
    return false;
}

int HeadlessControllerNeeds::showAwayWhenInactiveMin() const
{
    return 15;
}

bool HeadlessControllerNeeds::showAwayWhenLogin() const
{
    return false;
}

bool HeadlessControllerNeeds::showAwayWhenScreenSaverIsActive() const
{
    return false;
}

bool HeadlessControllerNeeds::showAwayWhenSystemIsLocked() const
{
    return false;
}

QString HeadlessControllerNeeds::deviceToken() const
{
    return QString();
}

// Members are initialised in the order in which the header declares them, so the model and the
// network have to be declared before the controller and the handler, which take them as arguments.
HeadlessConsole::HeadlessConsole(
    const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, QObject* parent)
    : QObject(parent)
    , m_model(new Model(this))
    , m_network(Network::createInstance(new HeadlessNetworkNeeds(companyLogin), this))
    , m_controller(
          Controller::createInstance(new HeadlessControllerNeeds(m_model, m_network, companyLogin, operatorLogin, operatorPassword), this))
    , m_handler(new ChatServerEventHandler(m_model, this, this, this))
{
    connect(m_network, &Network::networkEvent, this, &HeadlessConsole::onNetworkEvent);
}

HeadlessConsole::~HeadlessConsole()
{
    // The network goes first, so that nothing it says on its way out reaches
    // a half-destroyed controller or handler.
    disconnect(m_network, nullptr, this, nullptr);
    // As a child object the network would otherwise be deleted only in the QObject base
    // destructor. Deleting it here also removes it from the list of children, so it is not deleted
    // twice.
    delete m_network;
    m_network = nullptr;
}

void HeadlessConsole::onSyncEvent(const QList<qint64>& roomIds)
{
    m_controller->onSyncEvent(roomIds);
}

void HeadlessConsole::logout()
{
    m_network->logout();
}

void HeadlessConsole::onNetworkEvent(const NetworkEvent& event)
{
    switch (event.type.value()) {
    case NetworkEventType::ChatServerNetworkEvent: {
        // The cast relies on the type value matching the class of the event, as do the casts
        // below.
        const auto& chatServerEvent = static_cast<const ChatServerNetworkEvent&>(event);
        // Counted before the handler sees the event, so the figure covers every chat server event
        // received, whatever the handler does with it.
        ++chatServerEventCount;
        m_handler->onChatServerEvent(chatServerEvent.name, chatServerEvent.argsString);
        break;
    }
    case NetworkEventType::NetworkStateChanged:
        // As the profile's view context does: every offline spell empties the
        // model, and the next sign-in loads it anew.
        if (m_network->networkState().isOffline())
            m_model->clear();
        break;
    case NetworkEventType::OperatorLoginError:
        loginErrors.append(static_cast<const OperatorLoginErrorNetworkEvent&>(event).message);
        break;
    case NetworkEventType::ServerUnavailableError:
        serverUnavailableExplanations.append(static_cast<const ServerUnavailableErrorNetworkEvent&>(event).explanation);
        break;
    default:
        break;
    }
}
