/*
 * Checks a search for many literals at once. Literals are added under a tag number, build()
 * prepares the automaton, and a search then sets one bit for each tag that has a literal in the
 * text. A tag may have several literals and a literal several tags.
 */
#include "qtaux_core_base/literalsearch.h"

#include "test_support/testrunner.h"

#include <QTest>

namespace {

// Runs a search and lists the tags whose bits are set. The words start with all bits set, so a
// search that did not clear them would report tags too many.
QList<int> foundTags(const LiteralSearch& search, QStringView text)
{
    std::vector<quint64> words(size_t(search.tagWordCount()), ~quint64(0));
    search.search(text, words.data());
    QList<int> tags;
    for (int tag = 0; tag < int(words.size()) * 64; ++tag) {
        if (words[size_t(tag / 64)] & (quint64(1) << (tag % 64)))
            tags.append(tag);
    }
    return tags;
}

} // namespace

class tst_LiteralSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void search_data();
    void search();
    void manyTagsAndSharedLiterals();
    void tooManyStatesFindEveryTag();
};

void tst_LiteralSearch::search_data()
{
    QTest::addColumn<bool>("caseInsensitive");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("tags");

    // Literals: 0 "he", 1 "she", 2 "his", 3 "hers", 4 "google.", 5 "s".
    QTest::newRow("overlapping, found through failure links") << false << "ushers" << QList<int> { 0, 1, 3, 5 };
    // "his" ends the text and "s" ends with it, so one position reports two tags.
    QTest::newRow("literal inside a longer one") << false << "this" << QList<int> { 2, 5 };
    QTest::newRow("nothing") << false << "abc" << QList<int> {};
    QTest::newRow("empty text") << false << "" << QList<int> {};
    QTest::newRow("case counts") << false << "SHE www.Google.com" << QList<int> {};
    QTest::newRow("case ignored") << true << "SHE www.Google.com" << QList<int> { 0, 1, 4, 5 };
    // The accented letter and the blank inside "goo gle." break a match, while the literals in
    // "she" are still found after it.
    QTest::newRow("other characters restart the match") << false << u"h\u00e9 s\u0068e goo gle."_qs << QList<int> { 0, 1, 5 };
    // The long s (U+017F) folds to a plain s, so with case ignored the text counts as "she".
    QTest::newRow("kelvin sign and long s without regard to case") << true << u"\u017fhe"_qs << QList<int> { 0, 1, 5 };
    QTest::newRow("kelvin sign and long s with regard to case") << false << u"\u017fhe"_qs << QList<int> { 0 };
}

void tst_LiteralSearch::search()
{
    QFETCH(bool, caseInsensitive);
    QFETCH(QString, text);

    LiteralSearch search(caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    const QStringList literals = { "he", "she", "his", "hers", "google.", "s" };
    for (int tag = 0; tag < literals.size(); ++tag)
        search.add(literals.at(tag), tag);
    search.build();
    QCOMPARE(search.tagWordCount(), 1);
    QTEST(foundTags(search, text), "tags");
}

void tst_LiteralSearch::manyTagsAndSharedLiterals()
{
    LiteralSearch search(Qt::CaseInsensitive);
    search.add(u"Chrome", 0);
    // Tag 130 lies in the third word (130 / 64 = 2), so three words are needed. "chrome" must
    // report both its tags.
    search.add(u"chrome", 130);
    search.add(u"safari", 130);
    search.add(u"Mobile", 64);
    search.build();
    QCOMPARE(search.tagWordCount(), 3);
    QCOMPARE(foundTags(search, u"CHROME/1 Mobile"), (QList<int> { 0, 64, 130 }));
    QCOMPARE(foundTags(search, u"Safari"), (QList<int> { 130 }));

    LiteralSearch empty;
    empty.build();
    // Without literals there are no words, and a search has nothing to write.
    QCOMPARE(empty.tagWordCount(), 0);
    QCOMPARE(foundTags(empty, u"anything"), QList<int> {});
}

void tst_LiteralSearch::tooManyStatesFindEveryTag()
{
    // Past the size of its small steps the automaton is not built; a search
    // then claims every tag, which only makes the callers try more.
    LiteralSearch search;
    // The literals differ in their leading digits and share no states after them: 1100 tails of 42
    // characters come to more than 46000 states.
    for (int tag = 0; tag < 1100; ++tag)
        search.add(QStringLiteral("%1-a-literal-long-enough-to-need-many-states").arg(tag, 5, 10, QLatin1Char('0')), tag);
    search.build();
    const QList<int> tags = foundTags(search, u"nothing here");
    // Tags 0 to 1099 take 18 words, so 1152 bits are set, including those past the last tag.
    QCOMPARE(tags.size(), search.tagWordCount() * 64);
}

TALVORA_TEST_CLASS(tst_LiteralSearch)
#include "tst_literalsearch.moc"
