/*
 * Checks the helpers that keep a main window in step with its profile, the system theme, the model
 * and the sign-in state. A test changes one source, such as a saved config section, a permission
 * or the current view, and reads the result from the palette, the icon, a room's counter or the
 * stored settings. Some tests then change something unrelated to show that nothing follows. The
 * icon colours, the Qt translations and the preparation for first use are checked without a main
 * window.
 */
#include "mainwindowfixture.h"

#include "config/roomtabpaneconfig.h"
#include "main_window/src/impl/mainwindowwatchers.h"
#include "main_window/src/impl/resources.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/fakenetwork.h"
#include "test_support/testrunner.h"
#include "view_context/currentviewindex.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

using main_window_impl::FirstUsePreparer;
using main_window_impl::PaletteConfigWatcher;
using main_window_impl::Resources;
using main_window_test::MainWindowFixture;

namespace {

// Goes through the stored section: read, change, write back. It serves both before the window
// exists, from the fixture's callback, and later, when the running window has to notice the
// change.
void setPalette(Profile* profile, const std::function<void(PaletteConfig&)>& change)
{
    PaletteConfig config = PaletteConfig::getFrom(profile);
    change(config);
    config.saveTo(profile);
}

// Points of the 64-pixel icon inside the square, the bubble and a dot.
const QPoint SquarePoint(5, 32);
const QPoint BubblePoint(32, 16);
const QPoint DotPoint(22, 27);

// Each channel may differ by up to 2, so 253 passes for an expected 255 and 252 fails. This leaves
// room for rounding when the icon is drawn. Alpha is not compared.
bool near(const QColor& actual, const QColor& expected)
{
    return qAbs(actual.red() - expected.red()) <= 2 && qAbs(actual.green() - expected.green()) <= 2
        && qAbs(actual.blue() - expected.blue()) <= 2;
}

} // namespace

class tst_MainWindowWatchers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowIconColours_data();
    void windowIconColours();
    void windowFollowsTheProfilesPalette();
    void systemThemeChangesOnlyAProfileThatFollowsIt_data();
    void systemThemeChangesOnlyAProfileThatFollowsIt();
    void newMessagesCountOnlyOutsideTheChatsView();
    void autoAcceptPermissionIsCopiedIntoTheRoomTabSettings();
    void qtTranslations_data();
    void qtTranslations();
    void firstUseIsPreparedOnceSignedIn_data();
    void firstUseIsPreparedOnceSignedIn();
};

// Both rows pass the same background to windowIcon(), but only the dark icon uses it: the light
// one keeps its white square and nearly black dots.
void tst_MainWindowWatchers::windowIconColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("square");
    QTest::addColumn<QColor>("dot");
    QTest::newRow("light: as drawn") << false << QColor("#ffffff") << QColor("#010101");
    // The dots turn white only after the white square has taken the background.
    QTest::newRow("dark: background and white dots") << true << QColor("#123456") << QColor("#ffffff");
}

void tst_MainWindowWatchers::windowIconColours()
{
    QFETCH(bool, dark);
    QFETCH(QColor, square);
    QFETCH(QColor, dot);
    const QImage image = PaletteConfigWatcher::windowIcon(dark, QColor("#123456")).pixmap(64, 64).toImage();
    // The sample points are pixels of a 64 by 64 image, so any other size would make them hit the
    // wrong shapes.
    QCOMPARE(image.size(), QSize(64, 64));
    QVERIFY2(near(image.pixelColor(SquarePoint), square), qPrintable(image.pixelColor(SquarePoint).name()));
    QVERIFY2(near(image.pixelColor(DotPoint), dot), qPrintable(image.pixelColor(DotPoint).name()));
    // The bubble is expected in the same orange for both rows, so recolouring must leave it alone.
    QVERIFY2(near(image.pixelColor(BubblePoint), QColor("#f37221")), qPrintable(image.pixelColor(BubblePoint).name()));
}

