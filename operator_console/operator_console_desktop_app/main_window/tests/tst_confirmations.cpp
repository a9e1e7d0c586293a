/*
 * Checks one rule over a table of confirmations: pressing Return must change nothing. A row holds
 * a function that opens its confirmation on a fixture's window, the object name of the box and
 * whether the box takes the keyboard. The test builds a fresh window with rooms, a message and a
 * spare profile, takes a snapshot with stateOf(), opens the box, presses Return, lets pending work
 * finish and compares a second snapshot with the first. A new confirmation needs a row, and an
 * addition to stateOf() if it can alter something not yet listed there.
 */
#include "access_restrictions_view/src/impl/accessrestrictionsdeletedialogs.h"
#include "application_config_core/applicationconfig.h"
#include "canned_responses_view/src/impl/cannedresponsedeletedialogs.h"
#include "main_window/tests/mainwindowfixture.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "profile_manager/impl/profileactions.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "room_actions/src/impl/blockvisitorbyipconfirmationmessagebox.h"
#include "test_support/testrunner.h"
#include "text_message_pane/src/impl/myoperatortextmessageactions.h"
#include "view_context/roomactions.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <functional>

using main_window_test::MainWindowFixture;

namespace {

constexpr qint64 RoomId = 1;
constexpr qint64 OtherRoomId = 2;
constexpr qint64 OwnMessageId = 10;
const QString SpareProfile = QStringLiteral("ConfirmSpare");

/// Opens one confirmation over the window as the console opens it.
using Open = std::function<void(MainWindowFixture&)>;

// Finds an action by its displayed text, so a change of wording breaks the lookup; the result is
// null when no action matches.
QAction* windowAction(const MainWindowFixture& f, const QString& text)
{
    for (QAction* action : f.window->findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

/// What a confirmation could change: the rooms, the operator's line, the
/// profiles and what went to the service.
QStringList stateOf(const MainWindowFixture& f)
{
    QStringList state;
    for (const Room* room : f.model->roomPool->rooms())
        state.append(QStringLiteral("room %1").arg(room->roomId));
    // Sorted so that the order in which the pool lists its rooms can't make two equal states
    // differ.
    state.sort();
    const Room* room = f.model->roomPool->findRoomByRoomId(RoomId);
    // The lookup gives back an object with a null flag for an unknown message, and the room itself
    // may be gone after a wrong answer, so both are tested.
    if (room != nullptr && !room->textMessagePool->findTextMessageByTextMessageId(OwnMessageId).m_isNull)
        state.append(QStringLiteral("own line"));
    if (ApplicationConfig::global()->findProfile(SpareProfile) != nullptr)
        state.append(QStringLiteral("spare profile"));
    // Requests are part of the state: a wrong answer shows here even if the model would change
    // only after the service replies.
    state += f.network->sent();
    // A request under way shows its progress over the window.
    for (const QWidget* widget : f.window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->objectName().endsWith(QLatin1String("ProcessWidget")))
            state.append(widget->objectName());
    }
    return state;
}

} // namespace

// One rule for every confirmation: the action that ends or destroys
// something is never the default, so Return answers with the one that
// leaves things as they were.
class tst_Confirmations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void returnLeavesThingsAsTheyWere_data();
    void returnLeavesThingsAsTheyWere();
};

