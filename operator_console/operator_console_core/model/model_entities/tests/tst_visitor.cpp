/*
 * Checks the life of a visitor record: built from a snapshot, updated by later ones, measured for
 * its duration and finally expired. An update merges pages by index but overwrites the other data,
 * and only pages move the time of last change from which expiry is counted. Tests set that time or
 * pass in a clock value, so none has to wait. The remaining tests cover the presence number, the
 * defaults and the printed form of a snapshot.
 */
#include "logexpectation.h"
#include "test_support/testrunner.h"

#include "model_entities/visitor.h"
#include "model_entities/visitorsnapshot.h"

#include <QDateTime>
#include <QTest>

class tst_Visitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presenceFromInt_data();
    void presenceFromInt();
    void defaultVisitor();
    void constructionTakesTheSnapshotOver();
    void updateMergesPagesAndReplacesTheRest();
    void updateOfAnotherVisitorChangesNothing();
    void fullDurationMillis_data();
    void fullDurationMillis();
    void expiry_data();
    void expiry();
    void updatesWithoutPagesDoNotKeepItAlive();
    void snapshotToString_data();
    void snapshotToString();
};

namespace {

// Takes a time of day on one fixed date and returns milliseconds since the epoch. The Z marks it
// as UTC, so results do not depend on the time zone of the machine.
qint64 utc(const char* time)
{
    return QDateTime::fromString(QStringLiteral("2026-03-02T%1Z").arg(QLatin1String(time)), Qt::ISODateWithMs).toMSecsSinceEpoch();
}

// The value is the only difference between two results, which lets a test see whose custom fields
// a visitor holds.
VisitorCustomFields fields(const QString& value)
{
    VisitorCustomFields customFields;
    customFields.append("plan", value);
    return customFields;
}

// The tag runs through the session, agent, host, referrer, custom fields and the analysed names.
// With "a" for the first snapshot and "b" for the next, one look at a field shows which snapshot
// it came from. Address, location and arrival time are the same for all tags.
VisitorSnapshot snapshot(qint64 visitorId, int presence, const QList<WebPage>& pages, const QString& tag = "a")
{
    return VisitorSnapshot(visitorId, presence, "session-" + tag, "agent-" + tag, "192.0.2.1", "host-" + tag, "https://ref.example/" + tag,
        pages, fields(tag), GeoLocationInfo(1.5, 2.5, "DE", "r", "c", "z", 60, 0, "isp", "isp.example"), utc("10:00:00.000"),
        UserAgentInfo("Browser " + tag, QImage(), "System " + tag, QImage()), ReferrerInfo("Site " + tag, QImage(), "phrase " + tag));
}

} // namespace

void tst_Visitor::presenceFromInt_data()
{
    QTest::addColumn<int>("wire");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("log");

    QTest::newRow("on site") << 1 << 1 << "";
    QTest::newRow("not on site") << 2 << 2 << "";
    // Numbers other than 1 and 2 become 1, so an unreadable presence counts as on site.
    QTest::newRow("0 is on site") << 0 << 1 << "Unexpected intValue: 0";
    QTest::newRow("3 is on site") << 3 << 1 << "Unexpected intValue: 3";
}

void tst_Visitor::presenceFromInt()
{
    QFETCH(int, wire);
    QFETCH(int, expected);
    QFETCH(QString, log);

    // Has to be in place before the conversion logs its message.
    LogExpectation expectation(QtCriticalMsg, log);
    QCOMPARE(int(VisitorPresenceStatus::fromInt(wire).m_value), expected);
    QCOMPARE(expectation.unexpectedCount(), 0);
}

void tst_Visitor::defaultVisitor()
{
    const Visitor visitor;
    QCOMPARE(visitor.m_visitorId, 0);
    // A visitor without a snapshot starts as not on site, the opposite of what fromInt() returns
    // for an unknown number.
    QCOMPARE(visitor.m_presenceStatus.m_value, VisitorPresenceStatus::NotOnSite);
    QVERIFY(visitor.m_pages.m_pages.isEmpty());
    // The nested objects are null in their own right, so they can be checked without first asking
    // whether the visitor was ever filled.
    QVERIFY(visitor.m_geoLocationInfo.m_isNull);
    QVERIFY(visitor.m_userAgentInfo.m_isNull);
    QVERIFY(visitor.m_referrerInfo.m_isNull);
    QVERIFY(visitor.m_userAgentInfo.m_browserIcon.isNull());
    QCOMPARE(visitor.m_createdUtcMillis, 0);
}

