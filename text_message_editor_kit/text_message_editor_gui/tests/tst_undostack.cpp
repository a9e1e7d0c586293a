/*
 * Checks the undo history of the editor: which edits join into one step, how emoticons and control
 * words change with them, and what input method compositions and snapshots leave behind. UndoStack
 * keeps a shadow copy of the document's text in stringPtr() and checks each change notice against
 * it before recording a command; a notice that does not fit marks the stack as broken until it is
 * cleared. Most tests run a script of commands separated by "|" through play() on a real editor.
 * They then compare picture(), the position in the stack, and the signals or log messages that
 * resulted.
 */
#include "text_message_editor_gui/src/impl/undo_stack/undostack.h"

#include "editortesthelpers.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

using namespace text_message_editor_tests;
using text_message_editor_gui_impl::StringWithEmoticons;
using text_message_editor_gui_impl::UndoStack;

class tst_UndoStack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void history_data();
    void history();
    void typingAfterUndoCutsTheRedoBranch();
    void availabilitySignals();
    void checksChangeNotices_data();
    void checksChangeNotices();
    void brokenStackRecordsNothingUntilCleared();
    void compositions_data();
    void compositions();
    void givenUpCompositionOverASelectionKeepsTheHistoryRight();
    void snapshotRestoresTextEmoticonsAndHistoryElsewhere();
    void snapshotDoesNotFollowLaterChanges();
};

