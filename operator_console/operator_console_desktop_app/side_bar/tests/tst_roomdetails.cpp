/*
 * Checks the side bar's room details pane from the outside: tests feed talkers, visitor snapshots
 * and rooms into a fixture's model, make a room current and read back labels, rows, links and
 * copied text. Data reaches the pane by two routes, the details of the room's visitor talker and
 * the visitor monitoring, and several tests turn on which of the two may fill a row. Tests that
 * set up the model before makePane cover the first fill; those that change it afterwards cover the
 * updates. The fixture is declared before the pane, so the pane is destroyed first, while the
 * context and host it was given still exist.
 */
#include "room_details_view/tests/roomfixture.h"

#include "side_bar/src/impl/roomdetails.h"
#include "side_bar/src/impl/roomdetailsgeneralinfo.h"
#include "side_bar/src/impl/roomdetailsinfowidget.h"
#include "side_bar/src/impl/roomdetailsprechatsurveyinfo.h"
#include "side_bar/src/impl/roomdetailstechnologyinfo.h"
#include "side_bar/src/impl/roomdetailstextlabel.h"

#include "model_events/talkersupdatedmodelevent.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/linkopener.h"
#include "test_support/cputime.h"
#include "test_support/htmlpayloads.h"
#include "test_support/resourcerequests.h"
#include "test_support/richtextanchors.h"
#include "test_support/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <QTextCursor>

#include <memory>

using namespace room_test;
using namespace side_bar_impl;

namespace {

// A survey answer or custom field as the side bar shows it: name and value
// isolated from each other.
QString pairText(const char* name, const char* value)
{
    // The separator stays outside both isolates, so right-to-left text in a name or value cannot
    // move the colon. "Name" and "Anna" give U+2068 Name U+2069, then ": ", then U+2068 Anna
    // U+2069.
    return OutsideText::isolated(QString::fromUtf8(name)) + QStringLiteral(": ") + OutsideText::isolated(QString::fromUtf8(value));
}

// Given as a talker's "Browser/OS" detail. It has to be a user agent that can be analysed into
// both a browser and a system, since copiedTextIsPlain requires both rows to be filled.
const QString BrowserOs = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0");

/// The pane of the fixture's profile, shown at the side bar's width.
std::unique_ptr<RoomDetails> makePane(Fixture& f)
{
    // The caller owns the pane through the returned pointer, although the fixture's host is passed
    // to it too. It must not outlive the fixture.
    auto pane = std::make_unique<RoomDetails>(f.context.get(), &f.host);
    // A fixed clock makes the local time row predictable: a visitor 60 minutes ahead of UTC reads
    // 11:00. It is set before updateAppearance, so that call already works with it.
    pane->nowUtc = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    pane->updateAppearance();
    // The width is fixed rather than left to the content, so long text has to wrap or be cut.
    // outsideTextShowsLiterally measures the labels against it.
    pane->setFixedWidth(265);
    f.host.resize(265, 600);
    // isVisible() is true only when the ancestors are shown as well, so tests that ask for it
    // depend on the host being shown here.
    f.host.show();
    return pane;
}

/// The fixture's visitor (or another) with the given presence and custom fields.
void addVisitor(Fixture& f, const VisitorData& data, VisitorPresenceStatus::Value presence = VisitorPresenceStatus::OnSite,
    const VisitorCustomFields& customFields = VisitorCustomFields(), qint64 visitorId = VisitorId)
{
    // Calling this again with the same visitor id stands for a later snapshot of that visitor,
    // which is how visitorOffSiteUpdatesOnlyTheCurrentPage changes what the pane sees. The
    // snapshot holds a single page, so data.pageUrl is what the pane shows as the current page.
    f.model->visitorPool->addOrUpdateVisitor(
        VisitorSnapshot(visitorId, presence, QStringLiteral("s"), data.userAgent, data.ipAddress, data.hostName, data.referrer,
            { WebPage(1, data.pageUrl, 1000, 2000) }, customFields, data.location, 1000, data.userAgentInfo, data.referrerInfo));
}

// Keeps the order of the pairs; the expected survey texts are compared in that same order.
RoomTalkerDetails details(const QList<QPair<QString, QString>>& pairs)
{
    RoomTalkerDetails result;
    for (const auto& pair : pairs)
        result.append(pair.first, pair.second);
    return result;
}

// Reads the talker's survey answers only. The visitor's custom fields have labels of their own and
// are compared separately through customFieldLabels().
QStringList surveyTexts(const RoomDetails& pane)
{
    QStringList texts;
    for (const RoomDetailsTextLabel* label : pane.preChatSurveyInfo()->surveyLabels())
        texts.append(label->toPlainText());
    return texts;
}

// Gives the value of one row, without a caption. The row must be one of the section's own row
// constants, as at() needs an index that exists. Hidden rows can be read too, which is how the
// tests see that a row is empty.
QString rowText(RoomDetailsInfoSection* section, int row)
{
    return section->rows().at(row)->plainText();
}

/// Every label of the pane: what rich text it holds could be clicked.
QStringList allAnchors(const RoomDetails& pane)
{
    // findChildren searches the whole tree and also returns hidden labels, so a link in a section
    // that is not shown still counts. The HTML is read because the plain text would not tell a
    // link from ordinary text.
    QStringList anchors;
    for (const RoomDetailsTextLabel* label : pane.findChildren<RoomDetailsTextLabel*>())
        anchors += richTextAnchors(label->toHtml());
    return anchors;
}

} // namespace

