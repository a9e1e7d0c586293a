#pragma once

#include "network_core/httpchannelstate.h"
#include "network_core/networkstate.h"
#include "network_core/unconfirmedcommand.h"

#include <QNetworkRequest>
#include <QObject>
#include <QString>

class LoggedNetworkAccessManager;
class NetworkCommand;
class NetworkDiagnostics;
class NetworkNeeds;
struct NetworkEvent;

/// One operator profile's connection to its account's chat server, as the
/// application sees it. Everything it does is published through
/// networkEvent(), on the GUI thread, over direct connections.
class Network : public QObject
{
    Q_OBJECT

public:
    /// The network becomes the Qt parent of `needs`.
    static Network* createInstance(NetworkNeeds* needs, QObject* parent);

    Network(const QString& networkInstanceId, bool isSsl, QObject* parent)
        : QObject(parent)
        , m_networkInstanceId(networkInstanceId)
        , m_isSsl(isSsl)
    { }

    /// Eight upper-case letters, fixed for the network's life.
    const QString& networkInstanceId() const { return m_networkInstanceId; }
    /// True while the connection uses the chat web's HTTPS addresses.
    bool isSsl() const { return m_isSsl; }
    void setSsl(bool isSsl) { m_isSsl = isSsl; }

    /// Every request of the connection goes through it.
    virtual LoggedNetworkAccessManager* networkAccessManager() const = 0;
    virtual NetworkState networkState() const = 0;
    virtual HttpChannelState httpChannelState() const = 0;
    virtual NetworkDiagnostics* diagnostics() const = 0;
    /// Empty while offline.
    virtual const QString& connectionId() const = 0;
    /// Queued as a frame that is sent again until the server confirms it;
    /// dropped with a warning while offline.
    virtual void sendCommandToServer(const NetworkCommand& command) = 0;
    /// The start of a file upload request to the selected chat web.
    virtual QNetworkRequest fileTransferRequestTemplate() const = 0;
    /// -1 when the current connection state has no time-out.
    virtual int remainingNetworkStateTimeMillis() const = 0;

public Q_SLOTS:
    virtual void connectToChatServer() = 0;
    virtual void reconnectToChatServer() = 0;
    virtual void disconnectFromChatServer() = 0;
    virtual void logout() = 0;
    virtual void forceLogout() = 0;

Q_SIGNALS:
    void networkEvent(const NetworkEvent& event);
    /// The operator's own commands that a session ended without confirming:
    /// at the end of the session, or later for those whose post was still on
    /// its way then. The connection sends none of them again; what the
    /// server has of them is for the receiver to find out.
    void commandsUnconfirmed(const UnconfirmedCommandList& commands);

private:
    QString m_networkInstanceId;
    bool m_isSsl;
};
