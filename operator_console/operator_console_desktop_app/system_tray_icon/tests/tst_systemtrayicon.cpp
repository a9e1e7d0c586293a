/*
 * Tests the tray icon through its picture, tool tip and menu. A fixture sets up a profile, a
 * window with fake actions and a real tray icon; a test then changes the network, the model or the
 * profile and looks at what the icon shows. Pictures are compared with those from Resources or
 * IconDrawer, and the icon's cache key tells whether anything was drawn at all. Changes that reach
 * the tray on a later turn need the event loop to run before the check.
 */
#include "config/config.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "model_core/visitorpool.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/mpalette.h"
#include "system_tray_icon/src/impl/contextmenu.h"
#include "system_tray_icon/src/impl/icondrawer.h"
#include "system_tray_icon/src/impl/systemtrayiconimpl.h"
#include "system_tray_icon/src/impl/twinktimer.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "view_context/tests/fakeactionsets.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace view_context_test;
using namespace system_tray_icon_impl;

namespace {

/// A profile's window with its action sets and its tray icon.
struct TrayFixture : ViewContextFixture
{
    // The tray is created last: its menu leaves out action sets that the context does not have
    // yet, and its constructor already reads the logins for the tool tip.
    explicit TrayFixture(const QString& profileName, bool isFullDiagnosticsEnabled = false)
        : ViewContextFixture(profileName)
        , mainWindow(new QMainWindow)
        , globalActions(new FakeGlobalActions(nullptr))
    {
        context->setMainWindow(mainWindow.get());
        coreActions = new FakeCoreActions(context.get());
        windowActions = new FakeMainWindowActions(mainWindow.get());
        context->setCoreActions(coreActions);
        context->setMainWindowActions(windowActions);
        context->setGlobalActions(globalActions.get());
        LoginConfig login = LoginConfig::getFrom(profile);
        login.setCompanyLogin(QStringLiteral("acme"));
        login.setOperatorLogin(QStringLiteral("bob"));
        login.saveTo(profile);
        tray = new SystemTrayIconImpl(context.get(), mainWindow.get(), isFullDiagnosticsEnabled);
    }

    // Runs before the members and the base go, so the tray is deleted while the window and the
    // context it points to still exist. Deleting it also takes it off its parent window, which
    // then does not delete it again.
    ~TrayFixture() { delete tray; }

    // One fixed size and format, because QImage treats images of different formats as unequal.
    QImage image() const { return tray->icon().pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32); }

    // Processes events after saving, so that the redraw the change brings is over before a test
    // takes a picture or a cache key.
    void setShowVisitorCount(bool show)
    {
        GeneralConfig general = GeneralConfig::getFrom(profile);
        general.m_showNumberOfVisitorsInSystemTrayIcon = show;
        general.saveTo(profile);
        QCoreApplication::processEvents();
    }

    /// Visitors on the site while monitoring is on, and the end of the turn
    /// that brought them, where the count is drawn.
    void addVisitors(QList<qint64> ids)
    {
        // Switched on for an empty list as well, which is how the "zero, online" row gets its 0
        // drawn.
        model->visitorPool->setVisitorMonitoringOn();
        for (qint64 id : ids)
            model->visitorPool->addOrUpdateVisitor(model_fixtures::snapshot(id));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QMainWindow> mainWindow;
    std::unique_ptr<FakeGlobalActions> globalActions;
    FakeCoreActions* coreActions;
    FakeMainWindowActions* windowActions;
    SystemTrayIconImpl* tray;
};

// The expected picture of a bare state icon, in the size and format of TrayFixture::image(), so
// that the two can be compared whole.
QImage stateIcon(Resources::Icon icon)
{
    return Resources::global().icon(icon).toImage(QSize(64, 64), Qt::IgnoreAspectRatio).convertToFormat(QImage::Format_ARGB32);
}

/// The colours of the image with at least that many pixels.
QSet<QRgb> mainColors(const QImage& image, int minimumCount)
{
    // Counts the pixels of each exact colour. The minimum then drops the many blended shades along
    // smoothed edges, each of which covers few pixels, and leaves the large areas.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QSet<QRgb> result;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() >= minimumCount)
            result.insert(it.key());
    }
    return result;
}