void tst_MainWindowWatchers::windowFollowsTheProfilesPalette()
{
    MainWindowFixture f(QStringLiteral("watchPalette"));
    const MPalette* palette = MPalette::instance(f.window);
    // The window has a palette of its own; with the global one, a change in this profile would
    // recolour other windows too.
    QVERIFY(palette != MPalette::global());
    // A fresh profile is dark, and so is its window icon.
    QVERIFY(palette->isDark());
    const QImage darkIcon = f.window->windowIcon().pixmap(64, 64).toImage();
    QVERIFY2(near(darkIcon.pixelColor(SquarePoint), palette->bg(2)), qPrintable(darkIcon.pixelColor(SquarePoint).name()));

    // Set up before the change, so that the signal cannot be missed while the retry below turns
    // the event loop.
    QSignalSpy recoloured(palette, &MPalette::changed);
    setPalette(f.profile, [](PaletteConfig& config) { config.m_isDarkMode = false; });
    QTRY_VERIFY(!palette->isDark());
    QVERIFY(recoloured.count() > 0);
    const QImage lightIcon = f.window->windowIcon().pixmap(64, 64).toImage();
    QVERIFY(near(lightIcon.pixelColor(SquarePoint), QColor("#ffffff")));

    // Another section's change leaves the palette alone.
    recoloured.clear();
    RoomTabPaneConfig roomTabs = RoomTabPaneConfig::getFrom(f.profile);
    // The value is flipped and not set to a fixed one, so the saved section really differs from
    // the stored one.
    roomTabs.m_acceptVisitorCallsAutomatically = !roomTabs.m_acceptVisitorCallsAutomatically;
    roomTabs.saveTo(f.profile);
    QCoreApplication::processEvents();
    QCOMPARE(recoloured.count(), 0);
}

// Both profiles start dark and the system then turns light. Only the one that follows the system
// may become light, so darkAfter is the opposite of followsSystem.
void tst_MainWindowWatchers::systemThemeChangesOnlyAProfileThatFollowsIt_data()
{
    QTest::addColumn<bool>("followsSystem");
    QTest::addColumn<bool>("darkAfter");
    QTest::newRow("follows the system") << true << false;
    QTest::newRow("its own choice") << false << true;
}

void tst_MainWindowWatchers::systemThemeChangesOnlyAProfileThatFollowsIt()
{
    QFETCH(bool, followsSystem);
    QFETCH(bool, darkAfter);
    MainWindowFixture f(QStringLiteral("watchSystem"), [=](Profile* profile) {
        setPalette(profile, [=](PaletteConfig& config) {
            config.m_useSystemMode = followsSystem;
            config.m_isDarkMode = true;
        });
    });
    f.impl()->onSystemThemeChanged(false);
    // The new mode is stored in the profile at once, while the palette takes it over only after
    // the event loop has turned.
    QCOMPARE(PaletteConfig::getFrom(f.profile).m_isDarkMode, darkAfter);
    QCoreApplication::processEvents();
    QCOMPARE(MPalette::instance(f.window)->isDark(), darkAfter);
}

void tst_MainWindowWatchers::newMessagesCountOnlyOutsideTheChatsView()
{
    MainWindowFixture f(QStringLiteral("watchUnread"));
    Room* room = model_fixtures::addRoom(f.model, 41, RoomRelationType::Talker);
    f.viewContext->setCurrentRoom(41);
    qint64 messageId = 1;
    // Raises the counter first and then creates the message, since the new message is what makes
    // the window clear the count. The other way round, a room being read would end with 1 and not
    // 0.
    auto incoming = [&] {
        room->newIncomingMessagesCount += 1;
        room->textMessagePool->createTextMessage(TextMessage(messageId++, 41, 99, 1000, 1000, 0, QStringLiteral("Visitor"), 0,
            QStringLiteral("hello"), QString(), TextMessageType::VisitorMessage, 1));
    };

    incoming();
    QCOMPARE(room->newIncomingMessagesCount, 0);

    // Away from the chats the current room counts as unread, so two messages give 2. Coming back
    // to the chats clears the count without a new message.
    f.viewContext->setCurrentView(CurrentViewIndex::Visitors);
    incoming();
    incoming();
    QCOMPARE(room->newIncomingMessagesCount, 2);
    f.viewContext->setCurrentView(CurrentViewIndex::Chats);
    QCOMPARE(room->newIncomingMessagesCount, 0);

    // Another room's count is not the one being read.
    Room* other = model_fixtures::addRoom(f.model, 42, RoomRelationType::Talker);
    other->newIncomingMessagesCount = 3;
    // This message is for room 41, which is still current, so the 3 of room 42 must stay until
    // that room becomes current.
    incoming();
    QCOMPARE(other->newIncomingMessagesCount, 3);
    f.viewContext->setCurrentRoom(42);
    QCOMPARE(other->newIncomingMessagesCount, 0);
}