void tst_Confirmations::cleanup()
{
    // Tool widgets without a parent window are not deleted with the fixture's window, so they are
    // removed here and can't be met by the next row.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<ToolWidget*>(widget) != nullptr)
            delete widget;
    }
    // Objects released with deleteLater() wait for an event loop; sending the events directly
    // deletes them before the next row starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Confirmations::returnLeavesThingsAsTheyWere_data()
{
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("box");
    // A box of buttons takes the keyboard; the profile's box is a menu,
    // which answers the pointer only.
    QTest::addColumn<bool>("takesTheKeyboard");

    // The functions in these rows are stored now and run later, so they take the fixture as a
    // parameter; no window exists while the table is filled.
    QTest::newRow("close this room") << Open([](MainWindowFixture& f) { f.viewContext->roomActions(RoomId)->leaveRoomAction()->trigger(); })
                                     << "LeaveRoomConfirmationMessageBox" << true;
    QTest::newRow("close all rooms") << Open([](MainWindowFixture& f) { windowAction(f, QStringLiteral("Close All Chats"))->trigger(); })
                                     << "LeaveAllRoomsConfirmationMessageBox" << true;
    QTest::newRow("delete a message") << Open([](MainWindowFixture& f) {
        (new text_message_pane_impl::MyOperatorTextMessageDeleteAction(f.viewContext, RoomId, OwnMessageId, f.window))->trigger();
    }) << "textMessageDeleteConfirmDialog"
                                      << true;
    QTest::newRow("block the visitor's address") << Open([](MainWindowFixture& f) {
        ViewContext* context = f.viewContext;
        // The popup is given a function that makes the box, and the key includes the profile's
        // name and the room, so it is specific to this room's request.
        ToolWidget::popup(
            [context] {
                return new room_actions_impl::BlockVisitorByIPConfirmationMessageBox(context, RoomId, QStringLiteral("192.0.2.7"));
            },
            f.window, ToolWidgetKey(QStringLiteral("BlockVisitorByIP"), f.profile->profileName(), RoomId));
    }) << "BlockVisitorByIPConfirmationMessageBox"
                                                 << true;
    QTest::newRow("unblock an address") << Open([](MainWindowFixture& f) {
        ViewContext* context = f.viewContext;
        QWidget* host = f.window;
        ToolWidget::popup(
            [context, host] {
                return new access_restrictions_view_impl::AccessRestrictionsDeleteConfirmDialog(context, QStringLiteral("192.0.2.8"), host);
            },
            host, ToolWidgetKey(QStringLiteral("Unblock"), f.profile->profileName()));
    }) << "AccessRestrictionsDeleteConfirmDialog"
                                        << true;
    QTest::newRow("delete a canned response") << Open([](MainWindowFixture& f) {
        QWidget* host = f.window;
        OverlayWidget::showNeatly(
            new canned_responses_view_impl::CannedResponseDeleteConfirmDialog(f.viewContext, QStringLiteral("o1"), host), host);
    }) << "CannedResponseDeleteConfirmDialog" << true;
    QTest::newRow("delete a profile") << Open([](MainWindowFixture& f) {
        (new profile_manager_impl::DeleteProfileConfirmationBox(SpareProfile, f.window))->popup();
    }) << "" << false;
}

void tst_Confirmations::returnLeavesThingsAsTheyWere()
{
    QFETCH(Open, open);
    QFETCH(QString, box);
    QFETCH(bool, takesTheKeyboard);

    // Made anew for every row, so that the profile is there to be lost whichever row runs first.
    view_context_test::freshProfile(SpareProfile);
    MainWindowFixture f(QStringLiteral("Confirmations"));
    f.network->setState(NetworkState::LoggedIn);
    MyOperatorPermissions* permissions = f.model->myOperatorPermissions;
    // The permissions for blocking visitors and deleting own messages are granted up front, so
    // those rows run as they would for an operator who may do both.
    permissions->setBlockVisitorsPermissionGranted(true);
    permissions->setDeleteMyOperatorTextMessagesPermissionGranted(true);
    model_fixtures::addRoom(f.model, RoomId);
    // With a second room, closing one room and closing all of them leave different states behind.
    model_fixtures::addRoom(f.model, OtherRoomId);
    // The message carries this operator's session id, which makes it the operator's own line, the
    // one the delete row works on.
    f.model->roomPool->findRoomByRoomId(RoomId)->textMessagePool->createTextMessage(
        model_fixtures::message(OwnMessageId, RoomId, f.model->m_myOperatorSessionId, TextMessageType::OperatorMessage));
    f.viewContext->setCurrentRoom(RoomId);
    f.window->activateWindow();
    // Keyboard focus needs an active window, so the test fails here rather than later with a
    // misleading focus error.
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    // Taken after the setup, so requests the setup itself caused are in both snapshots and cancel
    // out.
    const QStringList before = stateOf(f);
    // Proves that stateOf() sees the message; otherwise its deletion would go unnoticed.
    QVERIFY(before.contains(QStringLiteral("own line")));

    open(f);
    // Stays null for a row that names no box. A row that takes the keyboard has to name one,
    // because the focus check below uses this pointer.
    QWidget* shown = nullptr;
    if (!box.isEmpty())
        QTRY_VERIFY((shown = f.window->findChild<QWidget*>(box)) != nullptr && shown->isVisible());
    // A box of buttons has the keyboard, on one of its answers.
    if (takesTheKeyboard)
        QTRY_VERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr && shown->isAncestorOf(QApplication::focusWidget()));
    // Return goes to the widget that has the focus, as a real key press would, or to the window
    // when none has it.
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : f.window.data();
    QTest::keyClick(focus, Qt::Key_Return);
    // The answer may close the box through deleteLater() and queue more events from there, so
    // events and deferred deletions are handled in turn, three times over.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(stateOf(f), before);
}

TALVORA_TEST_CLASS(tst_Confirmations)

#include "tst_confirmations.moc"
