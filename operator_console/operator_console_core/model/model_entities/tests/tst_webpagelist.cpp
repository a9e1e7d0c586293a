/*
 * Checks the page history of a visitor: adding pages, replacing one by its index, finding pages
 * and noting when the list last changed. The list holds at most 500 pages and drops the oldest
 * beyond that. Lookups that find nothing return a null page, so callers have to test the flag.
 */
#include "test_support/testrunner.h"

#include "model_entities/webpagelist.h"

#include <QTest>

class tst_WebPageList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheLatestPages_data();
    void keepsTheLatestPages();
    void sameIndexReplacesInPlace();
    void everyAddIsAChange();
    void emptyListLookups();
    void findPageByIndex();
    void pageEqualityIgnoresNullFlag();
};

namespace {

// The times follow from the index, so page 2 runs from 2000 to 2500 and two pages with different
// indexes never compare equal. Only a null url is replaced by the default one.
WebPage page(int index, const QString& url = QString())
{
    return WebPage(index, url.isNull() ? QStringLiteral("https://example.com/%1").arg(index) : url, 1000 * index, 1000 * index + 500);
}

} // namespace

void tst_WebPageList::keepsTheLatestPages_data()
{
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstIndex");

    QTest::newRow("499") << 499 << 499 << 1;
    QTest::newRow("500: all kept") << 500 << 500 << 1;
    QTest::newRow("501: the oldest dropped") << 501 << 500 << 2;
    // 650 added minus 500 kept leaves 150 dropped, so the first remaining index is 151.
    QTest::newRow("650") << 650 << 500 << 151;
}

void tst_WebPageList::keepsTheLatestPages()
{
    QFETCH(int, added);
    QFETCH(int, count);
    QFETCH(int, firstIndex);

    WebPageList list;
    for (int index = 1; index <= added; ++index)
        list.addOrUpdatePage(page(index));
    QCOMPARE(list.m_pages.size(), count);
    QCOMPARE(list.m_pages.first().m_index, firstIndex);
    // Whatever was dropped, the page added last must still be at the end.
    QCOMPARE(list.lastPage().m_index, added);
}

void tst_WebPageList::sameIndexReplacesInPlace()
{
    WebPageList list;
    for (int index = 1; index <= 3; ++index)
        list.addOrUpdatePage(page(index));
    // Differs from the old page 2 in url and both times, so a partial overwrite would fail the
    // comparison below.
    const WebPage replacement(2, "https://example.com/moved", 7, 9);
    list.addOrUpdatePage(replacement);

    QCOMPARE(list.m_pages.size(), 3);
    QCOMPARE(list.m_pages.at(1), replacement);
    QCOMPARE(list.m_pages.at(1).m_url, "https://example.com/moved");
    // The replaced page stays at position 1 and does not move to the end, so the last page is
    // still 3.
    QCOMPARE(list.lastPage().m_index, 3);
}

void tst_WebPageList::everyAddIsAChange()
{
    WebPageList list;
    // Set to a value far in the past, because two adds may fall within the same millisecond and
    // then the clock would show no change.
    list.m_lastChangeUtcMillis = 1;
    list.addOrUpdatePage(page(1));
    QVERIFY(list.m_lastChangeUtcMillis > 1);

    list.m_lastChangeUtcMillis = 1;
    list.addOrUpdatePage(page(1)); // the same page again still counts
    QVERIFY(list.m_lastChangeUtcMillis > 1);
}

void tst_WebPageList::emptyListLookups()
{
    const WebPageList list;
    QVERIFY(list.lastPage().m_isNull);
    // A default page has index 0 as well, so only the null flag tells that nothing was found.
    QVERIFY(list.findPageByIndex(0).m_isNull);
}

void tst_WebPageList::findPageByIndex()
{
    WebPageList list;
    list.addOrUpdatePage(page(4, "https://example.com/four"));
    // Indexes may have gaps: 4 and 9 sit at positions 0 and 1, and the search goes by index, not
    // by position.
    list.addOrUpdatePage(page(9));
    QCOMPARE(list.findPageByIndex(4).m_url, "https://example.com/four");
    QVERIFY(!list.findPageByIndex(4).m_isNull);
    QVERIFY(list.findPageByIndex(5).m_isNull);
}

void tst_WebPageList::pageEqualityIgnoresNullFlag()
{
    WebPage null;
    const WebPage zero(0, QString(), 0, 0);
    // A default page equals a real page with zero values, so comparing with WebPage() does not
    // tell whether a page exists; m_isNull does.
    QVERIFY(null == zero);
    QVERIFY(!(page(1) == page(2)));
    // A difference in the last time alone makes pages unequal.
    QVERIFY(!(WebPage(1, "a", 1, 2) == WebPage(1, "a", 1, 3)));
}

TALVORA_TEST_CLASS(tst_WebPageList)
#include "tst_webpagelist.moc"
