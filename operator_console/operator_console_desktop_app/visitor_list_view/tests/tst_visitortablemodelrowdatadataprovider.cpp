/*
 * Checks what the row data provider yields for one visitor: the text of table cells, the chat
 * status icon and the HTML summary of visited pages. Some tests describe a visitor in a
 * VisitorSeed and let columnText() turn it into a snapshot, a Visitor and a short-lived provider.
 * Others build these objects themselves, because they ask one provider several questions or change
 * the visitor or the pool first. The pure formatting rules for addresses, durations and times are
 * also called directly as static functions of the provider.
 */
#include "visitor_list_view/src/impl/msg.h"
#include "visitor_list_view/src/impl/visitortablemodelrowdatadataprovider.h"
#include "visitor_list_view/tests/visitortablefixture.h"

#include "qtaux_core_base/outsidetext.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QLocale>
#include <QTextDocument>

using namespace visitor_table_test;
using visitor_list_view_impl::Msg;
using visitor_list_view_impl::VisitorTableColumn;
using Provider = visitor_list_view_impl::VisitorTableModelRowDataDataProvider;

// What each cell of the visitor table shows for one visitor.
class tst_VisitorTableModelRowDataDataProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs slots by name: the one ending in _data() fills a table, and its partner then
    // runs once for each row. Renaming one without the other breaks the pair. Slots without such a
    // partner run once.
    void locationJoinsTheSwitchedOnParts_data();
    void locationJoinsTheSwitchedOnParts();
    void customFieldsAndReferrer_data();
    void customFieldsAndReferrer();
    void pageAddressModes_data();
    void pageAddressModes();
    void durationCountsWholeHours_data();
    void durationCountsWholeHours();
    void localTimeShiftsByZoneAndDaylightSaving();
    void recentPagesAreTheLatestOnesNewestFirst_data();
    void recentPagesAreTheLatestOnesNewestFirst();
    void visitorWithoutPages();
    void chatStatusTextAndIconFollowTheOptions();
    void outsideTextStaysTextInThePageSummary_data();
    void outsideTextStaysTextInThePageSummary();

private:
    // Builds everything anew on each call, so no state passes from one cell to the next. The
    // provider gets pointers to the visitor and the config, so both are locals that outlive the
    // temporary provider. An empty change function tests as false and leaves the default options
    // in place.
    static QString columnText(const VisitorSeed& seed, int column, const std::function<void(VisitorTableConfig&)>& change = {})
    {
        view_context_test::ViewContextFixture f(QStringLiteral("provider"));
        VisitorTableConfig config;
        if (change)
            change(config);
        const Visitor visitor(snapshotOf(seed));
        return Provider(&visitor, f.model, &config, DpiInfo()).columnDisplayData(column);
    }
};

void tst_VisitorTableModelRowDataDataProvider::locationJoinsTheSwitchedOnParts_data()
{
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<bool>("showCountryName");
    QTest::addColumn<QString>("expected");
    // Each part is wrapped in U+2068 and U+2069, the Unicode isolate marks, so a right-to-left
    // name cannot reorder its neighbours or the comma. The empty city vanishes together with its
    // separator, leaving region and zip.
    QTest::newRow("country name off, empty city") << "DE"
                                                  << "R"
                                                  << ""
                                                  << "Z" << false << QStringLiteral("\u2068R\u2069, \u2068Z\u2069");
    QTest::newRow("empty unknown code") << ""
                                        << "R"
                                        << ""
                                        << "" << true << QStringLiteral("\u2068R\u2069");
    // A code without a known name is shown as it is, while an empty code, as in the row above,
    // adds no part at all.
    QTest::newRow("unknown code stands for the name") << "QQ"
                                                      << "R"
                                                      << "C"
                                                      << "" << true << QStringLiteral("\u2068QQ\u2069, \u2068R\u2069, \u2068C\u2069");
    // With no parts left the cell must be truly empty, with no stray isolate marks or commas.
    QTest::newRow("nothing known") << ""
                                   << ""
                                   << ""
                                   << "" << true << "";
}