// The room details pane: what the room's visitor talker and the visitor
// monitoring put in which row, the placeholder, the copied text, and outside
// text shown literally.
class tst_RoomDetails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noRoomShowsThePlaceholderAlone();
    // Qt Test pairs a test with the function of the same name ending in _data and runs it once per
    // row. Renaming one without the other breaks the pairing.
    void talkerDetails_data();
    void talkerDetails();
    void monitoringFillsTechnologyOnlyWithoutVisitorTalker_data();
    void monitoringFillsTechnologyOnlyWithoutVisitorTalker();
    void location_data();
    void location();
    void referrer_data();
    void referrer();
    void visitorOffSiteUpdatesOnlyTheCurrentPage();
    void talkersOfAnotherRoomChangeNothing();
    void copiedTextIsPlain();
    void paletteChangeRebuildsTheRows();
    void outsideTextShowsLiterally_data();
    void outsideTextShowsLiterally();
    void outsideLinkTargetsStayText_data();
    void outsideLinkTargetsStayText();
    void hostileTextShowsWithinAFrame_data();
    void hostileTextShowsWithinAFrame();
};

// Uses one pane for the whole cycle of no room, a room and no room again, so it covers the changes
// between these states as well as the states themselves.
void tst_RoomDetails::noRoomShowsThePlaceholderAlone()
{
    Fixture f(QStringLiteral("side-bar-no-room"));
    auto pane = makePane(f);
    QVERIFY(pane->placeholder()->isVisible());
    QCOMPARE(pane->placeholder()->toPlainText(),
        QStringLiteral("Active chat details will be displayed on this pane. You have no chats currently."));
    // isHidden() asks whether the section itself was hidden, not whether an ancestor happens to be
    // invisible, so these checks hold the pane to hiding each section.
    QVERIFY(pane->preChatSurveyInfo()->isHidden());
    QVERIFY(pane->generalInfo()->isHidden());
    QVERIFY(pane->technologyInfo()->isHidden());

    // onAboutToShow is called directly, so the state of the action can be read without opening a
    // menu. It has to be called again after the room changes for the action to become enabled.
    auto* menu = new RoomDetailsContextMenu(pane.get());
    menu->onAboutToShow();
    QVERIFY(!menu->copyRoomDetailsAction()->isEnabled());
    QCOMPARE(menu->copyRoomDetailsAction()->text(), QStringLiteral("Copy Room Details"));

    // A room made current hides the placeholder; leaving it brings it back.
    f.addRoomWithTalkers(details({ { "Name", "Anna" } }));
    f.context->setCurrentRoom(RoomId);
    QVERIFY(pane->placeholder()->isHidden());
    QCOMPARE(surveyTexts(*pane), QStringList { pairText("Name", "Anna") });
    menu->onAboutToShow();
    QVERIFY(menu->copyRoomDetailsAction()->isEnabled());
    // The menu was made for the pane, so it is deleted by hand while the pane still exists.
    delete menu;

    // The id -1 means that no room is current. The room itself stays in the model, so it is the
    // current room and not the mere existence of rooms that decides about the placeholder.
    f.context->setCurrentRoom(-1);
    QVERIFY(pane->placeholder()->isVisible());
    QVERIFY(pane->preChatSurveyInfo()->isHidden());
}

// Each row gives the details of one talker and where they should end up: as survey answers, or in
// one of the four places with a column of their own. An empty expectation means that nothing may
// show there.
void tst_RoomDetails::talkerDetails_data()
{
    QTest::addColumn<RoomTalkerDetails>("talkerDetails");
    QTest::addColumn<QStringList>("survey");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("calledFrom");

    // The values are filled in, so it is the name alone that keeps these details out of the
    // survey. "called-from-url" does not count as "Called From" either: the expected label stays
    // empty.
    QTest::newRow("excluded names") << details({ { "companyLogin", "acme" }, { "Referrer", "https://r.example/" },
        { "visitorSessionId", "77" }, { "btnHash", "h" }, { "location", "DE" }, { "extraFields", "x" }, { "isLoadAfterLeavingRoom", "1" },
        { "isLoadedFromBanner", "0" }, { "family", "f" }, { "display", "d" }, { "called-from-url", "https://c.example/" } })
                                    << QStringList {} << ""
                                    << ""
                                    << ""
                                    << "";
    // The colon does not get an excluded name past the filter: "companyLogin:" is left out just
    // like "companyLogin".
    QTest::newRow("excluded name with colon") << details({ { "companyLogin:", "acme" } }) << QStringList {} << ""
                                              << ""
                                              << ""
                                              << "";
    // Names with a row of their own are matched by exact case. "ip address" is therefore an
    // ordinary survey answer, and the IP row stays empty.
    QTest::newRow("case differs from IP Address")
        << details({ { "ip address", "192.0.2.1" } }) << QStringList { pairText("ip address", "192.0.2.1") } << ""
        << ""
        << ""
        << "";
    // All colons at the end of a name are dropped before the pane adds its own separator: "Name::"
    // shows as "Name", not as "Name::: Anna".
    QTest::newRow("name with colons") << details({ { "Name::", "Anna" }, { "E-mail:", "anna@example.com" } })
                                      << QStringList { pairText("Name", "Anna"), pairText("E-mail", "anna@example.com") } << ""
                                      << ""
                                      << ""
                                      << "";
    // A detail without a value leaves no trace, neither a label with a bare name nor a filled row.
    QTest::newRow("empty values") << details(
        { { "IP Address", "" }, { "Host Name", "" }, { "Browser/OS", "" }, { "Called From", "" }, { "Name", "" } })
                                  << QStringList {} << ""
                                  << ""
                                  << ""
                                  << "";
    // Details with a place of their own must not appear a second time among the survey answers,
    // hence the empty list.
    QTest::newRow("own rows") << details({ { "IP Address", "192.0.2.1" }, { "Host Name", "h.example" }, { "Browser/OS", BrowserOs },
        { "Called From", "https://shop.example/start" } })
                              << QStringList {} << "192.0.2.1"
                              << "h.example" << BrowserOs << "Called from: https://shop.example/start";
    // The text is still shown after its caption; what it must not become is a link. The anchor
    // check at the end of the test looks at this.
    QTest::newRow("called from without web address") << details({ { "Called From", "javascript:alert(1)" } }) << QStringList {} << ""
                                                     << ""
                                                     << ""
                                                     << "Called from: javascript:alert(1)";
}

