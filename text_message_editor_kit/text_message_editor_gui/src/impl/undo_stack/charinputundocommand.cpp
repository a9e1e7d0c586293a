/*
 * Records typed characters as one undo step and replays them at the same position in the document
 * and in the shadow text. The constructor reads the character from the document, which already
 * holds it, so the first redo brings only the shadow text up to date and later redos write to
 * both.
 */
#include "text_message_editor_gui/src/impl/undo_stack/charinputundocommand.h"

#include "text_message_editor_gui/src/impl/undo_stack/stringwithemoticons.h"
#include "text_message_editor_gui/src/impl/utils.h"

#include <QTextCursor>
#include <QTextDocument>

namespace text_message_editor_gui_impl {

CharInputUndoCommand::CharInputUndoCommand(int position, UndoStack* stack)
    : UndoCommandBase(stack, CharInput, nullptr)
    , m_position(position)
    , m_text(document()->characterAt(position))
{ }

CharInputUndoCommand::CharInputUndoCommand(const CharInputUndoCommand* other)
    : UndoCommandBase(other)
    , m_position(other->m_position)
    , m_text(other->m_text)
{ }

UndoCommandBase* CharInputUndoCommand::clone() const
{
    return new CharInputUndoCommand(this);
}

bool CharInputUndoCommand::mergeWith(const UndoCommandBase* other)
{
    // The cast is unchecked: callers may pass only another character command, which comparing id()
    // beforehand ensures.
    const auto* typed = static_cast<const CharInputUndoCommand*>(other);
    if (childCount() > 0 || typed->childCount() > 0)
        return false;
    // With "ab" at 5, only a single character at 5 + 2 = 7 joins.
    if (typed->m_text.size() != 1 || typed->m_position != m_position + m_text.size())
        return false;
    m_text += typed->m_text;
    return true;
}

void CharInputUndoCommand::doRedo()
{
    stringPtr()->insert(m_position, StringWithEmoticons(m_text));
    if (isFirstRedo())
        return;
    QTextCursor cursor(document());
    cursor.setPosition(m_position);
    cursor.insertText(m_text);
}

void CharInputUndoCommand::doUndo()
{
    stringPtr()->remove(m_position, m_text.size());
    QTextCursor cursor(document());
    Utils::select(&cursor, m_position, m_position + m_text.size());
    cursor.removeSelectedText();
}

} // namespace text_message_editor_gui_impl
