/*
 * Checks when two dictionary keys count as the same, which decides whether configurations can
 * share an entry in a hash keyed by them. One test flips a single option at a time and compares
 * the keys, their hashes and their behaviour in a QHash. Another varies the dictionary description
 * field by field and expects both the descriptions and the keys to differ. The last covers the
 * placeholder dictionary, which accepts words without an engine.
 */
#include "spell_checker/src/impl/dictionary.h"
#include "spell_checker/src/impl/dictionarykey.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"

#include "test_support/testrunner.h"

#include <QHash>
#include <QTest>

using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryKey;
using spell_checker_impl::DummyDictionary;
using spell_checker_impl::SpellCheckerConfig;

// Lets the enum itself be a column type for addColumn() and QFETCH.
Q_DECLARE_METATYPE(DictionaryInfo::DictionaryType)

namespace {

const DictionaryInfo HunspellInfo(QStringLiteral("English (USA)"), QStringLiteral("/lex/English (USA)/en_US.dic"),
    QStringLiteral("/lex/English (USA)/en_US.aff"), DictionaryInfo::Hunspell);
const DictionaryInfo SsceInfo(
    QStringLiteral("Lexicon"), QStringLiteral("/lex/Lexicon/main.clx"), QStringLiteral("/lex/Lexicon/text.tlx"), DictionaryInfo::Ssce);

// Gives the default configuration with one flag inverted, or unchanged for a null pointer.
// Inverting makes the result differ whatever the flag's default is.
SpellCheckerConfig withFlag(bool SpellCheckerConfig::*member)
{
    SpellCheckerConfig config;
    if (member != nullptr)
        config.*member = !(config.*member);
    return config;
}

} // namespace

class tst_DictionaryKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysFollowTheEngineOptions_data();
    void keysFollowTheEngineOptions();
    void infosCompareEveryField_data();
    void infosCompareEveryField();
    void placeholderTakesEveryWord();
};

void tst_DictionaryKey::keysFollowTheEngineOptions_data()
{
    QTest::addColumn<DictionaryInfo::DictionaryType>("type");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("equal");

    const QList<QPair<DictionaryInfo::DictionaryType, const char*>> types { { DictionaryInfo::Hunspell, "Hunspell" },
        { DictionaryInfo::Ssce, "SSCE" } };
    for (const auto& [type, typeName] : types) {
        // These four options are expected to matter to SSCE keys only: flipping m_bSplitWords
        // leaves a Hunspell key equal but makes an SSCE key different.
        const bool isHunspell = type == DictionaryInfo::Hunspell;
        for (const char* option : { "m_bSuggestPhonetic", "m_bSplitContractedWords", "m_bSplitWords", "m_bSuggestSplitWords" })
            QTest::addRow("%s, %s", typeName, option) << type << QString::fromLatin1(option) << isHunspell;
        // Case sensitivity separates the keys of both engines, while the mixed-case rule in the
        // next row separates neither.
        QTest::addRow("%s, m_bCaseSensitive", typeName) << type << QStringLiteral("m_bCaseSensitive") << false;
        QTest::addRow("%s, a rule of the session", typeName) << type << QStringLiteral("m_bIgnoreMixedCase") << true;
    }
}

void tst_DictionaryKey::keysFollowTheEngineOptions()
{
    QFETCH(DictionaryInfo::DictionaryType, type);
    QFETCH(QString, option);
    QFETCH(bool, equal);

    // Every option named in the data function needs an entry here. For an unknown name value()
    // returns a null member pointer, withFlag() then changes nothing, and a row expecting equality
    // would pass without testing anything.
    const QHash<QString, bool SpellCheckerConfig::*> members {
        { "m_bSuggestPhonetic", &SpellCheckerConfig::m_bSuggestPhonetic },
        { "m_bSplitContractedWords", &SpellCheckerConfig::m_bSplitContractedWords },
        { "m_bSplitWords", &SpellCheckerConfig::m_bSplitWords },
        { "m_bSuggestSplitWords", &SpellCheckerConfig::m_bSuggestSplitWords },
        { "m_bCaseSensitive", &SpellCheckerConfig::m_bCaseSensitive },
        { "m_bIgnoreMixedCase", &SpellCheckerConfig::m_bIgnoreMixedCase },
    };
    const DictionaryInfo& info = type == DictionaryInfo::Hunspell ? HunspellInfo : SsceInfo;
    const DictionaryKey key(info, withFlag(nullptr));
    const DictionaryKey other(info, withFlag(members.value(option)));
    QCOMPARE(key == other, equal);
    // Hashes are compared only for equal keys, because different keys may lawfully share a hash.
    if (equal)
        QCOMPARE(qHash(key, 7), qHash(other, 7));

    // Inserting an equal key replaces the value, leaving one entry; a different key makes a second
    // one.
    QHash<DictionaryKey, int> cache;
    cache.insert(key, 1);
    cache.insert(other, 2);
    QCOMPARE(cache.size(), equal ? 1 : 2);
}

void tst_DictionaryKey::infosCompareEveryField_data()
{
    QTest::addColumn<DictionaryInfo>("other");

    // Apart from the null info, each row changes a single field of HunspellInfo, so a comparison
    // that skipped that field would fail in its own row.
    QTest::newRow("name in another case") << DictionaryInfo(
        "english (USA)", HunspellInfo.mainFilePathName(), HunspellInfo.auxFilePathName(), DictionaryInfo::Hunspell);
    QTest::newRow("main path in another case") << DictionaryInfo(
        HunspellInfo.name(), "/lex/English (USA)/en_US.DIC", HunspellInfo.auxFilePathName(), DictionaryInfo::Hunspell);
    QTest::newRow("aux path") << DictionaryInfo(HunspellInfo.name(), HunspellInfo.mainFilePathName(), "", DictionaryInfo::Hunspell);
    QTest::newRow("type") << DictionaryInfo(
        HunspellInfo.name(), HunspellInfo.mainFilePathName(), HunspellInfo.auxFilePathName(), DictionaryInfo::Ssce);
    QTest::newRow("null info") << DictionaryInfo();
}

void tst_DictionaryKey::infosCompareEveryField()
{
    QFETCH(DictionaryInfo, other);

    QVERIFY(HunspellInfo != other);
    // The configurations are the same on both sides, so only the description can make the keys
    // differ.
    QVERIFY(DictionaryKey(HunspellInfo, SpellCheckerConfig()) != DictionaryKey(other, SpellCheckerConfig()));
    const DictionaryInfo copy = HunspellInfo;
    QVERIFY(copy == HunspellInfo);
    // The seed has to match on both sides, since hashes are comparable only under the same seed.
    QCOMPARE(copy.hashCode(3), HunspellInfo.hashCode(3));
    QVERIFY(!copy.isNull());
}

void tst_DictionaryKey::placeholderTakesEveryWord()
{
    const DummyDictionary placeholder(DictionaryKey(HunspellInfo, SpellCheckerConfig()));
    // The empty word and misspellings alike must be accepted, and none may get suggestions.
    for (const QString& word : { QString(), QStringLiteral("helo"), QStringLiteral("zzzz") }) {
        QVERIFY(placeholder.isWordValid(word));
        QVERIFY(placeholder.createSuggestionList(word).isEmpty());
    }
    // The placeholder still carries the key it was made with, so it can be matched to the
    // dictionary it stands for.
    QVERIFY(placeholder.key() == DictionaryKey(HunspellInfo, SpellCheckerConfig()));
}

TALVORA_TEST_CLASS(tst_DictionaryKey)
#include "tst_dictionarykey.moc"
