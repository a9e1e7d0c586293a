/*
 * Drives a whole input pane with keys, clicks and model changes, and checks the commands that
 * reach the fake network as well as the state of the pane's widgets. Each test builds its own
 * fixture, opens one or more panes and empties the list of sent commands before the action it
 * measures. Edit mode is entered through the view context, as that is where the current edit is
 * kept, and the pane is expected to follow.
 */
#include "input_pane/src/impl/msg.h"
#include "input_pane/src/impl/resources.h"
#include "inputpanefixture.h"
#include "model_events/acceptvisitorcallcommandsentmodelevent.h"
#include "qtaux_widgets_base/glyphs.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

using namespace input_pane_impl;
using namespace input_pane_test;

// Sending, editing own messages in place and the states of the pane's
// buttons and editor, driven by keys and clicks as the operator would.
class tst_InputPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sendsTheTrimmedText_data();
    void sendsTheTrimmedText();
    void sendButtonSendsTheEditorsText();
    void acceptsAWaitingCallBeforeTheMessage_data();
    void acceptsAWaitingCallBeforeTheMessage();
    void typingIsReported();
    void editReplacesTheDraftAndEndingItRestoresIt_data();
    void editReplacesTheDraftAndEndingItRestoresIt();
    void escapeOutsideTheEditorKeepsTheEdit();
    void editInAnotherRoomReturnsThisPaneToNormal();
    void editShowsTheMessageTextLiterally_data();
    void editShowsTheMessageTextLiterally();
    void proactiveRoomInvitesThenWaits();
    void monitoredRoomCannotBeWrittenIn();
    void relationChangesFollowLive();
    void droppedFilesAndImagesGoToThePanesRoom();
    void acceptedCallFocusesTheCurrentRoomsPane();
    void missingRoomDisablesEverything();
    void insertPlainTextGoesToTheCursor();
};

namespace {

// Takes the commands sent so far and drops the typing notices, which ordinary typing produces and
// which would upset the exact counts. Taking empties the network's list, so a second call returns
// only what was sent in between.
QStringList messagesSent(FakeNetwork* network)
{
    QStringList names;
    for (const QString& command : network->takeSent()) {
        if (!command.startsWith(QStringLiteral("TYPING")))
            names.append(command);
    }
    return names;
}

} // namespace

// The last column is what stays in the editor after Return. Text made only of spaces is neither
// sent nor cleared, so it is still there afterwards.
void tst_InputPane::sendsTheTrimmedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("sendEnabled");
    QTest::addColumn<QString>("left");

    QTest::newRow("word in spaces") << "  hello  "
                                    << "hello" << true << "";
    QTest::newRow("two lines") << "one\ntwo "
                               << "one\ntwo" << true << "";
    QTest::newRow("spaces only") << "   "
                                 << "" << false << "   ";
    QTest::newRow("nothing") << ""
                             << "" << false << "";
}

void tst_InputPane::sendsTheTrimmedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(bool, sendEnabled);
    QFETCH(QString, left);

    InputPaneFixture f(QStringLiteral("input-pane-send"));
    InputPaneImpl* pane = f.openPane();
    // Discards what signing in and opening the pane have sent.
    f.network->takeSent();
    pane->editor()->insertText(typed);
    QCOMPARE(pane->sendButton()->isEnabled(), sendEnabled);

    QTest::keyClick(InputPaneFixture::textEdit(pane), Qt::Key_Return);

    const QStringList commands = messagesSent(f.network);
    if (sent.isEmpty()) {
        QVERIFY2(commands.isEmpty(), qPrintable(commands.join(QLatin1Char(','))));
    } else {
        QCOMPARE(commands.size(), 1);
        QVERIFY2(commands.first().startsWith(QStringLiteral("MESSAGE ")), qPrintable(commands.first()));
        // The separator is part of the comparison, which proves the leading spaces are gone: "|
        // hello" would not end with "|hello".
        QVERIFY2(commands.first().endsWith(QLatin1Char('|') + sent), qPrintable(commands.first()));
    }
    QCOMPARE(pane->editor()->text(), left);
    // The operator must be able to go on typing after Return, whether or not something was sent.
    QVERIFY(pane->editor()->isAncestorOf(QApplication::focusWidget()));
}

