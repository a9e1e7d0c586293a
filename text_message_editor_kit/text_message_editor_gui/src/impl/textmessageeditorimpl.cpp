/*
 * Presents the text editor to the host as a single widget: calls go down to the child, and its
 * signals come back out through the connections made in the constructor. Sizes travel both ways.
 * The child's size hint, widened by the margins, goes up to the surrounding layout, and the
 * contents rectangle that results goes down to the child as its geometry.
 */
#include "text_message_editor_gui/src/impl/textmessageeditorimpl.h"

#include "text_message_editor_gui/src/impl/texteditor.h"
#include "text_message_editor_gui/src/impl/textmessageeditorsnapshotimpl.h"

#include <QEvent>

namespace text_message_editor_gui_impl {

TextMessageEditorImpl::TextMessageEditorImpl(TextMessageEditorViewConfig* viewConfig, QWidget* parent)
    : TextMessageEditor(parent)
    , m_textEditor(new TextEditor(viewConfig, this))
{
    // Focus given to the frame lands in the text editor, so the host can call setFocus() on the
    // frame without knowing the child.
    setFocusProxy(m_textEditor);
    m_textEditor->move(0, 0);

    connect(m_textEditor, &TextEditor::sendOrUpdateMessage, this, &TextMessageEditor::sendOrUpdateMessage);
    connect(m_textEditor, &TextEditor::sendFiles, this, &TextMessageEditor::sendFiles);
    connect(m_textEditor, &TextEditor::sendImage, this, &TextMessageEditor::sendImage);
    // The facade's answer goes back to the text editor.
    connect(m_textEditor, &TextEditor::editLastTextMessageRequested, this, [this] { return Q_EMIT editLastTextMessageRequested(); });
    connect(m_textEditor, &TextEditor::cancelTextMessageEditingRequested, this, &TextMessageEditor::cancelTextMessageEditingRequested);
    connect(m_textEditor, &TextEditor::messageTextChanged, this, &TextMessageEditor::textChanged);
    connect(m_textEditor, &QTextEdit::selectionChanged, this, &TextMessageEditor::selectionChanged);
    connect(m_textEditor, &QTextEdit::redoAvailable, this, &TextMessageEditor::redoAvailable);
    connect(m_textEditor, &QTextEdit::undoAvailable, this, &TextMessageEditor::undoAvailable);
}

TextMessageEditorImpl::~TextMessageEditorImpl()
{
    // Ends the child while the TextMessageEditor part it was given as parent still exists, instead
    // of leaving it to the QWidget destructor. A deleted child leaves its parent's list, so it
    // isn't deleted twice.
    delete m_textEditor;
}

bool TextMessageEditorImpl::event(QEvent* event)
{
    switch (event->type()) {
    // Changed margins also shift the top left corner, so the child is moved as well as resized:
    // with margins of 4 it sits at (4, 4).
    case QEvent::ContentsRectChange:
        m_textEditor->setGeometry(contentsRect());
        return true;
    // Qt posts this to a parent without a layout when a child calls updateGeometry(). If the
    // child's size differs from its hint, the request is passed on to the frame's own parent;
    // otherwise it ends here.
    case QEvent::LayoutRequest:
        event->accept();
        if (m_textEditor->size() != m_textEditor->sizeHint())
            updateGeometry();
        return true;
    default:
        return TextMessageEditor::event(event);
    }
}

void TextMessageEditorImpl::resizeEvent(QResizeEvent* event)
{
    TextMessageEditor::resizeEvent(event);
    // Only the size is set, as the child's position depends on the margins and is handled with
    // ContentsRectChange.
    m_textEditor->resize(contentsRect().size());
}

QSize TextMessageEditorImpl::withMargins(const QSize& size) const
{
    const QMargins margins = contentsMargins();
    // With margins of 4 on each side, 100 x 20 becomes 108 x 28.
    return size.grownBy(margins);
}

QSize TextMessageEditorImpl::sizeHint() const
{
    return withMargins(m_textEditor->sizeHint());
}

QSize TextMessageEditorImpl::minimumSizeHint() const
{
    return withMargins(m_textEditor->minimumSizeHint());
}

bool TextMessageEditorImpl::isEmpty() const
{
    return m_textEditor->isEmpty();
}

void TextMessageEditorImpl::cut()
{
    m_textEditor->doCut();
}

void TextMessageEditorImpl::copy()
{
    m_textEditor->doCopy();
}

void TextMessageEditorImpl::paste(const QMimeData& data)
{
    // Refused data leaves the text as it is, but the text editor takes the focus in either case.
    if (canPaste(data))
        m_textEditor->insertFromMimeData(&data);
    m_textEditor->setFocus(Qt::OtherFocusReason);
}

bool TextMessageEditorImpl::canPaste(const QMimeData& data)
{
    return m_textEditor->canInsertFromMimeData(&data);
}

bool TextMessageEditorImpl::hasSelection() const
{
    return m_textEditor->hasSelection();
}

QString TextMessageEditorImpl::selectedText() const
{
    return m_textEditor->selectedText();
}

void TextMessageEditorImpl::selectAll()
{
    m_textEditor->selectAll();
}

QString TextMessageEditorImpl::text() const
{
    return m_textEditor->messageText();
}

void TextMessageEditorImpl::setText(const QString& text)
{
    m_textEditor->setMessageText(text);
}

void TextMessageEditorImpl::insertText(const QString& text)
{
    m_textEditor->doInsert(text);
}

void TextMessageEditorImpl::clear()
{
    m_textEditor->doClear();
}

bool TextMessageEditorImpl::isRedoAvailable() const
{
    return m_textEditor->isRedoAvailable();
}

void TextMessageEditorImpl::redo()
{
    m_textEditor->doRedo();
}

bool TextMessageEditorImpl::isUndoAvailable() const
{
    return m_textEditor->isUndoAvailable();
}

void TextMessageEditorImpl::undo()
{
    // Steps back in the text editor's own UndoStack, not in the history built into QTextEdit.
    m_textEditor->doUndo();
}

void TextMessageEditorImpl::finishEdit()
{
    m_textEditor->finishEdit();
}

void TextMessageEditorImpl::insertEmoticon(const Emoticon* emoticon)
{
    m_textEditor->insertEmoticon(emoticon);
}

void TextMessageEditorImpl::setPlaceholderText(const QString& text)
{
    m_textEditor->setPlaceholderText(text);
}

void TextMessageEditorImpl::setMonospacedFontEnabled(bool enabled)
{
    m_textEditor->setMonospacedFontEnabled(enabled);
}

TextMessageEditorSnapshot TextMessageEditorImpl::makeSnapshot() const
{
    // The state comes with a reference count of 1, owned by the caller, and is handed straight to
    // the facade's wrapper.
    return makeSnapshotWithImpl(m_textEditor->makeSnapshot());
}

void TextMessageEditorImpl::restoreFromSnapshot(const TextMessageEditorSnapshot& snapshot)
{
    // The cast is unchecked, so the snapshot must hold a TextMessageEditorSnapshotImpl. A null
    // pointer stays null and empties the editor and its history.
    m_textEditor->restoreFromSnapshot(static_cast<const TextMessageEditorSnapshotImpl*>(getSnapshotImpl(snapshot)));
}

void TextMessageEditorImpl::setSpellChecker(TextMessageEditorSpellChecker* spellChecker)
{
    m_textEditor->setSpellChecker(spellChecker);
}

void TextMessageEditorImpl::setTextCompleter(TextCompleter* completer)
{
    m_textEditor->setTextCompleter(completer);
}

} // namespace text_message_editor_gui_impl
