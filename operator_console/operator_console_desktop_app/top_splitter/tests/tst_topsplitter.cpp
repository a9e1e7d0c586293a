/*
 * Drives a real top splitter through a fixture that stands in for the application: tests add
 * rooms, move the network state or rewrite the view settings, then look at which panes exist and
 * how wide or high they are. Room and network changes are checked straight after the call, so the
 * panes must react synchronously. Setting changes need a turn of the event loop, which the
 * fixture's helper takes. Expected sizes come from the splitters' own constants, converted from
 * dip to pixels, so the checks hold at other screen scales.
 */
#include "config/viewconfig.h"
#include "info_pane/infopane.h"
#include "input_pane/inputpane.h"
#include "intro_page/intropage.h"
#include "model_core/cannedresponsepool.h"
#include "model_core/roompool.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "side_bar/sidebar.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "top_splitter/src/impl/splitters.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QStackedLayout>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include <cstdlib>

using namespace central_splitter_impl;
using view_context_test::ViewContextFixture;

namespace {

// Owns the splitter under test and lends it the context, profile, model and network of the base
// fixture.
struct TopSplitterFixture : ViewContextFixture
{
    // The settings are changed before the splitter is built, so its constructor already sees them.
    // The default argument is an empty function, which would throw if called, hence the check.
    explicit TopSplitterFixture(const std::function<void(ViewConfig&)>& configure = {})
        : ViewContextFixture(QStringLiteral("TopSplitterTest"))
    {
        if (configure)
            changeViewConfig(configure);
        splitter = new TopSplitterImpl(context.get(), nullptr);
        splitter->resize(1000, 700);
        // Shown because Qt holds back layout and resize events for hidden widgets, and the tests
        // measure real pane sizes.
        splitter->show();
    }
    // The splitter has no parent, so nothing else deletes it. This body runs before the base
    // fixture's members are destroyed, which matters because the splitters keep a plain pointer to
    // the context.
    ~TopSplitterFixture() { delete splitter; }

    void changeViewConfig(const std::function<void(ViewConfig&)>& change)
    {
        // Starts from the stored settings, so a change to one field leaves the others, including
        // those of earlier calls, as they were.
        ViewConfig config = ViewConfig::getFrom(profile);
        change(config);
        config.saveTo(profile);
        // The profile announces the change at the next turn of the event loop.
        QCoreApplication::processEvents();
    }

    WorkspaceSplitter* workspace() const { return splitter->centralSplitter()->workspaceSplitter(); }

    TopSplitterImpl* splitter = nullptr;
};

} // namespace

