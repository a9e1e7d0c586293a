/*
 * Exercises the message editor through its public widget and its inner text edit, covering export,
 * clipboard, drops, emoticons, change signals, sizing, fonts and snapshots. Each test builds its
 * own EditorFixture, drives it with script strings for play(), Qt events or direct calls, then
 * compares exported text, signal counts or picture(), which shows each emoticon as its text in
 * angle brackets. Slots ending in _data fill the table whose rows the slot without that suffix
 * fetches, one run per row. Settings are changed by writing fields of fixture.config; for fonts
 * and layout direction the tests then emit updated() before looking at the widget.
 */
#include "text_message_editor_gui/src/impl/texteditor.h"
#include "text_message_editor_gui/src/impl/undo_stack/undostack.h"

#include "editortesthelpers.h"
#include "emoticon.h"
#include "emoticonlist.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace text_message_editor_tests;

// Qt Test finds its test functions through the meta-object, so a new test has to be declared among
// these private slots to run.
class tst_TextEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exportWritesEmoticonsAsConfigured_data();
    void exportWritesEmoticonsAsConfigured();
    void pastedMarkupStaysText_data();
    void pastedMarkupStaysText();
    void copyAndCut();
    void insertEmoticon_data();
    void insertEmoticon();
    void emoticonWithoutSignInSymbolicMode();

    void setTextAnnouncesOnceAndLeavesNoHistory();
    void clearOfAnEmptyEditorStillAnnounces();
    void sameExportedTextAnnouncesNothing();
    void compositionCountsAsText();
    void keysForTheHost();
    void composeKeyChangesNothing();

    void growsLineByLineUpToElevenLines();
    void minimumSize();

    void pasteDecidesByContent_data();
    void pasteDecidesByContent();
    void droppedFoldersGiveFiftyFilesEach();
    void refusedDropDoesNothing();

    void monospacedFontAndSnapshots();
    void snapshotHandles();
    void layoutDirectionFollowsTheConfiguration();
};

namespace {

/// A folder with the given number of files in each of `folders` sub-folders.
QStringList makeFolders(const QTemporaryDir& root, int folders, int filesEach)
{
    QStringList paths;
    for (int f = 0; f < folders; ++f) {
        const QString folder = root.filePath(QStringLiteral("folder%1").arg(f));
        QDir().mkpath(folder);
        for (int i = 0; i < filesEach; ++i) {
            // The index is padded to three digits, so the first two files are file000.txt and
            // file001.txt. pasteDecidesByContent() spells out those names.
            QFile file(folder + QStringLiteral("/file%1.txt").arg(i, 3, 10, QLatin1Char('0')));
            // Opening for writing is what creates the file, which stays empty. A failure ends the
            // whole run, because the file counts checked later would mean nothing.
            if (!file.open(QIODevice::WriteOnly))
                qFatal("Cannot write %s", qPrintable(file.fileName()));
        }
        paths.append(folder);
    }
    return paths;
}

// The caller owns the result; the drop tests hold it in a unique_ptr that outlives the events
// borrowing it.
QMimeData* urlsData(const QStringList& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

} // namespace

void tst_TextEditor::exportWritesEmoticonsAsConfigured_data()
{
    QTest::addColumn<bool>("symbolic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");

    // The pointer is used without a check, so ":)" has to be a sign in the emoticon list.
    const QString smile = EmoticonList::instance()->emoticonBySign(QStringLiteral(":)"))->unicode();
    QTest::newRow("symbolic: the sign as typed") << true << ":-) and :)"
                                                 << "<:-)> and <:)>"
                                                 << ":-) and :)";
    // Both signs export as the same characters because they belong to one emoticon. The picture
    // still tells ":-)" from ":)", so the document keeps the sign that was typed.
    QTest::newRow("Unicode: the emoticon's characters") << false << ":-) and :)"
                                                        << "<:-)> and <:)>" << smile + " and " + smile;
    // Qt separates paragraphs in selected text with U+2029, so this row holds only if text() and
    // selectedText() both turn those separators into line feeds.
    QTest::newRow("line breaks as line feeds") << true << "a\nb\n\nc"
                                               << "a\nb\n\nc"
                                               << "a\nb\n\nc";
}

void tst_TextEditor::exportWritesEmoticonsAsConfigured()
{
    QFETCH(bool, symbolic);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, expected);

