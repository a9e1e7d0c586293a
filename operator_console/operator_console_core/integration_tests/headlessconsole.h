#pragma once

#include "chat_server_event_handler/chatservereventcontroller.h"
#include "chat_server_event_handler/chatservereventnetwork.h"
#include "controller/controllerneeds.h"
#include "network_core/networkneeds.h"

#include <QList>
#include <QObject>
#include <QString>

class ChatServerEventHandler;
class Controller;
class Model;
class Network;
struct NetworkEvent;

/// The application's side of a network without a profile: fixed logins that
/// are always fit for signing in.
class HeadlessNetworkNeeds : public NetworkNeeds
{
    Q_OBJECT

public:
    explicit HeadlessNetworkNeeds(const QString& accountName);

    QString accountName() const override;
    bool isReadyForAuthentication() const override;
    Version applicationVersion() const override;
    QString applicationTargetPlatformId() const override;

private:
    QString m_accountName;
};

/// The logins of one operator, and away options that never force "away", so
/// that the presence the console sends depends on nothing but the test.
class HeadlessControllerNeeds : public ControllerNeeds
{
    Q_OBJECT

public:
    HeadlessControllerNeeds(
        Model* model, Network* network, const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword);

    QString companyLogin() const override;
    QString operatorLogin() const override;
    QString operatorPassword() const override;
    bool showAwayWhenInactive() const override;
    int showAwayWhenInactiveMin() const override;
    bool showAwayWhenLogin() const override;
    bool showAwayWhenScreenSaverIsActive() const override;
    bool showAwayWhenSystemIsLocked() const override;
    QString deviceToken() const override;

private:
    QString m_companyLogin;
    QString m_operatorLogin;
    QString m_operatorPassword;
};

/// One profile's core without a window: the model, the network, the
/// controller and the chat server event handler, wired as the view context and
/// the main window's network event handler wire them. It also keeps what the
/// window would show of the network's errors.
class HeadlessConsole : public QObject, public ChatServerEventController, public ChatServerEventNetwork
{
    Q_OBJECT

public:
    HeadlessConsole(const QString& companyLogin, const QString& operatorLogin, const QString& operatorPassword, QObject* parent = nullptr);
    ~HeadlessConsole() override;

    Model* model() const { return m_model; }
    Network* network() const { return m_network; }
    Controller* controller() const { return m_controller; }

    // ChatServerEventController
    void onSyncEvent(const QList<qint64>& roomIds) override;
    // ChatServerEventNetwork
    void logout() override;

    /// The texts of the login errors, in order.
    QStringList loginErrors;
    /// The explanations of the server-unavailable answers, in order.
    QStringList serverUnavailableExplanations;
    int chatServerEventCount = 0;

private:
    void onNetworkEvent(const NetworkEvent& event);

    Model* m_model; // Owned (child).
    Network* m_network; // Owned (child).
    Controller* m_controller; // Owned (child).
    ChatServerEventHandler* m_handler; // Owned (child).
};