// Fills the model before the pane is made, so this covers what the pane reads when it is built for
// a room that is already current.
void tst_RoomDetails::talkerDetails()
{
    QFETCH(RoomTalkerDetails, talkerDetails);
    QFETCH(QStringList, survey);
    QFETCH(QString, ip);
    QFETCH(QString, host);
    QFETCH(QString, userAgent);
    QFETCH(QString, calledFrom);

    Fixture f(QStringLiteral("side-bar-talker"));
    // The monitoring knows the address, but a visitor talker is there: its details alone count.
    addVisitor(f, VisitorData());
    f.addRoomWithTalkers(talkerDetails);
    f.context->setCurrentRoom(RoomId);
    auto pane = makePane(f);

    QCOMPARE(surveyTexts(*pane), survey);
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::IpRow), ip);
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::HostRow), host);
    QCOMPARE(rowText(pane->technologyInfo(), RoomDetailsTechnologyInfo::UserAgentRow), userAgent);
    // The user agent is analysed into the browser and system rows.
    QCOMPARE(rowText(pane->technologyInfo(), RoomDetailsTechnologyInfo::BrowserRow).isEmpty(), userAgent.isEmpty());
    // Only emptiness is compared here: the rows are filled exactly when the talker sent a user
    // agent. The wording of the analysis is left to other tests.
    QCOMPARE(rowText(pane->technologyInfo(), RoomDetailsTechnologyInfo::OsRow).isEmpty(), userAgent.isEmpty());
    QCOMPARE(pane->preChatSurveyInfo()->calledFromLabel()->toPlainText(), calledFrom);
    QCOMPARE(pane->preChatSurveyInfo()->calledFromLabel()->isHidden(), calledFrom.isEmpty());
    const QStringList calledFromAnchors = richTextAnchors(pane->preChatSurveyInfo()->calledFromLabel()->toHtml());
    QCOMPARE(
        calledFromAnchors, calledFrom.contains(QLatin1String("https")) ? QStringList { "https://shop.example/start" } : QStringList {});
}

void tst_RoomDetails::monitoringFillsTechnologyOnlyWithoutVisitorTalker_data()
{
    QTest::addColumn<bool>("withVisitorTalker");
    QTest::newRow("visitor talker") << true;
    QTest::newRow("no visitor talker") << false;
}

// The talker here has only a name, so its details offer nothing for the address, host and
// technology rows. With a visitor talker those rows must stay empty instead of falling back to the
// monitoring.
void tst_RoomDetails::monitoringFillsTechnologyOnlyWithoutVisitorTalker()
{
    QFETCH(bool, withVisitorTalker);

    Fixture f(QStringLiteral("side-bar-monitoring"));
    const VisitorData data;
    addVisitor(f, data);
    // The last argument is all that differs between the two runs; the snapshot, the room and the
    // details are the same.
    f.addRoomWithTalkers(details({ { "Name", "Anna" } }), {}, QStringLiteral("Anna"), withVisitorTalker);
    f.context->setCurrentRoom(RoomId);
    auto pane = makePane(f);

    // Turns each monitoring value into what its row should show: the value itself without a
    // visitor talker, an empty string with one.
    const auto expected = [withVisitorTalker](const QString& value) { return withVisitorTalker ? QString() : value; };
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::IpRow), expected(data.ipAddress));
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::HostRow), expected(data.hostName));
    QCOMPARE(rowText(pane->technologyInfo(), RoomDetailsTechnologyInfo::BrowserRow), expected(QStringLiteral("Firefox 121")));
    QCOMPARE(rowText(pane->technologyInfo(), RoomDetailsTechnologyInfo::OsRow), expected(QStringLiteral("Linux")));
    QCOMPARE(rowText(pane->technologyInfo(), RoomDetailsTechnologyInfo::UserAgentRow), expected(data.userAgent));
    // With a visitor talker all three technology rows are empty, and a section with nothing to
    // show is hidden as a whole.
    QCOMPARE(pane->technologyInfo()->isHidden(), withVisitorTalker);
    // The rest of the monitoring shows either way.
    QCOMPARE(pane->preChatSurveyInfo()->currentPageLabel()->toPlainText(), QStringLiteral("Current page: ") + data.pageUrl);
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::LocationRow),
        QStringLiteral("Germany, \u2068Berlin\u2069, \u2068Berlin\u2069"));
}

