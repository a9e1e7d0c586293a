#pragma once

#include "spell_checker/src/impl/spellcheckertexttokencache.h"

#include <QList>
#include <QString>

namespace spell_checker_impl {

/// Cuts a whole text at once: links and e-mail addresses first, each one
/// token, then the plain text between them into words and single separator
/// characters. Every character belongs to exactly one token.
class SpellCheckerTextTokenizerImpl
{
public:
    /// The iteration starts at the token that holds `startPos`; at the first
    /// token for a negative one, at the last token for one past the end.
    SpellCheckerTextTokenizerImpl(const QString& text, int startPos);

    bool hasNextToken() const;
    SpellCheckerTextToken nextToken();

    /// The words and separators of a stretch of plain text that starts at
    /// `offset` in the whole text.
    static QList<SpellCheckerTextToken> parseNormalTextToTokens(const QString& text, int offset);
    /// Apostrophes (' and U+2019) stay inside words; "-", the object
    /// replacement character, punctuation, white space, control characters
    /// and mathematical, currency and modifier symbols end them.
    static bool isSeparator(unsigned short ch);

private:
    QString m_text;
    SpellCheckerTextTokenCache m_cache;
    int m_currentIndex = 0;
};

} // namespace spell_checker_impl