// Searches the upper half of a 64 by 64 image, so the image must be at least 64 wide and 32 high.
// The away icon's yellow, #FFDA00, has enough red but does not count, since its green is 218 and
// the limit is 60.
bool hasRed(const QImage& image)
{
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    }
    return false;
}

} // namespace

// The blink clock and the display language are shared by the whole process, so a test that changes
// the clock's interval or the language sets it back.
class tst_SystemTrayIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateIcons_data();
    void stateIcons();
    void drawnColours_data();
    void drawnColours();
    void connectingIconBlinksOnlyWhileConnecting();
    void visitorCount_data();
    void visitorCount();
    void visitorCountRedrawsOnlyOnAChange();
    void diagnosticsTag_data();
    void diagnosticsTag();
    void toolTip();
    void menuGroupsFollowTheActions();
    void menuLeavesOutSetsTheWindowHasNotMade();
};

// Offline states show the offline icon whatever the presence is, while Reconnecting keeps the icon
// of the presence, as LoggedIn does.
void tst_SystemTrayIcon::stateIcons_data()
{
    QTest::addColumn<int>("networkState");
    QTest::addColumn<int>("presence");
    QTest::addColumn<int>("icon");
    using N = NetworkState;
    QTest::newRow("steady offline") << int(N::SteadyOffline) << int(OperatorPresenceStatus::Online) << int(Resources::Offline);
    QTest::newRow("temporary failure") << int(N::TemporaryFailureOffline) << int(OperatorPresenceStatus::Away) << int(Resources::Offline);
    QTest::newRow("signed in") << int(N::LoggedIn) << int(OperatorPresenceStatus::Online) << int(Resources::Online);
    QTest::newRow("signed in, away") << int(N::LoggedIn) << int(OperatorPresenceStatus::Away) << int(Resources::Away);
    QTest::newRow("reconnecting") << int(N::Reconnecting) << int(OperatorPresenceStatus::Online) << int(Resources::Online);
    QTest::newRow("reconnecting, away") << int(N::Reconnecting) << int(OperatorPresenceStatus::Away) << int(Resources::Away);
    // 17 stands for a state the drawing does not handle: it must log the value and fall back to
    // the offline icon.
    QTest::newRow("unknown state") << 17 << int(OperatorPresenceStatus::Online) << int(Resources::Offline);
}

void tst_SystemTrayIcon::stateIcons()
{
    QFETCH(int, networkState);
    QFETCH(int, presence);
    QFETCH(int, icon);
    TrayFixture f(QStringLiteral("trayStates"));
    // With the count on, a number could take the place of the state icon that this test compares.
    f.setShowVisitorCount(false);
    f.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Value(presence));
    // Opened before the state is set, because the redraw, and with it the log entry for an
    // unhandled state, follows at once.
    LogCapture log;
    f.network->setState(NetworkState::Value(networkState));
    QCOMPARE(f.image(), stateIcon(Resources::Icon(icon)));
    if (networkState == 17)
        QVERIFY(log.texts(QtCriticalMsg).contains(QStringLiteral("Unhandled case: 17")));
}

// These rows pin the colours of the SVG files themselves. Other tests build on them: visitorCount
// takes #296800 as the sign of the plain online icon.
void tst_SystemTrayIcon::drawnColours_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<QColor>("square");
    QTest::addColumn<QColor>("glyph");
    QTest::newRow("offline") << int(Resources::Offline) << QColor("#C0C0C0") << QColor("#404040");
    QTest::newRow("online") << int(Resources::Online) << QColor("#296800") << QColor("#58FF00");
    QTest::newRow("away") << int(Resources::Away) << QColor("#665500") << QColor("#FFDA00");
    QTest::newRow("connecting") << int(Resources::Connecting1) << QColor("#A0A0A0") << QColor("#404040");
}

