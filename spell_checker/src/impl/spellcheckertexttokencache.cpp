#include "spell_checker/src/impl/spellcheckertexttokencache.h"

#include <algorithm>
#include <utility>

namespace spell_checker_impl {

namespace {

bool startsBefore(const SpellCheckerTextToken& token, qint64 position)
{
    return token.charRange().startIndex() < position;
}

} // namespace

void SpellCheckerTextTokenCache::insert(SpellCheckerTextToken token)
{
    const qint64 start = token.charRange().startIndex();
    if (m_tokens.isEmpty() || m_tokens.constLast().charRange().startIndex() < start) {
        m_tokens.append(std::move(token));
        return;
    }
    const auto place = std::lower_bound(m_tokens.begin(), m_tokens.end(), start, startsBefore);
    if (place != m_tokens.end() && place->charRange().startIndex() == start)
        *place = std::move(token);
    else
        m_tokens.insert(place, std::move(token));
}

void SpellCheckerTextTokenCache::reserve(int count)
{
    // One block of the right size at once: a long text's list grown token by
    // token moves to a fresh block a dozen times, and the fresh pages of each
    // cost more than the tokens themselves.
    if (count > m_tokens.capacity())
        m_tokens.reserve(std::max<qsizetype>(count, m_tokens.capacity() * 3 / 2));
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