void tst_VisitorTableModelRowDataDataProvider::locationJoinsTheSwitchedOnParts()
{
    QFETCH(QString, countryCode);
    QFETCH(QString, region);
    QFETCH(QString, city);
    QFETCH(QString, zip);
    QFETCH(bool, showCountryName);
    QFETCH(QString, expected);
    VisitorSeed seed;
    seed.location = location(countryCode, region, city, zip);
    QCOMPARE(
        columnText(seed, VisitorTableColumn::Location, [&](VisitorTableConfig& c) { c.m_showCountryName = showCountryName; }), expected);
}

void tst_VisitorTableModelRowDataDataProvider::customFieldsAndReferrer_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<QString>("searchPhrase");
    QTest::addColumn<bool>("extract");
    QTest::addColumn<QString>("expectedFields");
    QTest::addColumn<QString>("expectedReferrer");
    // Colons at the end of a field name are dropped before the provider adds its own, so "Name::"
    // gives "Name: x" and not "Name::: x".
    QTest::newRow("colons trimmed") << QStringList { "Name::", "x" } << ""
                                    << "" << true << "Name: x"
                                    << "";
    QTest::newRow("two fields") << QStringList { "A", "1", "B", "2" } << ""
                                << "" << true << "A: 1, B: 2"
                                << "";
    // Only this exact spelling counts as no referrer and empties the cell; the next row shows that
    // the match is case-sensitive.
    QTest::newRow("unknown referrer") << QStringList() << "Unknown"
                                      << "" << true << ""
                                      << "";
    QTest::newRow("unknown in lower case is a text") << QStringList() << "unknown"
                                                     << "" << true << ""
                                                     << "unknown";
    // With extraction on, the phrase takes the place of the whole address; with it off, the next
    // row expects the address although a phrase is present.
    QTest::newRow("search phrase") << QStringList() << "https://search.example/?q=x"
                                   << "shoes" << true << ""
                                   << "shoes";
    QTest::newRow("search phrase not extracted") << QStringList() << "https://search.example/?q=x"
                                                 << "shoes" << false << ""
                                                 << "https://search.example/?q=x";
}

void tst_VisitorTableModelRowDataDataProvider::customFieldsAndReferrer()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, referrer);
    QFETCH(QString, searchPhrase);
    QFETCH(bool, extract);
    QFETCH(QString, expectedFields);
    QFETCH(QString, expectedReferrer);
    VisitorSeed seed;
    // The list alternates name and value, so { "A", "1", "B", "2" } makes two appends. Testing i +
    // 1 keeps a name without a value from reading past the end, and an empty list adds nothing.
    for (int i = 0; i + 1 < fields.size(); i += 2)
        seed.customFields.append(fields.at(i), fields.at(i + 1));
    seed.referrer = referrer;
    seed.referrerInfo = ReferrerInfo(QString(), QImage(), searchPhrase);
    const auto config = [&](VisitorTableConfig& c) { c.m_extractSearchPhrase = extract; };
    QCOMPARE(columnText(seed, VisitorTableColumn::CustomFields, config), expectedFields);
    QCOMPARE(columnText(seed, VisitorTableColumn::Referrer, config), expectedReferrer);
}

