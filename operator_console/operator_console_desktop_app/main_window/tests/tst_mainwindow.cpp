/*
 * Runs a whole main window, which MainWindowFixture builds on a named profile, and checks how it
 * answers the operator, the server and its settings. A test changes the fixture's network, model,
 * view context or profile, or triggers an action, then looks at the window, the counters of the
 * network, or child widgets found by object name. Settings that must hold from the start are saved
 * by a callback handed to the fixture. QCOMPARE straight after a change asserts an immediate
 * effect, while the QTRY forms and waits let the event loop turn first.
 */
#include "mainwindowfixture.h"

#include "access_restrictions_view/accessrestrictionsdialog.h"
#include "canned_responses_dialog/cannedresponsesdialog.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "config/viewconfig.h"
#include "files_transfer_dialog/filestransferdialog.h"
#include "info_pane/infopane.h"
#include "main_window/src/impl/msg.h"
#include "main_window/src/impl/networkeventhandler.h"
#include "model_core/cannedresponsepool.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/roompool.h"
#include "model_core/visitorpool.h"
#include "model_entities/billingmessagelist.h"
#include "model_events/appealtousermodelevent.h"
#include "network_core/networkevent.h"
#include "options_gui_kit/impl/optionspageview.h"
#include "options_gui_kit/impl/optionswidgetimpl.h"
#include "options_gui_kit/optionspage.h"
#include "options_gui_kit/optionswidget.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "top_splitter/src/impl/splitters.h"
#include "view_context/coreactions.h"
#include "view_context/currentviewindex.h"
#include "view_context/mainwindowactions.h"
#include "view_context/roomactions.h"
#include "view_context/src/impl/msg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>

using namespace main_window_test;
using main_window_impl::MainWindowImpl;

namespace {

// Reads the whole section, lets the callback change it and writes it back, so fields the callback
// leaves alone keep their stored values. Tests call it from the fixture's callback, so that the
// setting is already stored when the window comes up.
void saveGeneral(Profile* profile, const std::function<void(GeneralConfig&)>& edit)
{
    GeneralConfig general = GeneralConfig::getFrom(profile);
    edit(general);
    general.saveTo(profile);
}

/// The one open message box whose text is that, or null.
QMessageBox* messageBoxWithText(const QString& text)
{
    // The comparison is exact and uses the raw text, so markup and line breaks must match too.
    // Hidden boxes are passed over, since a closed box may still exist as an object.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible() && box->text() == text)
            return box;
    }
    // Null is a normal answer here, so a caller has to check the result before it reads the box.
    return nullptr;
}

} // namespace

// The class has no fields: each test builds its own fixture on its own profile name, so tests do
// not depend on the order they run in. A slot ending in _data fills the table for the slot of the
// same name, which then runs once for each row.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void constructionRegistersTheWindowAndItsActions();
    void titleNamesTheOperatorTheAccountAndTheStatus();
    void smallestWindowShowsEveryPaneWhole_data();
    void smallestWindowShowsEveryPaneWhole();
    void automaticLoginStartsTheConnectionAfterTheDelay_data();
    void automaticLoginStartsTheConnectionAfterTheDelay();
    void startHiddenInTheTray();
    void closing_data();
    void closing();
    void deletingTheProfileDeletesTheWindowAtOnce();
    void appealToTheOperatorIsShownAsPlainText();
    void sendingFiles_data();
    void sendingFiles();
    void roomActionsAreMadeForTheContext();
    void cannedResponsesAndBlockedIpsWindows();
    void cannedResponsesWindowInsertsIntoTheCurrentRoom();
    void findOpensForTheVisitorListInView_data();
    void findOpensForTheVisitorListInView();
    void optionsOpenOnlyInTheProfilesOwnWindow();
    void optionsOpenOnTheAskedPage();
    void windowPanelsShareOneKey();
    void serverEventsReachTheModelAndGoingOfflineEmptiesIt_data();
    void serverEventsReachTheModelAndGoingOfflineEmptiesIt();
    void signingOutWithRoomsLogsNothing_data();
    void signingOutWithRoomsLogsNothing();
};