// The expected times start from the 10:00 UTC that makePane sets, with offsetMins added. The flag
// column says whether the country code is expected to bring an icon.
void tst_RoomDetails::location_data()
{
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("zipCode");
    QTest::addColumn<int>("offsetMins");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QTime>("localTime");
    QTest::addColumn<bool>("flag");

    // The parts come as country, region, city and zip code. The country name is the pane's own
    // text and stays bare, while the parts that came with the visitor are isolated. 10:00 plus 60
    // minutes is 11:00.
    QTest::newRow("known country") << "DE"
                                   << "Berlin"
                                   << "Berlin"
                                   << "10115" << 60 << QStringLiteral("Germany, \u2068Berlin\u2069, \u2068Berlin\u2069, \u206810115\u2069")
                                   << QTime(11, 0) << true;
    // A code without a known country is shown as it came, isolated like other outside text and
    // without a flag. The empty region leaves no stray comma. 10:00 minus 300 minutes is 05:00.
    QTest::newRow("unknown code") << "XQ"
                                  << ""
                                  << "Nowhere"
                                  << "" << -300 << QStringLiteral("\u2068XQ\u2069, \u2068Nowhere\u2069") << QTime(5, 0) << false;
    // Without a country the line starts at the first part that is there, with no comma before it.
    QTest::newRow("city alone") << ""
                                << ""
                                << "Lyon"
                                << "" << 0 << QStringLiteral("\u2068Lyon\u2069") << QTime(10, 0) << false;
    // 14 * 60 is 840 minutes, which takes 10:00 to exactly midnight of the next day. The row shows
    // the time only, so 00:00 is expected and not 24:00.
    QTest::newRow("across midnight") << "JP"
                                     << ""
                                     << ""
                                     << "" << 14 * 60 << "Japan" << QTime(0, 0) << true;
}

void tst_RoomDetails::location()
{
    QFETCH(QString, countryCode);
    QFETCH(QString, region);
    QFETCH(QString, city);
    QFETCH(QString, zipCode);
    QFETCH(int, offsetMins);
    QFETCH(QString, location);
    QFETCH(QTime, localTime);
    QFETCH(bool, flag);

    Fixture f(QStringLiteral("side-bar-location"));
    VisitorData data;
    data.location = GeoLocationInfo(0, 0, countryCode, region, city, zipCode, offsetMins, 0, QString(), QString());
    addVisitor(f, data);
    f.addRoomWithTalkers(RoomTalkerDetails());
    f.context->setCurrentRoom(RoomId);
    auto pane = makePane(f);

    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::LocationRow), location);
    // The expectation is formatted with the system locale, as the row is, so the test does not
    // depend on the time format of the machine it runs on.
    QCOMPARE(
        rowText(pane->generalInfo(), RoomDetailsGeneralInfo::LocalTimeRow), QLocale::system().toString(localTime, QLocale::ShortFormat));
    const QPixmap icon = pane->generalInfo()->rows().at(RoomDetailsGeneralInfo::LocationRow)->iconLabel()->pixmap();
    QCOMPARE(!icon.isNull(), flag);
}

// The text and the link are separate expectations, because a search phrase can stand in for the
// address while the link still leads to the address.
void tst_RoomDetails::referrer_data()
{
    QTest::addColumn<QString>("referrer");
    QTest::addColumn<QString>("searchPhrase");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("anchors");

    // The word "Unknown" counts as no referrer: the text is empty and the row is hidden.
    QTest::newRow("unknown") << "Unknown"
                             << ""
                             << "" << QStringList {};
    QTest::newRow("web address") << "https://blog.example/post"
                                 << ""
                                 << "https://blog.example/post" << QStringList { "https://blog.example/post" };
    // The phrase replaces the address as the visible text; the anchor keeps the full address with
    // its query.
    QTest::newRow("search phrase") << "https://search.example/?q=shoes"
                                   << "shoes"
                                   << "shoes" << QStringList { "https://search.example/?q=shoes" };
    // An address that is not a web address is shown in full but gets no anchor.
    QTest::newRow("not a web address") << "android-app://com.example"
                                       << ""
                                       << "android-app://com.example" << QStringList {};
}