void tst_SystemTrayIcon::drawnColours()
{
    // The rounded square fills the image; the glyph is the next largest area.
    QFETCH(int, icon);
    QFETCH(QColor, square);
    QFETCH(QColor, glyph);
    const QImage image = stateIcon(Resources::Icon(icon));
    // The point 32,4 lies at the middle of the top, in the square and clear of the glyph; 0,0 lies
    // outside the rounded corner and must be transparent.
    QCOMPARE(image.pixelColor(32, 4), square);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QVERIFY(mainColors(image, 150).contains(glyph.rgba()));
}

void tst_SystemTrayIcon::connectingIconBlinksOnlyWhileConnecting()
{
    TrayFixture f(QStringLiteral("trayBlink"));
    TwinkTimer* clock = TwinkTimer::global();
    const QImage frame1 = stateIcon(Resources::Connecting1);
    const QImage frame2 = stateIcon(Resources::Connecting2);
    // The checks below tell the two phases apart by these pictures, which they could not do if
    // both were the same.
    QVERIFY(frame1 != frame2);

    for (NetworkState::Value state : { NetworkState::GettingChatWebConfig, NetworkState::Connecting, NetworkState::Authenticating }) {
        f.network->setState(state);
        // The shared clock may stand in either phase, so the test takes the one it finds, expects
        // the other after one beat and the first again after two.
        const QImage before = f.image();
        QVERIFY(before == frame1 || before == frame2);
        // Calls the beat by hand instead of waiting for the timer, so that exactly one beat lies
        // between two pictures.
        clock->onService();
        QCOMPARE(f.image(), before == frame1 ? frame2 : frame1);
        clock->onService();
        QCOMPARE(f.image(), before);
    }
    // Driven by the clock itself, at a shortened beat.
    clock->setIntervalMillis(20);
    QImage last = f.image();
    for (int i = 0; i < 2; ++i) {
        // Made anew for each beat. The tray was connected to the clock before this spy, and Qt
        // calls slots in the order of connection, so the tray has redrawn by the time the spy sees
        // the beat.
        QSignalSpy tick(clock, &TwinkTimer::timeout);
        QVERIFY(tick.wait(test_time::scaled(5000)));
        QVERIFY(f.image() != last);
        last = f.image();
    }

    // Out of the connecting states the clock no longer redraws.
    f.network->setState(NetworkState::SteadyOffline);
    // The clock lives until the process ends and would keep the short beat for the tests that
    // follow.
    clock->setIntervalMillis(TwinkTimer::DefaultIntervalMillis);
    // Each newly drawn icon has a new cache key. An equal key therefore shows that nothing was
    // drawn, where an equal picture could also be a needless redraw of the same icon.
    const qint64 before = f.tray->icon().cacheKey();
    clock->onService();
    QCOMPARE(f.tray->icon().cacheKey(), before);
    QCOMPARE(f.image(), stateIcon(Resources::Offline));
}

void tst_SystemTrayIcon::visitorCount_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("monitoring");
    QTest::addColumn<int>("networkState");
    QTest::addColumn<bool>("away");
    QTest::addColumn<int>("visitors");
    // The colour expected at 32,4: #234809 behind a number while online, #473B00 behind one while
    // away, and #296800 for the plain online icon without a number.
    QTest::addColumn<QColor>("background");
    using N = NetworkState;
    QTest::newRow("three, online") << true << true << int(N::LoggedIn) << false << 3 << QColor("#234809");
    // No visitors still gives a number, 0, as long as monitoring is on; with monitoring off the
    // plain icon shows.
    QTest::newRow("zero, online") << true << true << int(N::LoggedIn) << false << 0 << QColor("#234809");
    QTest::newRow("two, away") << true << true << int(N::LoggedIn) << true << 2 << QColor("#473B00");
    QTest::newRow("option off") << false << true << int(N::LoggedIn) << false << 3 << QColor("#296800");
    QTest::newRow("monitoring off") << true << false << int(N::LoggedIn) << false << 0 << QColor("#296800");
    QTest::newRow("reconnecting") << true << true << int(N::Reconnecting) << false << 3 << QColor("#296800");
}

