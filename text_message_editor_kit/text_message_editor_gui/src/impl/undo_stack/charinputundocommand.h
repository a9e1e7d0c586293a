#pragma once

#include "text_message_editor_gui/src/impl/undo_stack/undocommandbase.h"

#include <QString>

namespace text_message_editor_gui_impl {

/// Characters typed one after another at adjacent positions, one step.
class CharInputUndoCommand : public UndoCommandBase
{
public:
    /// The character the document holds at the position: the one just typed.
    CharInputUndoCommand(int position, UndoStack* stack);

    UndoCommandBase* clone() const override;
    /// Takes a single character typed right after this text, while neither
    /// command carries a substitution.
    bool mergeWith(const UndoCommandBase* other) override;

protected:
    void doUndo() override;
    void doRedo() override;

private:
    explicit CharInputUndoCommand(const CharInputUndoCommand* other);

    qint32 m_position;
    QString m_text;
};

} // namespace text_message_editor_gui_impl
