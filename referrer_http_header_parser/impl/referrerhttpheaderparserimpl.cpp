#include "referrerhttpheaderparserimpl.h"

#include "qtaux_gui/screendpiinfo.h"

#include "referrerinfo.h"
#include "referrerlist.h"
#include "resources.h"

#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QUrl>

namespace referrer_http_header_parser_impl {

namespace {

QString hostOf(const QString& referrer)
{
    return QUrl(referrer, QUrl::TolerantMode).host(QUrl::FullyDecoded);
}

// The secure variant of the plain search rows differs from them only in its
// icon, so each icon is loaded once rather than on every https referrer.
QImage secureIcon(const QString& iconPath)
{
    static QMutex mutex;
    static QHash<QString, QImage> iconByPath;
    const QMutexLocker locker(&mutex);
    auto it = iconByPath.constFind(iconPath);
    if (it == iconByPath.constEnd())
        it = iconByPath.insert(iconPath, Resources::global().loadIcon(iconPath));
    return it.value();
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

ReferrerHttpHeader ReferrerHttpHeaderParserImpl::parse(const QString& referrer)
{
    const QString host = hostOf(referrer);
    QString key = extractDomainNameWithSubString(referrer);
    if (key.isEmpty())
        key = host;
    const ReferrerInfo* rule = ReferrerList::instance().findByDomain(key);
    const bool secure = isSecureUrl(rule, referrer);
    if (rule == nullptr) {
        return ReferrerHttpHeader(referrer.isEmpty() ? ReferrerHttpHeader::Empty : ReferrerHttpHeader::UnknownSite, host, QString(),
            QImage(), QString(), QString(), secure);
    }

    // The phrase comes out of extractHttpRequestParam already decoded; decoding
    // it again would turn a literal "%41" typed by the visitor into "A".
    const QString phrase = extractHttpRequestParam(rule->params(), referrer);
    if (secure && rule->name() == QLatin1String("google")) {
        const QString iconPath = ReferrerInfo::iconFolder(rule->type()) + QStringLiteral("google_secure.png");
        return ReferrerHttpHeader(rule->type(), host, iconPath, secureIcon(iconPath), rule->displayName(), phrase, secure);
    }
    return ReferrerHttpHeader(rule->type(), host, rule->iconPath(), rule->icon(), rule->displayName(), phrase, secure);
}

QString ReferrerHttpHeaderParserImpl::extractDomainNameWithSubString(const QString& referrer)
{
    QString text = referrer.toLower();
    if (text.startsWith(QLatin1String("http://")))
        text.remove(0, 7);
    else if (text.startsWith(QLatin1String("https://")))
        text.remove(0, 8);
    else
        return QString();
    qsizetype end = text.indexOf(QLatin1Char('?'));
    if (end < 0)
        end = text.indexOf(QLatin1Char('#'));
    if (end < 0)
        return QString();
    return text.left(end);
}

QString ReferrerHttpHeaderParserImpl::referrerKey(const QString& referrer)
{
    const QString key = extractDomainNameWithSubString(referrer);
    return key.isEmpty() ? hostOf(referrer) : key;
}

bool ReferrerHttpHeaderParserImpl::isSecureUrl(const ReferrerInfo* rule, const QString& referrer)
{
    if (rule != nullptr && rule->name() == QLatin1String("google_secure"))
        return true;
    return referrer.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QString ReferrerHttpHeaderParserImpl::extractHttpRequestParam(const QList<QString>& params, const QString& referrer)
{
    // The query is split before anything is decoded, so an encoded "&" or "="
    // stays inside its value.
    qsizetype start = referrer.indexOf(QLatin1Char('?'));
    if (start < 0)
        start = referrer.indexOf(QLatin1Char('#'));
    if (start < 0)
        return QString();
    const QStringView query = QStringView(referrer).sliced(start + 1);
    for (const QString& name : params) {
        const qsizetype valueStart = name.size() + 1;
        for (const QStringView part : query.tokenize(QLatin1Char('&'))) {
            if (part.size() > valueStart && part.at(name.size()) == QLatin1Char('=') && part.startsWith(name, Qt::CaseInsensitive))
                return decodeQueryValue(part.sliced(valueStart)).toLower();
        }
    }
    return QString();
}

QString ReferrerHttpHeaderParserImpl::decodeQueryValue(QStringView value)
{
    // Search forms write a blank as "+". QUrl::fromPercentEncoding would also
    // decode a "%" followed by anything, so only valid "%XX" groups are
    // decoded here; any other "%" stays as the visitor typed it.
    QByteArray bytes = value.toUtf8();
    char* out = bytes.data();
    const char* in = bytes.constData();
    const char* const end = in + bytes.size();
    while (in < end) {
        const char c = *in++;
        if (c == '+') {
            *out++ = ' ';
        } else if (c == '%' && end - in >= 2 && hexDigitValue(in[0]) >= 0 && hexDigitValue(in[1]) >= 0) {
            *out++ = char(hexDigitValue(in[0]) << 4 | hexDigitValue(in[1]));
            in += 2;
        } else {
            *out++ = c;
        }
    }
    bytes.truncate(out - bytes.constData());
    return QString::fromUtf8(bytes);
}

void ReferrerHttpHeaderParserImpl::startPreloading()
{
    // The screen belongs to the GUI thread; the table is built on a pool thread.
    ScreenDpiInfo::capture();
    QThreadPool::globalInstance()->start([] { ReferrerList::instance(); }, 0);
}

} // namespace referrer_http_header_parser_impl