// Qt Test calls this after each test function and each data row, also after a failed one. Boxes
// opened without a parent outlive the fixture, and one left behind could be found by
// messageBoxWithText() in a later row.
void tst_MainWindow::cleanup()
{
    // The call returns a list of its own, so deleting a widget does not alter the list being
    // walked.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget) != nullptr || qobject_cast<ToolWidget*>(widget) != nullptr)
            delete widget;
    }
}

void tst_MainWindow::constructionRegistersTheWindowAndItsActions()
{
    MainWindowFixture f(QStringLiteral("mwConstruct"));
    // The fixture holds the window in a guarded pointer that turns null on deletion. QCOMPARE gets
    // the plain pointer from data(), so that both sides are of pointer type.
    QCOMPARE(f.viewContext->mainWindow(), f.window.data());
    QVERIFY(f.viewContext->coreActions() != nullptr);
    // Parentage decides the lifetime: the core actions go with the view context, whereas the main
    // window actions checked below go with the window.
    QCOMPARE(f.viewContext->coreActions()->parent(), f.viewContext);
    QVERIFY(f.viewContext->mainWindowActions() != nullptr);
    QCOMPARE(f.viewContext->mainWindowActions()->parent(), f.window.data());
    QVERIFY(f.window->findChild<main_window_impl::NetworkEventHandler*>(QStringLiteral("NetworkEventHandler")) != nullptr);
    QVERIFY(f.window->isVisible());
    // The dialog has to exist before any file is sent, because sendingFiles() expects the same
    // object to be merely shown later.
    QVERIFY(f.impl()->filesTransferDialog() != nullptr);
    QVERIFY(!f.impl()->filesTransferDialog()->isVisible());
    QVERIFY(f.impl()->cannedResponsesDialog() != nullptr);

    MainWindowActions* actions = f.viewContext->mainWindowActions();
    QCOMPARE(actions->closeAction()->text(), main_window_impl::Msg::close());
    QCOMPARE(actions->showAboutDialogAction()->menuRole(), QAction::AboutRole);
    QCOMPARE(actions->showOptionsAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    // The same objects on every call.
    QCOMPARE(actions->closeAction(), actions->closeAction());
}

// An empty notice means that no billing message is set at all, so that row measures the plain
// minimum size.
void tst_MainWindow::smallestWindowShowsEveryPaneWhole_data()
{
    QTest::addColumn<QString>("notice");
    QTest::newRow("usual") << QString();
    QTest::newRow("account notice") << QStringLiteral("Your trial ends in 3 days");
}

void tst_MainWindow::smallestWindowShowsEveryPaneWhole()
{
    QFETCH(QString, notice);
    MainWindowFixture f(QStringLiteral("mwSmallest"));
    f.network->setState(NetworkState::LoggedIn);
    // Permission, visitor monitoring and a room are set up before anything is measured, so the
    // size is checked with the window in its working state and not just after the start.
    f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
    f.model->visitorPool->setVisitorMonitoringOn();
    model_fixtures::addRoom(f.model, 1);
    if (!notice.isEmpty())
        f.model->setBillingMessages({ BillingMessage(BillingMessageType::Default, notice) });
    // The constant is in device-independent pixels, so it is converted for this window before it
    // can be compared with widget sizes.
    const QSize minimum = DpiInfo(f.window).dipToLogical(main_window_impl::MainWindowImpl::MinimumSizeInDip);
    // Far below the minimum on purpose: Qt does not make a widget smaller than its minimum size,
    // so the window should end at exactly that size.
    f.window->resize(100, 100);
    QCoreApplication::processEvents();
    QCOMPARE(f.window->minimumSize().width(), minimum.width());
    // A notice may cost height but no width: the width was compared with the plain minimum for
    // both rows, and here the height must exceed it only when there is a notice.
    if (notice.isEmpty())
        QCOMPARE(f.window->minimumSize(), minimum);
    else
        QVERIFY(f.window->minimumSize().height() > minimum.height());
    QTRY_COMPARE(f.window->size(), f.window->minimumSize());

    // The rail shows every button without scrolling, the presence button last.
    auto* rail = f.window->findChild<QScrollArea*>(QStringLiteral("leftToolBarScrollArea"));
    QVERIFY(rail != nullptr);
    // A scroll bar maximum of 0 means that the content fits the viewport. It is retried because
    // the layout settles over several turns of the event loop.
    QTRY_COMPARE(rail->verticalScrollBar()->maximum(), 0);
    auto* presence = rail->findChild<QWidget*>(QStringLiteral("loginButton"));
    // The button's corner is mapped into viewport coordinates first, since its own geometry is
    // relative to its parent. The whole rectangle must lie inside, so a button cut at the edge
    // fails.
    QVERIFY(rail->viewport()->rect().contains(QRect(presence->mapTo(rail->viewport(), QPoint(0, 0)), presence->size())));
    // The billing button follows the notice, so the rail holds one button more in the second row
    // and still must not scroll.
    QCOMPARE(rail->findChild<QWidget*>(QStringLiteral("billingButton"))->isVisible(), !notice.isEmpty());
    // The side bar and the conversation keep their least widths.
    auto* sideBar = f.window->findChild<QWidget*>(QStringLiteral("sideBar"));
    QVERIFY(sideBar != nullptr);
    QVERIFY(sideBar->width() >= DpiInfo(f.window).dipToLogicalX(central_splitter_impl::TopSplitterImpl::MinimumSideBarExtentInDip));
    auto* workspace = f.window->findChild<QWidget*>(QStringLiteral("workspaceSplitter"));
    // One pixel less than the converted minimum is accepted for the workspace, while the side bar
    // above has to reach its minimum in full.
    QVERIFY(workspace->width() >= DpiInfo(f.window).dipToLogicalX(central_splitter_impl::CentralSplitter::MinimumWorkspaceExtentInDip) - 1);
    // The minimum width alone would not show that the side bar is pushed out of the window, so its
    // bottom right corner is mapped into window coordinates and must lie inside.
    QVERIFY(f.window->rect().contains(sideBar->mapTo(f.window, sideBar->rect().bottomRight())));

    // The status bar keeps the notice whole and gives the other items what is left.
    auto* label = f.window->findChild<QLabel*>(QStringLiteral("billingMessageLabel"));
    QVERIFY(label != nullptr);
    QCOMPARE(label->isVisible(), !notice.isEmpty());
    if (!notice.isEmpty()) {
        QTextDocument shown;
        // The label's text may carry markup, so it is parsed as HTML and only the words that are
        // shown are compared with the notice.
        shown.setHtml(label->text());
        QTRY_COMPARE(shown.toPlainText(), notice);
        // A label narrower than its size hint would cut the notice off.
        QVERIFY(label->width() >= label->sizeHint().width());
    }
    QWidget* row = label->parentWidget();
    // Only direct children are taken, because geometry() is relative to the parent and can be
    // compared with the row's rectangle for those alone. The object name in the message tells
    // which item sticks out.
    for (QWidget* item : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (item->isVisible())
            QVERIFY2(row->rect().contains(item->geometry()), qPrintable(item->objectName()));
    }
}

// The title joins operator, account and status with " - " and leaves out a part that is empty:
// with neither login set it is "Offline", with both it is "op - acme - Offline".
void tst_MainWindow::titleNamesTheOperatorTheAccountAndTheStatus()
{
    MainWindowFixture f(QStringLiteral("mwTitle"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Offline"));

    LoginConfig login = LoginConfig::getFrom(f.profile);
    login.setCompanyLogin(QStringLiteral("acme"));
    login.setOperatorLogin(QStringLiteral("op"));
    login.saveTo(f.profile);
    // A saved login reaches the title only after the event loop has turned, hence the retry. The
    // network and presence changes below must show at once.
    QTRY_COMPARE(f.window->windowTitle(), QStringLiteral("op - acme - Offline"));

    f.network->setState(NetworkState::Connecting);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("op - acme - Connecting"));
    f.network->setState(NetworkState::LoggedIn);
    // Once signed in, the title names the operator's presence status where it named the connection
    // state before.
    f.model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Online);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("op - acme - Online"));

    // Without an operator login only the account stands before the status.
    login.setOperatorLogin(QString());
    // The same config object is saved again, so the account "acme" is still in it and only the
    // operator part disappears.
    login.saveTo(f.profile);
    QTRY_COMPARE(f.window->windowTitle(), QStringLiteral("acme - Online"));
}

