/*
 * Asks the service for the hash of a file's first bytes and turns the answer into one done()
 * signal. requestChecksum() sends the request and returns at once; the finished reply leads to
 * onNetworkReplyFinished(), which reports a network error, an answer that is no number, or the
 * hash.
 */
#include "live_update/src/impl/liveupdatechecksumgetter.h"

#include "live_update/src/impl/util.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/scalars.h"
#include "qtaux_network/loggednetworkaccessmanager.h"

#include <QDebug>
#include <QNetworkReply>
#include <QUrl>

namespace live_update_impl {

LiveUpdateChecksumGetter::LiveUpdateChecksumGetter(
    const LiveUpdateConfig& config, qint64 offset, LoggedNetworkAccessManager* networkAccessManager, QObject* parent)
    : QObject(parent)
    , m_liveUpdateConfig(config)
    , m_offset(offset)
    , m_networkAccessManager(networkAccessManager)
{ }

LiveUpdateChecksumGetter::~LiveUpdateChecksumGetter()
{
    // Deferred, since a reply must not be deleted directly while it is emitting finished().
    if (m_networkReply)
        m_networkReply->deleteLater();
}

void LiveUpdateChecksumGetter::requestChecksum()
{
    QNetworkRequest request = Util::requestPattern(m_liveUpdateConfig, QStringLiteral("get-checksum"));
    QUrl url = request.url();
    Util::addQueryItem(QStringLiteral("offset"), QString::number(m_offset), &url);
    request.setUrl(url);
    m_networkReply = Util::get(m_networkAccessManager, request, true, Util::MaxAnswerBytes);
    connect(m_networkReply, &QNetworkReply::finished, this, &LiveUpdateChecksumGetter::onNetworkReplyFinished);
}

void LiveUpdateChecksumGetter::onNetworkReplyFinished()
{
    // Takes effect once control is back in the event loop, so the members and done() can still be
    // used below.
    deleteLater();
    QNetworkReply* reply = m_networkReply;
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        const QString message
            = QStringLiteral("Cannot obtain checksum from live update server. Please check your network connection and try again.");
        qCritical().noquote() << message;
        Q_EMIT done(0, true, message);
        return;
    }
    const QString text = QString::fromUtf8(reply->readAll()).trimmed();
    qint64 checksum = 0;
    if (Scalars::fromString(text, &checksum, 10)) {
        Q_EMIT done(checksum, false, QString());
        return;
    }
    // The answer is quoted as plain text, not markup: a receiver that shows it as rich text has to
    // escape it, as LiveUpdateDialog does.
    const QString message = QStringLiteral("Cannot parse checksum returned by live update server: \"")
        + OutsideText::withVisibleControls(text) + QStringLiteral("\".");
    qCritical().noquote() << message;
    Q_EMIT done(0, true, message);
}

} // namespace live_update_impl
