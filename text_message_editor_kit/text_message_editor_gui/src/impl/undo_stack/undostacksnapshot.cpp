/*
 * Clones a history's commands when built and deletes the clones with itself, so that the live
 * stack may merge into or delete its own commands without touching the snapshot.
 */
#include "text_message_editor_gui/src/impl/undo_stack/undostacksnapshot.h"

#include "text_message_editor_gui/src/impl/undo_stack/undocommandbase.h"

namespace text_message_editor_gui_impl {

UndoStackSnapshot::UndoStackSnapshot(const StringWithEmoticons& text, const QList<UndoCommandBase*>& commands, int index)
    : m_text(text)
    , m_index(index)
{
    m_commands.reserve(commands.size());
    for (const UndoCommandBase* command : commands)
        m_commands.append(command->clone());
}

UndoStackSnapshot::~UndoStackSnapshot()
{
    qDeleteAll(m_commands);
}

} // namespace text_message_editor_gui_impl
