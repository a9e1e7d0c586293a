#pragma once

#include <QObject>

class QNetworkReply;
class QTimer;

/// An inactivity time-out of one reply: it fires only when the reply has shown
/// no sign of progress for the whole interval; and, once limited, a time-out
/// of the whole transfer that no progress puts off.
class NetworkReplyTimeout : public QObject
{
    Q_OBJECT

public:
    NetworkReplyTimeout(QNetworkReply* reply, qint64 timeoutMillis, QObject* parent = nullptr);

    /// The whole transfer may last that long from now, however steadily bytes come.
    void limitTransferTo(qint64 millis);

Q_SIGNALS:
    void timeout();

public Q_SLOTS:
    void onNetworkReplyActivity();

private:
    QTimer* m_timer = nullptr; // Owned (child).
    QTimer* m_transferTimer = nullptr; // Owned (child), once the transfer is limited.
};
