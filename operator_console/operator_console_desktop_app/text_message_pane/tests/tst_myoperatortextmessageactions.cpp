/*
 * Drives the edit and delete actions for the operator's own messages against a fixture with a
 * model, a network state and a window, and checks what they leave behind. Editing ends in the
 * context's currentTextMessageEdit. Deleting opens a confirmation dialog, and its first button
 * leads to a DELETE_MESSAGE request that the tests read back through deletions(). Connection and
 * permission are set before an action is built to test its starting state, and changed afterwards
 * to test that open actions and dialogs follow.
 */
#include "menufixture.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mbutton.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QRegularExpression>

using namespace text_message_pane_impl;
using namespace transcript_test;

// "Edit message" and "Delete this message" on the operator's own messages,
// and the confirmation that deletes a message for everybody.
class tst_MyOperatorTextMessageActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editFollowsWhatTheOperatorMayEdit_data();
    void editFollowsWhatTheOperatorMayEdit();
    void editNamesTheMessageEditedInPlace();
    void deleteFollowsThePermissionLive();
    void yesDeletesTheMessage_data();
    void yesDeletesTheMessage();
    void noDeletesNothing();
    void eachProfileAndMessageHasItsOwnConfirmation();
    void withdrawnPermissionDisablesTheConfirmation();
};

namespace {

/// Four own messages, 1 the oldest, between a visitor's.
struct OwnMessages : MenuFixture
{
    explicit OwnMessages(const QString& profileName)
        : MenuFixture(profileName)
    {
        // Higher ids are newer, so the own messages from newest to oldest are 5, 4, 3 and 1. With
        // a limit of three, 3 is the last that may be edited and 1 the first that may not.
        post(message(1, Author::Me, QStringLiteral("one")));
        post(message(2, Author::Visitor, QStringLiteral("question")));
        for (qint64 id = 3; id <= 5; ++id)
            post(message(id, Author::Me, QStringLiteral("own %1").arg(id)));
    }
};

} // namespace

void tst_MyOperatorTextMessageActions::editFollowsWhatTheOperatorMayEdit_data()
{
    QTest::addColumn<qint64>("textMessageId");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("permission");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");
    // Without a reason of its own an action shows its text as tool tip.
    QTest::newRow("newest own") << qint64(5) << true << true << true << "Edit message";
    QTest::newRow("third newest own") << qint64(3) << true << true << true << "Edit message";
    QTest::newRow("fourth newest own") << qint64(1) << true << true << false << "You can edit three latest text messages";
    // Message 5 is well within the limit of three, so in this row and the next only the connection
    // or the permission can disable the action, and each gives its own reason.
    QTest::newRow("offline") << qint64(5) << false << true << false << "You must be logged in to perform this action";
    QTest::newRow("not granted") << qint64(5) << true << false << false
                                 << "This option is currently disabled for you and can be enabled by the account admin";
}

void tst_MyOperatorTextMessageActions::editFollowsWhatTheOperatorMayEdit()
{
    QFETCH(qint64, textMessageId);
    QFETCH(bool, online);
    QFETCH(bool, permission);
    OwnMessages f(QStringLiteral("edit-state"));
    // Both conditions are set before the action exists, so each row checks what the action works
    // out when it is constructed.
    f.network->setStateSilently(online ? NetworkState::LoggedIn : NetworkState::SteadyOffline);
    f.model->myOperatorPermissions->setEditMyOperatorTextMessagesPermissionGranted(permission);
    // Declared after the fixture, so it is destroyed before the context it was built with.
    MyOperatorTextMessageEditAction edit(f.context.get(), RoomId, textMessageId, nullptr);
    QCOMPARE(edit.text(), QStringLiteral("Edit message"));
    QTEST(edit.isEnabled(), "enabled");
    QTEST(edit.toolTip(), "toolTip");
}

