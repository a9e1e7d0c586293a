#pragma once

#include "referrer_http_header_parser/referrerhttpheader.h"

#include <QList>
#include <QString>

namespace referrer_http_header_parser_impl {

class ReferrerInfo;

/// The steps of the referrer analysis.
class ReferrerHttpHeaderParserImpl
{
public:
    /// Longer referrers are cut to this many characters (one fewer where a
    /// surrogate pair would be split) before any step reads them: a browser
    /// sends a few thousand at most, and a hostile one of a megabyte took a
    /// URL parse and a search of its whole length.
    static constexpr qsizetype MaxReferrerLength = 8192;

    static ReferrerHttpHeader parse(const QString& referrer);

    /// Lower-case host, port and path of an http(s) URL that carries a query
    /// or a fragment; null otherwise.
    static QString extractDomainNameWithSubString(const QString& referrer);
    /// The key the rules are matched against: the domain key, else the host.
    static QString referrerKey(const QString& referrer);
    static bool isSecureUrl(const ReferrerInfo* rule, const QString& referrer);
    /// The lower-cased value of the first listed parameter that has one,
    /// decoded as the visitor typed it; null when none has.
    static QString extractHttpRequestParam(const QList<QString>& params, const QString& referrer);
    /// A query value with "+" as a blank and each valid "%XX" group decoded
    /// once, read as UTF-8.
    static QString decodeQueryValue(QStringView value);

    static void startPreloading();
};

} // namespace referrer_http_header_parser_impl
