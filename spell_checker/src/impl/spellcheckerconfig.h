#pragma once

#include "application_config_core/configsectiontemplate.h"

#include <QList>
#include <QString>

class Profile;

namespace spell_checker_impl {

/// Per profile: whether and how words are checked, and the selected
/// dictionaries (names of folders of the dictionaries folder). Stored under
/// the profile's "spellchecker" group.
class SpellCheckerConfig : public ConfigSectionTemplate<SpellCheckerConfig>
{
public:
    static const QString ClassName;
    /// The stored text of an empty selection.
    static const QString NotSelected;
    /// The selection when nothing valid is stored.
    static const QString DefaultDictionaryName;

    SpellCheckerConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    /// The dictionary lists compare as their names joined with ",".
    bool operator==(const SpellCheckerConfig& other) const;
    bool operator!=(const SpellCheckerConfig& other) const { return !(*this == other); }

    using ConfigSectionTemplate::getFrom;
    static const SpellCheckerConfig& getFrom(const Profile* profile);

    // In the stored order.
    bool m_bDisableSpellChecker = false;
    bool m_bCaseSensitive = true;
    bool m_bSplitHyphenatedWords = true;
    bool m_bStripPossessives = false;
    /// Kept and edited; no checking rule reads it.
    bool m_bCheckRepeatedWords = true;
    bool m_bIgnoreAllCapsWord = false;
    bool m_bIgnoreCappedWord = false;
    bool m_bIgnoreMixedCase = false;
    bool m_bIgnoreMixedDigits = false;
    // Options of the SSCE engine only.
    bool m_bSuggestPhonetic = false;
    bool m_bSuggestSplitWords = true;
    bool m_bSplitContractedWords = false;
    bool m_bSplitWords = false;
    /// Used as stored, without a range check.
    int m_maxSuggestCount = 6;
    QList<QString> m_dictionaries;
};

} // namespace spell_checker_impl
