#pragma once

#include "text_message_editor_gui/src/impl/undo_stack/stringwithemoticons.h"
#include "text_message_editor_gui/src/impl/undo_stack/undocommandbase.h"

namespace text_message_editor_gui_impl {

/// Removed text; single characters deleted forwards or backwards join it.
class TextDeleteUndoCommand : public UndoCommandBase
{
public:
    /// The removed text comes from the shadow text, which still holds it.
    TextDeleteUndoCommand(int position, int charsRemoved, UndoStack* stack);

    UndoCommandBase* clone() const override;
    bool mergeWith(const UndoCommandBase* other) override;

protected:
    void doUndo() override;
    void doRedo() override;

private:
    explicit TextDeleteUndoCommand(const TextDeleteUndoCommand* other);

    qint32 m_position;
    StringWithEmoticons m_removedText;
};

} // namespace text_message_editor_gui_impl