void tst_InputPane::sendButtonSendsTheEditorsText()
{
    InputPaneFixture f(QStringLiteral("input-pane-send-button"));
    InputPaneImpl* pane = f.openPane();
    QTest::keyClicks(InputPaneFixture::textEdit(pane), QStringLiteral(" hi there "));
    // Emptied after the typing, so that only the click's commands are left to count.
    f.network->takeSent();

    widget_input::click(pane->sendButton());

    const QStringList commands = messagesSent(f.network);
    QCOMPARE(commands.size(), 1);
    QVERIFY2(commands.first().endsWith(QStringLiteral("|hi there")), qPrintable(commands.first()));
    QVERIFY(pane->editor()->isEmpty());
    QVERIFY(!pane->sendButton()->isEnabled());
}

// The expected names are in sending order. A call that is waiting or was missed has to be accepted
// before the message goes out, while a regular room needs the message alone.
void tst_InputPane::acceptsAWaitingCallBeforeTheMessage_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("regular") << int(RoomStatus::Regular) << QStringList { "MESSAGE" };
    QTest::newRow("visitor calling") << int(RoomStatus::VisitorCalling) << QStringList { "ACCEPTVISCALL", "MESSAGE" };
    QTest::newRow("visitor missed") << int(RoomStatus::VisitorMissed) << QStringList { "ACCEPTVISCALL", "MESSAGE" };
}

void tst_InputPane::acceptsAWaitingCallBeforeTheMessage()
{
    QFETCH(int, status);
    QFETCH(QStringList, names);

    InputPaneFixture f(QStringLiteral("input-pane-accept"), RoomRelationType::Talker, RoomStatus::Value(status));
    InputPaneImpl* pane = f.openPane();
    f.network->takeSent();
    // Calls the pane directly, without the editor, because only the room's status matters here.
    pane->sendTextMessage(QStringLiteral("hello"));

    QStringList sentNames;
    // Keeps the first word of each command, so "MESSAGE 5|..." becomes "MESSAGE" and the arguments
    // play no part.
    for (const QString& command : messagesSent(f.network))
        sentNames.append(command.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(sentNames, names);
}

void tst_InputPane::typingIsReported()
{
    InputPaneFixture f(QStringLiteral("input-pane-typing"));
    InputPaneImpl* pane = f.openPane();
    f.network->takeSent();
    QTest::keyClicks(InputPaneFixture::textEdit(pane), QStringLiteral("abc"));
    // Reads the raw list, since messagesSent() would filter out the very command this test looks
    // for.
    const QStringList sent = f.network->takeSent();
    QVERIFY2(!sent.isEmpty() && sent.first().startsWith(QStringLiteral("TYPING")), qPrintable(sent.join(QLatin1Char(','))));
}

void tst_InputPane::editReplacesTheDraftAndEndingItRestoresIt_data()
{
    QTest::addColumn<QString>("ending");

    QTest::newRow("escape in the editor") << "escape";
    QTest::newRow("exit button") << "exit";
    QTest::newRow("sending the edit") << "send";
}

// Checks that an unsent draft survives an edit, with its undo history, however the edit ends. The
// three endings share all checks after the branch, so they must leave the pane in the same state.
void tst_InputPane::editReplacesTheDraftAndEndingItRestoresIt()
{
    QFETCH(QString, ending);

    InputPaneFixture f(QStringLiteral("input-pane-edit"));
    f.addMyMessage(40, QStringLiteral("sent earlier"));
    InputPaneImpl* pane = f.openPane();
    QWidget* edit = InputPaneFixture::textEdit(pane);
    QTest::keyClicks(edit, QStringLiteral("draft"));
    // Moving the cursor before the last letter splits the typing into two undo steps: "draft",
    // then " more" inserted between "f" and "t", giving "draf moret". The undo at the end relies
    // on that split.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClicks(edit, QStringLiteral(" more"));
    QCOMPARE(pane->editor()->text(), QStringLiteral("draf moret"));

    // The edit is set on the context and the pane is checked straight after, without running the
    // event loop, so it has to react synchronously.
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(RoomId, 40));
    QCOMPARE(pane->mode(), InputPaneImpl::Edit);
    QCOMPARE(pane->editor()->text(), QStringLiteral("sent earlier"));
    QVERIFY(pane->exitEditButton()->isVisible());
    QCOMPARE(pane->sendButton()->displayedIcon(), Glyphs::circleCheckMark());
    QVERIFY(pane->editor()->isAncestorOf(QApplication::focusWidget()));

    f.network->takeSent();
    if (ending == QLatin1String("escape")) {
        QTest::keyClick(edit, Qt::Key_Escape);
    } else if (ending == QLatin1String("exit")) {
        widget_input::click(pane->exitEditButton());
    } else {
        // The exclamation mark lands at the end of the message, which shows that the cursor is
        // placed after the loaded text.
        QTest::keyClicks(edit, QStringLiteral("!"));
        QTest::keyClick(edit, Qt::Key_Return);
        const QStringList commands = messagesSent(f.network);
        QCOMPARE(commands.size(), 1);
        // The command names room 5 and message 40, followed by the new text.
        QCOMPARE(commands.first(), QStringLiteral("EDIT_MESSAGE 5|40|sent earlier!"));
    }

    QCOMPARE(pane->mode(), InputPaneImpl::Normal);
    // Leaving edit mode must also clear the context's edit, not just the pane's own mode.
    QVERIFY(f.context->currentTextMessageEdit.isNull);
    QCOMPARE(pane->editor()->text(), QStringLiteral("draf moret"));
    QVERIFY(!pane->exitEditButton()->isVisible());
    QCOMPARE(pane->sendButton()->displayedIcon(), Resources::global().sendIcon);
    // The draft's own history came back with it.
    QVERIFY(pane->editor()->isUndoAvailable());
    // Takes back only the second typing step. Had the draft been restored as plain text, there
    // would be no such step to undo.
    pane->editor()->undo();
    QCOMPARE(pane->editor()->text(), QStringLiteral("draft"));
}

