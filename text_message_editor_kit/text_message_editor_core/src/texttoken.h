#pragma once

#include <QString>

/// One piece of a text as the spell checker cuts it: a word, a link, an e-mail
/// address or a separator, with the index of its first character.
class TextToken
{
public:
    enum Type : int
    {
        Word = 0,
        /// A URL or a www address.
        Link = 1,
        EmailAddress = 2,
        /// Anything between words.
        Separator = 3,
    };

    /// The null token: no token at all.
    TextToken() = default;
    TextToken(Type type, const QString& text, int startPos);

    bool isNull() const { return m_isNull; }
    Type type() const { return m_type; }
    const QString& text() const { return m_text; }
    int startPos() const { return m_startPos; }
    /// The position just after the token.
    int endPos() const { return m_startPos + int(m_text.size()); }

    bool operator==(const TextToken& other) const = default;

private:
    bool m_isNull = true;
    Type m_type = Word;
    QString m_text;
    int m_startPos = 0;
};