    EditorFixture fixture;
    fixture.editor->setText(typed);
    QCOMPARE(picture(fixture.textEditor->document()), shown);
    // The mode is switched after setText(), on a document that already holds its emoticons. The
    // export therefore has to follow the configuration at the time of the call, not at the time
    // the text was set.
    fixture.config.m_symbolic = symbolic;
    QCOMPARE(fixture.editor->text(), expected);
    fixture.editor->selectAll();
    QCOMPARE(fixture.editor->selectedText(), expected);
}

void tst_TextEditor::pastedMarkupStaysText_data()
{
    QTest::addColumn<QString>("text");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
}

// Feeds each payload through the clipboard path as plain text and expects it back character for
// character.
void tst_TextEditor::pastedMarkupStaysText()
{
    QFETCH(QString, text);
    EditorFixture fixture;
    QMimeData data;
    data.setText(text);
    // The HTML part says something quite different from the text, so any use of it would show up
    // in both comparisons below.
    data.setHtml(QStringLiteral("<p><b>other</b></p>"));
    QVERIFY(fixture.editor->canPaste(data));
    fixture.editor->paste(data);
    QCOMPARE(fixture.editor->text(), text);
    // text() goes through the export, so the document is compared as well. Markup that had been
    // rendered would lose its tags here.
    QCOMPARE(fixture.textEditor->document()->toPlainText(), text);
}

void tst_TextEditor::copyAndCut()
{
    EditorFixture fixture;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    fixture.editor->setText(QStringLiteral("one :)\ntwo"));
    fixture.editor->copy();
    // Copying without a selection empties the clipboard instead of leaving "before" on it.
    QCOMPARE(clipboard->text(), QString());

    // An emoticon takes one document position, so "one :)\ntwo" is o0 n1 e2 space3 emoticon4
    // break5 t6 w7 o8. Positions 2 to 8 cover six of them, and the copy writes the emoticon out as
    // two characters, giving seven.
    play(fixture, QStringLiteral("select:2-8"));
    fixture.editor->copy();
    QCOMPARE(clipboard->text(), QStringLiteral("e :)\ntw"));
    QTest::keyClick(fixture.textEditor, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("e :)\ntw"));
    // Cutting the same range leaves "on" from the first line and "o" from the last, now joined in
    // one line.
    QCOMPARE(fixture.editor->text(), QStringLiteral("ono"));
    play(fixture, QStringLiteral("undo"));
    // Undoing the cut has to bring back an emoticon, not merely the characters of its sign.
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral("one <:)>\ntwo"));
}

void tst_TextEditor::insertEmoticon_data()
{
    QTest::addColumn<bool>("symbolic");
    QTest::addColumn<QString>("expected");
    // The emoticon is looked up by ":)" but inserted as ":-)", because symbolic mode writes the
    // first sign in its list, whichever sign was used to find it.
    QTest::newRow("symbolic: its first sign, shown as the emoticon") << true << "a<:-)>";
    QTest::newRow("Unicode: its characters, shown as the emoticon")
        << false << "a<" + EmoticonList::instance()->emoticonBySign(QStringLiteral(":)"))->unicode() + ">";
}

void tst_TextEditor::insertEmoticon()
{
    QFETCH(bool, symbolic);
    QFETCH(QString, expected);
    EditorFixture fixture;
    fixture.config.m_symbolic = symbolic;
    // The letter makes an undo step of its own, so the undo at the end can prove that the
    // insertion did not join it.
    play(fixture, QStringLiteral("type:a"));
    fixture.editor->insertEmoticon(EmoticonList::instance()->emoticonBySign(QStringLiteral(":)")));
    QCOMPARE(picture(fixture.textEditor->document()), expected);
    play(fixture, QStringLiteral("undo"));
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral("a"));
}

