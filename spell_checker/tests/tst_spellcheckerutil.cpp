/*
 * Checks by table two helper functions that keep no state between calls: one merges the suggestion
 * lists of several dictionaries, ranked by their distance from the misspelt word, and the other
 * tells whether a UTF-16 unit is an Arabic character.
 */
#include "spell_checker/src/impl/spellcheckerutil.h"

#include "test_support/testrunner.h"

#include <QTest>

using spell_checker_impl::SpellCheckerUtil;

using Lists = QList<QList<QString>>;

class tst_SpellCheckerUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mergeRanksByDistance_data();
    void mergeRanksByDistance();
    void arabicCharacters_data();
    void arabicCharacters();
};

void tst_SpellCheckerUtil::mergeRanksByDistance_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<Lists>("lists");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<int>("maxDistance");
    QTest::addColumn<QList<QString>>("merged");

    const Lists teh { { "theme", "the" }, { "ten", "ethics", "tech" } };
    // With a swap of neighbours counted as one edit, "the", "ten" and "tech" are one edit from
    // "teh" and stay in list order. "theme" is three away, just within the bound, and "ethics" at
    // four drops out.
    QTest::newRow("two dictionaries") << "teh" << teh << 6 << 3 << QList<QString> { "the", "ten", "tech", "theme" };
    QTest::newRow("cut to two") << "teh" << teh << 2 << 3 << QList<QString> { "the", "ten" };
    // A negative maxDistance means no bound, so "ethics" comes back at the end.
    QTest::newRow("no bound") << "teh" << teh << 6 << -1 << QList<QString> { "the", "ten", "tech", "theme", "ethics" };
    QTest::newRow("count zero") << "teh" << teh << 0 << 3 << QList<QString>();
    QTest::newRow("count negative") << "teh" << teh << -1 << 3 << QList<QString>();
    // Dropping duplicates is left to the caller; the session does it after the cut.
    QTest::newRow("duplicates are kept here") << "teh" << Lists { { "the" }, { "the" } } << 6 << 3 << QList<QString> { "the", "the" };
    // "The" is one edit away and "the" two, since the changed letter case counts, so the order of
    // the list is turned round.
    QTest::newRow("letter case counts") << "Teh" << Lists { { "the", "The" } } << 6 << 3 << QList<QString> { "The", "the" };
    QTest::newRow("no lists") << "teh" << Lists() << 6 << 3 << QList<QString>();
}

void tst_SpellCheckerUtil::mergeRanksByDistance()
{
    QFETCH(QString, word);
    QFETCH(Lists, lists);
    QFETCH(int, maxCount);
    QFETCH(int, maxDistance);
    QFETCH(QList<QString>, merged);

    QCOMPARE(SpellCheckerUtil::mergeSuggestionLists(word, lists, maxCount, maxDistance), merged);
}

void tst_SpellCheckerUtil::arabicCharacters_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("arabic");

    // Tests both edges of each block and the units just outside, such as 05FF, 0600, 06FF and
    // 0700. A block that touched another would break this, as its outer neighbour would be Arabic
    // too.
    const QList<QPair<int, int>> blocks { { 0x0600, 0x06FF }, { 0x0750, 0x077F }, { 0x08A0, 0x08FF }, { 0xFB50, 0xFDFF },
        { 0xFE70, 0xFEFF } };
    for (const auto& [first, last] : blocks) {
        QTest::addRow("U+%04X", first - 1) << first - 1 << false;
        QTest::addRow("U+%04X", first) << first << true;
        QTest::addRow("U+%04X", last) << last << true;
        QTest::addRow("U+%04X", last + 1) << last + 1 << false;
    }
    QTest::newRow("Latin") << int('a') << false;
}

void tst_SpellCheckerUtil::arabicCharacters()
{
    QFETCH(int, unit);
    QFETCH(bool, arabic);

    QCOMPARE(SpellCheckerUtil::isArabicChar(QChar(unit)), arabic);
}

TALVORA_TEST_CLASS(tst_SpellCheckerUtil)
#include "tst_spellcheckerutil.moc"