void tst_MyOperatorTextMessageActions::editNamesTheMessageEditedInPlace()
{
    OwnMessages f(QStringLiteral("edit-trigger"));
    MyOperatorTextMessageEditAction edit(f.context.get(), RoomId, 4, nullptr);
    edit.trigger();
    // The effect is read from the context: triggering stores the room and the message id there as
    // the current edit.
    QVERIFY(!f.context->currentTextMessageEdit.isNull);
    QCOMPARE(f.context->currentTextMessageEdit.textMessageId, qint64(4));
    QCOMPARE(f.context->currentTextMessageEdit.roomId, RoomId);

    // Granted while the menu is open, then the connection drops: the trigger changes nothing.
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit());
    // The stored edit was reset first; otherwise the null check below would still see message 4
    // from the first trigger.
    MyOperatorTextMessageEditAction late(f.context.get(), RoomId, 5, nullptr);
    QVERIFY(late.isEnabled());
    f.network->setState(NetworkState::SteadyOffline);
    // QAction ignores trigger() while disabled, so the check is on the stored edit: it holds
    // whether the action was disabled by the change or refuses when it runs.
    late.trigger();
    QVERIFY(f.context->currentTextMessageEdit.isNull);

    // A permission withdrawn while the menu is open disables the action at once.
    f.model->myOperatorPermissions->setEditMyOperatorTextMessagesPermissionGranted(false);
    QVERIFY(!edit.isEnabled());
}

void tst_MyOperatorTextMessageActions::deleteFollowsThePermissionLive()
{
    OwnMessages f(QStringLiteral("delete-state"));
    f.model->myOperatorPermissions->setDeleteMyOperatorTextMessagesPermissionGranted(false);
    MyOperatorTextMessageDeleteAction remove(f.context.get(), RoomId, 5, nullptr);
    QCOMPARE(remove.text(), QStringLiteral("Delete this message"));
    QVERIFY(!remove.isEnabled());
    QCOMPARE(remove.toolTip(), QStringLiteral("This option is currently disabled for you and can be enabled by the account admin"));
    // The action that already exists has to react, and its reason has to go as well, which leaves
    // the text as tool tip again.
    f.model->myOperatorPermissions->setDeleteMyOperatorTextMessagesPermissionGranted(true);
    QVERIFY(remove.isEnabled());
    QCOMPARE(remove.toolTip(), remove.text());
}

void tst_MyOperatorTextMessageActions::yesDeletesTheMessage_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QStringList>("sent");
    // The number after the bar is the message id. The 5 before it is the same in every expected
    // request and does not mean message 5.
    QTest::newRow("signed in") << true << QStringList { QStringLiteral("DELETE_MESSAGE 5|4") };
    // The confirmation looks only at the permission; the controller refuses to send offline.
    QTest::newRow("offline") << false << QStringList();
}

void tst_MyOperatorTextMessageActions::yesDeletesTheMessage()
{
    QFETCH(bool, online);
    OwnMessages f(QStringLiteral("delete-yes"));
    f.network->setStateSilently(online ? NetworkState::LoggedIn : NetworkState::SteadyOffline);
    MyOperatorTextMessageDeleteAction remove(f.context.get(), RoomId, 4, nullptr);
    // Deleting, unlike editing, stays enabled without a connection, so this holds in both rows.
    QVERIFY(remove.isEnabled());
    remove.trigger();
    // The QPointer turns null when the dialog is destroyed, which the end of the test relies on.
    QPointer<TextMessageDeleteConfirmDialog> dialog = deleteConfirmation(f.profile, 4);
    QVERIFY(dialog);
    QVERIFY(f.window->isAncestorOf(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Message deletion confirmation"));
    QCOMPARE(dialog->buttons().size(), 2);
    QCOMPARE(dialog->buttons().at(0)->text(), QStringLiteral("Yes"));
    QCOMPARE(dialog->buttons().at(1)->text(), QStringLiteral("No"));
    // Deleting for everyone reads as destructive and waits for a click.
    QVERIFY(static_cast<MButton*>(dialog->buttons().at(0))->isDestructive());
    QVERIFY(!dialog->buttons().at(0)->isDefault());
    // The width is stated as 375 device-independent pixels and converted for the dialog, so the
    // check holds at other display scalings too.
    QCOMPARE(dialog->sizeHint().width(), DpiInfo(dialog).dipToLogicalX(375));
    QVERIFY(f.deletions().isEmpty());

    QVERIFY(dialog->isEnabled());
    // The expected warning has to be announced before the click that causes it. Qt Test also fails
    // the row if the warning never comes, so this proves that the request reached the controller
    // and was refused there.
    if (!online)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("DELETE_MESSAGE when not signed in")));
    widget_input::click(dialog->buttons().at(0));
    QTEST(f.deletions(), "sent");
    // The dialog is removed by a deferred delete, so it is gone only after those have been
    // delivered.
    widget_input::deliverDeferredDeletes();
    QVERIFY(dialog.isNull());
    QVERIFY(openDeleteConfirmations().isEmpty());
}

