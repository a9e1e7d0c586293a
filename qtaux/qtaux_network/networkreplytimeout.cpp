/*
 * Runs two single-shot timers that end in the same timeout() signal. The inactivity timer starts
 * in the constructor and starts over at each connected signal of the reply; the transfer timer
 * exists only after limitTransferTo(), and activity leaves it alone. Since one can fire after the
 * other, a receiver must cope with a second timeout().
 */
#include "qtaux_network/networkreplytimeout.h"

#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <limits>

NetworkReplyTimeout::NetworkReplyTimeout(QNetworkReply* reply, qint64 timeoutMillis, QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    // QTimer takes an int, so a negative time becomes 0, which fires as soon as the event loop
    // runs, and anything above 2147483647 ms (about 24.8 days) is cut to that.
    m_timer->setInterval(int(std::clamp<qint64>(timeoutMillis, 0, std::numeric_limits<int>::max())));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &NetworkReplyTimeout::timeout);
    m_timer->start();

    if (!reply)
        return;
    // Any sign of progress restarts the full interval.
    connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    // The end of the reply restarts the interval rather than stopping it: timeout() can still
    // follow unless this object is deleted first.
    connect(reply, &QNetworkReply::finished, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(reply, &QNetworkReply::errorOccurred, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(reply, &QNetworkReply::encrypted, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(reply, &QNetworkReply::sslErrors, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(reply, &QNetworkReply::preSharedKeyAuthenticationRequired, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(reply, &QNetworkReply::redirected, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(reply, &QNetworkReply::redirectAllowed, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(reply, &QNetworkReply::uploadProgress, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(reply, &QNetworkReply::downloadProgress, this, &NetworkReplyTimeout::onNetworkReplyActivity);
    connect(reply, &QNetworkReply::requestSent, this, &NetworkReplyTimeout::onNetworkReplyActivity);
}

void NetworkReplyTimeout::limitTransferTo(qint64 millis)
{
    // A further call reuses the timer, so the limit counts anew from that call and the signal
    // stays connected once.
    if (!m_transferTimer) {
        m_transferTimer = new QTimer(this);
        m_transferTimer->setSingleShot(true);
        connect(m_transferTimer, &QTimer::timeout, this, &NetworkReplyTimeout::timeout);
    }
    m_transferTimer->start(int(std::clamp<qint64>(millis, 0, std::numeric_limits<int>::max())));
}

void NetworkReplyTimeout::onNetworkReplyActivity()
{
    m_timer->start();
}
