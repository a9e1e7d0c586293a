#pragma once

#include "spell_checker/src/impl/dictionaryinfo.h"

#include <cstddef>

namespace spell_checker_impl {

class SpellCheckerConfig;

/// A dictionary with the engine options it is loaded with: the key of a
/// loaded dictionary. Hunspell takes only the letter-case option, so
/// Hunspell keys that differ in the other options are equal.
class DictionaryKey
{
public:
    DictionaryKey(const DictionaryInfo& info, const SpellCheckerConfig& config);

    const DictionaryInfo& info() const { return m_info; }
    bool caseSensitive() const { return m_caseSensitive; }
    bool suggestPhonetic() const { return m_suggestPhonetic; }
    bool splitContractedWords() const { return m_splitContractedWords; }
    bool splitWords() const { return m_splitWords; }
    bool suggestSplitWords() const { return m_suggestSplitWords; }

    bool operator==(const DictionaryKey& other) const;
    bool operator!=(const DictionaryKey& other) const { return !(*this == other); }

private:
    DictionaryInfo m_info;
    bool m_caseSensitive = true;
    bool m_suggestPhonetic = false;
    bool m_splitContractedWords = false;
    bool m_splitWords = false;
    bool m_suggestSplitWords = false;
};

size_t qHash(const DictionaryKey& key, size_t seed = 0);

} // namespace spell_checker_impl
