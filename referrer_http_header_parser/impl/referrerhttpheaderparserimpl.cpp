#include "referrerhttpheaderparserimpl.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/screendpiinfo.h"

#include "referrerinfo.h"
#include "referrerlist.h"
#include "resources.h"

#include <QThreadPool>
#include <QUrl>

namespace referrer_http_header_parser_impl {

namespace {

// 7 for a text that begins with "http://", 8 for "https://", in any case; 0
// otherwise. Only ASCII letters lower-case to the letters of the schemes, so
// this agrees with lower-casing the whole text first.
qsizetype httpSchemeLength(QStringView text)
{
    const auto startsWith = [text](QLatin1String prefix) {
        if (text.size() < prefix.size())
            return false;
        for (qsizetype i = 0; i < prefix.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
            if (lower != char16_t(prefix.at(i).unicode()))
                return false;
        }
        return true;
    };
    if (startsWith(QLatin1String("http://")))
        return 7;
    if (startsWith(QLatin1String("https://")))
        return 8;
    return 0;
}

// QString::toLower, quicker for ASCII text.
QString lowered(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 128)
            return text.toString().toLower();
        *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
    }
    return result;
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The length of the host in an authority that is a plain ASCII host name
// (labels of letters, digits and inner hyphens, the last one beginning with a
// letter) with at most a port; 0 for anything else. QUrl gives such a host
// unchanged but for the case, so it is read here without building a QUrl.
qsizetype plainHostLength(QStringView authority)
{
    qsizetype hostLength = authority.indexOf(u':');
    if (hostLength < 0) {
        hostLength = authority.size();
    } else {
        const QStringView port = authority.sliced(hostLength + 1);
        if (port.isEmpty() || port.size() > 5)
            return 0;
        int value = 0;
        for (QChar c : port) {
            if (c.unicode() < u'0' || c.unicode() > u'9')
                return 0;
            value = value * 10 + (c.unicode() - u'0');
        }
        if (value > 65535)
            return 0;
    }
    if (hostLength == 0 || hostLength > 253)
        return 0;
    qsizetype labelStart = 0;
    for (qsizetype i = 0; i <= hostLength; ++i) {
        const char16_t c = i < hostLength ? authority.at(i).unicode() : u'.';
        if (c == u'-') {
            // Edge hyphens and "--", as in encoded international labels
            // ("xn--"), are left to QUrl.
            if (i == labelStart || i + 1 >= hostLength || authority.at(i + 1) == u'-' || authority.at(i + 1) == u'.')
                return 0;
        } else if (c == u'.') {
            if (i == labelStart || i - labelStart > 63)
                return 0;
            if (i == hostLength && !isAsciiLetter(authority.at(labelStart).unicode()))
                return 0; // Could be read as an IPv4 address.
            labelStart = i + 1;
        } else if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9')) {
            return 0;
        }
    }
    return hostLength;
}

// The host as QUrl reads it in tolerant mode, fully decoded.
QString hostOf(const QString& referrer)
{
    if (const qsizetype schemeLength = httpSchemeLength(referrer)) {
        qsizetype end = schemeLength;
        while (end < referrer.size()) {
            const char16_t c = referrer.at(end).unicode();
            if (c == u'/' || c == u'?' || c == u'#')
                break;
            ++end;
        }
        const QStringView authority = QStringView(referrer).sliced(schemeLength, end - schemeLength);
        if (const qsizetype length = plainHostLength(authority))
            return lowered(authority.first(length));
    }
    return QUrl(referrer, QUrl::TolerantMode).host(QUrl::FullyDecoded);
}

} // namespace

ReferrerHttpHeader ReferrerHttpHeaderParserImpl::parse(const QString& fullReferrer)
{
    // A referrer within the limit is shared whole, without a copy; a longer
    // one loses no half of a pair, which would end its phrase in a "?".
    const QString referrer = StringUtil::leftWhole(fullReferrer, MaxReferrerLength);
    const QString host = hostOf(referrer);
    QString key = extractDomainNameWithSubString(referrer);
    if (key.isEmpty())
        key = host;
    const ReferrerList& list = ReferrerList::instance();
    const ReferrerInfo* found = list.findByDomain(key);
    const bool secure = isSecureUrl(found, referrer);
    if (found == nullptr) {
        return ReferrerHttpHeader(referrer.isEmpty() ? ReferrerHttpHeader::Empty : ReferrerHttpHeader::UnknownSite, host, QString(),
            QImage(), QString(), QString(), secure);
    }
    const ReferrerInfo* rule = &list.threadCopyOf(found);

    // The phrase comes out of extractHttpRequestParam already decoded; decoding
    // it again would turn a literal "%41" typed by the visitor into "A".
    const QString phrase = extractHttpRequestParam(rule->params(), referrer);
    if (secure && rule->name() == QLatin1String("google"))
        return ReferrerHttpHeader(rule->type(), host, rule->secureIconPath(), rule->secureIcon(), rule->displayName(), phrase, secure);
    return ReferrerHttpHeader(rule->type(), host, rule->iconPath(), rule->icon(), rule->displayName(), phrase, secure);
}

QString ReferrerHttpHeaderParserImpl::extractDomainNameWithSubString(const QString& referrer)
{
    const qsizetype schemeLength = httpSchemeLength(referrer);
    if (schemeLength == 0)
        return QString();
    // Lower-casing maps no character to "?" or "#", so the key ends where it
    // would in the lower-cased text.
    qsizetype end = referrer.indexOf(QLatin1Char('?'), schemeLength);
    if (end < 0)
        end = referrer.indexOf(QLatin1Char('#'), schemeLength);
    if (end < 0)
        return QString();
    return lowered(QStringView(referrer).sliced(schemeLength, end - schemeLength));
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
                return lowered(decodeQueryValue(part.sliced(valueStart)));
        }
    }
    return QString();
}

QString ReferrerHttpHeaderParserImpl::decodeQueryValue(QStringView value)
{
    // Search forms write a blank as "+". QUrl::fromPercentEncoding would also
    // decode a "%" followed by anything, so only valid "%XX" groups are
    // decoded here; any other "%" stays as the visitor typed it.
    if (!value.contains(u'%') && !value.contains(u'+'))
        return value.toString();
    QByteArray bytes = value.toUtf8();
    char* out = bytes.data();
    const char* in = bytes.constData();
    const char* const end = in + bytes.size();
    while (in < end) {
        const char c = *in++;
        if (c == '+') {
            *out++ = ' ';
        } else if (c == '%' && end - in >= 2 && StringUtil::hexDigitValue(in[0]) >= 0 && StringUtil::hexDigitValue(in[1]) >= 0) {
            *out++ = char(StringUtil::hexDigitValue(in[0]) << 4 | StringUtil::hexDigitValue(in[1]));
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