// Each row gives a script, the picture it should leave, and the number of steps that can then be
// undone and redone. "set" replaces the text without a step, so rows that begin with it count only
// what follows.
void tst_UndoStack::history_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("undoSteps");
    QTest::addColumn<int>("redoSteps");

    // Joining typed and deleted characters.
    QTest::newRow("a typed word is one step") << "type:hello"
                                              << "hello" << 1 << 0;
    QTest::newRow("one undo removes the word") << "type:hello|undo"
                                               << "" << 0 << 1;
    QTest::newRow("redo puts it back") << "type:hello|undo|redo"
                                       << "hello" << 1 << 0;
    QTest::newRow("undo and redo keys") << "type:hello|ctrl+z|ctrl+shift+z|ctrl+z"
                                        << "" << 0 << 1;
    // Neither the space nor the line break ends a step, so one undo removes all of "a b\nc".
    QTest::newRow("spaces and line breaks join the step") << "type:a b|newline|type:c|undo"
                                                          << "" << 0 << 1;
    // "d" is typed at position 0 while the last step ended at 3, so it cannot join and makes a
    // second step.
    QTest::newRow("typing elsewhere starts a step") << "type:abc|key:Home|type:d"
                                                    << "dabc" << 2 << 0;
    QTest::newRow("its undo removes only the new letter") << "type:abc|key:Home|type:d|undo"
                                                          << "abc" << 1 << 1;
    // Joining depends on where the new letter lands, not on what the cursor did in between: "c"
    // goes in at 2, exactly where "ab" ended.
    QTest::newRow("moving away and back still joins") << "type:ab|key:Left|key:Right|type:c|undo"
                                                      << "" << 0 << 1;
    // Three backspaces remove "d", "r" and "o" in turn, each right before the last, and form one
    // step.
    QTest::newRow("backspaces join") << "set:word|key:End|key:Backspace|key:Backspace|key:Backspace"
                                     << "w" << 1 << 0;
    QTest::newRow("backspaces undone at once") << "set:word|key:End|key:Backspace|key:Backspace|key:Backspace|undo"
                                               << "word" << 0 << 1;
    // Forward deletes stay at one position, 0 here, while backspaces move left; both directions
    // have to be recognised as one run.
    QTest::newRow("deletes forward join") << "set:word|key:Home|key:Delete|key:Delete|undo"
                                          << "word" << 0 << 1;
    // Delete removes the selected "cd" and Backspace then the space before it. The second touches
    // the first, so one undo restores both.
    QTest::newRow("a backspace joins a deleted selection") << "set:ab cd|select:3-5|key:Delete|key:Backspace|undo"
                                                           << "ab cd" << 0 << 1;
    // "c" lands right after "ab", yet does not extend that step, because an undo came in between.
    // It also drops the undone deletion, which leaves two steps and nothing to redo.
    QTest::newRow("a letter after an undone deletion is its own step") << "type:ab|key:Backspace|undo|type:c"
                                                                       << "abc" << 2 << 0;
    QTest::newRow("and one undo removes only it") << "type:ab|key:Backspace|undo|type:c|undo"
                                                  << "ab" << 1 << 1;
    // There are three steps: "ab", "x" in place of "a", and "y". A step that also removed text
    // takes in no further letters, so the undo removes "y" alone.
    QTest::newRow("a typed letter replacing a selection never joins") << "type:ab|select:0-1|type:x|type:y|undo"
                                                                      << "xb" << 2 << 1;
    QTest::newRow("set text leaves no step") << "set:abc|key:End|type:d|undo"
                                             << "abc" << 0 << 1;
    // The inserted text follows directly on the typed text but stays apart from it, so undo gives
    // back "ab".
    QTest::newRow("inserted text is one step") << "type:ab|insert:cd|undo"
                                               << "ab" << 1 << 1;

    // Emoticons typed, pasted, deleted and undone.
    QTest::newRow("a typed sign becomes an emoticon") << "type::)"
                                                      << "<:)>" << 2 << 0;
    // The colon is one step and the bracket that completes the sign another. Undoing the second
    // takes away both bracket and emoticon and leaves a plain colon.
    QTest::newRow("undo gives the colon back") << "type::)|undo"
                                               << ":" << 1 << 1;
    QTest::newRow("redo gives the emoticon again") << "type::)|undo|redo"
                                                   << "<:)>" << 2 << 0;
    // The steps are "a:", then the bracket with its emoticon, then "b". The last one does not join
    // a step that created an emoticon.
    QTest::newRow("the letter after a sign starts a step") << "type:a:)b|undo"
                                                           << "a<:)>" << 2 << 1;
    // A paste and all the substitutions it causes are one step, unlike a typed sign.
    QTest::newRow("two pasted signs in one step") << "paste::) :)"
                                                  << "<:)> <:)>" << 1 << 0;
    QTest::newRow("whose undo restores nothing of them") << "type:x|paste::) :)|undo"
                                                         << "x" << 1 << 1;
    QTest::newRow("set text substitutes") << "set:a :) b;)"
                                          << "a <:)> b<;)>" << 0 << 0;
    // Positions 1 to 4 hold a space, the emoticon and a space, as an emoticon fills one position.
    // The command has to remember the emoticon, or undo would bring back bare text.
    QTest::newRow("deleted emoticon comes back as emoticon") << "set:a :) b|select:1-4|key:Delete|undo"
                                                             << "a <:)> b" << 0 << 1;
    QTest::newRow("replaced selection with emoticons comes back") << "set:a :) b|select:0-5|type:x|undo"
                                                                  << "a <:)> b" << 0 << 1;
    // Removing "x" brings ":" and ")" together. The emoticon that results belongs to the
    // deletion's step, so a single undo gives ":x)" again.
    QTest::newRow("a sign joined by deleting between") << "set::x)|move:2|key:Backspace"
                                                       << "<:)>" << 1 << 0;
    QTest::newRow("and its undo splits it again") << "set::x)|move:2|key:Backspace|undo"
                                                  << ":x)" << 0 << 1;

    // Control words.
    QTest::newRow("after /nosmile a sign stays text") << "type:/nosmile :)"
                                                      << "/nosmile :)" << 1 << 0;
    // The sign after /nosmile stays text and joins the typing. Only the last bracket makes an
    // emoticon, so it alone starts a second step.
    QTest::newRow("/smile switches it on again") << "type:/nosmile :) /smile :)"
                                                 << "/nosmile :) /smile <:)>" << 2 << 0;
    // Right after typing, the line reads "/nosmilehi", which is not a control word. The space
    // completes it and turns both later emoticons into text, which makes the space a step of its
    // own.
    QTest::newRow("/nosmile and a space before emoticons") << "set:hi :) :)|key:Home|type:/nosmile|type: "
                                                           << "/nosmile hi :) :)" << 2 << 0;
    QTest::newRow("undo of that space restores them") << "set:hi :) :)|key:Home|type:/nosmile|type: |undo"
                                                      << "/nosmilehi <:)> <:)>" << 1 << 1;
    // /nosmile reaches only as far as /smile, so the first sign becomes text and the second stays
    // an emoticon. Undo and redo in the script check that redo repeats these changes too.
    QTest::newRow("only up to the next control word") << "set:hi :) /smile :)|key:Home|type:/nosmile |undo|redo"
                                                      << "/nosmile hi :) /smile <:)>" << 2 << 0;
    // Positions 0 to 8 are exactly the eight characters of "/nosmile". With them gone, the sign
    // behind is substituted within the same step.
    QTest::newRow("deleting the control word brings them back") << "type:/nosmile :)|select:0-8|key:Delete"
                                                                << " <:)>" << 2 << 0;
    // A control word has to be a whole word in lower case. This row and the next two leave
    // /nosmile in force, so the sign stays text and the typing stays one step.
    QTest::newRow("/smiley is no control word") << "type:/nosmile /smiley :)"
                                                << "/nosmile /smiley :)" << 1 << 0;
    QTest::newRow("x/smile is no control word") << "type:/nosmile x/smile :)"
                                                << "/nosmile x/smile :)" << 1 << 0;
    QTest::newRow("/Smile is no control word") << "type:/nosmile /Smile :)"
                                               << "/nosmile /Smile :)" << 1 << 0;
    // Here the switch itself is misspelt by its capitals, so emoticons stay on and the sign makes
    // a second step.
    QTest::newRow("/NOSMILE is no control word") << "type:/NOSMILE :)"
                                                 << "/NOSMILE <:)>" << 2 << 0;
    // The steps are the colon, the bracket with its emoticon, and then the rest as one run. An
    // emoticon before the slash marks the start of a word as well as a space would.
    QTest::newRow("a control word right after an emoticon counts") << "type::)/nosmile :)"
                                                                   << "<:)>/nosmile :)" << 3 << 0;
    // The emoticon that ends the control word is its delimiter and stays.
    QTest::newRow("a control word right before an emoticon counts") << "set::) :)|key:Home|type:/nosmile"
                                                                    << "/nosmile<:)> :)" << 2 << 0;
    // The line break ends the control word, and its effect carries on into the next line.
    QTest::newRow("a control word at the line end counts") << "type:/nosmile|newline|type::)"
                                                           << "/nosmile\n:)" << 1 << 0;
    // The control word stands far from the typed sign, so looking only at the changed word would
    // not be enough.
    QTest::newRow("a sign typed words after /nosmile stays text") << "set:/nosmile hi there|key:End|type: :)"
                                                                  << "/nosmile hi there :)" << 1 << 0;
    // /nosmile acts only on what follows it. The new sign before it becomes an emoticon, while the
    // old one behind it stays text.
    QTest::newRow("a sign typed words before /nosmile becomes one") << "set:hi /nosmile :)|key:Home|type::) "
                                                                    << "<:)> hi /nosmile :)" << 3 << 0;
}

