/*
 * Sends one "get-update-info" request and turns its reply into a done() signal. The request
 * address is built from the configuration, and the finished reply is sorted into three outcomes:
 * no answer, an answer that cannot be read, or valid information. parse() only splits the text
 * into keys and values; what they mean is left to LiveUpdateInfo::parse(). The getter schedules
 * its own deletion when the reply finishes, so a new check needs a new getter.
 */
#include "live_update/src/impl/liveupdateinfogetter.h"

#include "live_update/src/impl/util.h"
#include "qtaux_core_base/stringtokenizer.h"
#include "qtaux_core_base/stringtostringorderedmap.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networktostringhelper.h"

#include <QDebug>
#include <QNetworkReply>
#include <QUrl>

namespace live_update_impl {

namespace {

// Shared by the getters of the whole process, so successive checks carry different numbers.
int g_nextRequestSerialId = 1;

QString preformatted(const QString& text)
{
    return QStringLiteral("[pre]") + text + QStringLiteral("[/pre]");
}

// A refused answer is outside text: its warning tells its size and what the
// server said it is; the whole text is logged at the debug level only.
QString answerKind(const QNetworkReply* reply, const QByteArray& body)
{
    constexpr qsizetype LongestTypeShown = 64;
    // The type is the server's own text as well, so it is cut to 64 characters before it reaches
    // the log.
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().left(LongestTypeShown);
    return QStringLiteral("an answer of %1 bytes, %2")
        .arg(body.size())
        .arg(type.isEmpty() ? QStringLiteral("without a content type") : QStringLiteral("content type \"%1\"").arg(type));
}

} // namespace

LiveUpdateInfoGetter::LiveUpdateInfoGetter(
    const LiveUpdateConfig& config, bool isManualCheck, LoggedNetworkAccessManager* networkAccessManager, QObject* parent)
    : QObject(parent)
    , m_liveUpdateConfig(config)
    , m_isManualCheck(isManualCheck)
    , m_networkAccessManager(networkAccessManager)
{ }

LiveUpdateInfoGetter::~LiveUpdateInfoGetter()
{
    // The getter can go away while the reply is still delivering its signal, so the reply must not
    // be deleted at once. The pointer is null if the reply has gone already.
    if (m_networkReply)
        m_networkReply->deleteLater();
}

int LiveUpdateInfoGetter::nextRequestSerialId()
{
    return g_nextRequestSerialId++;
}

void LiveUpdateInfoGetter::startGetUpdateInfoRequest()
{
    QNetworkRequest request = Util::requestPattern(m_liveUpdateConfig, QStringLiteral("get-update-info"));
    // This is a copy: the added items reach the request only through setUrl() below.
    QUrl url = request.url();
    Util::addQueryItem(QStringLiteral("version"), m_liveUpdateConfig.m_currentVersion.toMajorMinorPatchString(), &url);
    Util::addQueryItem(QStringLiteral("is-manual-check"), Util::boolText(m_isManualCheck), &url);
    for (auto it = m_liveUpdateConfig.m_extraRequestParams.cbegin(); it != m_liveUpdateConfig.m_extraRequestParams.cend(); ++it)
        Util::addQueryItem(it.key(), it.value(), &url);
    Util::addQueryItem(QStringLiteral("request-serial-id"), QString::number(nextRequestSerialId()), &url);
    Util::addQueryItem(QStringLiteral("display-language"), Tr::toLanguageCode(Tr::displayLanguage()), &url);
    request.setUrl(url);
    m_networkReply = Util::get(m_networkAccessManager, request, true, Util::MaxAnswerBytes);
    connect(m_networkReply, &QNetworkReply::finished, this, &LiveUpdateInfoGetter::onNetworkReplyFinished);
}

void LiveUpdateInfoGetter::onNetworkReplyFinished()
{
    // Deletion waits for the event loop, so the members stay valid while done() is delivered.
    // Scheduling it first covers each return below.
    deleteLater();
    QNetworkReply* reply = m_networkReply;
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        // Its manager logs the failure already.
        LoggedNetworkAccessManager::logFailure(reply);
        Q_EMIT done(true, LiveUpdateInfo(), false);
        return;
    }
    const QByteArray body = reply->readAll();
    // An empty body counts as no answer, not as a refused one, so the last argument of done()
    // stays false.
    if (body.isEmpty()) {
        qCritical().noquote() << NetworkToStringHelper::toNetworkErrorString(reply);
        Q_EMIT done(true, LiveUpdateInfo(), false);
        return;
    }
    const QString text = QString::fromUtf8(body);
    qDebug().noquote() << "Received Live Update response:\r\n" + preformatted(text);
    LiveUpdateInfo info;
    const bool parsed = parse(text, &info);
    if (!parsed)
        qWarning().noquote() << "Cannot parse update info response data:" << answerKind(reply, body);
    // A failed parse() has left `info` at its default value, and that is what the receiver gets
    // with both flags true.
    Q_EMIT done(!parsed, info, !parsed);
}

bool LiveUpdateInfoGetter::parse(const QString& responseData, LiveUpdateInfo* liveUpdateInfo)
{
    StringTokenizer lines(responseData, { QStringLiteral("\r"), QStringLiteral("\n") }, false);
    StringToStringOrderedMap params;
    QString line;
    int lineNumber = 0;
    while (lines.next(&line)) {
        // Empty lines are skipped and not counted, so this number can be lower than the line's
        // place in the raw text.
        ++lineNumber;
        // A line of spaces is not an empty line: it trims to nothing, has no colon and refuses the
        // whole answer.
        line = line.trimmed();
        // Only the first colon separates. A DownloadLink line is cut at index 12, and the colon
        // after "https" stays in the value.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            qWarning().noquote() << QStringLiteral("Invalid responseData: line %1 has no \":\", in a text of %2 characters")
                                        .arg(lineNumber)
                                        .arg(responseData.size());
            qDebug().noquote() << "Invalid responseData:\r\n" + preformatted(responseData);
            return false;
        }
        params.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    LiveUpdateInfo info;
    if (!info.parse(params)) {
        qWarning().noquote() << QStringLiteral("Invalid responseData: a text of %1 characters").arg(responseData.size());
        return false;
    }
    *liveUpdateInfo = info;
    return true;
}

} // namespace live_update_impl
