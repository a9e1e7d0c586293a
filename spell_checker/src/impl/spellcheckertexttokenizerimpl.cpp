/*
 * Cuts the text up in the constructor, then only walks the finished list. The link tokenizer's
 * runs are taken in turn: a plain run is split at its separators, a URL or e-mail address becomes
 * one token, and the cache keeps them ordered by start position. m_currentIndex is a place in that
 * cache: the start position sets it once, and nextToken() moves it on until it reaches the cache's
 * size.
 */
#include "spell_checker/src/impl/spellcheckertexttokenizerimpl.h"

#include "qtaux_core_middle/hreftokenizer.h"

#include <QChar>

#include <utility>

namespace spell_checker_impl {

SpellCheckerTextTokenizerImpl::SpellCheckerTextTokenizerImpl(const QString& text, int startPos)
    : m_text(text)
{
    const QList<HrefToken> hrefTokens = HrefTokenizer().tokenize(m_text);
    for (const HrefToken& hrefToken : hrefTokens) {
        const IndexRange range(hrefToken.startIndex(), hrefToken.endIndex());
        switch (hrefToken.type().value()) {
        case HrefTokenType::TextNormal: {
            // The run's start goes along because tokens carry positions in the whole text, not in
            // the run.
            QList<SpellCheckerTextToken> tokens = parseNormalTextToTokens(hrefToken.text(), hrefToken.startIndex());
            m_cache.reserve(m_cache.size() + int(tokens.size()));
            for (SpellCheckerTextToken& token : tokens)
                m_cache.insert(std::move(token));
            break;
        }
        case HrefTokenType::Url:
        case HrefTokenType::WwwUrl:
            m_cache.insert(SpellCheckerTextToken(SpellCheckerTextToken::Url, hrefToken.text(), range));
            break;
        case HrefTokenType::EmailAddress:
            m_cache.insert(SpellCheckerTextToken(SpellCheckerTextToken::EmailAddress, hrefToken.text(), range));
            break;
        default:
            break;
        }
    }
    // For "one two" the tokens start at 0, 3 and 4, so position 5 gives index 2, the word "two".
    // The -1 for a position before the first token becomes 0. With no tokens the index stays 0 and
    // hasNextToken() is false at once.
    if (m_cache.size() > 0)
        m_currentIndex = qMax(m_cache.getIndexByCursorPosition(startPos), 0);
}

bool SpellCheckerTextTokenizerImpl::hasNextToken() const
{
    return m_currentIndex < m_cache.size();
}

SpellCheckerTextToken SpellCheckerTextTokenizerImpl::nextToken()
{
    if (!hasNextToken())
        return SpellCheckerTextToken();
    return m_cache.findTokenByIndex(m_currentIndex++);
}

QList<SpellCheckerTextToken> SpellCheckerTextTokenizerImpl::parseNormalTextToTokens(const QString& text, int offset)
{
    QList<SpellCheckerTextToken> result;
    qsizetype wordStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isSeparator(text.at(i).unicode()))
            continue;
        // False for a separator at the start or right after another one, so no empty word is made.
        if (i > wordStart)
            result.append(SpellCheckerTextToken(
                SpellCheckerTextToken::Word, text.mid(wordStart, i - wordStart), IndexRange(offset + wordStart, offset + i)));
        result.append(SpellCheckerTextToken(SpellCheckerTextToken::Separator, text.mid(i, 1), IndexRange(offset + i, offset + i + 1)));
        wordStart = i + 1;
    }
    // The last word has no separator after it to close it. With offset 10, "a, b" gives the ranges
    // 10-11, 11-12, 12-13 and 13-14.
    if (text.size() > wordStart)
        result.append(
            SpellCheckerTextToken(SpellCheckerTextToken::Word, text.mid(wordStart), IndexRange(offset + wordStart, offset + text.size())));
    return result;
}

bool SpellCheckerTextTokenizerImpl::isSeparator(unsigned short ch)
{
    // Must come before isPunct(): both apostrophes are punctuation and would cut "don't" in two.
    if (ch == 0x0027 || ch == 0x2019)
        return false;
    if (ch == 0x002D || ch == 0xFFFC)
        return true;
    const QChar character(ch);
    if (character.isPunct())
        return true;
    if ((ch >= 0x0009 && ch <= 0x000D) || ch == 0x0020)
        return true;
    if (ch >= 0x0080 && (ch == 0x0085 || ch == 0x00A0 || character.isSpace()))
        return true;
    switch (character.category()) {
    case QChar::Other_Control:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
        return true;
    // Surrogate halves end up here, so a character stored as two units is not cut apart.
    default:
        return false;
    }
}

} // namespace spell_checker_impl