void tst_MainWindow::automaticLoginStartsTheConnectionAfterTheDelay_data()
{
    QTest::addColumn<bool>("autologin");
    QTest::newRow("automatic login") << true;
    QTest::newRow("no automatic login") << false;
}

void tst_MainWindow::automaticLoginStartsTheConnectionAfterTheDelay()
{
    QFETCH(bool, autologin);
    // Started before the fixture, so the measured time also covers the building of the window. It
    // can only be too long, never too short, which suits the lower bound checked below.
    QElapsedTimer clock;
    clock.start();
    MainWindowFixture f(
        QStringLiteral("mwAutologin"), [autologin](Profile* p) { saveGeneral(p, [=](GeneralConfig& g) { g.m_bAutologin = autologin; }); });
    // Even with automatic login on, building the window must not connect by itself; the connection
    // has to wait for the delay.
    QCOMPARE(f.network->connectCount, 0);
    if (autologin) {
        QTRY_COMPARE(f.network->connectCount, 1);
        QVERIFY(clock.elapsed() >= main_window_impl::MainWindowIntervals::autoLoginDelayMillis);
    }
    // Three delays are enough for a wrong connection to show up: a first one when automatic login
    // is off, a second one when it is on.
    QTest::qWait(3 * main_window_impl::MainWindowIntervals::autoLoginDelayMillis);
    QCOMPARE(f.network->connectCount, autologin ? 1 : 0);
}