void tst_UndoStack::history()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QFETCH(int, undoSteps);
    QFETCH(int, redoSteps);

    EditorFixture fixture;
    // Created before the script runs, so a complaint from the stack about any change notice on the
    // way is caught by the count at the end.
    LogCapture log;
    play(fixture, script);
    QCOMPARE(picture(fixture.textEditor->document()), expected);
    UndoStack* stack = fixture.textEditor->undoStack();
    QCOMPARE(stack->index(), undoSteps);
    // index() is the current place in the history, so the commands beyond it are those that can be
    // redone.
    QCOMPARE(stack->count() - stack->index(), redoSteps);
    // The shadow text follows the document exactly.
    QTextCursor all(fixture.textEditor->document());
    // selectedText() gives paragraph breaks as U+2029 instead of line feeds, so the shadow text
    // has to store them in the same form to be equal.
    all.select(QTextCursor::Document);
    QCOMPARE(stack->stringPtr()->text(), all.selectedText());
    // A result can be right although the stack rejected a notice on the way, so the log has to be
    // empty too.
    QCOMPARE(log.count(), 0);
}

void tst_UndoStack::typingAfterUndoCutsTheRedoBranch()
{
    EditorFixture fixture;
    // Leaves "ab" done and the backspace undone, so there is one step on each side of the current
    // place.
    play(fixture, QStringLiteral("type:ab|key:Backspace|undo"));
    QVERIFY(fixture.editor->isRedoAvailable());
    QSignalSpy redo(fixture.editor, &TextMessageEditor::redoAvailable);
    QSignalSpy undo(fixture.editor, &TextMessageEditor::undoAvailable);
    play(fixture, QStringLiteral("type:c"));
    QCOMPARE(redo, (QList<QList<QVariant>> { { false } }));
    // Undo was available before the letter and still is, and an unchanged state is not announced.
    QCOMPARE(undo.count(), 0);
    QVERIFY(!fixture.editor->isRedoAvailable());
}

