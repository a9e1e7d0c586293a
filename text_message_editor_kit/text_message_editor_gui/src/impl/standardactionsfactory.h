#pragma once

#include "text_message_editor_gui/src/textmessageeditor.h"

namespace text_message_editor_gui_impl {

/// Makes the six standard edit actions bound to one editor.
class StandardActionsFactory
{
public:
    explicit StandardActionsFactory(TextMessageEditor* editor);

    /// Owned by the parent; null for an unknown kind.
    QAction* create(TextMessageEditor::StandardAction action, QObject* parent) const;

private:
    TextMessageEditor* m_editor; // Not owned.
};

} // namespace text_message_editor_gui_impl