void tst_InputPane::escapeOutsideTheEditorKeepsTheEdit()
{
    InputPaneFixture f(QStringLiteral("input-pane-escape-outside"));
    f.addMyMessage(40, QStringLiteral("sent earlier"));
    InputPaneImpl* pane = f.openPane();
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(RoomId, 40));
    // Edit mode is entered with the focus in the editor, so it has to be moved away first. The
    // check that follows confirms it did move, or the Escape would prove nothing.
    pane->sendButton()->setFocus();
    QCOMPARE(QApplication::focusWidget(), pane->sendButton());

    QTest::keyClick(pane->sendButton(), Qt::Key_Escape);

    QCOMPARE(pane->mode(), InputPaneImpl::Edit);
    QCOMPARE(f.context->currentTextMessageEdit, CurrentTextMessageEdit(RoomId, 40));
}

// The context holds one edit at a time, so starting one in the second room ends the one in the
// first. Both panes get a draft beforehand, to show that each handles its own text.
void tst_InputPane::editInAnotherRoomReturnsThisPaneToNormal()
{
    InputPaneFixture f(QStringLiteral("input-pane-edit-other-room"));
    f.addRoom(OtherRoomId);
    f.addMyMessage(40, QStringLiteral("here"));
    f.addMyMessage(41, QStringLiteral("there"), OtherRoomId);
    InputPaneImpl* pane = f.openPane();
    InputPaneImpl* other = f.openPane(OtherRoomId);
    pane->editor()->insertText(QStringLiteral("unsent here"));
    other->editor()->insertText(QStringLiteral("unsent there"));

    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(RoomId, 40));
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(OtherRoomId, 41));

    QCOMPARE(pane->mode(), InputPaneImpl::Normal);
    QCOMPARE(pane->editor()->text(), QStringLiteral("unsent here"));
    QCOMPARE(other->mode(), InputPaneImpl::Edit);
    QCOMPARE(other->editor()->text(), QStringLiteral("there"));
}

