/*
 * Implements the editing widget inside the message editor: typing, clipboard, drops, undo, input
 * method composition, completion and the painting of spelling marks. Changes to the document
 * arrive in onContentsChange(), which records them in the undo stack unless m_recording is off,
 * and then announces the new text if it differs from the last one announced. Operations that
 * replay or replace content switch recording off for their duration, or the history would record
 * itself. Composed text lives in the layout until it is committed, so code that needs the finished
 * text calls finishEdit() first.
 */
#include "text_message_editor_gui/src/impl/texteditor.h"

#include "text_message_editor_gui/src/enterkeybehaviorexecutor.h"
#include "text_message_editor_gui/src/impl/contextmenu.h"
#include "text_message_editor_gui/src/impl/spellcheckhighlighter.h"
#include "text_message_editor_gui/src/impl/textmessageeditorsnapshotimpl.h"
#include "text_message_editor_gui/src/impl/undo_stack/undostack.h"
#include "text_message_editor_gui/src/impl/undo_stack/undostacksnapshot.h"
#include "text_message_editor_gui/src/impl/utils.h"
#include "text_message_editor_gui/src/textmessageeditor.h"

#include "emoticon.h"
#include "emoticonutils.h"
#include "qtaux_core_middle/mimeutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "text_message_editor_core/src/textcompleter.h"
#include "text_message_editor_core/src/textmessageeditorspellchecker.h"
#include "text_message_editor_core/src/textmessageeditorviewconfig.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <cmath>

namespace text_message_editor_gui_impl {

namespace {

// Rounds up so that a fraction of a pixel still gets its room: 4.2 gives 5.
int ceilToInt(double value)
{
    return int(std::ceil(value));
}

} // namespace

TextEditor::TextEditor(TextMessageEditorViewConfig* config, TextMessageEditor* parent)
    : QTextEdit(parent)
    , m_config(config)
    , m_undoStack(new UndoStack(this))
{
    setFrameStyle(QFrame::NoFrame);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);

    setAcceptDrops(true);
    setAcceptRichText(false);
    // The document's own history is off because m_undoStack keeps the history; with both, one edit
    // would be recorded twice.
    document()->setUndoRedoEnabled(false);

    connect(m_config, &TextMessageEditorViewConfig::updated, this, &TextEditor::onConfigUpdated);
    connect(document(), &QTextDocument::contentsChange, this, &TextEditor::onContentsChange);
    connect(document(), &QTextDocument::documentLayoutChanged, this, &TextEditor::onDocumentLayoutChanged);
    connect(m_undoStack, &UndoStack::redoAvailable, this, &TextEditor::redoAvailable);
    connect(m_undoStack, &UndoStack::undoAvailable, this, &TextEditor::undoAvailable);
    connect(this, &TextEditor::cursorPositionChanged, this, &TextEditor::onCursorPositionChanged);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, &TextEditor::onDocumentSizeChanged);

    // An empty document still has one block, and no change has announced it, so its layout is set
    // up by hand.
    keepBlockLayouts(0, 0);
    // The signal reports later changes; the size the document has now is fed in here to give the
    // first line count.
    onDocumentSizeChanged(document()->documentLayout()->documentSize());
    onConfigUpdated();
    EmoticonUtils::prepareDocument(document(), this);
    // Owned by the document, which the base class of the highlighter takes as its parent.
    m_highlighter = new SpellCheckHighlighter(document());
    connect(m_highlighter, &SpellCheckHighlighter::marksChanged, this, &TextEditor::onMarksChanged);
}

TextEditor::~TextEditor()
{
    if (m_completer)
        m_completer->hidePopup();
    // Cuts the relays to undoAvailable and redoAvailable, so that the stack's end announces
    // nothing through a half-destroyed editor.
    m_undoStack->disconnect();
    // The document goes with the text edit's children, after this object's
    // part is gone: nothing it announces then may reach these slots.
    document()->disconnect(this);
}

// As high as the text up to MaxVisibleLines, after which the text scrolls. Three lines of 17
// pixels with a margin of 4 give 3 * 17 + 2 * 4 = 59.
QSize TextEditor::sizeHint() const
{
    const int width = parentWidget() ? parentWidget()->width() : QTextEdit::sizeHint().width();
    const int lines = qMin(m_linesCount, MaxVisibleLines);
    return QSize(width, lines * fontMetrics().height() + 2 * ceilToInt(document()->documentMargin()));
}