void tst_RoomDetails::referrer()
{
    QFETCH(QString, referrer);
    QFETCH(QString, searchPhrase);
    QFETCH(QString, text);
    QFETCH(QStringList, anchors);

    Fixture f(QStringLiteral("side-bar-referrer"));
    VisitorData data;
    data.referrer = referrer;
    data.referrerInfo = ReferrerInfo(QString(), QImage(), searchPhrase);
    addVisitor(f, data);
    f.addRoomWithTalkers(RoomTalkerDetails());
    f.context->setCurrentRoom(RoomId);
    auto pane = makePane(f);

    // The row itself is fetched, not just its text, because its hidden state and its HTML are
    // checked too.
    RoomDetailsInfoWidget* row = pane->generalInfo()->rows().at(RoomDetailsGeneralInfo::ReferrerRow);
    QCOMPARE(row->plainText(), text);
    QCOMPARE(row->isHidden(), text.isEmpty());
    QCOMPARE(richTextAnchors(row->textLabel()->toHtml()), anchors);
}

void tst_RoomDetails::visitorOffSiteUpdatesOnlyTheCurrentPage()
{
    Fixture f(QStringLiteral("side-bar-off-site"));
    VisitorData data;
    addVisitor(f, data, VisitorPresenceStatus::OnSite, VisitorCustomFields());
    f.addRoomWithTalkers(RoomTalkerDetails());
    f.context->setCurrentRoom(RoomId);
    auto pane = makePane(f);
    // Fixes the starting state, so that the same comparison after the update proves that the row
    // was kept and not merely never filled.
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::LocationRow),
        QStringLiteral("Germany, \u2068Berlin\u2069, \u2068Berlin\u2069"));

    // Page, location, referrer and custom fields all change at once, so the next snapshot offers
    // the pane something new for each. Only the page may be taken over while the visitor is off
    // the site.
    data.pageUrl = QStringLiteral("https://shop.example/thanks");
    data.location = GeoLocationInfo(0, 0, QStringLiteral("FR"), QString(), QStringLiteral("Lyon"), QString(), 60, 0, QString(), QString());
    data.referrer = QStringLiteral("https://other.example/");
    VisitorCustomFields fields;
    fields.append(QStringLiteral("Plan"), QStringLiteral("gold"));
    addVisitor(f, data, VisitorPresenceStatus::NotOnSite, fields);

    QCOMPARE(pane->preChatSurveyInfo()->currentPageLabel()->toPlainText(), QStringLiteral("Current page: https://shop.example/thanks"));
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::LocationRow),
        QStringLiteral("Germany, \u2068Berlin\u2069, \u2068Berlin\u2069"));
    // Compared with a fresh VisitorData, since the referrer in data has already been overwritten.
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::ReferrerRow), VisitorData().referrer);
    QVERIFY(pane->preChatSurveyInfo()->customFieldLabels().isEmpty());

    // Back on the site, everything follows again.
    addVisitor(f, data, VisitorPresenceStatus::OnSite, fields);
    // The location has no region, so the city follows the country directly.
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::LocationRow), QStringLiteral("France, \u2068Lyon\u2069"));
    QCOMPARE(pane->preChatSurveyInfo()->customFieldLabels().size(), 1);
    QCOMPARE(pane->preChatSurveyInfo()->customFieldLabels().first()->toPlainText(), pairText("Plan", "gold"));
}

void tst_RoomDetails::talkersOfAnotherRoomChangeNothing()
{
    Fixture f(QStringLiteral("side-bar-other-room"));
    Room* room = f.addRoomWithTalkers(details({ { "Name", "Anna" } }));
    f.context->setCurrentRoom(RoomId);
    auto pane = makePane(f);

    // This room gets a visitor talker of its own but is never made current, so its details must
    // not reach the pane.
    Room* other = f.addRoom(RoomId + 1);
    other->setOnlineTalkers({ RoomTalker(VisitorSessionId + 1, QStringLiteral("Bob"), details({ { "Name", "Bob" } }), true) });
    QCOMPARE(surveyTexts(*pane), QStringList { pairText("Name", "Anna") });

    // The same kind of change in the current room does show. Without this step the test would also
    // pass if the pane ignored talker updates altogether.
    room->setOnlineTalkers({ RoomTalker(VisitorSessionId, QStringLiteral("Anna"), details({ { "Name", "Anna B." } }), true) });
    QCOMPARE(surveyTexts(*pane), QStringList { pairText("Name", "Anna B.") });
}