// Uses presence 2 because 1 is also the fallback of the conversion. Not on site is the default
// too, so the id and the texts are what prove the copy.
void tst_Visitor::constructionTakesTheSnapshotOver()
{
    const Visitor visitor(snapshot(9, 2, { WebPage(1, "https://example.com/", 5, 6) }));
    QCOMPARE(visitor.m_visitorId, 9);
    QCOMPARE(visitor.m_presenceStatus.m_value, VisitorPresenceStatus::NotOnSite);
    QCOMPARE(visitor.m_sessionId, "session-a");
    QCOMPARE(visitor.m_pages.m_pages.size(), 1);
    QCOMPARE(visitor.m_createdUtcMillis, utc("10:00:00.000"));
    QCOMPARE(visitor.m_referrerInfo.m_searchPhrase, "phrase a");
}

void tst_Visitor::updateMergesPagesAndReplacesTheRest()
{
    Visitor visitor(snapshot(9, 1, { WebPage(1, "https://example.com/1", 1, 2), WebPage(2, "https://example.com/2", 3, 4) }));
    // Page 1 is absent here and must stay, page 2 comes with a later end (8 instead of 4) and
    // replaces its old entry, page 3 is new. That makes three pages, not four.
    visitor.update(snapshot(9, 2, { WebPage(2, "https://example.com/2", 3, 8), WebPage(3, "https://example.com/3", 8, 9) }, "b"));

    QCOMPARE(visitor.m_pages.m_pages.size(), 3);
    QCOMPARE(visitor.m_pages.findPageByIndex(1).m_url, "https://example.com/1");
    QCOMPARE(visitor.m_pages.findPageByIndex(2).m_lastUtcMillis, 8);
    QCOMPARE(visitor.m_presenceStatus.m_value, VisitorPresenceStatus::NotOnSite);
    // From here the tag shows that the old data was replaced: each value must end in b.
    QCOMPARE(visitor.m_sessionId, "session-b");
    QCOMPARE(visitor.m_userAgent, "agent-b");
    QCOMPARE(visitor.m_hostName, "host-b");
    QCOMPARE(visitor.m_referrer, "https://ref.example/b");
    QCOMPARE(visitor.m_customFields, fields("b"));
    QCOMPARE(visitor.m_userAgentInfo.m_browserName, "Browser b");
    QCOMPARE(visitor.m_userAgentInfo.m_osName, "System b");
    QCOMPARE(visitor.m_referrerInfo.m_displayName, "Site b");
}

void tst_Visitor::updateOfAnotherVisitorChangesNothing()
{
    Visitor visitor(snapshot(9, 1, { WebPage(1, "https://example.com/1", 1, 2) }));
    // A marker value that the clock would never give, so any touch of the page list shows at the
    // end.
    visitor.m_pages.m_lastChangeUtcMillis = 123;

    // A snapshot with another id is refused with a critical message, which must be announced
    // before update() is called.
    QTest::ignoreMessage(QtCriticalMsg, "Wrong visitorId");
    visitor.update(snapshot(10, 2, { WebPage(2, "https://example.com/2", 3, 4) }, "b"));

    // The snapshot differs in id, presence, texts and pages, so a check made too late, after some
    // fields were already copied, would be caught.
    QCOMPARE(visitor.m_visitorId, 9);
    QCOMPARE(visitor.m_presenceStatus.m_value, VisitorPresenceStatus::OnSite);
    QCOMPARE(visitor.m_sessionId, "session-a");
    QCOMPARE(visitor.m_pages.m_pages.size(), 1);
    QCOMPARE(visitor.m_pages.m_lastChangeUtcMillis, 123);
}

void tst_Visitor::fullDurationMillis_data()
{
    QTest::addColumn<qint64>("created");
    QTest::addColumn<QList<WebPage>>("pages");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<QString>("warning");

    const QList<WebPage> twoPages {
        WebPage(1, "https://example.com/1", utc("10:00:00.000"), utc("10:01:00.000")),
        WebPage(2, "https://example.com/2", utc("10:01:00.000"), utc("10:02:30.000")),
    };
    // From 10:00:00 to the end of the second page at 10:02:30 is 150 s, or 150000 ms. The end of
    // the last page counts, not its start, which would give 60000.
    QTest::newRow("arrival to the last page's last moment") << utc("10:00:00.000") << twoPages << qint64(150000) << "";
    // 0 means the arrival is not known. Subtracting it would give the time since 1970, so the
    // result is 0 with a warning instead.
    QTest::newRow("arrival unknown") << qint64(0) << twoPages << qint64(0) << "m_createdUtcMillis == 0";
    QTest::newRow("no pages") << utc("10:00:00.000") << QList<WebPage>() << qint64(0) << "lastPage.isNull()";
}