QSize TextEditor::minimumSizeHint() const
{
    const int height = fontMetrics().height() + 2 * ceilToInt(document()->documentMargin()) + DpiInfo(this).dipToLogicalY(5);
    return QSize(200, height);
}

bool TextEditor::isEmpty() const
{
    // A composition is not in the document, so an empty document with letters being composed does
    // not count as empty.
    return document()->isEmpty() && (!m_undoStack->isInputMethodProcessing() || m_undoStack->compositionText().isEmpty());
}

QString TextEditor::messageText() const
{
    return getPlainText();
}

QString TextEditor::getPlainText() const
{
    if (!m_undoStack->isInputMethodProcessing()) {
        // Positioned rather than moved, which would lay out the paragraphs at
        // either end while a change is being announced.
        QTextCursor all(document());
        // The character count includes the closing paragraph separator: "abc" counts 4, and its
        // last position is 3.
        all.setPosition(document()->characterCount() - 1, QTextCursor::KeepAnchor);
        return exportText(all);
    }
    // The composition shows in the layout only; a copy of the document takes
    // it in where it began.
    QTextDocument scratch;
    QTextCursor cursor(&scratch);
    cursor.insertFragment(QTextDocumentFragment(document()));
    // The start is held within the copy. With "helo" in the document and "l" composed at 3, the
    // result is "hello".
    cursor.setPosition(qMin(m_undoStack->compositionStart(), scratch.characterCount() - 1));
    cursor.insertText(m_undoStack->compositionText());
    cursor.select(QTextCursor::Document);
    return exportText(cursor);
}

// Whole text and selection both pass through here, so that a copied stretch and a sent message
// write their emoticons by the same setting.
QString TextEditor::exportText(const QTextCursor& selection) const
{
    return m_config->isSymbolicEmoticonsReplaceEnabled() ? EmoticonUtils::extractRecoveredSymbolicEmoticonsPlainText(selection)
                                                         : EmoticonUtils::extractRecoveredEmoticonsPlainText(selection);
}

bool TextEditor::hasSelection() const
{
    return textCursor().hasSelection();
}

QString TextEditor::selectedText() const
{
    return exportText(textCursor());
}

void TextEditor::doCopy() const
{
    QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Clipboard);
}

void TextEditor::doCut()
{
    // Copied first, since the removal takes the selection with it.
    doCopy();
    textCursor().removeSelectedText();
}

void TextEditor::doInsert(const QString& text)
{
    // Before the cursor is read: committing a composition changes the document and moves the
    // cursor.
    finishEdit();
    QTextCursor cursor = textCursor();
    // An empty text still goes on when something is selected, because inserting it removes the
    // selection.
    if (text.isEmpty() && !cursor.hasSelection())
        return;
    m_undoStack->setTextInsertionOnlyModeEnabled(true);
    // Groups the removal of the selection and the insertion. The document announces them when the
    // block ends, so the insertion mode has to stay on until after endEditBlock().
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    m_undoStack->setTextInsertionOnlyModeEnabled(false);
    // textCursor() gave a copy; setting it back puts the visible cursor after the inserted text.
    setTextCursor(cursor);
}

void TextEditor::insertEmoticon(const Emoticon* emoticon)
{
    if (!m_config->isSymbolicEmoticonsReplaceEnabled()) {
        doInsert(emoticon->unicode());
        return;
    }
    const QStringList& signs = emoticon->signInfo().signs();
    if (signs.isEmpty()) {
        qCritical() << "Attempting to add symbolic emoticon without symbolic representation";
        return;
    }
    // An emoticon may have several signs; the first one stands for it.
    doInsert(signs.first());
}

