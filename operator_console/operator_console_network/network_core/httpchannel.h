#pragma once

#include "network_core/httpchannelstatemachine.h"
#include "network_core/jsstream.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace network_core_impl {

class HttpCommandSender;
class JsStream;
class NetworkImpl;

/// The traffic of one connection: the event stream, polling when the stream
/// gives no sign of life, and the posts of the console's units. Declares
/// failure when neither stream nor polling delivers anything.
class HttpChannel : public QObject
{
    Q_OBJECT

public:
    HttpChannel(NetworkImpl* network, QObject* parent);
    ~HttpChannel() override;

    HttpChannelStateMachine* stateMachine() const { return m_stateMachine; }
    /// Null while no stream is open.
    JsStream* jsStream() const { return m_jsStream; }

    /// Always closes the current stream and opens a new one.
    void restart();
    void stop();
    void send(const QString& unit);
    /// All units in one post; nullptr when no post could be made (no chat web
    /// is selected). The sender tells when its request is written and how the
    /// post ended, then deletes itself.
    HttpCommandSender* send(const QStringList& units);

Q_SIGNALS:
    void jsCommands(const QStringList& commands);

public Q_SLOTS:
    void poll();
    void onHttpCommandSenderFinished(const QByteArray& data, QNetworkReply::NetworkError error);
    void onJsStreamPingFromServer();
    void onJsCommands(const QStringList& commands);
    void onJsStreamFailed(network_core_impl::JsStream* sender);
    void onHttpChannelStateTransited();
    void onFailureTimerTimeout();

private:
    void restartJsStream();
    void closeJsStream();

    NetworkImpl* m_network; // Not owned.
    HttpChannelStateMachine* m_stateMachine; // Owned (child).
    QPointer<JsStream> m_jsStream; // Owned (child).
    QTimer m_pollTimer;
    QTimer m_failureTimer;
};

} // namespace network_core_impl
