/*
 * Turns a standard action's kind into a new action object bound to the factory's editor, which has
 * to be alive whenever an action is created because the action's constructor uses it at once.
 */
#include "text_message_editor_gui/src/impl/standardactionsfactory.h"

#include "text_message_editor_gui/src/impl/standardactions.h"

namespace text_message_editor_gui_impl {

StandardActionsFactory::StandardActionsFactory(TextMessageEditor* editor)
    : m_editor(editor)
{ }

QAction* StandardActionsFactory::create(TextMessageEditor::StandardAction action, QObject* parent) const
{
    switch (action) {
    case TextMessageEditor::Cut:
        return new CutAction(m_editor, parent);
    case TextMessageEditor::Copy:
        return new CopyAction(m_editor, parent);
    case TextMessageEditor::Paste:
        return new PasteAction(m_editor, parent);
    case TextMessageEditor::Undo:
        return new UndoAction(m_editor, parent);
    case TextMessageEditor::Redo:
        return new RedoAction(m_editor, parent);
    case TextMessageEditor::SelectAll:
        return new SelectAllAction(m_editor, parent);
    }
    // With no default label above, a compiler can warn about a kind without a case.
    return nullptr;
}

} // namespace text_message_editor_gui_impl