void TextEditor::setMessageText(const QString& text)
{
    const bool hadSelection = textCursor().hasSelection();
    // Holds back this object's signals, among them those relayed from the undo stack, so that
    // listeners do not see the states in between. The document's signals still reach the slots
    // here.
    const bool wasBlocked = blockSignals(true);
    {
        // Ends before the new text goes in: clearing is not recorded, but the insertion is,
        // because the history substitutes the emoticon signs while recording.
        QScopedValueRollback<bool> recording(m_recording, false);
        finishEdit();
        clear();
        m_undoStack->reset();
    }
    if (!text.isEmpty()) {
        // The history substitutes the text's emoticon signs while the text
        // goes in, an edit of its own: the document would lay out a long
        // paragraph twice, once with the signs and once with the pictures.
        // Without a page it lays out nothing; given its page back, it lays
        // out the text once.
        const QSizeF pageSize = document()->pageSize();
        document()->setPageSize(QSizeF(0, 0));
        document()->setPlainText(text);
        document()->setPageSize(pageSize);
        ensureCursorLineVisible();
        // Drops what the insertion recorded, so that undo does not take away a text the user did
        // not type.
        m_undoStack->clearStack();
    }
    // Restores the earlier state instead of unblocking, in case a caller had blocked the signals
    // already. The summary signals follow because refreshPlainText() has already stored the new
    // text while its own signal was held back.
    blockSignals(wasBlocked);
    if (hadSelection)
        Q_EMIT selectionChanged();
    Q_EMIT messageTextChanged();
    Q_EMIT redoAvailable(false);
    Q_EMIT undoAvailable(false);
}

void TextEditor::doClear()
{
    // The history goes too, so a cleared text cannot be brought back by undo.
    setMessageText(QString());
}

void TextEditor::runUnrecorded(void (UndoStack::*operation)())
{
    // Undo and redo edit the document, and onContentsChange() would otherwise record those edits
    // as new ones.
    QScopedValueRollback<bool> recording(m_recording, false);
    (m_undoStack->*operation)();
}

void TextEditor::doUndo()
{
    runUnrecorded(&UndoStack::undo);
}

void TextEditor::doRedo()
{
    runUnrecorded(&UndoStack::redo);
}

bool TextEditor::isUndoAvailable() const
{
    return m_undoStack->canUndo();
}

bool TextEditor::isRedoAvailable() const
{
    return m_undoStack->canRedo();
}

// Ends whatever is half done, a composition or an open completion popup, before the text is read
// or replaced. The commit comes before the reset, which would discard the composition.
void TextEditor::finishEdit()
{
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    if (m_undoStack->isInputMethodProcessing())
        inputMethod->commit();
    inputMethod->reset();
    if (m_completer)
        m_completer->hidePopup();
}

TextMessageEditorSnapshotImpl* TextEditor::makeSnapshot() const
{
    const QTextCursor cursor = textCursor();
    // Start and end are kept, not which of them the cursor was at; a restored selection has its
    // cursor at the end.
    return new TextMessageEditorSnapshotImpl(
        m_undoStack->makeSnapshot(), IndexRange(cursor.selectionStart(), cursor.selectionEnd()), m_monospaced);
}

void TextEditor::restoreFromSnapshot(const TextMessageEditorSnapshotImpl* snapshot)
{
    const bool hadSelection = textCursor().hasSelection();
    const bool wasBlocked = blockSignals(true);
    {
        QScopedValueRollback<bool> recording(m_recording, false);
        finishEdit();
        clear();
        // Null gives an empty editor with the regular font and a reset history.
        if (snapshot) {
            if (snapshot->isMonospaced() != m_monospaced) {
                m_monospaced = snapshot->isMonospaced();
                applyFont();
            }
            m_undoStack->restoreFromSnapshot(snapshot->undoStackSnapshot());
            const int last = document()->characterCount() - 1;
            QTextCursor cursor(document());
            // Both ends are held within the restored text: with 5 characters the last position is
            // 5, so a saved selection of 3 to 9 becomes 3 to 5.
            cursor.setPosition(int(qBound(qint64(0), snapshot->selection().startIndex(), qint64(last))));
            cursor.setPosition(int(qBound(qint64(0), snapshot->selection().endIndex(), qint64(last))), QTextCursor::KeepAnchor);
            setTextCursor(cursor);
        } else {
            if (m_monospaced) {
                m_monospaced = false;
                applyFont();
            }
            m_undoStack->reset();
        }
    }
    blockSignals(wasBlocked);
    // Announced if there was a selection before or there is one now, even if both cover the same
    // range.
    if (hadSelection || textCursor().hasSelection())
        Q_EMIT selectionChanged();
    Q_EMIT messageTextChanged();
    Q_EMIT undoAvailable(m_undoStack->canUndo());
    Q_EMIT redoAvailable(m_undoStack->canRedo());
}