void tst_UndoStack::availabilitySignals()
{
    EditorFixture fixture;
    QSignalSpy redo(fixture.editor, &TextMessageEditor::redoAvailable);
    QSignalSpy undo(fixture.editor, &TextMessageEditor::undoAvailable);
    play(fixture, QStringLiteral("type:ab"));
    // Two letters, but one signal: undo became available with the first, and the second changed
    // nothing.
    QCOMPARE(undo, (QList<QList<QVariant>> { { true } }));
    play(fixture, QStringLiteral("undo"));
    QCOMPARE(undo.last(), QList<QVariant> { false });
    QCOMPARE(redo, (QList<QList<QVariant>> { { true } }));
    play(fixture, QStringLiteral("redo"));
    QCOMPARE(undo.last(), QList<QVariant> { true });
    QCOMPARE(redo.last(), QList<QVariant> { false });
    // Undo went true, false, true and redo went true, false, which makes 3 and 2.
    QCOMPARE(undo.count(), 3);
    QCOMPARE(redo.count(), 2);
    // Nothing to undo or redo: nothing announced.
    play(fixture, QStringLiteral("redo|undo|undo"));
    // Of the three commands only the first undo does anything. It adds one signal for undo and one
    // for redo; the redo before it and the undo after it add none.
    QCOMPARE(undo.count(), 4);
    QCOMPARE(redo.count(), 3);
}

void tst_UndoStack::checksChangeNotices_data()
{
    // The document as it stands after the change, while the next column is the shadow text from
    // before it. The numbers that follow are the notice, and the corrected ones are what the check
    // leaves in its arguments.
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("shadow");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("correctedRemoved");
    QTest::addColumn<int>("correctedAdded");
    QTest::addColumn<QString>("message");

    // An empty notice is turned down without a message, since there is nothing to record and
    // nothing is wrong.
    QTest::newRow("nothing changed") << "abc"
                                     << "abc" << 0 << 0 << 0 << false << 0 << 0 << "";
    QTest::newRow("position past the document") << "abc"
                                                << "abc" << 5 << 0 << 1 << false << 0 << 1 << "Change position is out of range";
    QTest::newRow("removal inside") << "a"
                                    << "abc" << 1 << 2 << 0 << true << 2 << 0 << "";
    // Removing 3 from position 1 would end at 4, past the 3 characters of the shadow text.
    QTest::newRow("removal of more than there was") << "a"
                                                    << "abc" << 1 << 3 << 0 << false << 3 << 0 << "Logical error while removing text";
    // Qt may count the closing paragraph separator when a document is cleared, so "abc" is
    // reported as 4 removed. The count is cut to the 3 characters the shadow text has.
    QTest::newRow("cleared document counts its separator") << ""
                                                           << "abc" << 0 << 4 << 0 << true << 3 << 0 << "";
    // The correction leaves nothing removed and nothing added, yet the notice is accepted, unlike
    // one that is empty from the start.
    QTest::newRow("cleared empty document") << ""
                                            << "" << 0 << 1 << 0 << true << 0 << 0 << "";
    // The same count of 4 is tolerated only if the document is now empty. Here an "x" remains, so
    // it is an error and the numbers stay as they were.
    QTest::newRow("one too many without an empty document")
        << "x"
        << "abc" << 0 << 4 << 0 << false << 4 << 0 << "Logical error while removing text";
    QTest::newRow("addition inside") << "abcd"
                                     << "abc" << 3 << 0 << 1 << true << 0 << 1 << "";
    // Qt's character count for "abcd" is 5, as it includes the closing separator. An addition that
    // reaches exactly 5 is cut to the 4 real characters.
    QTest::newRow("addition reaching the count") << "abcd"
                                                 << "" << 0 << 0 << 5 << true << 0 << 4 << "";
    // One more than that count cannot be explained by the separator, so it is refused.
    QTest::newRow("addition past the count") << "abcd"
                                             << "" << 0 << 0 << 6 << false << 0 << 6 << "Logical error while adding text";
    QTest::newRow("replacement inside") << "axc"
                                        << "abc" << 1 << 1 << 1 << true << 1 << 1 << "";
    QTest::newRow("replacement of more than there was") << "axc"
                                                        << "abc" << 1 << 3 << 1 << false << 3 << 1 << "Logical error while replacing text";
    // Position 1 and 3 added reach 4, the character count of "axc". A plain addition may go that
    // far and is corrected, but a replacement is refused.
    QTest::newRow("replacement reaching the count") << "axc"
                                                    << "abc" << 1 << 1 << 3 << false << 1 << 3 << "Logical error while replacing text";
}