void tst_SystemTrayIcon::visitorCount()
{
    QFETCH(bool, option);
    QFETCH(bool, monitoring);
    QFETCH(int, networkState);
    QFETCH(bool, away);
    QFETCH(int, visitors);
    QFETCH(QColor, background);
    TrayFixture f(QStringLiteral("trayCount"));
    f.setShowVisitorCount(option);
    f.network->setState(NetworkState::LoggedIn);
    f.model->setMyOperatorPresenceStatus(away ? OperatorPresenceStatus::Away : OperatorPresenceStatus::Online);
    QList<qint64> ids;
    // Three visitors get the ids 101, 102 and 103: distinct ids, since a repeated one would update
    // a visitor instead of adding to the count.
    for (int i = 1; i <= visitors; ++i)
        ids.append(100 + i);
    f.addVisitors(ids);
    if (!monitoring)
        f.model->visitorPool->setVisitorMonitoringOff();
    // The row's state comes last, so in the "reconnecting" row three visitors are already counted
    // when the change has to take the number away.
    f.network->setState(NetworkState::Value(networkState));

    const QImage image = f.image();
    QCOMPARE(image.pixelColor(32, 4), background);
    // The plain icon's colour marks the rows that expect no number; there the whole picture must
    // be the online icon.
    if (background == QColor("#296800")) {
        QCOMPARE(image, stateIcon(Resources::Online));
        return;
    }
    // Only the number, in its colour, centred on the square.
    IconDrawer drawer(f.context.get(), false);
    const QColor text = away ? QColor("#FFDA00") : QColor("#58FF00");
    // The expected picture comes from the drawer itself, so this checks the choice of number and
    // colours. The next line makes sure that the text really leaves its colour on at least 40
    // pixels.
    QCOMPARE(image, drawer.drawTextTag(QString::number(visitors), text, background).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(mainColors(image, 40).contains(text.rgba()));
    // The number's background fills the corners too, unlike a state icon, whose corner is
    // transparent.
    QCOMPARE(image.pixelColor(0, 0), background);
}

void tst_SystemTrayIcon::visitorCountRedrawsOnlyOnAChange()
{
    TrayFixture f(QStringLiteral("trayCountChange"));
    f.network->setState(NetworkState::LoggedIn);
    f.addVisitors({ 1, 2 });
    qint64 key = f.tray->icon().cacheKey();
    // The same visitor again: the number stays, nothing is drawn.
    f.model->visitorPool->addOrUpdateVisitor(model_fixtures::snapshot(2, 2));
    // A redraw for the count waits for the end of the turn. Without running the events, the
    // comparison below would pass even if one had been queued.
    QCoreApplication::processEvents();
    QCOMPARE(f.tray->icon().cacheKey(), key);
    // The count goes from 2 to 3, so this time the icon must be a new one.
    f.addVisitors({ 3 });
    QVERIFY(f.tray->icon().cacheKey() != key);

    // With the option off a new number draws nothing either.
    f.setShowVisitorCount(false);
    // Taken again, because saving the option redraws the icon by itself.
    key = f.tray->icon().cacheKey();
    f.addVisitors({ 4 });
    QCOMPARE(f.tray->icon().cacheKey(), key);
}

// Three channel states carry a tag: StreamStart, StreamAndPoll and Poll. The others, and the
// unknown value 11, leave the icon as it would be without diagnostics.
void tst_SystemTrayIcon::diagnosticsTag_data()
{
    QTest::addColumn<int>("channelState");
    QTest::addColumn<bool>("tagged");
    using H = HttpChannelState;
    QTest::newRow("idle") << int(H::Idle) << false;
    QTest::newRow("stream start") << int(H::StreamStart) << true;
    QTest::newRow("stream") << int(H::Stream) << false;
    QTest::newRow("stream and poll") << int(H::StreamAndPoll) << true;
    QTest::newRow("poll") << int(H::Poll) << true;
    QTest::newRow("fail") << int(H::Fail) << false;
    QTest::newRow("unknown") << 11 << false;
}

void tst_SystemTrayIcon::diagnosticsTag()
{
    QFETCH(int, channelState);
    QFETCH(bool, tagged);
    TrayFixture f(QStringLiteral("trayDiagnostics"), true);
    // The tag goes over the visitor count as well.
    f.network->setState(NetworkState::LoggedIn);
    f.addVisitors({ 1 });
    LogCapture log;
    f.network->setHttpChannelState(HttpChannelState::Value(channelState));
    const QImage image = f.image();
    if (!tagged) {
        // With no tag the visitor count stays, recognised by its background.
        QCOMPARE(image.pixelColor(32, 4), QColor("#234809"));
        QVERIFY(!hasRed(image));
        // The unknown state looks like an untagged one, so only the log shows that it was noticed.
        if (channelState == 11)
            QVERIFY(!log.texts(QtCriticalMsg).filter(QStringLiteral("Unhandled case:")).isEmpty());
        return;
    }
    // The red tag over the state icon, outlined in white and clear of the
    // icon's edges.
    QVERIFY(hasRed(image));
    bool outlined = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            outlined = outlined || (c.red() > 240 && c.green() > 240 && c.blue() > 240);
            // The outer four pixels on each side, 0 to 3 and 60 to 63 at a width of 64. A pixel of
            // pure red at x = 3 fails the check below, while one at x = 4 passes.
            const bool edge = x < 4 || y < 4 || x >= image.width() - 4 || y >= image.height() - 4;
            QVERIFY2(!edge || c.red() < 200 || c.green() > 60, qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(outlined);
    // The bottom shows the plain online square, not the count's #234809: the tag is drawn over the
    // state icon, and the number gives way to it.
    QCOMPARE(image.pixelColor(32, 60), QColor("#296800"));
    IconDrawer drawer(f.context.get(), true);
    const QString tag = drawer.diagnosticInfo();
    // Only tagged rows get this far, so what is neither StreamStart nor StreamAndPoll is Poll.
    const QString expected = channelState == HttpChannelState::StreamStart ? "SS"
        : channelState == HttpChannelState::StreamAndPoll                  ? "SP"
                                                                           : "Poll";
    QCOMPARE(tag, expected);
    // A tray icon without diagnostics shows the count instead.
    IconDrawer plain(f.context.get(), false);
    QVERIFY(plain.diagnosticInfo().isEmpty());
    QCOMPARE(plain.drawIconImage().pixelColor(32, 4), QColor("#234809"));
}

void tst_SystemTrayIcon::toolTip()
{
    TrayFixture f(QStringLiteral("trayToolTip"));
    const QString version = Config::global()->version().toMajorMinorPatchString();
    const QString head = "Talvora Console " + version + "\r\nAccount Name: acme\r\nOperator Login: bob\r\nStatus: ";
    // Set before the state, so that the refresh which the state change brings already reads it.
    f.network->setSsl(false);
    f.network->setState(NetworkState::SteadyOffline);
    QCOMPARE(f.tray->toolTip(), head + "Offline");
    f.network->setSsl(true);
    f.network->setState(NetworkState::Connecting);
    QCOMPARE(f.tray->toolTip(), head + "Connecting (Secured)");
    f.network->setState(NetworkState::LoggedIn);
    // Changed while signed in, since the displayed status names the connection, not the presence,
    // while offline or connecting.
    f.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Away);
    QCOMPARE(f.tray->toolTip(), head + "Away (Secured)");
    QCOMPARE(f.tray->toolTip().split("\r\n").size(), 4);

    // A change of the profile's logins shows on its next turn.
    LoginConfig login = LoginConfig::getFrom(f.profile);
    login.setOperatorLogin(QStringLiteral("carol"));
    login.saveTo(f.profile);
    // Waits with the event loop running, because a saved profile does not reach the tray within
    // the same turn.
    QTRY_VERIFY(f.tray->toolTip().contains("Operator Login: carol\r\n"));

    Tr::setDisplayLanguage(Tr::German);
    // The labels are looked up at each refresh, so one made while German is set takes the German
    // texts.
    f.tray->refresh();
    // Set back before the check: a failing QVERIFY returns at once and would leave German on for
    // the tests that follow.
    Tr::setDisplayLanguage(Tr::English);
    QVERIFY(f.tray->toolTip().contains("Kontoname: acme\r\nOperator-Anmeldename: carol\r\nStatus: "));
}

void tst_SystemTrayIcon::menuGroupsFollowTheActions()
{
    TrayFixture f(QStringLiteral("trayMenu"));
    QCOMPARE(f.tray->contextMenu(), f.tray->menu());
    QStringList entries;
    for (const QAction* action : f.tray->contextMenu()->actions())
        entries.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    // Separators take up indexes too: Login is entry 4 and Online entry 6, which the checks below
    // rely on.
    QCOMPARE(entries.join(QLatin1Char(',')),
        QStringLiteral("Options...,|,Check for new version,|,Login,|,Online,Away,|,Hide Console,Close,|,Exit"));

    // Entries are the window's own actions: their states and effects are theirs.
    f.coreActions->m_online->setEnabled(false);
    f.coreActions->m_login->setText(QStringLiteral("Logout"));
    QVERIFY(!f.tray->contextMenu()->actions().at(6)->isEnabled());
    QCOMPARE(f.tray->contextMenu()->actions().at(4)->text(), QStringLiteral("Logout"));
    QSignalSpy exit(f.globalActions->m_exit, &QAction::triggered);
    f.tray->contextMenu()->actions().last()->trigger();
    QCOMPARE(exit.count(), 1);
    // The menu is not a child of the window, so sharing the window's palette is not a matter of
    // course and is checked here.
    QCOMPARE(MPalette::instance(f.tray->contextMenu()), MPalette::instance(f.mainWindow.get()));

    // Activating the icon does nothing else.
    QSignalSpy triggered(f.windowActions->m_showHide, &QAction::triggered);
    // Emits the signal itself, since without a window system there is no tray icon to click.
    Q_EMIT f.tray->activated(QSystemTrayIcon::Trigger);
    Q_EMIT f.tray->activated(QSystemTrayIcon::DoubleClick);
    QCOMPARE(triggered.count(), 0);
}

// Uses the plain context fixture, because TrayFixture would supply every action set. Only the main
// window's set is given here.
void tst_SystemTrayIcon::menuLeavesOutSetsTheWindowHasNotMade()
{
    ViewContextFixture f(QStringLiteral("trayMenuPartial"));
    QMainWindow window;
    f.context->setMainWindow(&window);
    f.context->setMainWindowActions(new FakeMainWindowActions(&window));
    // Declared after the window and the fixture, so it is destroyed before them; without a parent,
    // the pointer is its sole owner.
    std::unique_ptr<SystemTrayIcon> tray(SystemTrayIcon::createImpl(f.context.get(), nullptr));
    QStringList entries;
    for (const QAction* action : tray->contextMenu()->actions())
        entries.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    // A group without actions takes its separator with it: the version check, login, presence and
    // exit entries are gone, and one separator is left between the two remaining groups.
    QCOMPARE(entries.join(QLatin1Char(',')), QStringLiteral("Options...,|,Hide Console,Close"));
    // No window system here: nothing asks for a tray.
    QVERIFY(!tray->isVisible());
}

TALVORA_TEST_CLASS(tst_SystemTrayIcon)

#include "tst_systemtrayicon.moc"