void TextEditor::setMonospacedFontEnabled(bool enabled)
{
    if (enabled == m_monospaced)
        return;
    m_monospaced = enabled;
    applyFont();
}

void TextEditor::applyFont()
{
    setFont(m_monospaced ? m_config->monospacedFont(this) : m_config->font(this));
}

TextMessageEditorSpellChecker* TextEditor::spellChecker() const
{
    return m_highlighter->spellChecker();
}

void TextEditor::setSpellChecker(TextMessageEditorSpellChecker* spellChecker)
{
    m_highlighter->setSpellChecker(spellChecker);
}

void TextEditor::rehighlight()
{
    m_highlighter->rehighlight();
}

void TextEditor::setTextCompleter(TextCompleter* completer)
{
    // The former completer is cut off first, so that a completion accepted there no longer edits
    // this text.
    if (m_completer)
        disconnect(m_completer, nullptr, this, nullptr);
    m_completer = completer;
    if (completer)
        connect(completer, &TextCompleter::complete, this, &TextEditor::completeText);
}

// Replaces everything from startPos to the end of the selection. In "say hel" with the cursor at
// 7, a startPos of 4 and "hello" select "hel" backwards and leave "say hello".
void TextEditor::completeText(int startPos, const QString& completedText)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionEnd());
    cursor.setPosition(startPos, QTextCursor::KeepAnchor);
    cursor.insertText(completedText);
    setTextCursor(cursor);
}

void TextEditor::onCursorPositionChanged()
{
    if (!m_completer)
        return;
    QTextCursor cursor = textCursor();
    // The completer gets the start of the selection, so selected text does not count towards the
    // word being completed.
    cursor.setPosition(cursor.selectionStart());
    m_completer->updateCompletion(this, cursorRect(cursor), document(), cursor.position());
}

void TextEditor::onConfigUpdated()
{
    applyFont();
    if (layoutDirection() != m_config->layoutDirection())
        setLayoutDirection(m_config->layoutDirection());
}

// The order of the tests decides who gets a key: edit shortcuts, then an open completion popup,
// then sending and new lines, then Escape and Up, and last the text edit itself.
void TextEditor::keyPressEvent(QKeyEvent* event)
{
    // Taken before the base class, whose own cut and copy would bypass exportText(); undo and redo
    // below belong to m_undoStack, as the document keeps no history.
    if (event->matches(QKeySequence::Cut)) {
        doCut();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        doCopy();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        doUndo();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        doRedo();
        return;
    }
    // While the popup shows, Enter accepts a completion instead of sending, and Escape closes the
    // popup instead of cancelling the edit.
    if (m_completer && m_completer->isPopupVisible()) {
        switch (event->key()) {
        case Qt::Key_Escape:
            m_completer->hidePopup();
            return;
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_completer->acceptCurrentCompletion();
            return;
        case Qt::Key_Up:
            m_completer->selectPreviousCompletion();
            return;
        case Qt::Key_Down:
            m_completer->selectNextCompletion();
            return;
        default:
            break;
        }
    }
    if (EnterKeyBehaviorExecutor::isSendRequested(event, m_config)) {
        // Commits a composition first, so that the message sent contains it.
        finishEdit();
        Q_EMIT sendOrUpdateMessage(messageText());
        return;
    }
    if (EnterKeyBehaviorExecutor::isNewLineRequested(event, m_config)) {
        insertPlainText(QStringLiteral("\n"));
        ensureCursorLineVisible();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT cancelTextMessageEditingRequested();
        return;
    }
    // In a text that is not empty, Up goes on to the base class and moves the cursor.
    if (event->key() == Qt::Key_Up && isEmpty()) {
        Q_EMIT editLastTextMessageRequested();
        return;
    }
    if (event->key() == Qt::Key_Multi_key)
        return;
    QTextEdit::keyPressEvent(event);
}

