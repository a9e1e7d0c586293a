/*
 * Builds the key of a loaded dictionary from its description and the configuration, then compares
 * and hashes it over the same fields.
 */
#include "spell_checker/src/impl/dictionarykey.h"

#include "spell_checker/src/impl/spellcheckerconfig.h"

#include <QHash>

namespace spell_checker_impl {

DictionaryKey::DictionaryKey(const DictionaryInfo& info, const SpellCheckerConfig& config)
    : m_info(info)
    , m_caseSensitive(config.m_bCaseSensitive)
{
    // The remaining options keep their default of false, so switching m_bSplitWords gives an equal
    // key for Hunspell. A type number outside the enum does not return here and takes all the
    // options.
    if (info.type() == DictionaryInfo::Hunspell)
        return;
    m_suggestPhonetic = config.m_bSuggestPhonetic;
    m_splitContractedWords = config.m_bSplitContractedWords;
    m_splitWords = config.m_bSplitWords;
    m_suggestSplitWords = config.m_bSuggestSplitWords;
}

bool DictionaryKey::operator==(const DictionaryKey& other) const
{
    return m_info == other.m_info && m_caseSensitive == other.m_caseSensitive && m_suggestPhonetic == other.m_suggestPhonetic
        && m_splitContractedWords == other.m_splitContractedWords && m_splitWords == other.m_splitWords
        && m_suggestSplitWords == other.m_suggestSplitWords;
}

// A field hashed here must also be compared in operator==, or equal keys could have different
// hashes.
size_t qHash(const DictionaryKey& key, size_t seed)
{
    return key.info().hashCode(seed) + ::qHash(key.caseSensitive(), seed) + ::qHash(key.suggestPhonetic(), seed)
        + ::qHash(key.splitContractedWords(), seed) + ::qHash(key.splitWords(), seed) + ::qHash(key.suggestSplitWords(), seed);
}

} // namespace spell_checker_impl