void tst_UndoStack::checksChangeNotices()
{
    QFETCH(QString, document);
    QFETCH(QString, shadow);
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(int, added);
    QFETCH(bool, accepted);
    QFETCH(int, correctedRemoved);
    QFETCH(int, correctedAdded);
    QFETCH(QString, message);

    EditorFixture fixture;
    UndoStack* stack = fixture.textEditor->undoStack();
    {
        // With the document's signals blocked the stack hears nothing of this text, so document
        // and shadow text can be made to differ. The block ends with the braces.
        const QSignalBlocker unrecorded(fixture.textEditor->document());
        fixture.textEditor->document()->setPlainText(document);
    }
    *stack->stringPtr() = StringWithEmoticons(shadow);
    LogCapture log;
    // The counts are passed by address because the check may lower them; the lines below read them
    // back.
    QCOMPARE(stack->ensureChangedInValidRange(position, &removed, &added), accepted);
    QCOMPARE(removed, correctedRemoved);
    QCOMPARE(added, correctedAdded);
    QCOMPARE(log.texts(QtCriticalMsg), message.isEmpty() ? QStringList() : QStringList { message });
    // A message and the broken state go together: a row with a message breaks the stack, and one
    // without, refused or not, leaves it whole.
    QCOMPARE(stack->isBroken(), !message.isEmpty());
}

void tst_UndoStack::brokenStackRecordsNothingUntilCleared()
{
    EditorFixture fixture;
    // Two steps, "abc" and then "x" in front of it, with the cursor left at 1.
    play(fixture, QStringLiteral("type:abc|key:Home|type:x"));
    UndoStack* stack = fixture.textEditor->undoStack();
    LogCapture log;
    // A made-up notice of 50 removed characters, where the text has 4, breaks the stack without
    // touching the document.
    stack->createUndoCommandForContentsChange(0, 50, 0);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Logical error while removing text") });
    QVERIFY(stack->isBroken());

    // Typing still reaches the document, but the stack neither records it nor carries out the two
    // undos, so "yz" stays and the index stays at 2.
    play(fixture, QStringLiteral("type:yz|undo|undo"));
    QCOMPARE(fixture.editor->text(), QStringLiteral("xyzabc"));
    QCOMPARE(stack->index(), 2);
    // Undo is still reported as available, because the old steps are kept although they cannot be
    // used in this state.
    QVERIFY(fixture.editor->isUndoAvailable());

    fixture.editor->setText(QStringLiteral("new"));
    // setText() clears the stack, and that ends the broken state; the next word is recorded and
    // undone as usual.
    QVERIFY(!stack->isBroken());
    play(fixture, QStringLiteral("key:End|type:er|undo"));
    QCOMPARE(fixture.editor->text(), QStringLiteral("new"));
    // Only the made-up notice was logged. The edits made while the stack was broken were passed
    // over without a message each.
    QCOMPARE(log.count(), 1);
}