// The chats workspace builds and drops its panes as rooms, the connection and
// the view settings change, and keeps the pane extents per profile.
class tst_TopSplitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRoomReplacesTheIntroPageAndTheLastBringsItBack()
    {
        TopSplitterFixture f;
        QVERIFY(f.workspace()->introPage() != nullptr);
        QCOMPARE(f.workspace()->firstWidget(), f.workspace()->introPage());
        QVERIFY(f.workspace()->roomStack() == nullptr);

        // The first room builds the stack before the context chooses it as
        // the current room, in the next turn: a normal step, not a fault.
        LogCapture log;
        // No event loop turn follows, so the intro page must be gone and the stack filled by the
        // time this returns. The room's splitter is already the shown one, since a stacked layout
        // makes its first widget current by itself.
        f.addRoom(11);
        QVERIFY(f.workspace()->introPage() == nullptr);
        RoomSplitterStackedWidget* stack = f.workspace()->roomStack();
        QVERIFY(stack != nullptr);
        QCOMPARE(f.workspace()->firstWidget(), stack);
        QCOMPARE(stack->stackedLayout()->count(), 1);
        QCOMPARE(static_cast<RoomSplitter*>(stack->stackedLayout()->currentWidget())->roomId(), 11);
        QCoreApplication::processEvents();
        QCOMPARE(f.context->currentRoomId(), 11);
        QCOMPARE(static_cast<RoomSplitter*>(stack->stackedLayout()->currentWidget())->roomId(), 11);
        QCOMPARE(log.texts(QtCriticalMsg), QStringList());

        f.addRoom(12);
        QCOMPARE(stack->stackedLayout()->count(), 2);
        f.context->setCurrentRoom(12);
        QCOMPARE(static_cast<RoomSplitter*>(stack->stackedLayout()->currentWidget())->roomId(), 12);

        // Room 12 is the current one here, so this also covers losing the shown room while another
        // remains.
        f.model->roomPool->deleteRoom(12);
        QCOMPARE(stack->stackedLayout()->count(), 1);
        // With the last room the stack itself goes, so the raw pointer taken above must not be
        // used after this; the checks ask the workspace again.
        f.model->roomPool->deleteRoom(11);
        QVERIFY(f.workspace()->roomStack() == nullptr);
        QVERIFY(f.workspace()->introPage() != nullptr);
        QCOMPARE(f.workspace()->firstWidget(), f.workspace()->introPage());
    }

    void splitModeInfoPaneOnlyWhileSignedIn_data()
    {
        QTest::addColumn<bool>("splitMode");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("present");
        // Reconnecting counts as signed in and keeps the pane, while connecting for the first time
        // does not. The state travels as an int, a type the test table takes without registration.
        QTest::newRow("split, signed in") << true << int(NetworkState::LoggedIn) << true;
        QTest::newRow("split, reconnecting") << true << int(NetworkState::Reconnecting) << true;
        QTest::newRow("split, offline") << true << int(NetworkState::SteadyOffline) << false;
        QTest::newRow("split, connecting") << true << int(NetworkState::GettingChatWebConfig) << false;
        QTest::newRow("no split, signed in") << false << int(NetworkState::LoggedIn) << false;
    }
    void splitModeInfoPaneOnlyWhileSignedIn()
    {
        QFETCH(bool, splitMode);
        QFETCH(int, state);
        QFETCH(bool, present);
        TopSplitterFixture f([splitMode](ViewConfig& config) { config.m_isSplitModeEnabled = splitMode; });
        // Even with split mode on, a new workspace has no info pane until the network state says
        // signed in.
        QVERIFY(f.workspace()->infoPane() == nullptr);
        f.network->setState(NetworkState::Value(state));
        QCOMPARE(f.workspace()->infoPane() != nullptr, present);
        QCOMPARE(f.workspace()->secondWidget() != nullptr, present);
        f.network->setState(NetworkState::SteadyOffline);
        QVERIFY(f.workspace()->infoPane() == nullptr);
    }

    void splitModeSwitchedWhileSignedIn()
    {
        TopSplitterFixture f;
        f.network->setState(NetworkState::LoggedIn);
        QVERIFY(f.workspace()->infoPane() == nullptr);
        f.changeViewConfig([](ViewConfig& config) { config.m_isSplitModeEnabled = true; });
        // The guarded pointer turns null when the pane is destroyed, so the last check proves
        // deletion and not mere hiding. It also means a pane rebuilt at the same address could not
        // pass for the old one in the comparison.
        QPointer<InfoPane> pane = f.workspace()->infoPane();
        QVERIFY(pane != nullptr);
        // Another setting leaves what is already right alone.
        f.changeViewConfig([](ViewConfig& config) { config.m_isStatusBarVisible = false; });
        QCOMPARE(f.workspace()->infoPane(), pane.data());
        f.changeViewConfig([](ViewConfig& config) { config.m_isSplitModeEnabled = false; });
        QVERIFY(pane.isNull());
    }

    void sideBarFollowsTheSetting()
    {
        TopSplitterFixture f;
        QPointer<SideBar> first = f.splitter->sideBar();
        QVERIFY(first != nullptr);
        const int preferred = DpiInfo(f.splitter).dipToLogicalX(320);
        QCOMPARE(f.splitter->preferredMainWidgetExtent(), preferred);

        f.changeViewConfig([](ViewConfig& config) { config.m_isSideBarVisible = false; });
        QVERIFY(first.isNull());
        QVERIFY(f.splitter->secondWidget() == nullptr);
        QCOMPARE(f.splitter->centralSplitter()->width(), f.splitter->width());

        // An extent set while there is no side bar does not survive: making the bar again restores
        // the default. At one pixel per dip, 420 goes back to 320.
        f.splitter->setPreferredMainWidgetExtent(preferred + 100);
        f.changeViewConfig([](ViewConfig& config) { config.m_isSideBarVisible = true; });
        QVERIFY(f.splitter->sideBar() != nullptr);
        QCOMPARE(f.splitter->secondWidget(), f.splitter->sideBar());
        QCOMPARE(f.splitter->preferredMainWidgetExtent(), preferred);
    }

    // A narrow window takes the side bar's width first, then the chats'; down
    // to the window's least width no pane goes below what it shows whole.
    void narrowWindowKeepsEveryPaneWhole_data()
    {
        QTest::addColumn<int>("widthInDip");
        QTest::addColumn<int>("sideBarInDip");
        QTest::addColumn<int>("chatListInDip");
        const int comfortable = TopSplitterImpl::ComfortableCentralExtentInDip;
        const int central = TopSplitterImpl::MinimumCentralExtentInDip;
        const int sideBar = TopSplitterImpl::MinimumSideBarExtentInDip;
        const int workspace = CentralSplitter::MinimumWorkspaceExtentInDip;
        // With the constants at 400, 330, 150 and 180, the rows are windows of 800, 600, 500 and
        // 480 dip. At 600 the side bar shrinks to 200 and the chats keep 400. At 500 the side bar
        // stops at 150, leaving the chats 350, of which the conversation holds 180 and the chat
        // list gets 170. At 480 the list is down to 150.
        QTest::newRow("wide") << 800 << 320 << 200;
        QTest::newRow("narrower: the side bar gives way") << comfortable + sideBar + 50 << sideBar + 50 << 200;
        QTest::newRow("narrow: the chats give way too") << central + sideBar + 20 << sideBar << central + 20 - workspace;
        QTest::newRow("narrowest: both at their least") << central + sideBar << sideBar << central - workspace;
    }

    void narrowWindowKeepsEveryPaneWhole()
    {
        QFETCH(int, widthInDip);
        QFETCH(int, sideBarInDip);
        QFETCH(int, chatListInDip);
        TopSplitterFixture f;
        const DpiInfo dpi(f.splitter);
        const int width = dpi.dipToLogicalX(widthInDip);
        f.splitter->resize(width, 700);
        QCOMPARE(f.splitter->sideBar()->width(), dpi.dipToLogicalX(sideBarInDip));
        QCOMPARE(f.splitter->centralSplitter()->width(), width - f.splitter->sideBar()->width());
        const int chatList = f.splitter->centralSplitter()->firstWidget()->width();
        // One pixel of slack, because the list is what remains after other extents were rounded to
        // pixels separately.
        QVERIFY2(std::abs(chatList - dpi.dipToLogicalX(chatListInDip)) <= 1, qPrintable(QString::number(chatList)));
    }

    // In split mode's short chat the input pane gives way, the transcript keeps its height.
    void shortChatKeepsItsTranscript()
    {
        TopSplitterFixture f([](ViewConfig& config) { config.m_isSplitModeEnabled = true; });
        f.addRoom(11);
        f.network->setState(NetworkState::LoggedIn);
        QVERIFY(f.workspace()->infoPane() != nullptr);
        auto* room = static_cast<RoomSplitter*>(f.workspace()->roomStack()->stackedLayout()->currentWidget());
        const DpiInfo dpi(room);
        // An absurdly small wish, which the workspace must raise to its minimum of 200 dip. The
        // transcript then holds 120, leaving the input pane about 80, well under its default of
        // 192.
        f.workspace()->setPreferredMainWidgetExtent(1);
        QCOMPARE(room->height(), dpi.dipToLogicalY(WorkspaceSplitter::MinimumRoomExtentInDip));
        QCOMPARE(room->firstWidget()->height(), dpi.dipToLogicalY(RoomSplitter::MinimumTranscriptExtentInDip));
        QCOMPARE(room->secondWidget()->height(), room->height() - room->firstWidget()->height());
    }

    // The room splitter destroyed last decides where the next rooms begin.
    void roomExtentOutlivesTheRoom()
    {
        TopSplitterFixture f;
        f.addRoom(11);
        auto* room = static_cast<RoomSplitter*>(f.workspace()->roomStack()->stackedLayout()->currentWidget());
        // Holds only while no other extent is stored for this profile.
        QCOMPARE(room->preferredMainWidgetExtent(), RoomSplitter::DefaultInputPaneExtent);
        room->setPreferredMainWidgetExtent(150);
        f.model->roomPool->deleteRoom(11);
        // The names are spelled out instead of taken from the constant, so renaming the stored key
        // or group fails here. The fallback of 0 tells a missing value from the saved 150.
        QCOMPARE(
            UiPrefs(f.profile->profileName(), QStringLiteral("RoomSplitter")).getInt32(QStringLiteral("PreferableMasterExtent"), 0), 150);

        // A different room id, showing that the extent is shared by rooms and not stored for each.
        f.addRoom(21);
        room = static_cast<RoomSplitter*>(f.workspace()->roomStack()->stackedLayout()->currentWidget());
        QCOMPARE(room->preferredMainWidgetExtent(), 150);
    }

    // Inserting from the side bar's canned responses writes into the current room's message and gives it the focus.
    void cannedResponseFromTheSideBarLandsInTheInputPane()
    {
        TopSplitterFixture f;
        f.signIn();
        f.model->cannedResponsePool->setCannedResponses({ CannedResponse(
            QStringLiteral("o1"), CannedResponseOwnerType::OperatorOwner, QStringLiteral("Morning"), QStringLiteral("Good morning!")) });
        f.addRoom(11);
        f.context->setCurrentRoom(11);
        // A widget reports focus only in the active window, so the last check depends on this
        // wait.
        f.splitter->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.splitter));
        auto* tree = f.splitter->sideBar()->findChild<QTreeView*>();
        QVERIFY(tree);
        tree->expandAll();
        QAbstractButton* insert = nullptr;
        for (auto* button : tree->findChildren<QAbstractButton*>(QStringLiteral("InsertButton"))) {
            if (button->isEnabled())
                insert = button;
        }
        QVERIFY(insert);
        insert->click();
        auto* room = static_cast<RoomSplitter*>(f.workspace()->roomStack()->stackedLayout()->currentWidget());
        auto* editor = room->inputPane()->findChild<QTextEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->toPlainText(), QStringLiteral("Good morning!"));
        // Retried for a while, since focus may arrive only after further events.
        QTRY_VERIFY(editor->hasFocus());
    }

    void insertingWithoutARoomDoesNothingSilently()
    {
        TopSplitterFixture f;
        // Created after the splitter, so messages from building it are not counted; the two calls
        // must log nothing at any level.
        LogCapture log;
        f.splitter->insertPlainText(QStringLiteral("Hello"));
        f.splitter->focusCurrentInputPane();
        QCOMPARE(log.count(), 0);
    }
};

TALVORA_TEST_CLASS(tst_TopSplitter)
#include "tst_topsplitter.moc"