void tst_VisitorTableModelRowDataDataProvider::pageAddressModes_data()
{
    QTest::addColumn<QString>("url");
    // Kept as a plain int and cast in the test, so that a row can also hold a number outside the
    // known modes. The rows fix 0 as the whole address, 1 as the address without its protocol and
    // 2 as the path alone.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    const QString home = QStringLiteral("Home Page");
    QTest::newRow("full") << "https://h.example/p/q?x=1" << 0 << "https://h.example/p/q?x=1";
    QTest::newRow("full, empty") << "" << 0 << home;
    QTest::newRow("no protocol") << "https://h.example/p/q" << 1 << "h.example/p/q";
    QTest::newRow("no protocol, host slash") << "ftp://h.example/" << 1 << "h.example/";
    // Without a protocol to cut, mode 1 still removes the leading slash.
    QTest::newRow("no protocol, path only") << "/p/q" << 1 << "p/q";
    QTest::newRow("no host") << "https://h.example/p/q" << 2 << "p/q";
    // Once the host is removed nothing but a slash remains, which counts as empty and gives the
    // home page text, the same as an address with no path.
    QTest::newRow("no host, host slash") << "https://h.example/" << 2 << home;
    QTest::newRow("no host, host only") << "https://h.example" << 2 << home;
    QTest::newRow("unknown mode") << "https://h.example/p" << 7 << home;
}

void tst_VisitorTableModelRowDataDataProvider::pageAddressModes()
{
    QFETCH(QString, url);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    QCOMPARE(Provider::formattedWebPageLocation(url, VisitorTableConfig::CurrentPageUrlShowMode(mode)), expected);
}

void tst_VisitorTableModelRowDataDataProvider::durationCountsWholeHours_data()
{
    // Values streamed into a row must have exactly the column's type, hence the qint64 casts
    // below.
    QTest::addColumn<qint64>("millis");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    // 61500 ms is 61 whole seconds; the half second is cut off, not rounded up, giving one minute
    // and one second.
    QTest::newRow("seconds") << qint64(61500) << "00:01:01";
    // Hours run on past 24 instead of wrapping to a new day, which formatting through QTime could
    // not do.
    QTest::newRow("25 hours") << qint64(25) * 3600000 << "25:00:00";
    QTest::newRow("100 hours and a bit") << qint64(100) * 3600000 + 59000 << "100:00:59";
    QTest::newRow("negative") << qint64(-5000) << "00:00:00";
}

void tst_VisitorTableModelRowDataDataProvider::durationCountsWholeHours()
{
    QFETCH(qint64, millis);
    QFETCH(QString, expected);
    QCOMPARE(Provider::formattedDuration(millis), expected);
    VisitorSeed seed;
    seed.createdMillis = 1000;
    // The same span is now reached through the Duration cell: for 61500 the page runs from 1000 to
    // 62500. The clamp keeps the end from falling before the start in the negative row, where zero
    // is expected either way.
    seed.pages = { WebPage(1, QStringLiteral("https://h.example/"), 1000, 1000 + qMax<qint64>(0, millis)) };
    QCOMPARE(columnText(seed, VisitorTableColumn::Duration), expected);
}

void tst_VisitorTableModelRowDataDataProvider::localTimeShiftsByZoneAndDaylightSaving()
{
    VisitorSeed seed;
    // The last two arguments are minutes, zone offset and daylight saving: -300 + 60 = -240
    // minutes, which is the -4 hours expected below.
    seed.location = location(QString(), QString(), QString(), QString(), -300, 60);
    view_context_test::ViewContextFixture f(QStringLiteral("provider"));
    const VisitorTableConfig config;
    const Visitor visitor(snapshotOf(seed));
    const Provider provider(&visitor, f.model, &config, DpiInfo());
    QCOMPARE(provider.utcOffsetSecs(), -4 * 3600);
    const QLocale locale = QLocale::system();
    // The expected text uses the same system locale as the provider, so the test holds on machines
    // with 12-hour and 24-hour clocks.
    QCOMPARE(Provider::shiftedUtcTime(QTime(12, 30), provider.utcOffsetSecs()), locale.toString(QTime(8, 30), QLocale::ShortFormat));
    // 01:00 minus four hours passes midnight and must wrap to 21:00 of the day before.
    QCOMPARE(Provider::shiftedUtcTime(QTime(1, 0), provider.utcOffsetSecs()), locale.toString(QTime(21, 0), QLocale::ShortFormat));
}