void tst_Visitor::fullDurationMillis()
{
    QFETCH(qint64, created);
    QFETCH(QList<WebPage>, pages);
    QFETCH(qint64, expected);
    QFETCH(QString, warning);

    Visitor visitor(snapshot(9, 1, pages));
    // Set after construction because snapshot() has a fixed arrival time.
    visitor.m_createdUtcMillis = created;
    // These messages are warnings, not critical ones as in the other tests. The object is created
    // after the visitor is built, so it covers the duration call alone.
    LogExpectation expectation(QtWarningMsg, warning);
    QCOMPARE(visitor.fullDurationMillis(), expected);
    QCOMPARE(expectation.unexpectedCount(), 0);
}

void tst_Visitor::expiry_data()
{
    QTest::addColumn<qint64>("sinceLastChange");
    QTest::addColumn<bool>("expired");

    QTest::newRow("just changed") << qint64(0) << false;
    QTest::newRow("4 min 59.999 s") << qint64(299999) << false;
    // The limit itself still counts as alive: expiry needs more than 300000 ms.
    QTest::newRow("exactly 5 min") << qint64(300000) << false;
    QTest::newRow("5 min and 1 ms") << qint64(300001) << true;
    QTest::newRow("an hour") << qint64(3600000) << true;
}

void tst_Visitor::expiry()
{
    QFETCH(qint64, sinceLastChange);
    QFETCH(bool, expired);

    Visitor visitor(snapshot(9, 1, { WebPage(1, "https://example.com/", 1, 2) }));
    // Read back from the visitor, because the list takes this time from the clock when a page
    // arrives and not from the page's own times 1 and 2. Adding the offset to it makes the test
    // exact to the millisecond.
    const qint64 lastChange = visitor.m_pages.m_lastChangeUtcMillis;
    QCOMPARE(visitor.hasExpired(lastChange + sinceLastChange), expired);
}

void tst_Visitor::updatesWithoutPagesDoNotKeepItAlive()
{
    Visitor visitor(snapshot(9, 1, { WebPage(1, "https://example.com/", 1, 2) }));
    // Pretend the page arrived ten minutes ago instead of waiting.
    const qint64 pageChange = QDateTime::currentMSecsSinceEpoch() - 600000;
    visitor.m_pages.m_lastChangeUtcMillis = pageChange;

    // Each round brings new texts through the tag but an empty page list. The update is accepted,
    // yet the time of last change stays put, so the five minutes run on from the last page.
    for (int minute = 1; minute <= 4; ++minute) {
        visitor.update(snapshot(9, 1, {}, QString::number(minute)));
        QCOMPARE(visitor.m_pages.m_lastChangeUtcMillis, pageChange);
        QVERIFY(!visitor.hasExpired(pageChange + minute * 60000));
    }
    // The fifth update does not buy more time either: 300000 ms after the page the visitor is
    // alive, one millisecond later it has expired.
    visitor.update(snapshot(9, 1, {}, "5"));
    QVERIFY(!visitor.hasExpired(pageChange + 300000));
    QVERIFY(visitor.hasExpired(pageChange + 300001));
    // The same rule on the real clock.
    QVERIFY(visitor.hasExpired());

    // One new page is enough to revive it, since the time of last change jumps from ten minutes
    // ago to now.
    visitor.update(snapshot(9, 1, { WebPage(2, "https://example.com/next", 3, 4) }));
    QVERIFY(!visitor.hasExpired());
}

void tst_Visitor::snapshotToString_data()
{
    QTest::addColumn<VisitorSnapshot>("snapshot");
    QTest::addColumn<QString>("expected");

    QTest::newRow("null") << VisitorSnapshot() << "VisitorSnapshot[Null]";
    // Filled in completely, including browser, system and referrer names, so that their absence
    // from the expected text means something.
    VisitorSnapshot full(77, 1, "s1", "Agent/1.0", "192.0.2.7", "host.example", "https://ref.example/",
        { WebPage(1, "u", 1, 2), WebPage(2, "v", 3, 4) }, fields("gold"), GeoLocationInfo(), 1700000000000,
        UserAgentInfo("B", QImage(), "S", QImage()), ReferrerInfo("R", QImage(), "P"));
    QTest::newRow("analyses are not printed")
        << full
        << "VisitorSnapshot[m_visitorId=77, m_presenceStatus=1, m_sessionId=s1, m_userAgent=Agent/1.0, m_ipAddress=192.0.2.7, "
           "m_hostName=host.example, m_referrer=https://ref.example/, m_pages.size()=2, m_customFields=VisitorCustomFields[plan=gold], "
           "m_geoLocationInfo=GeoLocationInfo[Null], m_createdUtcMillis=1700000000000]";
}

void tst_Visitor::snapshotToString()
{
    // The fetched variable hides the helper function snapshot() within this function.
    QFETCH(VisitorSnapshot, snapshot);
    QFETCH(QString, expected);

    QCOMPARE(snapshot.toString(), expected);
}

TALVORA_TEST_CLASS(tst_Visitor)
#include "tst_visitor.moc"
