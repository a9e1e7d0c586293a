#pragma once

#include "qtaux_core_middle/hreftokentype.h"

#include <QString>
#include <QUrl>

/// One piece of tokenized chat text: its kind, its exact characters and
/// where they start in the text.
class HrefToken
{
public:
    HrefToken() = default;
    HrefToken(HrefTokenType type, const QString& text, int startIndex);

    HrefTokenType type() const { return m_type; }
    const QString& text() const { return m_text; }
    int startIndex() const { return m_startIndex; }
    /// Exclusive.
    int endIndex() const { return m_startIndex + static_cast<int>(m_text.size()); }

    /// Empty for plain text; "http://" is put before a www. address and
    /// "mailto:" before an e-mail address that lacks it.
    QUrl toUrl() const;
    /// Plain text HTML-escaped, a link as an anchor.
    QString toHtml() const;
    /// The same, with the link drawn in the given colour.
    QString toHtml(const QString& color) const;

    bool operator==(const HrefToken& other) const;

private:
    HrefTokenType m_type;
    QString m_text;
    int m_startIndex = 0;
};