void tst_MainWindow::startHiddenInTheTray()
{
    MainWindowFixture f(
        QStringLiteral("mwHidden"), [](Profile* p) { saveGeneral(p, [](GeneralConfig& g) { g.m_bHideInSysTray = true; }); });
    // Checked right after construction, without turning the event loop, so the window must have
    // read the setting while it was being set up.
    QVERIFY(!f.window->isVisible());
}

void tst_MainWindow::closing_data()
{
    QTest::addColumn<bool>("hideWhenClose");
    QTest::newRow("hide when closed") << true;
    QTest::newRow("close ends the window") << false;
}

// One call of close() takes two paths. With the setting on, the window only hides and the session
// goes on; with it off, closing signs the operator out and the window is deleted some time later.
// In both cases it is out of sight at once.
void tst_MainWindow::closing()
{
    QFETCH(bool, hideWhenClose);
    MainWindowFixture f(
        QStringLiteral("mwClose"), [=](Profile* p) { saveGeneral(p, [=](GeneralConfig& g) { g.m_bHideWhenClose = hideWhenClose; }); });
    f.network->setStateSilently(NetworkState::LoggedIn);
    f.window->close();
    QVERIFY(!f.window->isVisible());
    if (hideWhenClose) {
        // Still signed in, still there.
        QCOMPARE(f.network->logoutCount, 0);
        // Twice the delay of a signed-in deletion goes by, so a deletion started by mistake would
        // have finished before the check.
        QTest::qWait(2 * main_window_impl::MainWindowIntervals::signedInDeletionDelayMillis);
        QVERIFY(!f.window.isNull());
    } else {
        // The logout is requested within close() itself, but the deletion comes later, so only the
        // second check is retried.
        QCOMPARE(f.network->logoutCount, 1);
        QTRY_VERIFY(f.window.isNull());
    }
}

// Unlike closing, this path gives the connection no time to leave: although signed in, the window
// and its view context must be gone when deleteProfile() returns.
void tst_MainWindow::deletingTheProfileDeletesTheWindowAtOnce()
{
    MainWindowFixture f(QStringLiteral("mwProfileGone"));
    f.network->setStateSilently(NetworkState::LoggedIn);
    // The guarded pointer turns null when the context is destroyed, so it can still be asked after
    // the profile has gone.
    QPointer<ViewContext> context = f.viewContext;
    Config::global()->deleteProfile(QStringLiteral("mwProfileGone"));
    QVERIFY(f.window.isNull());
    QVERIFY(context.isNull());
}

