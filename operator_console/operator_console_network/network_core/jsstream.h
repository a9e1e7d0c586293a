#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace network_core_impl {

class NetworkImpl;

/// One long-lived request of the chat server's event stream: cuts the growing
/// body into script commands, answers the server's pings and aborts itself
/// when the pings stop coming.
class JsStream : public QObject
{
    Q_OBJECT

public:
    JsStream(NetworkImpl* network, QObject* parent);
    ~JsStream() override;

    /// Once per stream object.
    void sendRequest();

    /// Milliseconds of the schedule left until the watchdog fires, -1 when stopped.
    int pingWatchdogRemainingMillis() const;
    int pingWatchdogIntervalMillis() const { return m_pingWatchdogIntervalMillis; }

Q_SIGNALS:
    void jsCommands(const QStringList& commands);
    void httpCommandSenderFinished(const QByteArray& data, QNetworkReply::NetworkError error);
    void pingFromServer();
    void failed(network_core_impl::JsStream* sender);

public Q_SLOTS:
    void onNetworkReplyReadyRead();
    void onNetworkReplyFinished();
    void onPingTimeout();

private:
    void onJsCommands(const QStringList& commands);
    void sendAck(qint64 pingId);
    void startPingWatchdog(int scheduleMillis);

    NetworkImpl* m_network; // Not owned.
    QPointer<QNetworkReply> m_networkReply; // Owned.
    QTimer m_pingWatchdog;
    int m_pingWatchdogIntervalMillis = 0;
    QString m_buffer;
};

} // namespace network_core_impl