void tst_InputPane::editShowsTheMessageTextLiterally_data()
{
    QTest::addColumn<QString>("text");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

// Message text holding markup must come back character for character, so it can't have been
// interpreted as HTML on its way into the editor.
void tst_InputPane::editShowsTheMessageTextLiterally()
{
    QFETCH(QString, text);

    InputPaneFixture f(QStringLiteral("input-pane-edit-literal"));
    f.addMyMessage(40, text);
    InputPaneImpl* pane = f.openPane();
    f.context->setCurrentTextMessageEdit(CurrentTextMessageEdit(RoomId, 40));
    QCOMPARE(pane->editor()->text(), text);
}

// Follows a proactive room through its two states. Before the invitation the pane is usable and
// its button offers to invite; once the text is sent, the room is pending and the tool bar, editor
// and button are all disabled.
void tst_InputPane::proactiveRoomInvitesThenWaits()
{
    InputPaneFixture f(QStringLiteral("input-pane-proactive"));
    f.model->roomPool->createProactiveRoom(77);
    QVERIFY(f.room(Room::ProactiveRoomId) != nullptr);
    InputPaneImpl* pane = f.openPane(Room::ProactiveRoomId);
    QCOMPARE(pane->sendButton()->toolTip(), Msg::invite());
    QVERIFY(pane->toolBar()->isEnabled());
    QVERIFY(pane->editor()->isEnabled());

    QTest::keyClicks(InputPaneFixture::textEdit(pane), QStringLiteral("Can I help you?"));
    QVERIFY(pane->sendButton()->isEnabled());
    QTest::keyClick(InputPaneFixture::textEdit(pane), Qt::Key_Return);

    QVERIFY(f.room(Room::ProactiveRoomId)->isProactivePending());
    QCOMPARE(pane->sendButton()->toolTip(), Msg::waiting_for_server());
    QVERIFY(!pane->sendButton()->isEnabled());
    QVERIFY(!pane->toolBar()->isEnabled());
    QVERIFY(!pane->editor()->isEnabled());
    // Text put in by code still reaches a disabled editor, and the resulting change must not
    // switch the send button back on.
    pane->editor()->insertText(QStringLiteral("more"));
    QVERIFY(!pane->sendButton()->isEnabled());
}

void tst_InputPane::monitoredRoomCannotBeWrittenIn()
{
    InputPaneFixture f(QStringLiteral("input-pane-monitored"), RoomRelationType::Monitor);
    InputPaneImpl* pane = f.openPane();
    pane->editor()->insertText(QStringLiteral("text"));
    QVERIFY(!pane->editor()->isEnabled());
    QVERIFY(!pane->sendButton()->isEnabled());
    QCOMPARE(pane->sendButton()->toolTip(), Msg::send());
    QVERIFY(!pane->exitEditButton()->isEnabled());
    // ToolBar::adjust() leaves the bar itself enabled in a monitored room and disables these two
    // buttons individually.
    QVERIFY(!pane->toolBar()->cannedResponsesButton()->isEnabled());
    QVERIFY(!pane->toolBar()->selectSmileyButton()->isEnabled());
}

void tst_InputPane::relationChangesFollowLive()
{
    InputPaneFixture f(QStringLiteral("input-pane-relation"));
    InputPaneImpl* pane = f.openPane();
    // The text stays in the editor throughout, so the send button's state below depends on the
    // relation and not on an empty editor.
    pane->editor()->insertText(QStringLiteral("text"));
    QVERIFY(pane->editor()->isEnabled());
    QVERIFY(pane->sendButton()->isEnabled());

    const auto* textEdit = pane->editor()->findChild<QTextEdit*>();
    QVERIFY(textEdit);
    QCOMPARE(textEdit->placeholderText(), QString());
    // Changed on the live room while the pane is open; the checks follow at once, with no event
    // loop in between.
    f.room()->setRoomRelationType(RoomRelationType::Monitor);
    QVERIFY(!pane->editor()->isEnabled());
    QVERIFY(!pane->sendButton()->isEnabled());
    QVERIFY(!pane->exitEditButton()->isEnabled());
    QVERIFY(!pane->toolBar()->selectSmileyButton()->isEnabled());
    // The greyed-out box says why.
    QCOMPARE(textEdit->placeholderText(), Msg::you_are_monitoring_this_chat());

    // Going back to talker must undo each of the effects above, the placeholder included.
    f.room()->setRoomRelationType(RoomRelationType::Talker);
    QCOMPARE(textEdit->placeholderText(), QString());
    QVERIFY(pane->editor()->isEnabled());
    QVERIFY(pane->sendButton()->isEnabled());
    QVERIFY(pane->exitEditButton()->isEnabled());
    QVERIFY(pane->toolBar()->selectSmileyButton()->isEnabled());
}

void tst_InputPane::droppedFilesAndImagesGoToThePanesRoom()
{
    InputPaneFixture f(QStringLiteral("input-pane-files"));
    f.addRoom(OtherRoomId);
    InputPaneImpl* pane = f.openPane();
    // Another room is made current on purpose. If the pane used the current room instead of its
    // own, the ids checked below would be wrong.
    f.context->setCurrentRoom(OtherRoomId);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    QSignalSpy files(f.context.get(), &ViewContext::sendFilesToRoomRequested);
    QSignalSpy images(f.context.get(), &ViewContext::sendImageToRoomRequested);

    // A local file URL and then an image are pasted from separate mime data, and each must raise
    // exactly one request of its own kind.
    QMimeData withFile;
    withFile.setUrls({ QUrl::fromLocalFile(path) });
    pane->editor()->paste(withFile);
    QMimeData withImage;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    withImage.setImageData(image);
    pane->editor()->paste(withImage);

    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().at(0).toLongLong(), RoomId);
    QCOMPARE(files.first().at(1).value<QList<QString>>(), QList<QString> { path });
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().at(0).toLongLong(), RoomId);
}

