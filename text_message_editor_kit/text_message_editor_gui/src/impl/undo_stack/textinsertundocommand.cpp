/*
 * Records the replacement of one piece of text by another, keeping both pieces with their emoticon
 * formats. Construction has to come between the document's change and the first redo, while the
 * shadow text still has the old piece and the document already has the new one. Redo and undo are
 * the same exchange with the two pieces swapped, and the first redo leaves the document alone.
 */
#include "text_message_editor_gui/src/impl/undo_stack/textinsertundocommand.h"

#include "text_message_editor_gui/src/impl/utils.h"

#include <QTextCursor>

namespace text_message_editor_gui_impl {

TextInsertUndoCommand::TextInsertUndoCommand(int position, int charsRemoved, int charsAdded, UndoStack* stack)
    : UndoCommandBase(stack, TextInsert, nullptr)
    , m_position(position)
    , m_removedText(stringPtr()->mid(position, charsRemoved))
{
    if (charsAdded > 0) {
        QTextCursor inserted(document());
        Utils::select(&inserted, position, position + charsAdded);
        m_insertedText = StringWithEmoticons::fromSelection(inserted);
    }
}

TextInsertUndoCommand::TextInsertUndoCommand(const TextInsertUndoCommand* other)
    : UndoCommandBase(other)
    , m_position(other->m_position)
    , m_removedText(other->m_removedText)
    , m_insertedText(other->m_insertedText)
{ }

UndoCommandBase* TextInsertUndoCommand::clone() const
{
    return new TextInsertUndoCommand(this);
}

void TextInsertUndoCommand::exchange(const StringWithEmoticons& from, const StringWithEmoticons& to, bool document)
{
    StringWithEmoticons* shadow = stringPtr();
    // A replace of zero characters does nothing, so a pure insertion needs its own branch.
    if (!from.isEmpty())
        shadow->replace(m_position, from.length(), to);
    else
        shadow->insert(m_position, to);
    if (!document)
        return;
    QTextCursor cursor(this->document());
    // An empty old piece gives an empty selection, and the new one is simply inserted.
    Utils::select(&cursor, m_position, m_position + from.length());
    StringWithEmoticons::insertStringInDocument(cursor, to);
}

void TextInsertUndoCommand::doRedo()
{
    exchange(m_removedText, m_insertedText, !isFirstRedo());
}

void TextInsertUndoCommand::doUndo()
{
    exchange(m_insertedText, m_removedText, true);
}

} // namespace text_message_editor_gui_impl
