/*
 * Records a deletion so that undo can put the text back with its emoticon formats. The constructor
 * copies the removed part from the shadow text, so it has to run before the first redo, which cuts
 * that part out of the shadow text. Later redos delete from the document as well, and undo inserts
 * into both.
 */
#include "text_message_editor_gui/src/impl/undo_stack/textdeleteundocommand.h"

#include "text_message_editor_gui/src/impl/utils.h"

#include <QTextCursor>

namespace text_message_editor_gui_impl {

TextDeleteUndoCommand::TextDeleteUndoCommand(int position, int charsRemoved, UndoStack* stack)
    : UndoCommandBase(stack, TextDelete, nullptr)
    , m_position(position)
    , m_removedText(stringPtr()->mid(position, charsRemoved))
{ }

TextDeleteUndoCommand::TextDeleteUndoCommand(const TextDeleteUndoCommand* other)
    : UndoCommandBase(other)
    , m_position(other->m_position)
    , m_removedText(other->m_removedText)
{ }

UndoCommandBase* TextDeleteUndoCommand::clone() const
{
    return new TextDeleteUndoCommand(this);
}

bool TextDeleteUndoCommand::mergeWith(const UndoCommandBase* other)
{
    const auto* deleted = static_cast<const TextDeleteUndoCommand*>(other);
    if (childCount() > 0 || deleted->childCount() > 0)
        return false;
    if (deleted->m_removedText.length() != 1)
        return false;
    // Deleting forwards closes the gap, so the next character has the same position: "b" and then
    // "c" removed from "abcd" are both at 1 and give "bc".
    if (deleted->m_position == m_position) {
        m_removedText.append(deleted->m_removedText);
        return true;
    }
    // Deleting backwards moves one to the left: "c" at 2 and then "b" at 1 give "bc" at 1.
    if (deleted->m_position + 1 == m_position) {
        --m_position;
        m_removedText.prepend(deleted->m_removedText);
        return true;
    }
    return false;
}

void TextDeleteUndoCommand::doRedo()
{
    stringPtr()->remove(m_position, m_removedText.length());
    if (isFirstRedo())
        return;
    QTextCursor cursor(document());
    Utils::select(&cursor, m_position, m_position + m_removedText.length());
    cursor.removeSelectedText();
}

void TextDeleteUndoCommand::doUndo()
{
    stringPtr()->insert(m_position, m_removedText);
    QTextCursor cursor(document());
    cursor.setPosition(m_position);
    StringWithEmoticons::insertStringInDocument(cursor, m_removedText);
}

} // namespace text_message_editor_gui_impl
