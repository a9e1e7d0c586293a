#pragma once

#include "spell_checker/src/spellcheckertexttoken.h"

/// The tokens of one text in order of position, from a start position on.
/// Made by SpellChecker::tokenizer.
class SpellCheckerTextTokenizer
{
public:
    /// Takes over a spell_checker_impl::SpellCheckerTextTokenizerImpl (null:
    /// no tokens).
    explicit SpellCheckerTextTokenizer(void* impl);
    ~SpellCheckerTextTokenizer();
    SpellCheckerTextTokenizer(SpellCheckerTextTokenizer&& other) noexcept;
    SpellCheckerTextTokenizer& operator=(SpellCheckerTextTokenizer&& other) noexcept;
    SpellCheckerTextTokenizer(const SpellCheckerTextTokenizer&) = delete;
    SpellCheckerTextTokenizer& operator=(const SpellCheckerTextTokenizer&) = delete;

    bool hasNextToken() const;
    /// The null token past the last one.
    SpellCheckerTextToken nextToken();

    /// Whether the character ends a word.
    static bool isSeparator(unsigned short ch);

private:
    void* m_impl = nullptr; // Owned.
};