void tst_UndoStack::compositions_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("expected");
    // The steps before the final undo. In the first row they are "ab", the composed letter and
    // "c", so the commit joins neither the typing before it nor the typing after it.
    QTest::addColumn<int>("undoSteps");
    QTest::addColumn<QString>("afterOneUndo");

    // An event is "pre-edit text" or "=commit text"; "" gives up.
    QTest::newRow("a composed letter is its own step") << "type:ab" << QStringList { "\u00B4", "=\u00E9" } << "type:c"
                                                       << "ab\u00E9c" << 3 << "ab\u00E9";
    // The composition takes the selected text out and the commit puts the same text back. Only the
    // outcome counts, so there is no step, and the undo at the end finds nothing to do.
    QTest::newRow("committing the selected text records nothing") << "set:abc|select:0-3" << QStringList { "ab", "=abc" } << ""
                                                                  << "abc" << 0 << "abc";
    // The one step is the typed "ab". Undo therefore empties the text, where a recorded
    // composition would have left "ab".
    QTest::newRow("a composition given up records nothing") << "type:ab" << QStringList { "x", "" } << ""
                                                            << "ab" << 1 << "";
    // The selection goes when the composition starts and "y" comes with the commit. Both have to
    // end up in one step that also remembers the emoticon.
    QTest::newRow("replacing emoticons is undone in one step") << "set:a :) b|select:0-5" << QStringList { "x", "=y" } << ""
                                                               << "y" << 1 << "a <:)> b";
    // The whole sign is committed at once, so text and emoticon are one step and undo leaves "a ".
    // Typed key by key, the colon would have remained.
    QTest::newRow("a committed sign becomes an emoticon") << "type:a " << QStringList { ":", "=:)" } << ""
                                                          << "a <:)>" << 2 << "a ";
}

void tst_UndoStack::compositions()
{
    QFETCH(QString, before);
    QFETCH(QStringList, events);
    QFETCH(QString, after);
    QFETCH(QString, expected);
    QFETCH(int, undoSteps);
    QFETCH(QString, afterOneUndo);

    EditorFixture fixture;
    play(fixture, before);
    for (const QString& text : std::as_const(events)) {
        // The mark itself is dropped before the text is committed. An empty string carries no
        // mark, so it becomes an event with no text, which ends the composition.
        const bool commit = text.startsWith(QLatin1Char('='));
        QInputMethodEvent event(commit ? QString() : text, {});
        if (commit)
            event.setCommitString(text.mid(1));
        QCoreApplication::sendEvent(fixture.textEditor, &event);
    }
    play(fixture, after);
    QCOMPARE(picture(fixture.textEditor->document()), expected);
    QCOMPARE(fixture.textEditor->undoStack()->index(), undoSteps);
    // If this state outlasted the commit or the cancelled composition, later edits would be taken
    // for part of it.
    QVERIFY(!fixture.textEditor->undoStack()->isInputMethodProcessing());
    play(fixture, QStringLiteral("undo"));
    QCOMPARE(picture(fixture.textEditor->document()), afterOneUndo);
}

void tst_UndoStack::givenUpCompositionOverASelectionKeepsTheHistoryRight()
{
    EditorFixture fixture;
    LogCapture log;
    // The composition starts over the selected "ab", so text is removed although nothing will be
    // committed in its place.
    play(fixture, QStringLiteral("set:ab :) cd|select:0-2"));
    QInputMethodEvent preedit(QStringLiteral("x"), {});
    QCoreApplication::sendEvent(fixture.textEditor, &preedit);
    QInputMethodEvent givenUp;
    QCoreApplication::sendEvent(fixture.textEditor, &givenUp);
    // The text edit dropped the selection when the composition began.
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral(" <:)> cd"));

    // The remaining text is a space, the emoticon and " cd", so position 3 is right before "c".
    // The two deletes join into one step.
    play(fixture, QStringLiteral("move:3|key:Delete|key:Delete"));
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral(" <:)> "));
    play(fixture, QStringLiteral("undo"));
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral(" <:)> cd"));
    play(fixture, QStringLiteral("undo"));
    // The second undo brings back "ab", which shows that the cancelled composition recorded the
    // lost selection as a step. Without it the shadow text and all later positions would be off by
    // two.
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral("ab <:)> cd"));
    QCOMPARE(log.count(), 0);
}