void tst_RoomDetails::copiedTextIsPlain()
{
    Fixture f(QStringLiteral("side-bar-copy"));
    VisitorData data;
    // With a search phrase the referrer row reads "blog post", and the copied text is expected to
    // carry that visible text instead of the address.
    data.referrerInfo = ReferrerInfo(QString(), QImage(), QStringLiteral("blog post"));
    VisitorCustomFields fields;
    fields.append(QStringLiteral("Plan"), QStringLiteral("gold"));
    addVisitor(f, data, VisitorPresenceStatus::OnSite, fields);
    f.addRoomWithTalkers(details({ { "Name", "Anna" }, { "E-mail:", "anna@example.com" }, { "IP Address", "192.0.2.1" },
        { "Host Name", "h.example" }, { "Browser/OS", BrowserOs }, { "Called From", "https://shop.example/start" } }));
    f.context->setCurrentRoom(RoomId);
    auto pane = makePane(f);
    // These two texts come from the analysis of the user agent, so they are read from the pane and
    // not spelled out here.
    const QString browser = rowText(pane->technologyInfo(), RoomDetailsTechnologyInfo::BrowserRow);
    const QString os = rowText(pane->technologyInfo(), RoomDetailsTechnologyInfo::OsRow);
    // Empty rows would slip into the expected text as blank values and hide a missing analysis, so
    // they are ruled out first.
    QVERIFY(!browser.isEmpty() && !os.isEmpty());

    auto* menu = new RoomDetailsContextMenu(pane.get());
    menu->onAboutToShow();
    menu->copyRoomDetailsAction()->trigger();
    delete menu;

    // Each section is a title with its lines between braces. Plain means free of markup: the
    // isolating characters stay in. The custom field "Plan" is not part of the copied text, though
    // the visitor has one. The placeholders belong to the last literal only and are filled in a
    // single arg() call, so a percent sign in a value is not taken for another placeholder.
    const QString expected = QStringLiteral("Visitor details {\n\n") + pairText("Name", "Anna") + QStringLiteral("\n")
        + pairText("E-mail", "anna@example.com")
        + QStringLiteral("\n"
                         "Called from: https://shop.example/start\n"
                         "Current page: https://shop.example/cart\n"
                         "\n}\n\n"
                         "Location {\n\n"
                         "192.0.2.1\n"
                         "h.example\n"
                         "Germany, \u2068Berlin\u2069, \u2068Berlin\u2069\n"
                         "%1\n"
                         "blog post\n"
                         "\n}\n\n"
                         "Technology {\n\n"
                         "%2\n"
                         "%3\n"
                         "%4\n"
                         "\n}")
              .arg(QLocale::system().toString(QTime(11, 0), QLocale::ShortFormat), browser, os, BrowserOs);
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), expected);
}

void tst_RoomDetails::paletteChangeRebuildsTheRows()
{
    Fixture f(QStringLiteral("side-bar-palette"));
    f.addRoomWithTalkers(details({ { "Name", "Anna" } }));
    f.context->setCurrentRoom(RoomId);
    auto pane = makePane(f);
    // The colour of the name, at its first letter.
    const auto nameColor = [&pane] {
        // The label is looked up on every call because the palette change rebuilds the rows, and a
        // pointer kept from before could be stale. charFormat() describes the character just
        // before the cursor, so position 1 reads the start of the name.
        QTextCursor cursor(pane->preChatSurveyInfo()->surveyLabels().first()->document());
        cursor.setPosition(1);
        return cursor.charFormat().foreground().color();
    };
    const QColor light = f.palette.text(1);
    QCOMPARE(nameColor(), light);

    f.palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    // Makes sure that the palette really gives another colour now. If both were equal, the next
    // comparison would pass without any rebuild.
    QVERIFY(f.palette.text(1) != light);
    QCOMPARE(nameColor(), f.palette.text(1));
    // The rebuild must replace the labels: the answer is still there, and it is there once.
    QCOMPARE(surveyTexts(*pane), QStringList { pairText("Name", "Anna") });
}

