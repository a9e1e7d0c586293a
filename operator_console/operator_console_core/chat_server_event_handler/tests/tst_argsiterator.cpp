/*
 * Checks how ArgsIterator reads composite values from an argument list: maps, page lists,
 * locations, talkers and blocked addresses. Some targets are filled beforehand, which shows
 * whether a read replaces, extends or keeps them. Maps and pages are replaced on success and kept
 * on failure, talkers are appended, and blocked addresses read before a failure remain in the
 * list.
 */
#include "eventfixture.h"

#include "chat_server_event_handler/impl/argsiterator.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace chat_server_event_handler_impl;

namespace {

// Builds the list directly, without the detour through an argument string.
Args argsOf(const QStringList& items)
{
    Args args;
    for (const QString& item : items)
        args.add(item);
    return args;
}

} // namespace

class tst_ArgsIterator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderedMap_data();
    void orderedMap();
    void pageList_data();
    void pageList();
    void geoLocation_data();
    void geoLocation();
    void talkerList();
    void blockedAddressesKeepWhatWasRead();
};

void tst_ArgsIterator::orderedMap_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("keysAndValues");
    QTest::addColumn<int>("indexAfter");

    QTest::newRow("empty map") << QStringList { "0", "next" } << true << QStringList {} << 1;
    // A negative count reads as zero: just the count is consumed, so the index is 1.
    QTest::newRow("negative count") << QStringList { "-2", "next" } << true << QStringList {} << 1;
    // Key a keeps its first place but takes the value 3 from the third pair. One count and three
    // pairs make 1 + 6 = 7 items read.
    QTest::newRow("repeated key keeps the later value")
        << QStringList { "3", "a", "1", "b", "2", "a", "3", "next" } << true << QStringList { "a", "3", "b", "2" } << 7;
    // Two pairs need four texts and three follow. The old map stays, and the index rests behind
    // the count, not where the texts ran out.
    QTest::newRow("pairs run past the end") << QStringList { "2", "a", "1", "b" } << false << QStringList { "old", "x" } << 1;
    QTest::newRow("count not a number") << QStringList { "n", "a", "1" } << false << QStringList { "old", "x" } << 1;
}

void tst_ArgsIterator::orderedMap()
{
    QFETCH(QStringList, items);
    QFETCH(bool, ok);
    QFETCH(QStringList, keysAndValues);
    QFETCH(int, indexAfter);

    ArgsIterator it(argsOf(items), 0);
    OrderedMap<QString, QString> map;
    // An entry from before shows that success replaces the contents, even with an empty map, while
    // failure keeps them.
    map.insert(QStringLiteral("old"), QStringLiteral("x"));
    LogCapture log;
    QCOMPARE(it.next(&map), ok);
    QCOMPARE(it.index(), indexAfter);
    QStringList actual;
    for (const auto& entry : map.entries())
        actual << entry.key << entry.value;
    QCOMPARE(actual, keysAndValues);
    QCOMPARE(log.anyLineContains(QStringLiteral("Invalid args: Args[")), !ok);
    // The following item must come out intact, which proves that the map took neither too few
    // items nor too many.
    if (ok) {
        QString next;
        QVERIFY(it.next(&next));
        QCOMPARE(next, QStringLiteral("next"));
    }
}

void tst_ArgsIterator::pageList_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("urls");

    QTest::newRow("blanks become plus") << QStringList { "2", "0", "https://s.test/a b c", "1", "2", "1", "https://s.test/x", "3", "4" }
                                        << true << QStringList { "https://s.test/a+b+c", "https://s.test/x" };
    QTest::newRow("no pages") << QStringList { "0" } << true << QStringList {};
    QTest::newRow("negative count") << QStringList { "-1" } << true << QStringList {};
    QTest::newRow("second page cut short") << QStringList { "2", "0", "https://s.test/a", "1", "2", "1", "https://s.test/x", "3" } << false
                                           << QStringList { "https://old.test" };
    // The count announces 2147483647 pages and one follows, so the read must fail for want of
    // items and leave the old list.
    QTest::newRow("huge count") << QStringList { "2147483647", "0", "https://s.test/a", "1", "2" } << false
                                << QStringList { "https://old.test" };
}

