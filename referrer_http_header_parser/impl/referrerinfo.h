#pragma once

#include "referrer_http_header_parser/referrerhttpheader.h"

#include <QImage>
#include <QList>
#include <QRegExp>
#include <QString>

namespace referrer_http_header_parser_impl {

/// One rule of the referrer table: the pattern that recognises a site's
/// referrer keys and what to show for it.
class ReferrerInfo
{
public:
    /// `params` holds the phrase parameter names joined by "|", in priority order.
    ReferrerInfo(const QString& name, const QString& displayName, const QString& domainRegExp, const QString& params,
        ReferrerHttpHeader::ReferrerType type);

    /// The icon's file name without extension; may be empty.
    const QString& name() const { return m_name; }
    const QString& displayName() const { return m_displayName; }
    /// Compiled once; callers that match on other threads work on copies
    /// because a match records its state in the object.
    const QRegExp& domainRegExp() const { return m_domainRegExp; }
    const QList<QString>& params() const { return m_params; }
    const QString& iconPath() const { return m_iconPath; }
    const QImage& icon() const { return m_icon; }
    ReferrerHttpHeader::ReferrerType type() const { return m_type; }
    /// For a rule named "google": the icon shown for its secure variant,
    /// loaded with the table; empty and null for other rules.
    const QString& secureIconPath() const { return m_secureIconPath; }
    const QImage& secureIcon() const { return m_secureIcon; }

    /// A copy that shares no string or image data with this rule.
    ReferrerInfo unsharedCopy() const;

    /// The resource folder of a kind's icons; empty for kinds without icons.
    static QString iconFolder(ReferrerHttpHeader::ReferrerType type);

private:
    QString m_name;
    QString m_displayName;
    QRegExp m_domainRegExp;
    QList<QString> m_params;
    QString m_iconPath;
    QImage m_icon;
    ReferrerHttpHeader::ReferrerType m_type;
    QString m_secureIconPath;
    QImage m_secureIcon;
};

} // namespace referrer_http_header_parser_impl