void tst_MainWindowWatchers::autoAcceptPermissionIsCopiedIntoTheRoomTabSettings()
{
    MainWindowFixture f(QStringLiteral("watchPermission"));
    QSignalSpy updated(f.profile, &Profile::profileUpdated);
    f.model->myOperatorPermissions->setAutoAcceptChatsPermissionGranted(true);
    // The setting is written within the permission change, whereas the profile's update signal
    // follows later and must come exactly once.
    QVERIFY(RoomTabPaneConfig::getFrom(f.profile).m_acceptVisitorCallsAutomaticallyEnabled);
    QTRY_COMPARE(updated.count(), 1);
    // The operator's own choice is not the permission's.
    QVERIFY(!RoomTabPaneConfig::getFrom(f.profile).m_acceptVisitorCallsAutomatically);

    // Another permission's change writes nothing.
    f.model->myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
    QCoreApplication::processEvents();
    // The count is still the 1 from the first change, so the other permission caused no save.
    QCOMPARE(updated.count(), 1);

    f.model->myOperatorPermissions->setAutoAcceptChatsPermissionGranted(false);
    QVERIFY(!RoomTabPaneConfig::getFrom(f.profile).m_acceptVisitorCallsAutomaticallyEnabled);
}

// An empty text marks a language for which no Qt translation is expected. The other texts are what
// Qt's own Cancel button should say.
void tst_MainWindowWatchers::qtTranslations_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German") << int(Tr::German) << "Abbrechen";
    QTest::newRow("Russian") << int(Tr::Russian) << "Отмена";
    QTest::newRow("Simplified Chinese") << int(Tr::Chinese) << "取消";
    QTest::newRow("French: none") << int(Tr::French) << "";
    QTest::newRow("Vietnamese: none") << int(Tr::Vietnamese) << "";
    QTest::newRow("English: none") << int(Tr::English) << "";
}

void tst_MainWindowWatchers::qtTranslations()
{
    QFETCH(int, language);
    QFETCH(QString, cancel);
    Resources::global();
    const QString path = Resources::qtTranslationPath(language);
    // A path must be given exactly for the languages with an expected text, so a file that is
    // added or lost without a change to the table fails here.
    QCOMPARE(path.isEmpty(), cancel.isEmpty());
    if (path.isEmpty())
        return;
    // The translator is asked directly and never installed, so the language of the application
    // stays as it is for the tests that follow.
    QTranslator translator;
    QVERIFY(translator.load(path));
    QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), cancel);
}

void tst_MainWindowWatchers::firstUseIsPreparedOnceSignedIn_data()
{
    QTest::addColumn<bool>("signedInFirst");
    QTest::addColumn<bool>("windowGoesFirst");
    QTest::newRow("signed in before the window") << true << false;
    QTest::newRow("signed in after") << false << false;
    QTest::newRow("the window goes before it is done") << true << true;
}

// The preparer works once after sign-in and then deletes itself. It must also notice a connection
// that was signed in before it was made, and must go quietly with its parent if that dies first.
void tst_MainWindowWatchers::firstUseIsPreparedOnceSignedIn()
{
    QFETCH(bool, signedInFirst);
    QFETCH(bool, windowGoesFirst);
    // This test uses no MainWindowFixture, so it shortens the intervals itself. Declared first,
    // the object is destroyed last, after the context and the preparer's parent.
    main_window_test::ShortIntervals intervals;
    view_context_test::ViewContextFixture f(QStringLiteral("first-use"));
    if (signedInFirst)
        f.network->setStateSilently(NetworkState::LoggedIn);
    // A plain QObject takes the window's place, since the preparer is only given it as an owner.
    // Deleting it deletes the preparer as its child.
    auto window = std::make_unique<QObject>();
    const QPointer<FirstUsePreparer> preparer = new FirstUsePreparer(f.context.get(), window.get());
    // Remembered before the preparation can run, so that the last check can tell whether a window
    // was left behind.
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (!signedInFirst) {
        // Nothing before sign-in, offline or on the way.
        for (NetworkState::Value state : { NetworkState::SteadyOffline, NetworkState::Connecting, NetworkState::Authenticating }) {
            f.network->setState(state);
            // Pending deletions are carried out after each state, so a preparer that had finished
            // too early would already be gone at the check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!preparer.isNull());
        }
        f.network->setState(NetworkState::LoggedIn);
    }
    if (windowGoesFirst) {
        window.reset();
        QVERIFY(preparer.isNull());
    }
    // Prepared once, in the turns after, and gone, leaving no window behind.
    QTRY_VERIFY(preparer.isNull());
    // A few more turns let late events create or remove windows before the list is compared with
    // the remembered one.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(QApplication::topLevelWidgets(), windows);
}

TALVORA_TEST_CLASS(tst_MainWindowWatchers)

#include "tst_mainwindowwatchers.moc"
