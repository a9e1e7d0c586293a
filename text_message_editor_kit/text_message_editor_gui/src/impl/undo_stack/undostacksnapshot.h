#pragma once

#include "text_message_editor_gui/src/impl/undo_stack/stringwithemoticons.h"

#include <QList>

namespace text_message_editor_gui_impl {

class UndoCommandBase;

/// A frozen copy of an undo stack: its text with the emoticon formats, its
/// commands and its position. Never changed after it is made.
class UndoStackSnapshot
{
public:
    /// Clones the commands in order.
    UndoStackSnapshot(const StringWithEmoticons& text, const QList<UndoCommandBase*>& commands, int index);
    UndoStackSnapshot(const UndoStackSnapshot&) = delete;
    UndoStackSnapshot& operator=(const UndoStackSnapshot&) = delete;
    ~UndoStackSnapshot();

    const StringWithEmoticons& text() const { return m_text; }
    const QList<UndoCommandBase*>& commands() const { return m_commands; }
    int index() const { return m_index; }

private:
    StringWithEmoticons m_text;
    QList<UndoCommandBase*> m_commands; // Owned.
    qint32 m_index;
};

} // namespace text_message_editor_gui_impl