void tst_InputPane::acceptedCallFocusesTheCurrentRoomsPane()
{
    InputPaneFixture f(QStringLiteral("input-pane-accepted-focus"), RoomRelationType::Talker, RoomStatus::VisitorCalling);
    InputPaneImpl* pane = f.openPane();
    f.context->setCurrentRoom(RoomId);
    // Any focusable widget outside the editor would do; it gives the focus a place from which it
    // visibly has to move.
    QWidget* outside = pane->toolBar()->cannedResponsesButton();
    outside->setFocus();
    f.room()->setAcceptVisitorCallCommandSent();
    QVERIFY(pane->editor()->isAncestorOf(QApplication::focusWidget()));

    // Another room's acceptance leaves the focus where it is.
    f.addRoom(OtherRoomId);
    outside->setFocus();
    QCOMPARE(QApplication::focusWidget(), outside);
    // The event is emitted directly for the other room, so it reaches the pane without that room
    // having had a call to accept.
    Q_EMIT f.model->modelEvent(AcceptVisitorCallCommandSentModelEvent(OtherRoomId));
    QCOMPARE(QApplication::focusWidget(), outside);
}

void tst_InputPane::missingRoomDisablesEverything()
{
    InputPaneFixture f(QStringLiteral("input-pane-missing"));
    // The capture must start before the pane is opened, because the missing room is already logged
    // during construction.
    LogCapture log;
    InputPaneImpl* pane = f.openPane(404);
    // No exact count, as several parts of the pane may each look up the room and log the failure.
    QVERIFY(log.countLinesContaining(QStringLiteral("Room not found by roomId=404.")) > 0);
    QVERIFY(!pane->editor()->isEnabled());
    QVERIFY(!pane->sendButton()->isEnabled());
    QVERIFY(!pane->exitEditButton()->isEnabled());
    QVERIFY(!pane->toolBar()->isEnabled());
    f.network->takeSent();
    // Sending from code bypasses the disabled button and editor, so the pane has to refuse by
    // itself when there is no room.
    pane->sendTextMessage(QStringLiteral("hello"));
    QVERIFY(messagesSent(f.network).isEmpty());
}

void tst_InputPane::insertPlainTextGoesToTheCursor()
{
    InputPaneFixture f(QStringLiteral("input-pane-insert"));
    InputPaneImpl* pane = f.openPane();
    QTest::keyClicks(InputPaneFixture::textEdit(pane), QStringLiteral("ab"));
    QTest::keyClick(InputPaneFixture::textEdit(pane), Qt::Key_Left);
    // Called through the InputPane base class, the interface used from outside. The markup must
    // arrive as plain characters at the cursor, which sits between "a" and "b".
    static_cast<InputPane*>(pane)->insertPlainText(QStringLiteral("<b>x</b>"));
    QCOMPARE(pane->editor()->text(), QStringLiteral("a<b>x</b>b"));
}

TALVORA_TEST_CLASS(tst_InputPane)
#include "tst_inputpane.moc"
