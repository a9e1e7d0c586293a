/*
 * Checks how the spell checker's settings turn into key and text pairs and back, and how two sets
 * of settings compare, copy and are looked up. Most tests feed stored text through fromOpts, look
 * at the resulting fields or write them out again with toOpts, so reading and writing are held to
 * the same format. The written order of the keys counts as well as their values. The remaining
 * tests cover cloning, assignment and the fallback to defaults when a set has no such section.
 */
#include "spell_checker/src/impl/spellcheckerconfig.h"

#include "application_config_core/configsections.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using spell_checker_impl::SpellCheckerConfig;

using Leaves = QList<QPair<QString, QString>>;

namespace {

// Keeps the entries in the order of the tree; comparing two such lists therefore checks order,
// keys and texts at once, which a map would not.
Leaves leaves(const Opts& opts)
{
    Leaves result;
    for (const auto& entry : opts.values().entries())
        result.append({ entry.key, entry.value });
    return result;
}

} // namespace

class tst_SpellCheckerConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultsInStoreOrder();
    void readsEveryStoredValue();
    void dictionaryListReadsAndWrites_data();
    void dictionaryListReadsAndWrites();
    void suggestCountIsUsedAsStored_data();
    void suggestCountIsUsedAsStored();
    void equalityComparesEveryValue_data();
    void equalityComparesEveryValue();
    void cloneAndAssignCopyEveryValue();
    void setWithoutTheSectionGivesTheLoggedDefault();
};

void tst_SpellCheckerConfig::defaultsInStoreOrder()
{
    // Booleans are written as TRUE or FALSE, the count as decimal text and the dictionaries as one
    // line of names. A changed default or a moved field shows here.
    const Leaves expected {
        { "m_bDisableSpellChecker", "FALSE" },
        { "m_bCaseSensitive", "TRUE" },
        { "m_bSplitHyphenatedWords", "TRUE" },
        { "m_bStripPossessives", "FALSE" },
        { "m_bCheckRepeatedWords", "TRUE" },
        { "m_bIgnoreAllCapsWord", "FALSE" },
        { "m_bIgnoreCappedWord", "FALSE" },
        { "m_bIgnoreMixedCase", "FALSE" },
        { "m_bIgnoreMixedDigits", "FALSE" },
        { "m_bSuggestPhonetic", "FALSE" },
        { "m_bSuggestSplitWords", "TRUE" },
        { "m_bSplitContractedWords", "FALSE" },
        { "m_bSplitWords", "FALSE" },
        { "m_maxSuggestCount", "6" },
        { "m_dictionaries", "English (USA)" },
    };
    QCOMPARE(leaves(SpellCheckerConfig().toOpts()), expected);
    QCOMPARE(SpellCheckerConfig().subKey(), QStringLiteral("spellchecker"));
    QCOMPARE(SpellCheckerConfig().className(), QStringLiteral("spell_checker_impl::SpellCheckerConfig"));

    SpellCheckerConfig readBack;
    readBack.fromOpts(SpellCheckerConfig::getDefault().toOpts());
    QVERIFY(readBack == SpellCheckerConfig::getDefault());
}

void tst_SpellCheckerConfig::readsEveryStoredValue()
{
    // Every value the opposite of its default: a key read into the wrong
    // field, or not read, shows in the written tree.
    Opts stored = SpellCheckerConfig().toOpts();
    Opts flipped;
    for (const auto& entry : stored.values().entries()) {
        QString value = entry.value;
        if (value == QLatin1String("TRUE"))
            value = QStringLiteral("FALSE");
        else if (value == QLatin1String("FALSE"))
            value = QStringLiteral("TRUE");
        else if (entry.key == QLatin1String("m_maxSuggestCount"))
            value = QStringLiteral("11");
        else
            value = QStringLiteral("deutsch,Français");
        flipped.putString(entry.key, value);
    }
    SpellCheckerConfig config;
    config.fromOpts(flipped);
    QCOMPARE(leaves(config.toOpts()), leaves(flipped));
    QCOMPARE(config.m_dictionaries, (QList<QString> { "deutsch", "Français" }));
}

// The stored text is a comma-separated line in which a name may be quoted. An empty list has a
// marker of its own, NOTSELECTED, matched exactly. A missing key or an unreadable line gives the
// default English (USA), not an empty selection.
void tst_SpellCheckerConfig::dictionaryListReadsAndWrites_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QList<QString>>("dictionaries");
    QTest::addColumn<QString>("written");

    const QList<QString> english { "English (USA)" };
    QTest::newRow("nothing selected") << QVariant(QStringLiteral("NOTSELECTED")) << QList<QString>() << "NOTSELECTED";
    QTest::newRow("other case is a name") << QVariant(QStringLiteral("notselected")) << QList<QString> { "notselected" } << "notselected";
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << english << "English (USA)";
    QTest::newRow("missing key") << QVariant() << english << "English (USA)";
    // A quote inside an unquoted name spoils the whole line, so not even the part before it is
    // used.
    QTest::newRow("malformed line") << QVariant(QStringLiteral("ab\"c")) << english << "English (USA)";
    QTest::newRow("two names") << QVariant(QStringLiteral("deutsch,English (USA)")) << QList<QString> { "deutsch", "English (USA)" }
                               << "deutsch,English (USA)";
    // The quotes keep the first comma inside the name: the line splits into A,B and C, and A,B is
    // quoted again when written.
    QTest::newRow("a comma in a name") << QVariant(QStringLiteral("\"A,B\",C")) << QList<QString> { "A,B", "C" } << "\"A,B\",C";
    QTest::newRow("a quote in a name") << QVariant(QStringLiteral("\"say \"\"hi\"\"\"")) << QList<QString> { "say \"hi\"" }
                                       << "\"say \"\"hi\"\"\"";
}

