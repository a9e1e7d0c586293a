#include "referrerinfo.h"

#include "resources.h"

namespace referrer_http_header_parser_impl {

ReferrerInfo::ReferrerInfo(const QString& name, const QString& displayName, const QString& domainRegExp, const QString& params,
    ReferrerHttpHeader::ReferrerType type)
    : m_name(name)
    , m_displayName(displayName)
    , m_domainRegExp(domainRegExp, Qt::CaseSensitive, QRegExp::RegExp)
    , m_params(params.split(QLatin1Char('|'), Qt::KeepEmptyParts))
    , m_type(type)
    , m_requiredText(requiredTextOf(domainRegExp))
{
    // Compiling here, while the table is built on one thread, leaves nothing
    // for a later copy to write into the shared object.
    m_domainRegExp.isValid();
    const QString folder = iconFolder(type);
    if (!folder.isEmpty())
        m_iconPath = folder + name + QStringLiteral(".png");
    if (!name.isEmpty())
        m_icon = Resources::global().loadIcon(m_iconPath);
}

QString ReferrerInfo::requiredTextOf(const QString& pattern)
{
    QString best;
    QString run;
    int depth = 0;
    const auto flush = [&] {
        if (run.size() > best.size())
            best = run;
        run.clear();
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        QChar literal;
        if (c == QLatin1Char('\\')) {
            if (++i >= pattern.size())
                break;
            const QChar escaped = pattern.at(i);
            // An escaped letter or digit is a class (\S, \d) or a special
            // character; anything else stands for itself.
            if (escaped.isLetterOrNumber()) {
                flush();
                continue;
            }
            literal = escaped;
        } else if (c == QLatin1Char('(')) {
            flush();
            ++depth;
            continue;
        } else if (c == QLatin1Char(')')) {
            flush();
            --depth;
            continue;
        } else if (c == QLatin1Char('[')) {
            flush();
            for (++i; i < pattern.size() && pattern.at(i) != QLatin1Char(']'); ++i) {
                if (pattern.at(i) == QLatin1Char('\\'))
                    ++i;
            }
            continue;
        } else if (c == QLatin1Char('|')) {
            if (depth == 0)
                return QString();
            flush();
            continue;
        } else if (c == QLatin1Char('?') || c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char('{')) {
            // The quantifier makes the atom before it optional or repeated.
            if (!run.isEmpty())
                run.chop(1);
            flush();
            if (c == QLatin1Char('{')) {
                while (i < pattern.size() && pattern.at(i) != QLatin1Char('}'))
                    ++i;
            }
            continue;
        } else if (c == QLatin1Char('^') || c == QLatin1Char('$') || c == QLatin1Char('.')) {
            flush();
            continue;
        } else {
            literal = c;
        }
        if (depth == 0)
            run.append(literal);
        else
            flush();
    }
    flush();
    return best;
}

QString ReferrerInfo::iconFolder(ReferrerHttpHeader::ReferrerType type)
{
    switch (type) {
    case ReferrerHttpHeader::SearchEngine:
        return QStringLiteral(":/referrer_http_header_parser/search-engine-icons/");
    case ReferrerHttpHeader::SocialNetwork:
        return QStringLiteral(":/referrer_http_header_parser/social-network-icons/");
    case ReferrerHttpHeader::Advertisement:
        return QStringLiteral(":/referrer_http_header_parser/advertisement-icons/");
    case ReferrerHttpHeader::MailService:
        return QStringLiteral(":/referrer_http_header_parser/mail-service-icons/");
    case ReferrerHttpHeader::TopSite:
        return QStringLiteral(":/referrer_http_header_parser/top-site-icons/");
    case ReferrerHttpHeader::Empty:
    case ReferrerHttpHeader::UnknownSite:
        break;
    }
    return QString();
}

} // namespace referrer_http_header_parser_impl