void tst_VisitorTableModelRowDataDataProvider::recentPagesAreTheLatestOnesNewestFirst_data()
{
    QTest::addColumn<int>("visited");
    // Numbers of the earlier pages, newest first. The current page is left out and at most six are
    // listed, so ten pages give 9 down to 4.
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("one page") << 1 << QList<int>();
    QTest::newRow("two pages") << 2 << QList<int> { 1 };
    QTest::newRow("ten pages") << 10 << QList<int> { 9, 8, 7, 6, 5, 4 };
    // The numbers still start at 509, so they may not depend on how many pages the visitor's list
    // holds.
    QTest::newRow("more than the list keeps") << 510 << QList<int> { 509, 508, 507, 506, 505, 504 };
}

void tst_VisitorTableModelRowDataDataProvider::recentPagesAreTheLatestOnesNewestFirst()
{
    QFETCH(int, visited);
    QFETCH(QList<int>, numbers);
    VisitorSeed seed;
    seed.pages = pages(1);
    Visitor visitor(snapshotOf(seed));
    // The seed already holds page 1, so adding starts at 2. Pages go in one by one, which puts the
    // list through its own update path for each visit.
    for (int i = 2; i <= visited; ++i)
        visitor.m_pages.addOrUpdatePage(WebPage(i, QStringLiteral("https://shop.example/p") + QString::number(i), i, i));
    view_context_test::ViewContextFixture f(QStringLiteral("provider"));
    const VisitorTableConfig config;
    const QString html = Provider(&visitor, f.model, &config, DpiInfo()).lastVisitedPages();

    QVERIFY(html.startsWith(QStringLiteral("<b>Current page:</b><br/>https://shop.example/p%1<br/>").arg(visited)));
    QCOMPARE(html.contains(QStringLiteral("Recent pages:")), !numbers.isEmpty());
    QString expectedList;
    // arg() replaces both %1 markers, so n serves as the number and as the end of the address.
    for (int n : numbers)
        expectedList += QStringLiteral("<b>%1.</b> https://shop.example/p%1<br/>").arg(n);
    QVERIFY2(html.endsWith(expectedList), qPrintable(html));
    // endsWith() alone would pass with extra entries before the expected ones, and is true for an
    // empty list. Counting the number endings closes that gap; the headings end in a colon and do
    // not match.
    QCOMPARE(html.count(QStringLiteral(".</b> ")), numbers.size());
}

void tst_VisitorTableModelRowDataDataProvider::visitorWithoutPages()
{
    Visitor visitor;
    view_context_test::ViewContextFixture f(QStringLiteral("provider"));
    const VisitorTableConfig config;
    // Must exist before the provider is used, or the critical message checked at the end would be
    // missed.
    LogCapture log;
    const Provider provider(&visitor, f.model, &config, DpiInfo());
    QCOMPARE(provider.columnDisplayData(VisitorTableColumn::CurrentPage), QStringLiteral("Home Page"));
    QCOMPARE(provider.columnDisplayData(VisitorTableColumn::Hits), QStringLiteral("0"));
    QCOMPARE(provider.columnDisplayData(VisitorTableColumn::Duration), QStringLiteral("00:00:00"));
    QCOMPARE(provider.lastVisitedPages(), QString());
    QVERIFY(log.texts(QtCriticalMsg).contains(QStringLiteral("last page of visitor is null.")));
}

