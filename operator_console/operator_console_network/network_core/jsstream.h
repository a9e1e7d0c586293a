#pragma once

#include "network_core/networkintervals.h"
#include "network_core/scriptblockreader.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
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
    /// Most bytes of the body taken in one turn of the event loop: a backlog of
    /// megabytes is cut into turns, so that the window stays responsive.
    static constexpr qint64 ReadSliceBytes = 256 * 1024;
    /// Most bytes the reply holds for the stream: a server that writes faster
    /// than the stream reads waits, instead of piling up in memory.
    static constexpr qint64 ReplyBufferBytes = 4 * ReadSliceBytes;
    /// The stream's own inactivity limit in the exchange: beyond the ping
    /// watchdog's, which ends a silent stream first.
    static constexpr int StreamInactivityLimitMillis = NetworkIntervals::NextPingMillis + 15000;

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
    /// Takes in at most `maxBytes` of the body (all of it when negative).
    void readBody(qint64 maxBytes);
    void onJsCommands(const QStringList& commands);
    void sendAck(qint64 pingId);
    void startPingWatchdog(int scheduleMillis);

    NetworkImpl* m_network; // Not owned.
    QPointer<QNetworkReply> m_networkReply; // Owned.
    QTimer m_pingWatchdog;
    int m_pingWatchdogIntervalMillis = 0;
    ScriptBlockReader m_scriptBlockReader;
    bool m_isReadScheduled = false;
};

} // namespace network_core_impl
