#pragma once

#include "text_message_editor_gui/src/impl/undo_stack/stringwithemoticons.h"
#include "text_message_editor_gui/src/impl/undo_stack/undocommandbase.h"

namespace text_message_editor_gui_impl {

/// Text put in place of other text (either may be empty): a replaced
/// selection, a paste, a composition. Never merges.
class TextInsertUndoCommand : public UndoCommandBase
{
public:
    /// The removed text comes from the shadow text, the inserted text from the
    /// document, which already holds it.
    TextInsertUndoCommand(int position, int charsRemoved, int charsAdded, UndoStack* stack);

    UndoCommandBase* clone() const override;

protected:
    void doUndo() override;
    void doRedo() override;

private:
    explicit TextInsertUndoCommand(const TextInsertUndoCommand* other);

    /// Puts `to` in place of `from` at the position, in the shadow text and,
    /// unless only the shadow text is to follow, in the document.
    void exchange(const StringWithEmoticons& from, const StringWithEmoticons& to, bool document);

    qint32 m_position;
    StringWithEmoticons m_removedText;
    StringWithEmoticons m_insertedText;
};

} // namespace text_message_editor_gui_impl