void tst_VisitorTableModelRowDataDataProvider::chatStatusTextAndIconFollowTheOptions()
{
    view_context_test::ViewContextFixture f(QStringLiteral("provider"));
    f.model->visitorPool->m_isVisitorMonitoringOn = true;
    VisitorSeed mine;
    mine.id = 1;
    VisitorSeed other;
    other.id = 2;
    f.model->visitorPool->addOrUpdateVisitor(snapshotOf(mine));
    f.model->visitorPool->addOrUpdateVisitor(snapshotOf(other));
    f.addRoom(10, RoomRelationType::Talker);
    f.addRoom(20, RoomRelationType::Monitor);
    // Links visitor 1 to room 10, where the operator talks, and visitor 2 to room 20, which is
    // only monitored. That difference decides between "my room" and "other operators" below.
    f.model->visitorToRoomRelations->update({ { 1, 10 }, { 2, 20 } });

    VisitorTableConfig config;
    config.m_showChatStatusText = false;
    const Provider myRoom(f.model->visitorPool->findVisitorByVisitorId(1), f.model, &config, DpiInfo());
    QCOMPARE(myRoom.chatStatusDisplayData(), QString());
    // The icon option has not been touched yet, so this also relies on icons being on by default.
    QCOMPARE(myRoom.chatStatusDecorationData().size(), QSize(16, 16));
    config.m_showChatStatusText = true;
    config.m_showChatStatusIcon = false;
    const Provider otherRoom(f.model->visitorPool->findVisitorByVisitorId(2), f.model, &config, DpiInfo());
    QCOMPARE(otherRoom.chatStatusDisplayData(), QStringLiteral("Other operator(s)"));
    QVERIFY(otherRoom.chatStatusDecorationData().isNull());
    // The two bubbles differ: amber for my room, grey for the others'.
    config.m_showChatStatusIcon = true;
    const QImage amber = myRoom.chatStatusDecorationData().toImage();
    const QImage grey
        = Provider(f.model->visitorPool->findVisitorByVisitorId(2), f.model, &config, DpiInfo()).chatStatusDecorationData().toImage();
    // Pixel (8, 7) lies near the middle of the 16 by 16 icon, inside the bubble. rgb() reports the
    // colour as opaque, so transparency plays no part in the comparison.
    QCOMPARE(amber.pixelColor(8, 7).rgb(), QColor(0xFF, 0xC8, 0x4D).rgb());
    QCOMPARE(grey.pixelColor(8, 7).rgb(), QColor(0xC0, 0xC0, 0xC0).rgb());
}

void tst_VisitorTableModelRowDataDataProvider::outsideTextStaysTextInThePageSummary_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& payload : html_payloads::all())
        QTest::newRow(payload.first) << payload.second;
}

void tst_VisitorTableModelRowDataDataProvider::outsideTextStaysTextInThePageSummary()
{
    QFETCH(QString, payload);
    VisitorSeed seed;
    // Page 2 is the latest and so becomes the current page, while page 1 lands in the recent list.
    // The payload is thus tried in both places, once after a host and once as the entire address.
    seed.pages = { WebPage(1, payload, 1, 2), WebPage(2, QStringLiteral("https://h.example/") + payload, 3, 4) };
    seed.customFields.append(payload, payload);
    seed.userAgent = payload;
    seed.hostName = payload;
    seed.referrer = payload;
    view_context_test::ViewContextFixture f(QStringLiteral("provider"));
    const VisitorTableConfig config;
    const Visitor visitor(snapshotOf(seed));
    const Provider provider(&visitor, f.model, &config, DpiInfo());
    // Cells hold the text itself; the summary shows it literally.
    QCOMPARE(provider.columnDisplayData(VisitorTableColumn::UserAgent), payload);
    QCOMPARE(provider.columnDisplayData(VisitorTableColumn::Host), payload);
    QCOMPARE(provider.columnDisplayData(VisitorTableColumn::Referrer), payload);
    QTextDocument document;
    // Rendering the summary and reading it back as plain text shows whether escaping worked:
    // markup taken as real tags would be missing from the result.
    document.setHtml(provider.lastVisitedPages());
    // Each address one line, bounded, an override as its code.
    QVERIFY(document.toPlainText().contains(OutsideText::singleLine(QStringLiteral("https://h.example/") + payload)));
    // "1. " stays outside singleLine() because the number comes from the summary and is not part
    // of the address.
    QVERIFY(document.toPlainText().contains(QStringLiteral("1. ") + OutsideText::singleLine(payload)));
}

// The .moc include that follows is needed because a Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would not be linked.
TALVORA_TEST_CLASS(tst_VisitorTableModelRowDataDataProvider)
#include "tst_visitortablemodelrowdatadataprovider.moc"