void tst_UndoStack::snapshotRestoresTextEmoticonsAndHistoryElsewhere()
{
    EditorFixture source;
    // Three steps are made: "a", a colon before it, and the bracket that turns the sign into an
    // emoticon. The undo leaves ":a" with two steps behind and one ahead, so the snapshot holds
    // history in both directions.
    play(source, QStringLiteral("type:a|key:Home|type::)|undo"));
    QCOMPARE(source.textEditor->undoStack()->count(), 3);
    QCOMPARE(source.textEditor->undoStack()->index(), 2);
    const TextMessageEditorSnapshot snapshot = source.editor->makeSnapshot();

    EditorFixture target;
    // The target gets text and history of its own, which the restore has to replace and not
    // extend.
    play(target, QStringLiteral("type:other text|type:x|undo"));
    QSignalSpy undo(target.editor, &TextMessageEditor::undoAvailable);
    QSignalSpy redo(target.editor, &TextMessageEditor::redoAvailable);
    QSignalSpy changed(target.editor, &TextMessageEditor::textChanged);
    // The second round shows that a snapshot can be used again: the redo and undos of the first
    // must not have altered it.
    for (int round = 0; round < 2; ++round) {
        const qsizetype changes = changed.count();
        target.editor->restoreFromSnapshot(snapshot);
        QCOMPARE(picture(target.textEditor->document()), QStringLiteral(":a"));
        QVERIFY(target.editor->isUndoAvailable());
        QVERIFY(target.editor->isRedoAvailable());
        QCOMPARE(undo.last(), QList<QVariant> { true });
        QCOMPARE(redo.last(), QList<QVariant> { true });
        // Text, emoticons and history all change in a restore, yet textChanged comes once.
        QCOMPARE(changed.count(), changes + 1);
        // The restored history acts on this editor's document only.
        play(target, QStringLiteral("redo"));
        QCOMPARE(picture(target.textEditor->document()), QStringLiteral("<:)>a"));
        // The three undos take back the emoticon, the colon and the "a", down to an empty
        // document.
        play(target, QStringLiteral("undo|undo|undo"));
        QCOMPARE(picture(target.textEditor->document()), QString());
    }
    // Undoing in the target has left the source's text alone, and the redo that follows shows that
    // the source's own history still works.
    QCOMPARE(picture(source.textEditor->document()), QStringLiteral(":a"));
    play(source, QStringLiteral("redo"));
    QCOMPARE(picture(source.textEditor->document()), QStringLiteral("<:)>a"));
}

void tst_UndoStack::snapshotDoesNotFollowLaterChanges()
{
    EditorFixture fixture;
    // The steps are "keep :" and the bracket with its emoticon. The selection of the first word is
    // part of what the snapshot has to hold.
    play(fixture, QStringLiteral("type:keep :)|select:0-4"));
    const TextMessageEditorSnapshot snapshot = fixture.editor->makeSnapshot();
    // Replaces the selected word and undoes it, so the live text and stack are altered after the
    // snapshot was taken.
    play(fixture, QStringLiteral("type:changed|undo|undo"));
    fixture.editor->restoreFromSnapshot(snapshot);
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral("keep <:)>"));
    QCOMPARE(fixture.editor->selectedText(), QStringLiteral("keep"));
    // The selection comes back with its direction: the cursor is at its end, 4, as when it was
    // made from 0.
    QCOMPARE(fixture.textEditor->textCursor().position(), 4);
    play(fixture, QStringLiteral("undo"));
    // Undo takes back the bracket and not the later replacement, so the history is the one from
    // the time of the snapshot.
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral("keep :"));
}

TALVORA_TEST_CLASS(tst_UndoStack)

#include "tst_undostack.moc"
