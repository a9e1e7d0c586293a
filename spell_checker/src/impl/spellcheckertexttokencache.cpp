#include "spell_checker/src/impl/spellcheckertexttokencache.h"

#include <algorithm>

namespace spell_checker_impl {

namespace {

bool startsBefore(const SpellCheckerTextToken& token, qint64 position)
{
    return token.charRange().startIndex() < position;
}

} // namespace

void SpellCheckerTextTokenCache::insert(const SpellCheckerTextToken& token)
{
    const qint64 start = token.charRange().startIndex();
    if (m_tokens.isEmpty() || m_tokens.constLast().charRange().startIndex() < start) {
        m_tokens.append(token);
        return;
    }
    const auto place = std::lower_bound(m_tokens.begin(), m_tokens.end(), start, startsBefore);
    if (place != m_tokens.end() && place->charRange().startIndex() == start)
        *place = token;
    else
        m_tokens.insert(place, token);
}

SpellCheckerTextToken SpellCheckerTextTokenCache::findTokenByIndex(int index) const
{
    return index >= 0 && index < m_tokens.size() ? m_tokens.at(index) : SpellCheckerTextToken();
}

int SpellCheckerTextTokenCache::getIndexByCursorPosition(int position) const
{
    const auto after = std::upper_bound(m_tokens.begin(), m_tokens.end(), qint64(position),
        [](qint64 value, const SpellCheckerTextToken& token) { return value < token.charRange().startIndex(); });
    return int(after - m_tokens.begin()) - 1;
}

} // namespace spell_checker_impl