// An emoticon with no sign cannot be written in symbolic mode, so the insertion has to be refused
// with one critical message. The fixture's configuration is used as it comes, and the message
// shows that it is symbolic.
void tst_TextEditor::emoticonWithoutSignInSymbolicMode()
{
    const Emoticon* withoutSign = nullptr;
    for (const Emoticon* emoticon : EmoticonList::instance()->emoticonsAll()) {
        if (emoticon->signInfo().signs().isEmpty()) {
            withoutSign = emoticon;
            break;
        }
    }
    // Stops here if every emoticon in the list has a sign, since the rest of the test would then
    // pass on a null pointer.
    QVERIFY(withoutSign);
    EditorFixture fixture;
    LogCapture log;
    fixture.editor->insertEmoticon(withoutSign);
    QCOMPARE(
        log.texts(QtCriticalMsg), QStringList { QStringLiteral("Attempting to add symbolic emoticon without symbolic representation") });
    QVERIFY(fixture.editor->isEmpty());
    // The refusal has to come before anything is recorded; an empty undo step would make undo
    // available.
    QVERIFY(!fixture.editor->isUndoAvailable());
}

void tst_TextEditor::setTextAnnouncesOnceAndLeavesNoHistory()
{
    EditorFixture fixture;
    // Gives setText() both a history and a selection to drop. Without them the undo and selection
    // signals counted below would have nothing to report.
    play(fixture, QStringLiteral("type:abc|select:0-2"));
    QSignalSpy changed(fixture.editor, &TextMessageEditor::textChanged);
    QSignalSpy undo(fixture.editor, &TextMessageEditor::undoAvailable);
    QSignalSpy redo(fixture.editor, &TextMessageEditor::redoAvailable);
    QSignalSpy selection(fixture.editor, &TextMessageEditor::selectionChanged);
    fixture.editor->setText(QStringLiteral("first line\nsecond :)"));
    QCOMPARE(changed.count(), 1);
    // Each inner list holds the arguments of one emission, so this asks for exactly one signal,
    // carrying false.
    QCOMPARE(undo, (QList<QList<QVariant>> { { false } }));
    // Nothing could be redone before the call either, yet false is announced once all the same:
    // replacing the text reports both states whether or not they changed.
    QCOMPARE(redo, (QList<QList<QVariant>> { { false } }));
    QCOMPARE(selection.count(), 1);
    QVERIFY(!fixture.editor->isUndoAvailable());
    QCOMPARE(fixture.editor->text(), QStringLiteral("first line\nsecond :)"));
    QCOMPARE(picture(fixture.textEditor->document()), QStringLiteral("first line\nsecond <:)>"));

    // Setting identical text still counts as a change, unlike typing that leaves the exported text
    // as it was.
    fixture.editor->setText(QStringLiteral("first line\nsecond :)"));
    QCOMPARE(changed.count(), 2);
}

// clear() announces textChanged even with nothing to remove, but no selectionChanged, as there was
// no selection to lose.
void tst_TextEditor::clearOfAnEmptyEditorStillAnnounces()
{
    EditorFixture fixture;
    QSignalSpy changed(fixture.editor, &TextMessageEditor::textChanged);
    QSignalSpy selection(fixture.editor, &TextMessageEditor::selectionChanged);
    fixture.editor->clear();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(selection.count(), 0);
    QVERIFY(fixture.editor->isEmpty());
}

// Editing by key announces textChanged only if the exported text differs from what it was before,
// however the document was altered on the way.
void tst_TextEditor::sameExportedTextAnnouncesNothing()
{
    EditorFixture fixture;
    QSignalSpy changed(fixture.editor, &TextMessageEditor::textChanged);
    play(fixture, QStringLiteral("type:ab"));
    QCOMPARE(changed.count(), 2);
    // Typing "a" over the selected "a" edits the document but leaves the export at "ab", so the
    // count stays at 2.
    play(fixture, QStringLiteral("select:0-1|type:a"));
    QCOMPARE(changed.count(), 2);
    // The cursor stands after "a", so the two keys give "a:b" and then "a:)b", two changes on top
    // of the earlier two. Turning the sign into an emoticon adds no fifth signal, because it
    // exports as the same text.
    play(fixture, QStringLiteral("type::)"));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(fixture.editor->text(), QStringLiteral("a:)b"));
}