void tst_MainWindow::appealToTheOperatorIsShownAsPlainText()
{
    MainWindowFixture f(QStringLiteral("mwAppeal"));
    // The tags and the line breaks are there to be kept: the box must show "<b>" as characters,
    // and its text must equal the event's text to the last "\r\n".
    const QString text = QStringLiteral("<b>Visitor</b> is chatting\r\n\r\nChange status");
    f.model->emitModelEvent(AppealToUserModelEvent(QStringLiteral("Cannot initiate"), text));
    // No event loop turns between the event and this lookup, so the box has to be open when
    // emitModelEvent() returns, and opening it must not block.
    QMessageBox* box = messageBoxWithText(text);
    QVERIFY(box != nullptr);
    QCOMPARE(box->parentWidget(), f.window.data());
    QCOMPARE(box->windowTitle(), QStringLiteral("Cannot initiate"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->icon(), QMessageBox::Information);
    QVERIFY(box->windowModality() != Qt::NonModal);
}

// An empty refusal stands for a room that accepts files. Qt Test needs values of exactly the
// column's type, which is why the plain numbers are wrapped in qint64().
void tst_MainWindow::sendingFiles_data()
{
    QTest::addColumn<qint64>("roomId");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("unknown room") << qint64(404) << QStringLiteral("The room has not been created yet.");
    QTest::newRow("invitation placeholder") << Room::ProactiveRoomId
                                            << main_window_impl::Msg::cannot_transfer_file_invite_a_visitor_first();
    QTest::newRow("a room of the session") << qint64(1) << QString();
}

void tst_MainWindow::sendingFiles()
{
    QFETCH(qint64, roomId);
    QFETCH(QString, refusal);
    MainWindowFixture f(QStringLiteral("mwSendFiles"));
    // Room 1 is an ordinary room, and the invitation to visitor 5 creates the placeholder room.
    // Nothing creates room 404, so the three rows meet three different cases with the same model.
    model_fixtures::addRoom(f.model, 1);
    model_fixtures::addVisitor(f.model, 5);
    f.model->roomPool->createProactiveRoom(5);
    Q_EMIT f.viewContext->sendFilesToRoomRequested(roomId, { QStringLiteral("/tmp/a.txt") });
    if (refusal.isEmpty()) {
        QVERIFY(f.impl()->filesTransferDialog()->isVisible());
        return;
    }
    QMessageBox* box = messageBoxWithText(refusal);
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowTitle(), main_window_impl::Msg::cannot_transfer_file());
    QCOMPARE(box->icon(), QMessageBox::Critical);
    // Without a parent the box does not go with the window, so cleanup() has to delete it.
    QVERIFY(box->parentWidget() == nullptr);
    QVERIFY(!f.impl()->filesTransferDialog()->isVisible());
}

// No room 12 is added to the model first: the actions are made for the id alone, and the view
// context owns them.
void tst_MainWindow::roomActionsAreMadeForTheContext()
{
    MainWindowFixture f(QStringLiteral("mwRoomActions"));
    RoomActions* actions = f.viewContext->roomActions(12);
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->roomId(), 12);
    QCOMPARE(actions->parent(), f.viewContext);
}