void tst_SpellCheckerConfig::dictionaryListReadsAndWrites()
{
    QFETCH(QVariant, stored);
    QFETCH(QList<QString>, dictionaries);
    QFETCH(QString, written);

    Opts opts;
    if (stored.isValid())
        opts.putString(QStringLiteral("m_dictionaries"), stored.toString());
    SpellCheckerConfig config;
    config.fromOpts(opts);
    QCOMPARE(config.m_dictionaries, dictionaries);
    QCOMPARE(config.toOpts().getString(QStringLiteral("m_dictionaries"), QString()), written);

    // The second reading starts from the text just written, so quoting and the marker must survive
    // a full round trip.
    SpellCheckerConfig readBack;
    readBack.fromOpts(config.toOpts());
    QCOMPARE(readBack.m_dictionaries, dictionaries);
}

// The section does not limit the count: 0, -3 and 50 come through unchanged, and code that uses
// the value has to cope with them. Text that is not a number falls back to the default 6.
void tst_SpellCheckerConfig::suggestCountIsUsedAsStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("count");

    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("above the page's range") << "50" << 50;
    QTest::newRow("not a number") << "many" << 6;
}

void tst_SpellCheckerConfig::suggestCountIsUsedAsStored()
{
    QFETCH(QString, stored);
    QFETCH(int, count);

    LogCapture log;
    Opts opts;
    opts.putString(QStringLiteral("m_maxSuggestCount"), stored);
    SpellCheckerConfig config;
    config.fromOpts(opts);
    QCOMPARE(config.m_maxSuggestCount, count);
}

// Each row stores one key and leaves the others to their defaults, so a false result can come only
// from that key. The last row shows that the read values are compared, not the texts: " true "
// reads as TRUE, the default.
void tst_SpellCheckerConfig::equalityComparesEveryValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("equal");

    QTest::newRow("repeated words alone") << "m_bCheckRepeatedWords"
                                          << "FALSE" << false;
    QTest::newRow("an engine option") << "m_bSplitWords"
                                      << "TRUE" << false;
    QTest::newRow("the count") << "m_maxSuggestCount"
                               << "7" << false;
    QTest::newRow("the selection") << "m_dictionaries"
                                   << "deutsch" << false;
    QTest::newRow("the same value spelt otherwise") << "m_bCaseSensitive"
                                                    << " true " << true;
}

void tst_SpellCheckerConfig::equalityComparesEveryValue()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, equal);

    Opts opts;
    opts.putString(key, value);
    SpellCheckerConfig changed;
    changed.fromOpts(opts);
    QCOMPARE(changed == SpellCheckerConfig::getDefault(), equal);
    QCOMPARE(changed.onSubclassEquals(SpellCheckerConfig::getDefault()), equal);

    // The lists compare as joined text: one name "A,B" equals the names A and B.
    SpellCheckerConfig one;
    one.m_dictionaries = { "A,B" };
    SpellCheckerConfig two;
    two.m_dictionaries = { "A", "B" };
    QVERIFY(one == two);
}

void tst_SpellCheckerConfig::cloneAndAssignCopyEveryValue()
{
    SpellCheckerConfig config;
    // The three values differ from the defaults FALSE, 6 and English (USA), so one left out of the
    // copy would make the comparison fail.
    config.m_bStripPossessives = true;
    config.m_maxSuggestCount = 2;
    config.m_dictionaries = { "deutsch" };

    // The raw pointer from clone() is handed to a unique_ptr, which deletes it. The class name is
    // compared before the cast, which does no check itself.
    std::unique_ptr<ConfigSection> clone(config.clone());
    QCOMPARE(clone->className(), SpellCheckerConfig::ClassName);
    QVERIFY(static_cast<const SpellCheckerConfig&>(*clone) == config);

    SpellCheckerConfig assigned;
    assigned.onSubclassAssign(config);
    QVERIFY(assigned == config);
    QCOMPARE(assigned.subKey(), config.subKey());
}

void tst_SpellCheckerConfig::setWithoutTheSectionGivesTheLoggedDefault()
{
    LogCapture log;
    // The set is a temporary gone by the next line, so the returned reference must not point into
    // it.
    const SpellCheckerConfig& config = SpellCheckerConfig::getFrom(ConfigSections());
    QVERIFY(config == SpellCheckerConfig::getDefault());
    QCOMPARE(log.texts(QtCriticalMsg),
        QStringList { "ConfigSection not found by configSectionClassName=spell_checker_impl::SpellCheckerConfig" });

    SpellCheckerConfig stored;
    stored.m_bIgnoreMixedCase = true;
    const ConfigSections sections({ stored.clone() });
    // Addresses are compared, not values: the lookup has to return the section held by the set,
    // not a copy or the default.
    QCOMPARE(static_cast<const ConfigSection*>(&SpellCheckerConfig::getFrom(sections)),
        sections.findConfigSectionByClassName(SpellCheckerConfig::ClassName));
    QVERIFY(SpellCheckerConfig::getFrom(sections).m_bIgnoreMixedCase);
}

TALVORA_TEST_CLASS(tst_SpellCheckerConfig)
#include "tst_spellcheckerconfig.moc"