// Text being composed with an input method belongs to the exported text before it is committed,
// although Qt keeps it outside the document.
void tst_TextEditor::compositionCountsAsText()
{
    EditorFixture fixture;
    QSignalSpy changed(fixture.editor, &TextMessageEditor::textChanged);
    QInputMethodEvent preedit(QStringLiteral("ni"), {});
    QCoreApplication::sendEvent(fixture.textEditor, &preedit);
    QCOMPARE(fixture.editor->text(), QStringLiteral("ni"));
    QVERIFY(!fixture.editor->isEmpty());
    // The document itself is still empty here, so an emptiness check on it alone would report an
    // editor that shows "ni" as empty.
    QVERIFY(fixture.textEditor->document()->isEmpty());
    QCOMPARE(changed.count(), 1);

    // Position 2 lies right before the emoticon, which follows "a" and a space. The composed "x"
    // has to be merged there while the emoticon after it is written out as its sign.
    play(fixture, QStringLiteral("set:a :) b|move:2"));
    QInputMethodEvent more(QStringLiteral("x"), {});
    QCoreApplication::sendEvent(fixture.textEditor, &more);
    QCOMPARE(fixture.editor->text(), QStringLiteral("a x:) b"));

    // An event with neither pre-edit nor commit text ends the composition, and its text leaves the
    // export again.
    QInputMethodEvent givenUp;
    QCoreApplication::sendEvent(fixture.textEditor, &givenUp);
    QCOMPARE(fixture.editor->text(), QStringLiteral("a :) b"));
    QVERIFY(!fixture.editor->isEmpty());
}

void tst_TextEditor::keysForTheHost()
{
    EditorFixture fixture;
    QSignalSpy editLast(fixture.editor, &TextMessageEditor::editLastTextMessageRequested);
    QSignalSpy cancel(fixture.editor, &TextMessageEditor::cancelTextMessageEditingRequested);
    // With the editor empty, Up has no line to move to and becomes a request to the host to edit
    // the last message.
    QTest::keyClick(fixture.textEditor, Qt::Key_Up);
    QCOMPARE(editLast.count(), 1);
    QTest::keyClick(fixture.textEditor, Qt::Key_Escape);
    QCOMPARE(cancel.count(), 1);

    play(fixture, QStringLiteral("type:one|newline|type:two"));
    // Now there is a line above the cursor, so Up moves there and the request count stays at 1.
    QTest::keyClick(fixture.textEditor, Qt::Key_Up);
    QCOMPARE(editLast.count(), 1);
    QCOMPARE(fixture.textEditor->textCursor().blockNumber(), 0);
}

// A compose key on its own only begins a key sequence, so pressing it may neither insert anything
// nor announce a change.
void tst_TextEditor::composeKeyChangesNothing()
{
    EditorFixture fixture;
    QSignalSpy changed(fixture.editor, &TextMessageEditor::textChanged);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Multi_key, Qt::NoModifier);
    QCoreApplication::sendEvent(fixture.textEditor, &press);
    QCOMPARE(changed.count(), 0);
    QVERIFY(fixture.editor->isEmpty());
}

