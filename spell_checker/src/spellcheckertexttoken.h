#pragma once

#include "qtaux_core_base/indexrange.h"

#include <QString>

/// One stretch of a text cut for spell checking: a word, a link, an e-mail
/// address or one separator character, with its place in the text.
class SpellCheckerTextToken
{
public:
    enum TokenType
    {
        Word = 0,
        Url = 1,
        EmailAddress = 2,
        Separator = 3,
    };

    /// The null token.
    SpellCheckerTextToken() = default;
    /// A range whose length differs from the text's gives the null token (logged).
    SpellCheckerTextToken(TokenType type, const QString& data, const IndexRange& charRange);

    bool isNull() const { return m_isNull; }
    TokenType type() const { return m_type; }
    const QString& data() const { return m_data; }
    const IndexRange& charRange() const { return m_charRange; }

private:
    bool m_isNull = true;
    TokenType m_type = Word;
    QString m_data;
    IndexRange m_charRange;
};

// Lists of a long text's tokens grow by moving their memory, not by copying
// every token into a fresh block.
Q_DECLARE_TYPEINFO(SpellCheckerTextToken, Q_RELOCATABLE_TYPE);