void TextEditor::keyReleaseEvent(QKeyEvent* event)
{
    QTextEdit::keyReleaseEvent(event);
}

void TextEditor::contextMenuEvent(QContextMenuEvent* event)
{
    // The token is null without a spell checker or away from any text; the menu opens all the
    // same.
    ContextMenu::popup(textTokenAtPos(event->pos()), this, event->globalPos());
}

void TextEditor::inputMethodEvent(QInputMethodEvent* event)
{
    // The base class may edit the document while handling the event. That edit is not recorded as
    // a change of contents, since the command is made from the event itself below.
    QScopedValueRollback<bool> recording(m_recording, false);
    m_undoStack->beginInputMethodProcessing();
    QTextEdit::inputMethodEvent(event);
    m_undoStack->createUndoCommandForInputMethodEvent(*event);
    // A composition can change without any characters changing in the document, and
    // onContentsChange() skips such a change, so the text is compared here.
    refreshPlainText();
}

bool TextEditor::canInsertFromMimeData(const QMimeData* source) const
{
    // Files are tested first: a file list often carries its paths as text too, and would otherwise
    // be accepted as text where sending files is not allowed.
    if (MimeUtil::containsLocalFiles(source))
        return m_config->isSendFilesAllowed();
    if (QTextEdit::canInsertFromMimeData(source))
        return true;
    if (source->hasImage())
        return m_config->isSendFilesAllowed();
    return false;
}

// Tests the kinds in the order of canInsertFromMimeData(): files, text, image. Data with both text
// and an image goes in as text.
void TextEditor::insertFromMimeData(const QMimeData* source)
{
    finishEdit();
    if (MimeUtil::containsLocalFiles(source)) {
        if (!m_config->isSendFilesAllowed())
            return;
        const QStringList paths = MimeUtil::toLocalFilesPathsRecursively(source, MaxDroppedFilesPerItem);
        if (!paths.isEmpty())
            Q_EMIT sendFiles(paths);
        return;
    }
    if (QTextEdit::canInsertFromMimeData(source)) {
        doInsert(source->text());
        return;
    }
    if (source->hasImage() && m_config->isSendFilesAllowed())
        Q_EMIT sendImage(qvariant_cast<QImage>(source->imageData()));
}

void TextEditor::keepBlockLayouts(int from, int to)
{
    // A block lays out a whole paragraph at once: its items, glyphs and
    // character attributes. Kept after the layout, the cursor's placement,
    // its drawing and the emoticon helper reuse them instead of building
    // them again from the whole paragraph, several times per key.
    const QTextBlock last = document()->findBlock(to);
    // If the end lies past the document, last is invalid, no block equals it and the loop runs to
    // the final block.
    for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
        if (block == last)
            break;
    }
}

void TextEditor::onContentsChange(int position, int charsRemoved, int charsAdded)
{
    // Before the document lays the change out.
    keepBlockLayouts(position, position + charsAdded);
    if (m_recording)
        m_undoStack->createUndoCommandForContentsChange(position, charsRemoved, charsAdded);
    if (charsRemoved + charsAdded > 0)
        refreshPlainText();
}

void TextEditor::refreshPlainText()
{
    // Exports the whole text to compare it, so a change of formatting alone announces nothing.
    QString text = getPlainText();
    if (text == m_lastExportedText)
        return;
    // Stored before the signal, so that a listener that edits the text in turn is compared with
    // the current one.
    m_lastExportedText = std::move(text);
    Q_EMIT messageTextChanged();
}

void TextEditor::onDocumentLayoutChanged()
{
    // A new layout is a new sender and has to be connected again; the unique connection keeps a
    // layout already connected from reporting twice.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, &TextEditor::onDocumentSizeChanged,
        Qt::UniqueConnection);
}

void TextEditor::onDocumentSizeChanged(const QSizeF& size)
{
    // The size hint depends on the number of lines, so a change that leaves the height alone is
    // not passed on to the parent's layout.
    const bool heightChanged = !qFuzzyCompare(size.height(), m_documentSize.height());
    m_documentSize = size;
    if (!heightChanged)
        return;
    m_linesCount = calculateLinesCount();
    updateGeometry();
}

