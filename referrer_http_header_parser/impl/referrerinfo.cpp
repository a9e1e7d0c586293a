/*
 * Builds one rule with all that showing a match needs: compiled pattern, split parameter names,
 * icon path and prepared icons. The constructor does the loading, so the accessors only hand out
 * members. unsharedCopy() gives a thread strings and images whose reference counts no other thread
 * touches.
 */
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
{
    // Compiling here, while the table is built on one thread, leaves nothing
    // for a later copy to write into the shared object.
    m_domainRegExp.isValid();
    // Kinds without a folder leave the icon path empty.
    const QString folder = iconFolder(type);
    if (!folder.isEmpty())
        m_iconPath = folder + name + QStringLiteral(".png");
    if (!name.isEmpty())
        m_icon = Resources::global().loadIcon(m_iconPath);
    // A secure search on this site shows its own icon; loading it here keeps
    // the lookups free of loading and locking.
    if (name == QLatin1String("google")) {
        m_secureIconPath = folder + QStringLiteral("google_secure.png");
        m_secureIcon = Resources::global().loadIcon(m_secureIconPath);
    }
}

ReferrerInfo ReferrerInfo::unsharedCopy() const
{
    // Building from the raw characters copies the text, where plain assignment would only raise a
    // shared reference count. Null stays null.
    const auto unshared = [](const QString& text) { return text.isNull() ? QString() : QString(text.constData(), text.size()); };
    // This copy still shares its data with the rule; the lines below replace each string and image
    // in turn. The pattern stays as copied, so its compiled engine remains shared.
    ReferrerInfo copy(*this);
    copy.m_name = unshared(m_name);
    copy.m_displayName = unshared(m_displayName);
    // Clearing lets go of the shared list, so the appends fill one that belongs to the copy alone.
    copy.m_params.clear();
    for (const QString& param : m_params)
        copy.m_params.append(unshared(param));
    copy.m_iconPath = unshared(m_iconPath);
    copy.m_icon = m_icon.copy();
    copy.m_secureIconPath = unshared(m_secureIconPath);
    copy.m_secureIcon = m_secureIcon.copy();
    return copy;
}

QString ReferrerInfo::iconFolder(ReferrerHttpHeader::ReferrerType type)
{
    // Each folder ends in a slash because the constructor appends the file name directly.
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
