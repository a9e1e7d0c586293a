/*
 * Records document changes as commands in one list with an index and plays them back. A change
 * notice is checked against the shadow text and the document, turned into a delete, character or
 * insert command, given its emoticon substitution and pushed; an input-method composition joins at
 * the substitution step when it ends. Commands below the index are done, those from it on are
 * undone. Availability signals follow the index as it reaches or leaves an end of the list.
 */
#include "text_message_editor_gui/src/impl/undo_stack/undostack.h"

#include "text_message_editor_gui/src/impl/texteditor.h"
#include "text_message_editor_gui/src/impl/undo_stack/charinputundocommand.h"
#include "text_message_editor_gui/src/impl/undo_stack/emoticonssubstituteundocommand.h"
#include "text_message_editor_gui/src/impl/undo_stack/textdeleteundocommand.h"
#include "text_message_editor_gui/src/impl/undo_stack/textinsertundocommand.h"
#include "text_message_editor_gui/src/impl/undo_stack/undostacksnapshot.h"

#include <QDebug>
#include <QInputMethodEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

namespace text_message_editor_gui_impl {

UndoStack::UndoStack(TextEditor* editor)
    : QObject(editor)
{ }

UndoStack::~UndoStack()
{
    qDeleteAll(m_commands);
}

TextEditor* UndoStack::textEdit() const
{
    return static_cast<TextEditor*>(parent());
}

QTextDocument* UndoStack::textDocument() const
{
    return textEdit()->document();
}

void UndoStack::createUndoCommandForContentsChange(int position, int charsRemoved, int charsAdded)
{
    if (m_broken)
        return;
    if (!ensureChangedInValidRange(position, &charsRemoved, &charsAdded))
        return;
    if (charsRemoved == 0 && charsAdded == 0)
        return;
    UndoCommandBase* command;
    // The mode is tested first, so even a pure removal becomes an insertion command then.
    // Otherwise replacing three selected characters by one is an insertion with counts 3 and 1,
    // not a typed character.
    if (m_textInsertionOnlyMode)
        command = new TextInsertUndoCommand(position, charsRemoved, charsAdded, this);
    else if (charsAdded == 0)
        command = new TextDeleteUndoCommand(position, charsRemoved, this);
    else if (charsRemoved == 0 && charsAdded == 1)
        command = new CharInputUndoCommand(position, this);
    else
        command = new TextInsertUndoCommand(position, charsRemoved, charsAdded, this);
    pushWithSubstitution(command, position, position + charsAdded);
}

void UndoStack::pushWithSubstitution(UndoCommandBase* command, int start, int end)
{
    // The substitution has to be attached before push(), which runs the command and may delete it
    // after a merge; the command must not be used afterwards.
    EmoticonsSubstituteUndoCommandHelper(this).createEmoticonsSubstituteCommandsIfNeededInRange(start, end, command);
    push(command);
}

bool UndoStack::ensureChangedInValidRange(int position, int* charsRemoved, int* charsAdded)
{
    const int removed = *charsRemoved;
    const int added = *charsAdded;
    if (removed == 0 && added == 0)
        return false;
    const QTextDocument* document = textDocument();
    // The document's own count includes its final paragraph separator.
    const int count = document->characterCount();
    // The shadow text still has the old content and the document already the new, so removed
    // counts are measured against the first and added counts against the second.
    const qint64 shadowLength = m_string.length();
    const char* error;
    if (count < position) {
        error = "Change position is out of range";
    } else if (added <= 0) {
        // Clearing "abc" may be reported as 4 removed at 0: that is one more than the shadow
        // length 3, and the document is empty, so the count becomes 3.
        if (removed <= 0 || position + removed <= shadowLength)
            return true;
        // A cleared document reports its final separator as removed too.
        if (position + removed == shadowLength + 1 && document->isEmpty()) {
            *charsRemoved = removed - 1;
            return true;
        }
        error = "Logical error while removing text";
    } else if (removed <= 0) {
        if (position + added < count)
            return true;
        if (position + added == count) {
            *charsAdded = added - 1;
            return true;
        }
        error = "Logical error while adding text";
    } else {
        if (position + removed <= shadowLength && position + added < count)
            return true;
        error = "Logical error while replacing text";
    }
    qCritical().noquote() << error;
    m_broken = true;
    return false;
}

void UndoStack::push(UndoCommandBase* command)
{
    const int index = m_index;
    const qsizetype count = m_commands.size();
    command->redo();
    // A new change makes the undone commands unreachable: with five commands and index 3, the last
    // two are deleted and the new one is appended, leaving index 4.
    while (m_commands.size() > m_index)
        delete m_commands.takeLast();
    const bool cutOff = count > index;
    UndoCommandBase* last = m_commands.isEmpty() ? nullptr : m_commands.last();
    // No merge right after a cut, so the new change stays a step of its own. A merge leaves
    // m_index alone, as the list has not grown.
    if (last && !cutOff && last->id() != -1 && last->id() == command->id() && last->mergeWith(command)) {
        delete command;
        return;
    }
    m_commands.append(command);
    ++m_index;
    if (cutOff)
        Q_EMIT redoAvailable(false);
    if (index == 0)
        Q_EMIT undoAvailable(true);
}

void UndoStack::beginInputMethodProcessing()
{
    // Later events of a running composition keep the first start and selected text; reading the
    // cursor again could lose the selection the composition replaced.
    if (m_broken || m_inputMethodProcessing)
        return;
    m_inputMethodProcessing = true;
    const QTextCursor cursor = textEdit()->textCursor();
    m_compositionStart = cursor.selectionStart();
    m_compositionReplacedText = cursor.selectedText();
}

void UndoStack::createUndoCommandForInputMethodEvent(const QInputMethodEvent& event)
{
    if (m_broken)
        return;
    if (event.preeditString().isEmpty() && event.commitString().isEmpty()) {
        // The text edit removes a selection when the composition's first
        // pre-edit text shows; a composition given up after that leaves the
        // selection gone, which the history must know, or the shadow text
        // would keep the removed text and later steps would undo wrongly.
        const int removed = int(m_string.length()) - (textDocument()->characterCount() - 1);
        // With "world" selected in "hello world", the shadow text has 11 characters and the
        // document 6 left; the 5 missing match the selection, so a deletion at 6 is recorded.
        if (m_inputMethodProcessing && removed > 0 && removed == m_compositionReplacedText.size())
            pushWithSubstitution(new TextDeleteUndoCommand(m_compositionStart, removed, this), m_compositionStart, m_compositionStart);
        endComposition();
        return;
    }
    if (!event.commitString().isEmpty()) {
        m_compositionText = event.commitString();
        if (m_compositionReplacedText != m_compositionText) {
            const int length = int(m_compositionText.size());
            pushWithSubstitution(new TextInsertUndoCommand(m_compositionStart, int(m_compositionReplacedText.size()), length, this),
                m_compositionStart, m_compositionStart + length);
        }
        endComposition();
    }
    if (!event.preeditString().isEmpty()) {
        // One event may commit text and start another composition; the commit above has cleared
        // the flag, so the new start is read from the cursor after the commit.
        if (!m_inputMethodProcessing)
            beginInputMethodProcessing();
        m_compositionText = event.preeditString();
    }
}

void UndoStack::endComposition()
{
    m_inputMethodProcessing = false;
    m_compositionStart = 0;
    m_compositionReplacedText.clear();
    m_compositionText.clear();
}

void UndoStack::undo()
{
    if (m_broken || m_index == 0)
        return;
    --m_index;
    m_commands.at(m_index)->undo();
    if (m_index == 0)
        Q_EMIT undoAvailable(false);
    // Only the undo that leaves the top of the list turns redo on: of three commands, the step
    // from index 3 to 2.
    if (m_index == m_commands.size() - 1)
        Q_EMIT redoAvailable(true);
}

void UndoStack::redo()
{
    if (m_broken || m_index == m_commands.size())
        return;
    ++m_index;
    m_commands.at(m_index - 1)->redo();
    if (m_index == m_commands.size())
        Q_EMIT redoAvailable(false);
    if (m_index == 1)
        Q_EMIT undoAvailable(true);
}

void UndoStack::reset(bool keepText)
{
    const bool hadRedo = canRedo();
    const bool hadUndo = canUndo();
    qDeleteAll(m_commands);
    m_commands.clear();
    m_index = 0;
    if (!keepText) {
        m_string.clear();
        endComposition();
        m_broken = false;
    }
    if (hadRedo)
        Q_EMIT redoAvailable(false);
    if (hadUndo)
        Q_EMIT undoAvailable(false);
}

std::unique_ptr<UndoStackSnapshot> UndoStack::makeSnapshot() const
{
    return std::make_unique<UndoStackSnapshot>(m_string, m_commands, m_index);
}

void UndoStack::restoreFromSnapshot(const std::unique_ptr<UndoStackSnapshot>& snapshot)
{
    {
        // reset() would announce an empty history here; the restored state is announced once, at
        // the end.
        const QSignalBlocker blocker(this);
        reset(false);
    }
    m_string = snapshot->text();
    m_commands.reserve(snapshot->commands().size());
    for (const UndoCommandBase* command : snapshot->commands()) {
        // Cloning leaves the snapshot's own commands untouched for further restores; each clone
        // must then be pointed at this stack.
        UndoCommandBase* copy = command->clone();
        copy->setTargetStack(this);
        m_commands.append(copy);
    }
    m_index = snapshot->index();
    m_inputMethodProcessing = false;
    QTextCursor cursor(textDocument());
    cursor.select(QTextCursor::Document);
    StringWithEmoticons::insertStringInDocument(cursor, m_string);
    Q_EMIT redoAvailable(m_index < m_commands.size());
    Q_EMIT undoAvailable(m_index > 0);
}

} // namespace text_message_editor_gui_impl
