/*
 * Implements the edit actions that work on one message editor and keep their enabled state in step
 * with it. The base class watches the editor for enabled changes and answers the trigger; a
 * subclass supplies the operation and, where it has one, the condition and the signal after which
 * that condition is tested again. A trigger passes through onTriggered() to run(), and then the
 * editor gets the focus. Subclass constructors end with adjust(), because a call from the base
 * constructor would not reach their isAvailable().
 */
#include "text_message_editor_gui/src/impl/standardactions.h"

#include "text_message_editor_gui/src/impl/msg.h"
#include "text_message_editor_gui/src/textmessageeditor.h"

#include "qtaux_widgets_base/glyphs.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>

namespace text_message_editor_gui_impl {

namespace {

/// The clipboard's data, read each time; an empty set where the platform gives none.
const QMimeData& clipboardData()
{
    // Static because it is returned by reference and has to outlive the call.
    static const QMimeData empty;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data ? *data : empty;
}

} // namespace

AbstractAction::AbstractAction(
    const QString& text, QKeySequence::StandardKey shortcut, const SvgIcon& icon, TextMessageEditor* editor, QObject* parent)
    : MAction(text, parent)
    , m_editor(editor)
{
    // Qt drops the filter when the action is destroyed, so an action may go before its editor
    // without removing it.
    editor->installEventFilter(this);
    setShortcut(shortcut);
    setSvgIcon(icon);
    connect(this, &QAction::triggered, this, &AbstractAction::onTriggered);
}

bool AbstractAction::eventFilter(QObject*, QEvent* event)
{
    // Qt also sends this event when the editor is disabled or enabled through a parent widget.
    if (event->type() == QEvent::EnabledChange)
        adjust();
    // False lets the event go on to the editor; true would swallow it.
    return false;
}

void AbstractAction::adjust()
{
    // Once the editor is destroyed the pointer is null, and the action keeps the state it had.
    if (m_editor)
        setEnabled(m_editor->isEnabled() && isAvailable(m_editor));
}

// The default for an operation with no condition of its own; SelectAllAction relies on it.
bool AbstractAction::isAvailable(TextMessageEditor*) const
{
    return true;
}

void AbstractAction::onTriggered()
{
    if (!m_editor)
        return;
    run(m_editor);
    m_editor->setFocus(Qt::OtherFocusReason);
}

CutAction::CutAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(Msg::cut(), QKeySequence::Cut, Glyphs::cut(), editor, parent)
{
    connect(editor, &TextMessageEditor::selectionChanged, this, &CutAction::adjust);
    adjust();
}

bool CutAction::isAvailable(TextMessageEditor* editor) const
{
    return editor->hasSelection();
}

void CutAction::run(TextMessageEditor* editor)
{
    editor->cut();
}

CopyAction::CopyAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(Msg::copy(), QKeySequence::Copy, Glyphs::copyText(), editor, parent)
{
    connect(editor, &TextMessageEditor::selectionChanged, this, &CopyAction::adjust);
    adjust();
}

bool CopyAction::isAvailable(TextMessageEditor* editor) const
{
    return editor->hasSelection();
}

void CopyAction::run(TextMessageEditor* editor)
{
    editor->copy();
}

PasteAction::PasteAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(Msg::paste(), QKeySequence::Paste, Glyphs::paste(), editor, parent)
{
    // The action is the receiver, so the connection ends with it although the clipboard lives on.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &PasteAction::adjust);
    adjust();
}

bool PasteAction::isAvailable(TextMessageEditor* editor) const
{
    return editor->canPaste(clipboardData());
}

void PasteAction::run(TextMessageEditor* editor)
{
    // The editor takes the focus itself, also when it cannot paste.
    editor->paste(clipboardData());
}

UndoAction::UndoAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(Msg::undo(), QKeySequence::Undo, Glyphs::undo(), editor, parent)
{
    // adjust() takes no argument and asks the editor itself, so the editor's enabled state counts
    // too.
    connect(editor, &TextMessageEditor::undoAvailable, this, &UndoAction::adjust);
    adjust();
}

bool UndoAction::isAvailable(TextMessageEditor* editor) const
{
    return editor->isUndoAvailable();
}

void UndoAction::run(TextMessageEditor* editor)
{
    editor->undo();
}

RedoAction::RedoAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(Msg::redo(), QKeySequence::Redo, Glyphs::redo(), editor, parent)
{
    connect(editor, &TextMessageEditor::redoAvailable, this, &RedoAction::adjust);
    adjust();
}

bool RedoAction::isAvailable(TextMessageEditor* editor) const
{
    return editor->isRedoAvailable();
}

void RedoAction::run(TextMessageEditor* editor)
{
    editor->redo();
}

SelectAllAction::SelectAllAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(Msg::selectAll(), QKeySequence::SelectAll, Glyphs::selectAll(), editor, parent)
{
    // No signal to follow: the state depends on the editor being enabled, which the event filter
    // covers.
    adjust();
}

void SelectAllAction::run(TextMessageEditor* editor)
{
    editor->selectAll();
}

} // namespace text_message_editor_gui_impl