void tst_MainWindow::cannedResponsesAndBlockedIpsWindows()
{
    // Declared outside the inner block, so that it can be asked after the fixture and its window
    // have been destroyed.
    QPointer<CannedResponsesDialog> canned;
    {
        MainWindowFixture f(QStringLiteral("mwCannedBlocked"));
        // Both windows exist from the start, hidden; the Blocked IPs one is the main window's child.
        canned = f.impl()->cannedResponsesDialog();
        QVERIFY(!canned->isVisible());
        // The cast gives both sides the type QObject*, as parent() returns it.
        QCOMPARE(f.impl()->accessRestrictionsDialog()->parent(), static_cast<QObject*>(f.window.data()));
        QVERIFY(!f.impl()->accessRestrictionsDialog()->isVisible());

        MainWindowActions* actions = f.viewContext->mainWindowActions();
        actions->showCannedResponsesAction()->trigger();
        QVERIFY(canned->isVisible());
        QCOMPARE(f.impl()->cannedResponsesDialog(), canned.data());

        QAction* blocked = actions->showAccessRestrictionsAction();
        QCOMPARE(blocked->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
        // The permission has not been granted yet, so the action is disabled and its tool tip
        // gives the reason. Granting it below must enable the action without a turn of the event
        // loop.
        QVERIFY(!blocked->isEnabled());
        QCOMPARE(blocked->toolTip(), view_context_impl::Msg::this_option_is_currently_disabled_for_you());
        f.viewContext->model->myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
        QVERIFY(blocked->isEnabled());
        // Without a tool tip of its own the action shows its text.
        QCOMPARE(blocked->toolTip(), main_window_impl::Msg::blocked_ips());
        blocked->trigger();
        QVERIFY(f.impl()->accessRestrictionsDialog()->isVisible());
        QVERIFY(f.impl()->actions().contains(blocked));
        QVERIFY(f.impl()->actions().contains(actions->showCannedResponsesAction()));
    }
    // The main window takes the canned responses window with it.
    QVERIFY(canned.isNull());
}

void tst_MainWindow::cannedResponsesWindowInsertsIntoTheCurrentRoom()
{
    MainWindowFixture f(QStringLiteral("mwCannedInsert"));
    CannedResponsesDialog* canned = f.impl()->cannedResponsesDialog();
    {
        // No room: the text has nowhere to go, and that is no fault.
        LogCapture log;
        // The signals are emitted by hand, as if the operator had picked a response. With no
        // current room both must be ignored without a log line of any level.
        Q_EMIT canned->insertCannedResponseTextRequested(QStringLiteral("Lost"));
        Q_EMIT canned->cannedResponseItemActionPerformed();
        QCOMPARE(log.count(), 0);
    }

    f.model->cannedResponsePool->setCannedResponses({ CannedResponse(
        QStringLiteral("o1"), CannedResponseOwnerType::OperatorOwner, QStringLiteral("Morning"), QStringLiteral("good morning")) });
    model_fixtures::addRoom(f.model, 7);
    f.viewContext->setCurrentRoom(7);
    QTextEdit* editor = nullptr;
    // Several room panes can exist at once, so the editor is taken from the one that is visible,
    // which is the pane of the current room.
    for (QWidget* room : f.window->findChildren<QWidget*>(QStringLiteral("roomSplitter"))) {
        if (room->isVisible())
            editor = room->findChild<QTextEdit*>();
    }
    QVERIFY(editor != nullptr);
    QVERIFY(editor->toPlainText().isEmpty());
    editor->setPlainText(QStringLiteral("Hello, !"));
    // textCursor() returns a copy, so the moved cursor must be set again. Position 7 is between
    // the space and the exclamation mark: "Hello," takes 0 to 5, the space is 6. The inserted text
    // therefore gives "Hello, good morning!".
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(7);
    editor->setTextCursor(cursor);

    // The operator works in the canned responses window, which has the keyboard.
    f.viewContext->mainWindowActions()->showCannedResponsesAction()->trigger();
    // The test waits until the other window is really active, otherwise the focus checks would
    // prove nothing about the keyboard moving away and back.
    QVERIFY(QTest::qWaitForWindowActive(canned));
    QVERIFY(!editor->hasFocus());
    auto* tree = canned->findChild<QTreeView*>();
    QVERIFY(tree != nullptr);
    // Expanded before the buttons are looked for, so that rows below the top level are open as
    // well.
    tree->expandAll();
    QAbstractButton* insert = nullptr;
    // Only an enabled button will do, since click() does nothing on a disabled one.
    for (auto* button : tree->findChildren<QAbstractButton*>(QStringLiteral("InsertButton"))) {
        if (button->isEnabled())
            insert = button;
    }
    QVERIFY(insert != nullptr);
    insert->click();

    QCOMPARE(editor->toPlainText(), QStringLiteral("Hello, good morning!"));
    // Inserting also puts the canned responses window away. The focus returns to the editor only
    // once the main window is active again, so that check is retried.
    QVERIFY(!canned->isVisible());
    QTRY_VERIFY(editor->hasFocus());
}

// In split mode the visitor list can be seen in two places. The last row fixes which one counts:
// on the Visitors page it is that page's pane, even though split mode is on.
void tst_MainWindow::findOpensForTheVisitorListInView_data()
{
    QTest::addColumn<bool>("splitMode");
    QTest::addColumn<bool>("visitorsPage");
    QTest::addColumn<QString>("pane"); // the info pane whose visitor list finds

    QTest::newRow("the Visitors page") << false << true << "infoPane";
    QTest::newRow("split mode, beside the chats") << true << false << "splitModeInfoPane";
    QTest::newRow("split mode, the Visitors page") << true << true << "infoPane";
}

void tst_MainWindow::findOpensForTheVisitorListInView()
{
    QFETCH(bool, splitMode);
    QFETCH(bool, visitorsPage);
    QFETCH(QString, pane);

    MainWindowFixture f(QStringLiteral("mwFind"), [splitMode](Profile* profile) {
        ViewConfig view = ViewConfig::getFrom(profile);
        view.m_isSplitModeEnabled = splitMode;
        view.saveTo(profile);
    });
    f.network->setState(NetworkState::LoggedIn);
    // Past the announcement of the split mode, which shows the chats.
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    if (splitMode) {
        // The pane is looked up as a plain widget by its name and then cast, so the name has to
        // stay with an InfoPane.
        auto* below = static_cast<InfoPane*>(f.window->findChild<QWidget*>(QStringLiteral("splitModeInfoPane")));
        QVERIFY(below != nullptr);
        below->setCurrentIndex(1); // its Visitors tab
    }
    if (visitorsPage)
        f.viewContext->setCurrentView(CurrentViewIndex::Visitors);
    // The keyboard is anywhere but in the visitor table.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();

    // The key goes to the window itself and not to the visitor table, so the shortcut must find
    // the right list without help from the focus.
    QTest::keyClick(f.window, Qt::Key_F, Qt::ControlModifier);
    QList<QWidget*> shown;
    // More than one pane may hold a find dialog, so the visible ones are collected, and exactly
    // one of them may be open.
    for (QWidget* dialog : f.window->findChildren<QWidget*>(QStringLiteral("findDialog"))) {
        if (dialog->isVisible())
            shown.append(dialog);
    }
    QCOMPARE(shown.size(), 1);
    QWidget* ancestor = shown.first()->parentWidget();
    // Climbs from the dialog through its parents until the expected pane is met. Reaching the top
    // without it leaves null, which means that the dialog opened for another pane.
    while (ancestor != nullptr && ancestor->objectName() != pane)
        ancestor = ancestor->parentWidget();
    QVERIFY2(ancestor != nullptr, qPrintable(pane));
    shown.first()->close();
}

// Two windows are open at once, and only the one whose profile asked may get the panel. The other
// must stay without any.
void tst_MainWindow::optionsOpenOnlyInTheProfilesOwnWindow()
{
    MainWindowFixture mine(QStringLiteral("mwOptionsMine"));
    MainWindowFixture other(QStringLiteral("mwOptionsOther"));
    mine.profile->showOptionsWidget(QString());
    const QList<ToolWidget*> panels = mine.window->findChildren<ToolWidget*>();
    QCOMPARE(panels.size(), 1);
    QVERIFY(other.window->findChildren<ToolWidget*>().isEmpty());
}

void tst_MainWindow::optionsOpenOnTheAskedPage()
{
    MainWindowFixture mine(QStringLiteral("mwOptionsPage"));
    // Looks the panel up afresh on each call, so it would notice a replaced panel. Without an
    // options widget it returns an empty string, which fails the comparison.
    const auto currentPage = [&mine] {
        auto* options = mine.window->findChild<ToolWidget*>()->findChild<OptionsWidget*>();
        return options != nullptr ? options->impl()->pageView()->currentOptionsPage()->name() : QString();
    };
    mine.profile->showOptionsWidget(QStringLiteral("options_dialog_impl::ViewOptionsPage"));
    QCOMPARE(currentPage(), QStringLiteral("options_dialog_impl::ViewOptionsPage"));
    // Asked again while open, the same panel turns to the page.
    mine.profile->showOptionsWidget(QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"));
    QCOMPARE(mine.window->findChildren<ToolWidget*>().size(), 1);
    QCOMPARE(currentPage(), QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"));
    // An empty name asks for no particular page, so an open panel stays on the page it shows.
    mine.profile->showOptionsWidget(QString());
    QCOMPARE(currentPage(), QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"));
}

void tst_MainWindow::windowPanelsShareOneKey()
{
    // The options and the invitation list of every window are one panel in
    // the whole application (the image to send has a panel of its own).
    MainWindowFixture a(QStringLiteral("mwPanelA"));
    MainWindowFixture b(QStringLiteral("mwPanelB"));
    a.profile->showOptionsWidget(QString());
    // The second window asks for its invitation list while the first shows the options. As both
    // use the same key, the open panel stays in the first window and the second gets none.
    Q_EMIT b.viewContext->chooseAndInviteOperatorToRoom(3);
    QCOMPARE(a.window->findChildren<ToolWidget*>().size(), 1);
    QVERIFY(b.window->findChildren<ToolWidget*>().isEmpty());
    const ToolWidgetKey key(QStringLiteral("void main_window_impl::MainWindowImpl"));
    QVERIFY(ToolWidget::find(key) != nullptr);
}

// The state travels as an int, a type Qt Test can store without registration, and is turned back
// into a NetworkState value in the test.
void tst_MainWindow::serverEventsReachTheModelAndGoingOfflineEmptiesIt_data()
{
    QTest::addColumn<int>("offlineState");
    QTest::newRow("steady offline") << int(NetworkState::SteadyOffline);
    QTest::newRow("temporary failure") << int(NetworkState::TemporaryFailureOffline);
}

void tst_MainWindow::serverEventsReachTheModelAndGoingOfflineEmptiesIt()
{
    QFETCH(int, offlineState);
    MainWindowFixture f(QStringLiteral("mwNetworkEvents"));
    f.network->setState(NetworkState::LoggedIn);
    // A forced logout from the server must come back as a logout request on the same connection,
    // counted before emit returns.
    Q_EMIT f.network->networkEvent(ChatServerNetworkEvent(QStringLiteral("OperatorForceLogoutEvent"), 1, QString()));
    QCOMPARE(f.network->logoutCount, 1);

    model_fixtures::addRoom(f.model, 1);
    // Moves away from the chats first, since otherwise the return to them on going offline could
    // not be seen.
    f.viewContext->setCurrentView(CurrentViewIndex::Visitors);
    f.network->setState(NetworkState::Value(offlineState));
    QVERIFY(f.model->roomPool->rooms().isEmpty());
    QCOMPARE(f.viewContext->currentView, CurrentViewIndex(CurrentViewIndex::Chats));
}

// Rooms 1 to 6 are open in each row. The current room is once the first and once one with
// neighbours on both sides, since either place could let a neighbour take over.
void tst_MainWindow::signingOutWithRoomsLogsNothing_data()
{
    QTest::addColumn<bool>("strayLoginError");
    QTest::addColumn<qint64>("currentRoom");
    QTest::newRow("signed out, first room current") << false << qint64(1);
    QTest::newRow("signed out, a middle room current") << false << qint64(4);
    QTest::newRow("a stray sign-in error while signed in") << true << qint64(1);
}

// Every room goes with the connection, each pane with its room: none of them
// is looked for after it went, and no other room becomes current meanwhile.
void tst_MainWindow::signingOutWithRoomsLogsNothing()
{
    QFETCH(bool, strayLoginError);
    QFETCH(qint64, currentRoom);
    MainWindowFixture f(QStringLiteral("mwSignOutQuietly"));
    f.network->setState(NetworkState::LoggedIn);
    for (qint64 id = 1; id <= 6; ++id)
        model_fixtures::addRoom(f.model, id);
    QCoreApplication::processEvents();
    f.viewContext->setCurrentRoom(currentRoom);
    QList<qint64> currents;
    // Recording starts only after the current room is set, so the list holds nothing but the
    // changes caused by signing out.
    connect(f.viewContext, &ViewContext::currentRoomChanged, this, [&currents](qint64 current) { currents.append(current); });

    LogCapture log;
    // What the connection does with a sign-in error, in any state: it signs
    // out, then reports the error, then passes the server's event on.
    f.network->setState(NetworkState::SteadyOffline);
    if (strayLoginError) {
        Q_EMIT f.network->networkEvent(OperatorLoginErrorNetworkEvent(QStringLiteral("Session expired")));
        Q_EMIT f.network->networkEvent(ChatServerNetworkEvent(QStringLiteral("OperatorLoginError"), 3, QStringLiteral("Session expired")));
    }
    // processEvents() does not deliver deleteLater() requests when no event loop runs, so they are
    // sent explicitly. Several rounds are made because a deletion can post new events.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(f.model->roomPool->rooms().isEmpty());
    // Exactly one change, straight to -1, which means no room. If rooms were removed while one was
    // still current, a neighbour such as 2 would show up before it.
    QCOMPARE(currents, QList<qint64> { -1 });
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
}

// The test class is declared in a source file and not in a header, so the output of moc has to be
// included after it.
TALVORA_TEST_CLASS(tst_MainWindow)

#include "tst_mainwindow.moc"