int TextEditor::calculateLinesCount() const
{
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        count += block.layout() ? block.layout()->lineCount() : block.lineCount();
    // A document not laid out yet counts 0 lines but still needs the room of one.
    return count < 2 ? 1 : count;
}

void TextEditor::ensureCursorLineVisible()
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionEnd());
    const QTextBlock block = cursor.block();
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(cursor.position() - block.position()) : QTextLine();
    if (!line.isValid()) {
        // A hidden editor is not laid out yet; it shows the cursor when it
        // is first shown.
        if (isVisible())
            qWarning() << "QTextLine is invalid";
        return;
    }
    // The lower edge of the cursor's line plus a margin. With a margin of 4, a block at 180, a
    // line at 20 in it and a height of 17, this is 221; an editor 100 high then has to be scrolled
    // to at least 121.
    const double bottom = ceilToInt(document()->documentMargin()) + layout->position().y() + line.y() + line.height();
    const int needed = ceilToInt(bottom) - height();
    QScrollBar* scrollBar = verticalScrollBar();
    // Scrolls down when the line lies too low, and leaves a view that is already far enough down
    // alone.
    if (scrollBar->value() < needed)
        scrollBar->setValue(qMin(needed, scrollBar->maximum()));
}

// Finds the token under a point of the viewport, with its start given as a document position. Null
// without a checker, away from the text or on white space.
TextToken TextEditor::textTokenAtPos(const QPoint& pos) const
{
    const TextMessageEditorSpellChecker* checker = spellChecker();
    if (!checker)
        return TextToken();
    QTextCursor cursor = cursorForPositionExact(pos);
    if (cursor.isNull())
        return TextToken();
    const int position = cursor.position();
    // Widened to the white space around it because links, the widest tokens, end there.
    Utils::expandTextCursorToFirstWhiteSpaces(
        &cursor, Utils::ExpandToLeft | Utils::ExpandToRight | Utils::StopAtLineBounds | Utils::StopAtObjects);
    if (!cursor.hasSelection())
        return TextToken();
    const int start = cursor.selectionStart();
    QString text = cursor.selectedText();
    // The cursor returns paragraph breaks as U+2029. One character replaces one, so offsets in the
    // text still match the document.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const TextToken token = checker->tokenAtPosition(text, position - start);
    if (token.isNull())
        return TextToken();
    // From the stretch back to the document: in a stretch starting at 10, a token found at 1
    // starts at 11.
    return TextToken(token.type(), token.text(), start + token.startPos());
}

QPoint TextEditor::contentOffset() const
{
    const QScrollBar* horizontal = horizontalScrollBar();
    // Right to left, the horizontal bar runs the other way: at value 30 of 100, the content is
    // shifted by 70.
    return QPoint(isRightToLeft() ? horizontal->maximum() - horizontal->value() : horizontal->value(), verticalScrollBar()->value());
}

void TextEditor::paintEvent(QPaintEvent* event)
{
    // The text is painted first, so that the marks lie over it.
    QTextEdit::paintEvent(event);
    const QPoint offset = contentOffset();
    QPainter painter(viewport());
    // Puts the painter in the document's coordinates; the exposed area moves the opposite way.
    // Scrolled down by 50, a viewport row of 10 is row 60 of the document.
    painter.translate(-offset);
    m_highlighter->drawMarks(&painter, event->rect().translated(offset));
}

void TextEditor::onMarksChanged(const QTextBlock& block)
{
    // Where the block shows now, without asking the document's layout, which
    // would lay out a block whose text is changing before the change is done.
    const QTextLayout* layout = block.layout();
    // Rounded outwards to whole pixels, so that a mark on a fractional edge is repainted in full.
    viewport()->update(layout->boundingRect().translated(layout->position()).toAlignedRect().translated(-contentOffset()));
}

QTextCursor TextEditor::cursorForPositionExact(const QPoint& pos) const
{
    // An exact hit is asked for, so a point beside the text gives -1 and not the nearest
    // character, as cursorForPosition() would.
    const int position = document()->documentLayout()->hitTest(QPointF(pos + contentOffset()), Qt::ExactHit);
    if (position < 0)
        return QTextCursor();
    QTextCursor cursor(document());
    cursor.setPosition(position);
    return cursor;
}

} // namespace text_message_editor_gui_impl