void tst_MyOperatorTextMessageActions::noDeletesNothing()
{
    OwnMessages f(QStringLiteral("delete-no"));
    MyOperatorTextMessageDeleteAction remove(f.context.get(), RoomId, 4, nullptr);
    remove.trigger();
    QPointer<TextMessageDeleteConfirmDialog> dialog = deleteConfirmation(f.profile, 4);
    QVERIFY(dialog);
    widget_input::click(dialog->buttons().at(1));
    widget_input::deliverDeferredDeletes();
    QVERIFY(dialog.isNull());
    QVERIFY(f.deletions().isEmpty());
}

void tst_MyOperatorTextMessageActions::eachProfileAndMessageHasItsOwnConfirmation()
{
    OwnMessages f(QStringLiteral("delete-panels"));
    OwnMessages other(QStringLiteral("delete-panels-other"));
    // The first and second actions differ only in the message, the first and the last only in the
    // profile, so three panels appear only if both are part of what identifies a confirmation.
    MyOperatorTextMessageDeleteAction first(f.context.get(), RoomId, 3, nullptr);
    MyOperatorTextMessageDeleteAction second(f.context.get(), RoomId, 4, nullptr);
    MyOperatorTextMessageDeleteAction elsewhere(other.context.get(), RoomId, 3, nullptr);
    first.trigger();
    second.trigger();
    elsewhere.trigger();
    QCOMPARE(openDeleteConfirmations().size(), 3);
    // Asking again for the same message raises its panel.
    QPointer<TextMessageDeleteConfirmDialog> firstDialog = deleteConfirmation(f.profile, 3);
    // The count stays at 3 and the lookup returns the same object, so the open panel was reused
    // and not replaced by a new one.
    first.trigger();
    QCOMPARE(openDeleteConfirmations().size(), 3);
    QCOMPARE(deleteConfirmation(f.profile, 3), firstDialog.data());

    // Each "Yes" deletes the message its panel was opened for, in its own profile.
    widget_input::click(deleteConfirmation(other.profile, 3)->buttons().at(0));
    QCOMPARE(other.deletions(), QStringList { QStringLiteral("DELETE_MESSAGE 5|3") });
    QVERIFY(f.deletions().isEmpty());
    widget_input::click(deleteConfirmation(f.profile, 4)->buttons().at(0));
    QCOMPARE(f.deletions(), QStringList { QStringLiteral("DELETE_MESSAGE 5|4") });
    // The first panel lay under the second, which is gone now.
    widget_input::deliverDeferredDeletes();
    widget_input::click(firstDialog->buttons().at(0));
    QCOMPARE(f.deletions(), (QStringList { QStringLiteral("DELETE_MESSAGE 5|4"), QStringLiteral("DELETE_MESSAGE 5|3") }));
    QCOMPARE(other.deletions().size(), 1);
    widget_input::deliverDeferredDeletes();
    QVERIFY(openDeleteConfirmations().isEmpty());
}

void tst_MyOperatorTextMessageActions::withdrawnPermissionDisablesTheConfirmation()
{
    OwnMessages f(QStringLiteral("delete-withdrawn"));
    MyOperatorTextMessageDeleteAction remove(f.context.get(), RoomId, 5, nullptr);
    remove.trigger();
    TextMessageDeleteConfirmDialog* dialog = deleteConfirmation(f.profile, 5);
    QVERIFY(dialog->isEnabled());
    f.model->myOperatorPermissions->setDeleteMyOperatorTextMessagesPermissionGranted(false);
    QVERIFY(!dialog->isEnabled());
    // Disabling a widget disables its children too, so a click on "Yes" has no effect although the
    // button itself was not touched.
    widget_input::click(dialog->buttons().at(0));
    QVERIFY(f.deletions().isEmpty());
    // The dialog stayed open while disabled and becomes usable again when the permission returns.
    f.model->myOperatorPermissions->setDeleteMyOperatorTextMessagesPermissionGranted(true);
    QVERIFY(dialog->isEnabled());
}

TALVORA_TEST_CLASS(tst_MyOperatorTextMessageActions)
#include "tst_myoperatortextmessageactions.moc"
