// libFuzzer entry for the analysis of a visitor's Referer header: any text must
// be analysed without a crash, a hang or a sanitizer report, the shortcuts of
// the analysis must agree with what they stand for, and the result must be
// consistent in itself.
//
// Checked on every input:
// - the host is the one the URL library reads in tolerant mode;
// - the rule chosen through the index of fixed texts and the per-thread memory
//   of keys is the first rule of the table whose pattern matches the key,
//   unless an exclude pattern holds;
// - a repeat gives the same result;
// - the kind is Empty exactly for an empty text, a secure referrer is one in
//   https or one the secure rule names;
// - a decoded query value of valid UTF-16 is what decoding every valid "%XX"
//   and "+" of it gives; no decoded value is longer than the value.

#include "qtaux_core_base/stringutil.h"
#include "referrer_http_header_parser/impl/referrerhttpheaderparserimpl.h"
#include "referrer_http_header_parser/impl/referrerlist.h"
#include "referrer_http_header_parser/referrerhttpheaderparser.h"
#include "test_support/fuzzinput.h"

#include <QCoreApplication>
#include <QRegExp>
#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>

using namespace referrer_http_header_parser_impl;

namespace {

[[noreturn]] void violated(const char* what)
{
    fuzz_input::violated("Referrer analysis", what);
}

bool same(const ReferrerHttpHeader& a, const ReferrerHttpHeader& b)
{
    return a.isNull() == b.isNull() && a.type() == b.type() && a.host() == b.host() && a.iconPath() == b.iconPath()
        && a.displayName() == b.displayName() && a.searchPhrase() == b.searchPhrase() && a.isSecure() == b.isSecure();
}

// The table read the slow way: fresh copies of every pattern, tried in order.
const ReferrerInfo* firstMatchingRule(const QString& key)
{
    const ReferrerList& list = ReferrerList::instance();
    for (const QString& exclude : list.excludeList()) {
        if (key.contains(exclude, Qt::CaseInsensitive) || QRegExp(exclude, Qt::CaseSensitive, QRegExp::RegExp).indexIn(key) == 0)
            return nullptr;
    }
    for (const ReferrerInfo& rule : list.referrerInfoList()) {
        QRegExp pattern(rule.domainRegExp().pattern(), Qt::CaseSensitive, QRegExp::RegExp);
        if (pattern.indexIn(key) != -1)
            return &rule;
    }
    return nullptr;
}

bool isHexDigit(QChar c)
{
    return c.unicode() < 128 && StringUtil::hexDigitValue(char(c.unicode())) >= 0;
}

// The value with each "+" a blank and each valid "%XX" the byte it names, in
// the library's decoding: any other "%" is escaped first so that it stays.
QString decodedByLibrary(QStringView value)
{
    QString escaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        if (c == u'+')
            escaped += u' ';
        else if (c == u'%' && (i + 2 >= value.size() || !isHexDigit(value.at(i + 1)) || !isHexDigit(value.at(i + 2))))
            escaped += QLatin1String("%25");
        else
            escaped += QChar(c);
    }
    return QString::fromUtf8(QByteArray::fromPercentEncoding(escaped.toUtf8()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    ReferrerList::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString header = fuzz_input::textFrom(data, size);
    const ReferrerHttpHeader result = ReferrerHttpHeaderParser::parse(header);
    if (result.isNull())
        violated("null result");
    if (!same(result, ReferrerHttpHeaderParser::parse(header)))
        violated("a repeat gives another result");

    const QString text = header.left(ReferrerHttpHeaderParserImpl::MaxReferrerLength);
    if ((result.type() == ReferrerHttpHeader::Empty) != text.isEmpty())
        violated("kind Empty for a text that is not empty, or the other way round");
    if (result.host() != QUrl(text, QUrl::TolerantMode).host(QUrl::FullyDecoded))
        violated("host differs from the URL library's");

    const ReferrerInfo* rule = firstMatchingRule(ReferrerHttpHeaderParserImpl::referrerKey(text));
    if (rule == nullptr) {
        if (result.type() != ReferrerHttpHeader::Empty && result.type() != ReferrerHttpHeader::UnknownSite)
            violated("a site recognised where no rule matches");
        if (!result.searchPhrase().isEmpty() || !result.displayName().isEmpty())
            violated("phrase or name for an unknown site");
    } else if (result.type() != rule->type() || result.displayName() != rule->displayName()) {
        violated("recognised by another rule than the first matching one");
    }
    const bool secure = text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || (rule != nullptr && rule->name() == QLatin1String("google_secure"));
    if (result.isSecure() != secure)
        violated("secure otherwise than by scheme or rule");
    if (result.searchPhrase().size() > text.size())
        violated("phrase longer than the referrer");

    // Each "&"-separated part of the query as a value.
    if (const qsizetype query = text.indexOf(QLatin1Char('?')); query >= 0) {
        for (const QStringView part : QStringView(text).sliced(query + 1).tokenize(QLatin1Char('&'))) {
            const QString decoded = ReferrerHttpHeaderParserImpl::decodeQueryValue(part);
            // Broken UTF-16 is kept as it came in a value that needs no
            // decoding, and written as "?" into the bytes of one that does.
            if (part.isValidUtf16() && decoded != decodedByLibrary(part))
                violated("query value decoded otherwise than by the library");
            if (decoded.size() > part.size())
                violated("decoded value longer than the value");
        }
    }
    return 0;
}
