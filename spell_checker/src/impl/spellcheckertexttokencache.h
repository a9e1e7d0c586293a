#pragma once

#include "spell_checker/src/spellcheckertexttoken.h"

#include <QList>

namespace spell_checker_impl {

/// The tokens of a text ordered by start position, at most one per start.
class SpellCheckerTextTokenCache
{
public:
    /// Replaces a token of the same start.
    void insert(SpellCheckerTextToken token);
    /// Room for at least that many tokens in all, grown by at least half what
    /// there is, so that reserving piece by piece stays linear.
    void reserve(int count);
    int size() const { return int(m_tokens.size()); }
    /// The token at that place in start order; the null token outside 0 to size - 1.
    SpellCheckerTextToken findTokenByIndex(int index) const;
    /// The place of the last token that starts at or before the position; -1
    /// when none does.
    int getIndexByCursorPosition(int position) const;

private:
    // Kept sorted by start: the splitting inserts in order, and the places
    // are read by index on every step of an iteration.
    QList<SpellCheckerTextToken> m_tokens;
};

} // namespace spell_checker_impl