void tst_RoomDetails::outsideTextShowsLiterally_data()
{
    QTest::addColumn<QString>("payload");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

// Puts one payload into each place an outsider can fill, first with a visitor talker and then with
// the monitoring alone, as the two routes lead to different rows.
void tst_RoomDetails::outsideTextShowsLiterally()
{
    QFETCH(QString, payload);

    // Created before the fixture, so that it is in place for everything the panes do until the
    // final check.
    ResourceRequests requests;
    Fixture f(QStringLiteral("side-bar-payloads"));
    VisitorData data;
    data.referrer = payload;
    data.referrerInfo = ReferrerInfo(QString(), QImage(), payload);
    data.pageUrl = payload;
    data.ipAddress = payload;
    data.hostName = payload;
    data.userAgent = payload;
    data.userAgentInfo = UserAgentInfo(payload, QImage(), payload, QImage());
    // The payload is no known country code, so it is shown itself, followed by the region. The
    // empty city and zip code add nothing.
    data.location = GeoLocationInfo(0, 0, payload, payload, QString(), QString(), 0, 0, QString(), QString());
    VisitorCustomFields fields;
    fields.append(payload, payload + QStringLiteral(" custom"));
    addVisitor(f, data, VisitorPresenceStatus::OnSite, fields);
    // The payload serves once as a name, once as a value and once as the page the chat was called
    // from, since each takes its own way into a label.
    f.addRoomWithTalkers(details({ { payload, "name" }, { "Value", payload }, { "Called From", payload } }));
    f.context->setCurrentRoom(RoomId);
    auto pane = makePane(f);

    // Names and values are isolated from each other and from the captions.
    using I = OutsideText;
    // Each value one line, bounded, an override as its code.
    const QString shown = I::singleLine(payload, I::LongestWrappedValue);
    QCOMPARE(surveyTexts(*pane),
        QStringList({ I::isolatedValue(payload, I::LongestWrappedValue) + QStringLiteral(": ") + I::isolated(QStringLiteral("name")),
            I::isolated(QStringLiteral("Value")) + QStringLiteral(": ") + I::isolatedValue(payload, I::LongestWrappedValue) }));
    QCOMPARE(pane->preChatSurveyInfo()->customFieldLabels().first()->toPlainText(),
        I::isolatedValue(payload, I::LongestWrappedValue) + QStringLiteral(": ")
            + I::isolatedValue(payload + QStringLiteral(" custom"), I::LongestWrappedValue));
    QCOMPARE(pane->preChatSurveyInfo()->calledFromLabel()->toPlainText(), QStringLiteral("Called from: ") + shown);
    QCOMPARE(pane->preChatSurveyInfo()->currentPageLabel()->toPlainText(), QStringLiteral("Current page: ") + shown);
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::ReferrerRow), shown);
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::LocationRow),
        I::isolated(payload) + QStringLiteral(", ") + I::isolated(payload));
    // Only what the link opener opens is a link: a web or mail address the text names.
    const auto onlyOpenableLinks = [&payload](const RoomDetails& shown) {
        // The host check makes sure that a link leads where the text says. A mail address has no
        // host, and a text always contains the empty string, so there isOpenable alone decides.
        for (const QString& href : allAnchors(shown)) {
            if (!LinkOpener::isOpenable(QUrl(href)) || !payload.contains(QUrl(href).host()))
                return false;
        }
        return true;
    };
    QVERIFY(onlyOpenableLinks(*pane));

    // Without a visitor talker the monitoring's values fill the plain rows.
    Fixture monitored(QStringLiteral("side-bar-payloads-monitored"));
    addVisitor(monitored, data, VisitorPresenceStatus::OnSite, fields);
    // The last argument makes the talker someone other than the visitor, which lets the monitoring
    // fill the rows that the first pane left to the talker.
    monitored.addRoomWithTalkers(RoomTalkerDetails(), {}, QStringLiteral("Anna"), false);
    monitored.context->setCurrentRoom(RoomId);
    auto monitoredPane = makePane(monitored);
    QCOMPARE(rowText(monitoredPane->generalInfo(), RoomDetailsGeneralInfo::IpRow), payload);
    QCOMPARE(rowText(monitoredPane->generalInfo(), RoomDetailsGeneralInfo::HostRow), payload);
    QCOMPARE(rowText(monitoredPane->technologyInfo(), RoomDetailsTechnologyInfo::BrowserRow), payload);
    QCOMPARE(rowText(monitoredPane->technologyInfo(), RoomDetailsTechnologyInfo::OsRow), payload);
    QCOMPARE(rowText(monitoredPane->technologyInfo(), RoomDetailsTechnologyInfo::UserAgentRow), payload);
    QVERIFY(onlyOpenableLinks(*monitoredPane));
    QVERIFY(monitoredPane->toPlainText().contains(QStringLiteral("Technology {\n\n") + payload + QStringLiteral("\n")));

    // The copied text carries the values as they came.
    QVERIFY(pane->toPlainText().contains(QStringLiteral("\n") + shown + QStringLiteral("\n")));
    QVERIFY(pane->toPlainText().contains(QStringLiteral("Current page: ") + shown + QStringLiteral("\n")));

    // Everything stays inside the pane's width.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        pane->adjustSize();
    }
    for (const RoomDetailsTextLabel* label : pane->findChildren<RoomDetailsTextLabel*>()) {
        // Hidden labels are skipped, because their geometry need not have been laid out. right()
        // is the last column inside a rectangle, so at a width of 265 the greatest allowed value
        // is 264.
        if (label->isVisibleTo(pane.get()))
            QVERIFY2(label->geometry().right() < pane->width(), qPrintable(label->toPlainText().left(40)));
    }
    // Drawing both panes comes before the check of the requests, so that a resource fetched only
    // while painting is noticed too.
    pane->grab();
    monitoredPane->grab();
    QCOMPARE(requests.all(), QStringList());
}

void tst_RoomDetails::outsideLinkTargetsStayText_data()
{
    QTest::addColumn<QString>("target");
    for (const auto& [name, target] : html_payloads::linkTargets())
        QTest::newRow(name) << target;
}

// The target goes into the referrer, the current page, the "Called From" detail and a survey
// answer. Each must show it as text, and no label of the pane may hold an anchor.
void tst_RoomDetails::outsideLinkTargetsStayText()
{
    QFETCH(QString, target);

    Fixture f(QStringLiteral("side-bar-link-targets"));
    VisitorData data;
    data.referrer = target;
    data.pageUrl = target;
    addVisitor(f, data);
    f.addRoomWithTalkers(details({ { "Called From", target }, { "Site", target } }));
    f.context->setCurrentRoom(RoomId);
    auto pane = makePane(f);

    QCOMPARE(pane->preChatSurveyInfo()->calledFromLabel()->toPlainText(), QStringLiteral("Called from: ") + target);
    QCOMPARE(rowText(pane->generalInfo(), RoomDetailsGeneralInfo::ReferrerRow), target);
    QCOMPARE(surveyTexts(*pane),
        QStringList { OutsideText::isolated(QStringLiteral("Site")) + QStringLiteral(": ") + OutsideText::isolated(target) });
    QVERIFY(allAnchors(*pane).isEmpty());
}

