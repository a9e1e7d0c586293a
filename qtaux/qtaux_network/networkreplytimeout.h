#pragma once

#include <QObject>

class QNetworkReply;
class QTimer;

/// An inactivity time-out of one reply: it fires only when the reply has shown
/// no sign of progress for the whole interval.
class NetworkReplyTimeout : public QObject
{
    Q_OBJECT

public:
    NetworkReplyTimeout(QNetworkReply* reply, qint64 timeoutMillis, QObject* parent = nullptr);

Q_SIGNALS:
    void timeout();

public Q_SLOTS:
    void onNetworkReplyActivity();

private:
    QTimer* m_timer = nullptr; // Owned (child).
};
