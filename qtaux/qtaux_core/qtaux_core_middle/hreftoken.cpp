/*
 * Turns a token into a link address or HTML according to its type. The stored text stays exactly
 * as it was in the chat; a missing scheme is added only in toUrl(), which both toHtml() forms use
 * for the href.
 */
#include "qtaux_core_middle/hreftoken.h"

#include <QDebug>

HrefToken::HrefToken(HrefTokenType type, const QString& text, int startIndex)
    : m_type(type)
    , m_text(text)
    , m_startIndex(startIndex)
{ }

QUrl HrefToken::toUrl() const
{
    switch (m_type.value()) {
    case HrefTokenType::TextNormal:
        return QUrl();
    case HrefTokenType::Url:
        return QUrl(m_text, QUrl::TolerantMode);
    case HrefTokenType::WwwUrl:
        return QUrl(QStringLiteral("http://") + m_text, QUrl::TolerantMode);
    case HrefTokenType::EmailAddress:
        // The e-mail pattern also matches an address with its "mailto:", which must not be
        // doubled.
        if (m_text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            return QUrl(m_text, QUrl::TolerantMode);
        return QUrl(QStringLiteral("mailto:") + m_text, QUrl::TolerantMode);
    }
    // Reached only by a type value without a case above.
    qCritical().noquote() << "Unhandled case:" << m_type.name();
    return QUrl();
}

QString HrefToken::toHtml() const
{
    if (m_type == HrefTokenType::TextNormal)
        return m_text.toHtmlEscaped();
    // The two-argument arg() fills both places in one pass, so a "%2" inside the address is not
    // taken for a placeholder.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(toUrl().toString().toHtmlEscaped(), m_text.toHtmlEscaped());
}

QString HrefToken::toHtml(const QString& color) const
{
    if (m_type == HrefTokenType::TextNormal)
        return m_text.toHtmlEscaped();
    return QStringLiteral("<a style=\"color:%1\" href=\"%2\">%3</a>")
        .arg(color, toUrl().toString().toHtmlEscaped(), m_text.toHtmlEscaped());
}

bool HrefToken::operator==(const HrefToken& other) const
{
    return m_type == other.m_type && m_text == other.m_text && m_startIndex == other.m_startIndex;
}