void tst_RoomDetails::hostileTextShowsWithinAFrame_data()
{
    html_payloads::addLayoutFloodRows();
}

// Measures the switch to a room full of costly text and then checks that what is shown is bounded
// and free of characters that reorder or break lines.
void tst_RoomDetails::hostileTextShowsWithinAFrame()
{
    QFETCH(QString, payload);
    // Called before the fixture is built, so it applies to all the memory the test uses, the
    // warm-up included.
    cpu_time::keepFreedMemory();
    Fixture f(QStringLiteral("side-bar-floods"));
    // The pane is made once and follows the current room: it shows a
    // harmless visitor's room first, which loads its fonts and icons.
    addVisitor(f, VisitorData());
    f.addRoomWithTalkers(details({ { "Name", "Anna" } }));
    f.context->setCurrentRoom(RoomId);
    const std::unique_ptr<RoomDetails> pane = makePane(f);
    QCoreApplication::processEvents();
    pane->grab();

    // Two hostile visitors' rooms, known from the monitoring only.
    constexpr qint64 HostileRoomId = RoomId + 1;
    constexpr qint64 HostileVisitorId = VisitorId + 1;
    constexpr qint64 OtherHostileRoomId = RoomId + 2;
    constexpr qint64 OtherHostileVisitorId = VisitorId + 2;
    VisitorData data;
    data.referrer = payload;
    data.pageUrl = payload;
    data.ipAddress = payload;
    data.hostName = payload;
    data.userAgent = payload;
    data.userAgentInfo = UserAgentInfo(payload, QImage(), payload, QImage());
    // The country is a known one, so the line begins with its name and the payload fills the
    // region, the city and the zip code.
    data.location = GeoLocationInfo(0, 0, QStringLiteral("US"), payload, payload, payload, 0, 0, QString(), payload);
    VisitorCustomFields fields;
    fields.append(payload, payload);
    for (const auto& [roomId, visitorId] :
        { std::pair(HostileRoomId, HostileVisitorId), std::pair(OtherHostileRoomId, OtherHostileVisitorId) }) {
        // The visitors are added one by one with ids of their own, and their rooms get no talkers,
        // so the pane has only the monitoring to draw on.
        addVisitor(f, data, VisitorPresenceStatus::OnSite, fields, visitorId);
        f.addRoom(roomId)->setName(payload);
    }
    // Ties the rooms to their visitors, without which the pane could not find the snapshots. The
    // map lists all three pairs, the harmless visitor's included.
    f.model->visitorToRoomRelations->update(
        { { VisitorId, RoomId }, { HostileVisitorId, HostileRoomId }, { OtherHostileVisitorId, OtherHostileRoomId } });
    // The first room of such values pays once for what later ones find
    // ready: the fonts of their characters, the memory of their lines.
    f.context->setCurrentRoom(OtherHostileRoomId);
    QCoreApplication::processEvents();
    pane->grab();
    // Going back to the harmless room makes the measured step a real change of room, from ordinary
    // content to hostile content.
    f.context->setCurrentRoom(RoomId);
    QCoreApplication::processEvents();
    pane->grab();
    // Takes in the switch, the pending events and the painting, because work put off to a later
    // stage would still delay the frame.
    const double cpuMs = cpu_time::of([&] {
        f.context->setCurrentRoom(HostileRoomId);
        QCoreApplication::processEvents();
        pane->grab();
    });
    TALVORA_VERIFY_WITHIN_FRAME(cpuMs, nullptr);

    // The texts are collected after the measurement, so reading them does not add to the measured
    // time.
    QStringList shown;
    for (const RoomDetailsTextLabel* label : pane->findChildren<RoomDetailsTextLabel*>())
        shown.append(label->toPlainText());
    const QString all = shown.join(QLatin1Char('\n'));
    QVERIFY(!all.contains(QChar(0x202E)));
    // A label can hold a name and a value, each limited on its own, plus a caption or separator
    // and the isolating characters. Four times the limit leaves room for that but still catches a
    // text shown in full.
    for (const QString& text : std::as_const(shown))
        QVERIFY(text.size() < 4 * OutsideText::LongestWrappedValue);
    // The override has to appear as its code. Left in place it would turn the rest around, and
    // "setup", U+202E, "gnp.exe" would read as "setupexe.png".
    if (payload.contains(QChar(0x202E)))
        QVERIFY2(all.contains(QStringLiteral("setup<U+202E>gnp.exe")), qPrintable(all));
    // The payload with line separators also carries the control character U+0007. That one shows
    // as its code, while no U+2028 may be left to break a line.
    if (payload.contains(QChar(0x2028)))
        QVERIFY(all.contains(QStringLiteral("<U+0007>")) && !all.contains(QChar(0x2028)));
    // The place line isolates each value: none turns the commas or the next around.
    const QString place = rowText(pane->generalInfo(), RoomDetailsGeneralInfo::LocationRow);
    QCOMPARE(place,
        QStringLiteral("United States, ") + OutsideText::isolated(payload) + QStringLiteral(", ") + OutsideText::isolated(payload)
            + QStringLiteral(", ") + OutsideText::isolated(payload));
}

TALVORA_TEST_CLASS(tst_RoomDetails)
#include "tst_roomdetails.moc"
