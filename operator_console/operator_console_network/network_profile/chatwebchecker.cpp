/*
 * Asks a chat web's check address for an image and emits chatWebRevived only when the answer is
 * the expected one. sendHttpRequestAndDeleteLater builds the request and hands the reply to the
 * base class, whose finished signal leads to onFinished. A failure is not signalled, so whoever
 * needs another try has to create a new checker.
 */
#include "network_profile/chatwebchecker.h"

#include "network_profile/networkprofileintervals.h"
#include "network_profile/networkprofileneeds.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_network/networkutil.h"

#include <QDateTime>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QUrl>
#include <QUrlQuery>

namespace network_profile_impl {

namespace {

const QByteArray Gif89a("GIF89a");
// Six bytes of signature, then width and height with two bytes each: 6 + 2 + 2 = 10.
constexpr int GifHeaderWithSizeBytes = 10;

// The bytes 01 00 give 1, and 00 01 give 256. The casts to quint8 keep bytes from 0x80 up from
// becoming negative where char is signed. The caller makes sure that offset + 1 is within the
// data.
quint16 littleEndian16(const QByteArray& data, int offset)
{
    return quint16(quint8(data.at(offset))) | quint16(quint16(quint8(data.at(offset + 1))) << 8);
}

} // namespace

ChatWebChecker::ChatWebChecker(const ChatWebConfig& chatWebConfig, NetworkProfileNeeds* needs)
    : m_chatWebConfig(chatWebConfig)
    , m_needs(needs)
{
    setMaxReplyBytes(MaxReplyBytes);
    connect(this, &NetworkReplyHandler::finished, this, &ChatWebChecker::onFinished);
}

QNetworkRequest ChatWebChecker::createRequest() const
{
    // Always plain HTTP: the probe asks whether the server is up, not whether TLS works.
    const NetworkProfileUrlConfig& urlConfig = m_chatWebConfig.m_httpCmdUrlConfig;
    QString text = QStringLiteral("http://") + urlConfig.m_address;
    // 80 is the default port of HTTP, so the URL means the same without it.
    if (urlConfig.m_port != 80)
        text += QLatin1Char(':') + QString::number(urlConfig.m_port);
    text += urlConfig.m_pathPrefix + QStringLiteral("/check/") + m_needs->accountName() + QStringLiteral("/operator");
    QUrl url(text, QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("connection-id"), m_needs->connectionId());
    // Makes the URL differ from probe to probe, so that a cache holds no earlier answer for it.
    query.addQueryItem(QStringLiteral("time"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    // Replaces the Host value that would otherwise follow from the URL's address.
    if (!urlConfig.m_hostHeader.isEmpty())
        request.setRawHeader("Host", urlConfig.m_hostHeader.toUtf8());
    return request;
}

void ChatWebChecker::sendHttpRequestAndDeleteLater()
{
    QNetworkRequest request = createRequest();
    NetworkUtil::setNetworkRequestId(&request);
    NetworkUtil::limitReplyHeader(&request);
    startAndDeleteLater(m_needs->networkAccessManager()->get(request), NetworkProfileIntervals::RequestTimeoutMillis);
}

bool ChatWebChecker::isRevivalImage(const QByteArray& data)
{
    // The length test has to come first: it stops the evaluation before bytes 6 to 9 are read from
    // a shorter answer.
    return data.size() >= GifHeaderWithSizeBytes && data.startsWith(Gif89a) && littleEndian16(data, 6) == 1 && littleEndian16(data, 8) == 1;
}

void ChatWebChecker::onFinished(const QByteArray& data, QNetworkReply::NetworkError error)
{
    // A failed probe leaves the chat web bad until the next round.
    if (error != QNetworkReply::NoError)
        return;
    if (isRevivalImage(data)) {
        Q_EMIT chatWebRevived(m_chatWebConfig.m_chatWebId);
        return;
    }
    // A GIF89a of another size, or one cut short, neither revives the chat web nor counts as an
    // invalid response worth a log line.
    if (data.startsWith(Gif89a))
        return;
    qCritical().noquote() << QStringLiteral("Invalid response: [pre]") + StringUtil::cutForLog(QString::fromUtf8(data))
            + QStringLiteral("[/pre]");
}

} // namespace network_profile_impl