void tst_TextEditor::growsLineByLineUpToElevenLines()
{
    EditorFixture fixture;
    const int lineHeight = fixture.textEditor->fontMetrics().height();
    // The document margin applies above and below the text, hence twice. It is a real number, so
    // each side is rounded up to whole pixels.
    const int margins = 2 * qCeil(fixture.textEditor->document()->documentMargin());
    QCOMPARE(fixture.editor->sizeHint().height(), lineHeight + margins);

    play(fixture, QStringLiteral("type:one|newline|type:two"));
    QCOMPARE(fixture.textEditor->linesCount(), 2);
    QCOMPARE(fixture.editor->sizeHint().height(), 2 * lineHeight + margins);
    // The size hint is right at once, but the widget gets its new height through the layout later,
    // so the height is polled.
    QTRY_COMPARE(fixture.editor->height(), 2 * lineHeight + margins);

    QStringList lines;
    for (int i = 1; i <= 15; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    // linesCount() gives the real number of lines, 15, while the height stops at 11; the other
    // four have to be scrolled to.
    fixture.editor->setText(lines.join(QLatin1Char('\n')));
    QCOMPARE(fixture.textEditor->linesCount(), 15);
    QCOMPARE(fixture.editor->sizeHint().height(), 11 * lineHeight + margins);
    QTRY_COMPARE(fixture.editor->height(), 11 * lineHeight + margins);
    // The cursor stands on the last line, and the view shows it.
    QScrollBar* scrollBar = fixture.textEditor->verticalScrollBar();
    // The comparison that follows would also hold with no scroll range at all, as 0 equals 0, so a
    // range is required first.
    QVERIFY(scrollBar->maximum() > 0);
    QTRY_COMPARE(scrollBar->value(), scrollBar->maximum());

    fixture.editor->clear();
    // An empty document still counts as one line, so the editor never shrinks below the height of
    // one.
    QCOMPARE(fixture.textEditor->linesCount(), 1);
    QCOMPARE(fixture.editor->sizeHint().height(), lineHeight + margins);
}

void tst_TextEditor::minimumSize()
{
    EditorFixture fixture;
    const QSize minimum = fixture.editor->minimumSizeHint();
    QCOMPARE(minimum.width(), 200);
    // The least height has to leave room for more than the bare line of text.
    QVERIFY(minimum.height() > fixture.textEditor->fontMetrics().height());
    // Contents margins of the frame move the text edit and widen the hints.
    const QSize hint = fixture.editor->sizeHint();
    // The margins are left 3, top 4, right 5 and bottom 6, which adds 3 + 5 = 8 to widths and 4 +
    // 6 = 10 to heights.
    fixture.editor->setContentsMargins(3, 4, 5, 6);
    QCOMPARE(fixture.textEditor->geometry().topLeft(), QPoint(3, 4));
    QCOMPARE(fixture.textEditor->width(), fixture.editor->width() - 8);
    QCOMPARE(fixture.editor->minimumSizeHint(), minimum + QSize(8, 10));
    QCOMPARE(fixture.editor->sizeHint().height(), hint.height() + 10);
}

void tst_TextEditor::pasteDecidesByContent_data()
{
    // A tag from which the test builds the data: "text" anywhere in it adds plain text, while
    // "image", "files" or "missing" at its start adds a picture or URLs.
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("filesAllowed");
    QTest::addColumn<bool>("canPaste");
    // The number of paths in the sendFiles signal, where 0 also stands for no signal. The last
    // column is what the editor holds after the paste.
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("text");

    QTest::newRow("text") << "text" << true << true << 0 << false << "pasted";
    QTest::newRow("empty text") << "empty" << true << false << 0 << false << "";
    // HTML without a plain text part is not accepted, since the editor never takes its text from
    // markup.
    QTest::newRow("HTML only") << "html" << true << false << 0 << false << "";
    QTest::newRow("image") << "image" << true << true << 0 << true << "";
    // The setting for files covers images too: the same data as in the row before is now refused.
    QTest::newRow("image, files not allowed") << "image" << false << false << 0 << false << "";
    // Text wins over an image offered with it, whereas existing files win over text in the next
    // row.
    QTest::newRow("image and text: the text") << "image+text" << true << true << 0 << false << "pasted";
    QTest::newRow("files with text: no text") << "files+text" << true << true << 2 << false << "";
    // When files are refused, their accompanying text is not pasted in their place; it would only
    // be a trace of the refused files.
    QTest::newRow("files, not allowed") << "files+text" << false << false << 0 << false << "";
    // A URL whose file does not exist does not count as a file, so the text beside it is used as
    // if it stood alone.
    QTest::newRow("missing file: the text") << "missing+text" << true << true << 0 << false << "pasted";
}

void tst_TextEditor::pasteDecidesByContent()
{
    QFETCH(QString, content);
    QFETCH(bool, filesAllowed);
    QFETCH(bool, canPaste);
    QFETCH(int, files);
    QFETCH(bool, image);
    QFETCH(QString, text);

    QTemporaryDir root;
    EditorFixture fixture;
    fixture.config.m_sendFilesAllowed = filesAllowed;
    QMimeData data;
    if (content.contains(QLatin1String("text")))
        data.setText(QStringLiteral("pasted"));
    if (content == QLatin1String("empty"))
        data.setText(QString());
    if (content == QLatin1String("html"))
        data.setHtml(QStringLiteral("<b>bold</b>"));
    if (content.startsWith(QLatin1String("image")))
        data.setImageData(QImage(4, 4, QImage::Format_ARGB32));
    if (content.startsWith(QLatin1String("files"))) {
        const QStringList folders = makeFolders(root, 1, 2);
        data.setUrls({ QUrl::fromLocalFile(folders.first() + QStringLiteral("/file000.txt")),
            QUrl::fromLocalFile(folders.first() + QStringLiteral("/file001.txt")) });
    }
    if (content.startsWith(QLatin1String("missing")))
        data.setUrls({ QUrl::fromLocalFile(root.filePath(QStringLiteral("nothing-here"))) });

    QSignalSpy sentFiles(fixture.editor, &TextMessageEditor::sendFiles);
    QSignalSpy sentImage(fixture.editor, &TextMessageEditor::sendImage);
    // Focus is moved away first; otherwise the last check would pass without the paste having done
    // anything.
    fixture.host->setFocus();
    QVERIFY(!fixture.textEditor->hasFocus());
    QCOMPARE(fixture.editor->canPaste(data), canPaste);
    // Called even where canPaste() said no: paste() has to come to the same decision by itself and
    // leave text and signals alone.
    fixture.editor->paste(data);
    QCOMPARE(sentFiles.isEmpty() ? 0 : int(sentFiles.first().first().toStringList().size()), files);
    QCOMPARE(sentImage.count(), image ? 1 : 0);
    QCOMPARE(fixture.editor->text(), text);
    // Whatever it held, the paste leaves the focus in the editor.
    QTRY_VERIFY(fixture.textEditor->hasFocus());
}

void tst_TextEditor::droppedFoldersGiveFiftyFilesEach()
{
    QTemporaryDir root;
    // Sixty files a folder lie above the limit of fifty, so the limit has to cut in.
    const QStringList folders = makeFolders(root, 2, 60);
    // One folder gives 50 paths and two give 100, which shows that the limit counts per folder and
    // not per drop.
    for (int count : { 1, 2 }) {
        EditorFixture fixture;
        QSignalSpy sentFiles(fixture.editor, &TextMessageEditor::sendFiles);
        std::unique_ptr<QMimeData> data(urlsData(folders.mid(0, count)));
        // Text travels with the URLs, as in the paste table, and must not end up in the editor.
        data->setText(QStringLiteral("dropped"));
        // In a scroll area the viewport is what receives drag and drop events, so they are sent
        // there and not to the text edit.
        QWidget* viewport = fixture.textEditor->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        QCOMPARE(sentFiles.count(), 1);
        const QStringList paths = sentFiles.first().first().toStringList();
        QCOMPARE(paths.size(), 50 * count);
        for (const QString& path : paths)
            QVERIFY(QDir::isAbsolutePath(path));
        QVERIFY(fixture.editor->isEmpty());
    }
}

void tst_TextEditor::refusedDropDoesNothing()
{
    QTemporaryDir root;
    const QStringList folders = makeFolders(root, 1, 3);
    EditorFixture fixture;
    // Set before the drag begins, because the drag enter event is already answered by this
    // setting.
    fixture.config.m_sendFilesAllowed = false;
    QSignalSpy sentFiles(fixture.editor, &TextMessageEditor::sendFiles);
    std::unique_ptr<QMimeData> data(urlsData(folders));
    data->setText(QStringLiteral("dropped"));
    QWidget* viewport = fixture.textEditor->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(!enter.isAccepted());
    // The drop is sent although the drag was refused, so the handler for the drop is tested on its
    // own: no files sent and no text inserted.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    QCOMPARE(sentFiles.count(), 0);
    QVERIFY(fixture.editor->isEmpty());
}

void tst_TextEditor::monospacedFontAndSnapshots()
{
    EditorFixture fixture;
    fixture.config.m_font = QFont(QStringLiteral("DejaVu Sans"), 13);
    fixture.config.m_monospacedFont = QFont(QStringLiteral("DejaVu Sans Mono"), 11);
    // Writing the fields changes nothing visible by itself; the signal makes the editor take up
    // the new fonts.
    Q_EMIT fixture.config.updated();
    // The two fonts differ in point size, 13 and 11, so the size alone tells which is in use.
    QCOMPARE(fixture.textEditor->font().pointSize(), 13);
    fixture.editor->setMonospacedFontEnabled(true);
    QCOMPARE(fixture.textEditor->font().pointSize(), 11);
    // Taken while the monospaced font is on. Restoring it after switching the font off has to turn
    // it on again, so the snapshot carries the mode as well as the text.
    const TextMessageEditorSnapshot monospaced = fixture.editor->makeSnapshot();

    fixture.editor->setMonospacedFontEnabled(false);
    fixture.editor->restoreFromSnapshot(monospaced);
    QCOMPARE(fixture.textEditor->font().pointSize(), 11);

    play(fixture, QStringLiteral("type:text"));
    QSignalSpy changed(fixture.editor, &TextMessageEditor::textChanged);
    // A default snapshot acts as a reset: normal font, no text, no history, and a single
    // textChanged for all of it.
    fixture.editor->restoreFromSnapshot(TextMessageEditorSnapshot());
    QCOMPARE(fixture.textEditor->font().pointSize(), 13);
    QVERIFY(fixture.editor->isEmpty());
    QVERIFY(!fixture.editor->isUndoAvailable());
    QVERIFY(!fixture.editor->isRedoAvailable());
    QCOMPARE(changed.count(), 1);
}

void tst_TextEditor::snapshotHandles()
{
    EditorFixture fixture;
    play(fixture, QStringLiteral("type:kept"));
    TextMessageEditorSnapshot source = fixture.editor->makeSnapshot();
    QVERIFY(!source.isEmpty());
    TextMessageEditorSnapshot target(std::move(source));
    // A moved-from snapshot is relied on to be empty, both by isEmpty() and by the restore further
    // down.
    QVERIFY(source.isEmpty());
    TextMessageEditorSnapshot assigned;
    assigned = std::move(target);
    QVERIFY(target.isEmpty());
    TextMessageEditorSnapshot& self = assigned;
    // Assigning a snapshot to itself by move has to keep its content; releasing the old content
    // first would lose it.
    assigned = std::move(self);
    QVERIFY(!assigned.isEmpty());

    // Restoring the emptied handle clears the editor just as a default snapshot does.
    fixture.editor->restoreFromSnapshot(source);
    QVERIFY(fixture.editor->isEmpty());
    fixture.editor->restoreFromSnapshot(assigned);
    QCOMPARE(fixture.editor->text(), QStringLiteral("kept"));
    // The typed step came back with the text, so the history is part of what the handles pass on.
    QVERIFY(fixture.editor->isUndoAvailable());
}

void tst_TextEditor::layoutDirectionFollowsTheConfiguration()
{
    EditorFixture fixture;
    QCOMPARE(fixture.textEditor->layoutDirection(), Qt::LeftToRight);
    fixture.config.m_layoutDirection = Qt::RightToLeft;
    // As with the fonts, the direction changes on this signal and not when the field is written.
    Q_EMIT fixture.config.updated();
    QCOMPARE(fixture.textEditor->layoutDirection(), Qt::RightToLeft);
}

TALVORA_TEST_CLASS(tst_TextEditor)

#include "tst_texteditor.moc"