void tst_ArgsIterator::pageList()
{
    QFETCH(QStringList, items);
    QFETCH(bool, ok);
    QFETCH(QStringList, urls);

    ArgsIterator it(argsOf(items), 0);
    QList<WebPage> pages { WebPage(0, QStringLiteral("https://old.test"), 1, 2) };
    LogCapture log;
    QCOMPARE(it.next(&pages), ok);
    QStringList actual;
    for (const WebPage& page : pages)
        actual << page.m_url;
    QCOMPARE(actual, urls);
}

void tst_ArgsIterator::geoLocation_data()
{
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<int>("storedOffset");

    QTest::newRow("ZA is negated") << "ZA"
                                   << "120" << -120;
    QTest::newRow("za is not") << "za"
                               << "120" << 120;
    QTest::newRow("other country") << "DE"
                                   << "120" << 120;
    // The lowest 32-bit value has no positive counterpart, so it is stored as it came. It is
    // written as -2147483647 - 1 because 2147483648 does not fit an int.
    QTest::newRow("ZA at the lowest value") << "ZA"
                                            << "-2147483648" << int(-2147483647 - 1);
}

void tst_ArgsIterator::geoLocation()
{
    QFETCH(QString, countryCode);
    QFETCH(QString, offset);
    QFETCH(int, storedOffset);

    ArgsIterator it(argsOf({ countryCode, "Region", "City", "59.9", "10.75", "0150", offset, "60", "ISP", "isp.test" }), 0);
    GeoLocationInfo info;
    QVERIFY(it.next(&info));
    QCOMPARE(info.m_timeZoneOffsetMins, storedOffset);
    QCOMPARE(info.m_countryCode, countryCode);
    QCOMPARE(info.m_zipCode, QStringLiteral("0150"));
    QCOMPARE(info.m_dayLightSavingMins, 60);
    // The expected value passes through float: 59.9f widened to double is about 59.9000015, which
    // does not compare equal to 59.9.
    QCOMPARE(info.m_latitude, double(59.9f));
    QCOMPARE(info.m_ispDomainName, QStringLiteral("isp.test"));

    // A latitude that is no number fails the whole read, and the target stays null.
    ArgsIterator bad(argsOf({ countryCode, "Region", "City", "north", "10.75", "0150", offset, "60", "ISP", "isp.test" }), 0);
    GeoLocationInfo untouched;
    LogCapture log;
    QVERIFY(!bad.next(&untouched));
    QVERIFY(untouched.m_isNull);
    QVERIFY(log.anyLineContains(QStringLiteral("Invalid args: Args[")));
}

void tst_ArgsIterator::talkerList()
{
    RoomTalkerList talkers { RoomTalker(1, QStringLiteral("kept"), RoomTalkerDetails(), false) };
    ArgsIterator empty(argsOf({ "0", "next" }), 0);
    // Talkers are added behind those already in the list, so a count of 0 leaves the one entry in
    // place.
    QVERIFY(empty.next(&talkers));
    QCOMPARE(talkers.size(), 1);
    QCOMPARE(empty.index(), 1);

    ArgsIterator two(argsOf({ "2", "900", "Vis", "2", "city", "Oslo", "city", "Bergen", "901", "Op", "0" }), 0);
    QVERIFY(two.next(&talkers));
    QCOMPARE(talkers.size(), 3);
    QCOMPARE(talkers.at(1).m_nickName, QStringLiteral("Vis"));
    QVERIFY(talkers.at(1).m_isOnline);
    // Two details share the key city, so one remains, with the later value.
    QCOMPARE(talkers.at(1).m_talkerDetails.size(), 1);
    QCOMPARE(talkers.at(1).m_talkerDetails.first().second, QStringLiteral("Bergen"));
    QCOMPARE(talkers.at(2).m_sessionId, 901);
}

void tst_ArgsIterator::blockedAddressesKeepWhatWasRead()
{
    // The caller frees what the reader appended before it failed.
    QList<AccessRestrictionsIpAddress*> entries;
    ArgsIterator it(argsOf({ "2", "192.0.2.1", "spam", "192.0.2.2" }), 0);
    LogCapture log;
    // The second address lacks its note: the read fails, yet the complete first entry is in the
    // list.
    QVERIFY(!it.next(&entries));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->m_ipAddress, QStringLiteral("192.0.2.1"));
    qDeleteAll(entries);
}

TALVORA_TEST_CLASS(tst_ArgsIterator)
#include "tst_argsiterator.moc"
