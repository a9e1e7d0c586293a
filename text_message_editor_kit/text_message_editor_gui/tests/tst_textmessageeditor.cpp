/*
 * Checks the public editor widget as a front for its inner text edit: signals raised inside have
 * to come out once, and calls made outside have to reach the text. The tests act on
 * fixture.textEditor or through play() and watch fixture.editor with signal spies. One signal also
 * carries an answer back, so its return value is followed from the receiver to the inner text
 * edit.
 */
#include "text_message_editor_gui/src/textmessageeditor.h"

#include "editortesthelpers.h"
#include "test_support/testrunner.h"

#include <QAction>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace text_message_editor_tests;

class tst_TextMessageEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalsReachTheFacadeOnce();
    void editLastAnswersWhatItsReceiverAnswers_data();
    void editLastAnswersWhatItsReceiverAnswers();
    void unknownStandardActionIsNull();
    void focusGoesToTheText();
};

void tst_TextMessageEditor::signalsReachTheFacadeOnce()
{
    EditorFixture fixture;
    TextMessageEditor* editor = fixture.editor;
    // The spies are set up before the first key, so each count below is a total for the whole test
    // and a signal forwarded twice would show.
    QSignalSpy send(editor, &TextMessageEditor::sendOrUpdateMessage);
    QSignalSpy files(editor, &TextMessageEditor::sendFiles);
    QSignalSpy image(editor, &TextMessageEditor::sendImage);
    QSignalSpy cancel(editor, &TextMessageEditor::cancelTextMessageEditingRequested);
    QSignalSpy changed(editor, &TextMessageEditor::textChanged);
    QSignalSpy selection(editor, &TextMessageEditor::selectionChanged);
    QSignalSpy undo(editor, &TextMessageEditor::undoAvailable);
    QSignalSpy redo(editor, &TextMessageEditor::redoAvailable);

    play(fixture, QStringLiteral("type:x"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(undo.count(), 1);
    play(fixture, QStringLiteral("undo"));
    QCOMPARE(redo.count(), 1);
    // The redo puts "x" back, so that there is a character to select.
    play(fixture, QStringLiteral("redo|select:0-1"));
    QCOMPARE(selection.count(), 1);
    // Return without a modifier asks the host to send the message.
    QTest::keyClick(fixture.textEditor, Qt::Key_Return);
    QCOMPARE(send.count(), 1);
    QTest::keyClick(fixture.textEditor, Qt::Key_Escape);
    QCOMPARE(cancel.count(), 1);
    QMimeData data;
    data.setImageData(QImage(2, 2, QImage::Format_RGB32));
    editor->paste(data);
    QCOMPARE(image.count(), 1);
    // An image is announced by its own signal only and is not also reported as a file.
    QCOMPARE(files.count(), 0);
}

void tst_TextMessageEditor::editLastAnswersWhatItsReceiverAnswers_data()
{
    // 0 connects nobody, 1 connects a receiver that returns true, and 2 one that returns false.
    QTest::addColumn<int>("receiver");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no receiver") << 0 << false;
    QTest::newRow("a receiver saying yes") << 1 << true;
    QTest::newRow("a receiver saying no") << 2 << false;
}

void tst_TextMessageEditor::editLastAnswersWhatItsReceiverAnswers()
{
    QFETCH(int, receiver);
    QFETCH(bool, expected);
    EditorFixture fixture;
    int calls = 0;
    if (receiver > 0) {
        // The lambda runs as a direct call in the emitting thread, which is how its return value
        // gets back to the emitter. With no receiver, Qt returns a default bool, false.
        QObject::connect(fixture.editor, &TextMessageEditor::editLastTextMessageRequested, fixture.editor, [&calls, receiver] {
            ++calls;
            return receiver == 1;
        });
    }
    QCOMPARE(Q_EMIT fixture.editor->editLastTextMessageRequested(), expected);
    // The text editor's request reaches the facade's receiver and gets its answer.
    QCOMPARE(Q_EMIT fixture.textEditor->editLastTextMessageRequested(), expected);
    // One call for each of the two emissions. A count of 3 would mean that the inner request
    // reached the receiver twice.
    QCOMPARE(calls, receiver > 0 ? 2 : 0);
}

void tst_TextMessageEditor::unknownStandardActionIsNull()
{
    EditorFixture fixture;
    // The casts make values on both sides of the known actions, and both have to give null instead
    // of some default action.
    QCOMPARE(fixture.editor->createStandardAction(TextMessageEditor::StandardAction(6), fixture.editor), nullptr);
    QCOMPARE(fixture.editor->createStandardAction(TextMessageEditor::StandardAction(-1), fixture.editor), nullptr);
    QAction* selectAll = fixture.editor->createStandardAction(TextMessageEditor::SelectAll, fixture.editor);
    QVERIFY(selectAll);
    // The given parent owns the action, so the caller has nothing to delete.
    QCOMPARE(selectAll->parent(), fixture.editor);
}

void tst_TextMessageEditor::focusGoesToTheText()
{
    EditorFixture fixture;
    fixture.host->setFocus();
    fixture.editor->setFocus();
    // Focus set on the outer widget has to pass to the text edit. It may arrive only after events
    // are processed, so it is polled.
    QTRY_VERIFY(fixture.textEditor->hasFocus());
    fixture.host->setFocus();
    // Data it cannot take: nothing inserted, the focus still moves.
    QMimeData data;
    data.setHtml(QStringLiteral("<b>x</b>"));
    fixture.editor->paste(data);
    QTRY_VERIFY(fixture.textEditor->hasFocus());
    QVERIFY(fixture.editor->isEmpty());
}

TALVORA_TEST_CLASS(tst_TextMessageEditor)

#include "tst_textmessageeditor.moc"
