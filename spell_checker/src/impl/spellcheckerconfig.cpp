/*
 * Converts the spell checker's settings to and from stored options. The Flags table ties each
 * switch's stored key to its member and default; toOpts, fromOpts and operator== all loop over it,
 * so one new row gets a switch saved, read and compared. The suggestion count and the dictionary
 * list are handled apart from the table, the list as a single CSV text.
 */
#include "spell_checker/src/impl/spellcheckerconfig.h"

#include "application_config_core/profile.h"
#include "qtaux_core_base/csvutil.h"

namespace spell_checker_impl {

namespace {

struct Flag
{
    const char* key;
    // A pointer to member, through which the loops read and write the field of whichever object
    // they work on.
    bool SpellCheckerConfig::*member;
    bool defaultValue;
};

// In the stored order.
constexpr Flag Flags[] = {
    { "m_bDisableSpellChecker", &SpellCheckerConfig::m_bDisableSpellChecker, false },
    { "m_bCaseSensitive", &SpellCheckerConfig::m_bCaseSensitive, true },
    { "m_bSplitHyphenatedWords", &SpellCheckerConfig::m_bSplitHyphenatedWords, true },
    { "m_bStripPossessives", &SpellCheckerConfig::m_bStripPossessives, false },
    { "m_bCheckRepeatedWords", &SpellCheckerConfig::m_bCheckRepeatedWords, true },
    { "m_bIgnoreAllCapsWord", &SpellCheckerConfig::m_bIgnoreAllCapsWord, false },
    { "m_bIgnoreCappedWord", &SpellCheckerConfig::m_bIgnoreCappedWord, false },
    { "m_bIgnoreMixedCase", &SpellCheckerConfig::m_bIgnoreMixedCase, false },
    { "m_bIgnoreMixedDigits", &SpellCheckerConfig::m_bIgnoreMixedDigits, false },
    { "m_bSuggestPhonetic", &SpellCheckerConfig::m_bSuggestPhonetic, false },
    { "m_bSuggestSplitWords", &SpellCheckerConfig::m_bSuggestSplitWords, true },
    { "m_bSplitContractedWords", &SpellCheckerConfig::m_bSplitContractedWords, false },
    { "m_bSplitWords", &SpellCheckerConfig::m_bSplitWords, false },
};

const QString MaxSuggestCountKey = QStringLiteral("m_maxSuggestCount");
const QString DictionariesKey = QStringLiteral("m_dictionaries");
constexpr int DefaultMaxSuggestCount = 6;

} // namespace

const QString SpellCheckerConfig::ClassName = QStringLiteral("spell_checker_impl::SpellCheckerConfig");
// Stands for a deliberately empty selection. It needs a text of its own because a stored list
// without names brings back the default dictionary.
const QString SpellCheckerConfig::NotSelected = QStringLiteral("NOTSELECTED");
const QString SpellCheckerConfig::DefaultDictionaryName = QStringLiteral("English (USA)");

SpellCheckerConfig::SpellCheckerConfig()
    : ConfigSectionTemplate(QStringLiteral("spellchecker"))
{
    // Reading empty options gives each setting its fallback, so a new object equals one read from
    // a store that has no entries yet.
    fromOpts(Opts());
}

Opts SpellCheckerConfig::toOpts() const
{
    Opts opts;
    for (const Flag& flag : Flags)
        opts.putBool(QLatin1String(flag.key), this->*flag.member);
    opts.putInt32(MaxSuggestCountKey, m_maxSuggestCount);
    // Joining no names would leave nothing to tell "none chosen" from "never stored", hence the
    // marker.
    opts.putString(DictionariesKey, m_dictionaries.isEmpty() ? NotSelected : CsvUtil::toCsv(m_dictionaries));
    return opts;
}

void SpellCheckerConfig::fromOpts(const Opts& opts)
{
    for (const Flag& flag : Flags)
        this->*flag.member = opts.getBool(QLatin1String(flag.key), flag.defaultValue);
    m_maxSuggestCount = opts.getInt32(MaxSuggestCountKey, DefaultMaxSuggestCount);

    const QString dictionaries = opts.getString(DictionariesKey, QString(""));
    // Cleared before the early return, so that reading the marker into an object already in use
    // does not keep its old dictionaries.
    m_dictionaries.clear();
    if (dictionaries == NotSelected)
        return;
    CsvUtil::fromCsv(dictionaries, &m_dictionaries);
    // Reached when the entry is missing or yields no name, so a first run checks with "English
    // (USA)".
    if (m_dictionaries.isEmpty())
        m_dictionaries.append(DefaultDictionaryName);
}

bool SpellCheckerConfig::onSubclassEquals(const ConfigSection& other) const
{
    // The cast is unchecked: the other section has to be a SpellCheckerConfig too.
    return *this == static_cast<const SpellCheckerConfig&>(other);
}

bool SpellCheckerConfig::operator==(const SpellCheckerConfig& other) const
{
    for (const Flag& flag : Flags) {
        if (this->*flag.member != other.*flag.member)
            return false;
    }
    // Order counts: the same dictionaries listed in a different order make two configurations
    // unequal.
    return m_maxSuggestCount == other.m_maxSuggestCount
        && m_dictionaries.join(QLatin1Char(',')) == other.m_dictionaries.join(QLatin1Char(','));
}

const SpellCheckerConfig& SpellCheckerConfig::getFrom(const Profile* profile)
{
    // The profile is dereferenced without a test, so it must not be null.
    return getFrom(profile->configSections());
}

} // namespace spell_checker_impl
