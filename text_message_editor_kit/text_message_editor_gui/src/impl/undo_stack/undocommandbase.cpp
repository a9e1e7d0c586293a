/*
 * Runs an undo step together with its children and gives them access to the stack's document and
 * shadow text. Each command tracks its own first redo, during which a text command updates only
 * the shadow text while an emoticon substitution already edits the document.
 */
#include "text_message_editor_gui/src/impl/undo_stack/undocommandbase.h"

#include "text_message_editor_gui/src/impl/undo_stack/undostack.h"

#include <QTextCursor>

namespace text_message_editor_gui_impl {

UndoCommandBase::UndoCommandBase(UndoStack* stack, CommandType type, UndoCommandBase* parent)
    : m_stack(stack)
    , m_type(type)
{
    if (parent)
        parent->m_children.append(this);
}

UndoCommandBase::UndoCommandBase(const UndoCommandBase* other)
    : m_stack(other->m_stack)
    , m_type(other->m_type)
    , m_firstRedo(other->m_firstRedo)
{
    m_children.reserve(other->m_children.size());
    for (const UndoCommandBase* child : other->m_children)
        m_children.append(child->clone());
}

UndoCommandBase::~UndoCommandBase()
{
    qDeleteAll(m_children);
}

bool UndoCommandBase::mergeWith(const UndoCommandBase*)
{
    return false;
}

void UndoCommandBase::setTargetStack(UndoStack* stack)
{
    m_stack = stack;
    for (UndoCommandBase* child : std::as_const(m_children))
        child->setTargetStack(stack);
}

QTextDocument* UndoCommandBase::document() const
{
    return m_stack->textDocument();
}

StringWithEmoticons* UndoCommandBase::stringPtr() const
{
    return m_stack->stringPtr();
}

int UndoCommandBase::id() const
{
    // Only typed characters and deletions get an id that permits merging.
    switch (m_type) {
    case CharInput:
        return 1;
    case TextDelete:
        return 2;
    default:
        return -1;
    }
}

void UndoCommandBase::undo()
{
    QTextCursor block(document());
    block.beginEditBlock();
    // Children go back first, last one foremost, because their positions refer to the text as this
    // command left it.
    for (auto it = m_children.crbegin(); it != m_children.crend(); ++it)
        (*it)->undo();
    doUndo();
    block.endEditBlock();
}

void UndoCommandBase::redo()
{
    // A first redo changes the document only through its children (the
    // substitution). Without any, an edit block would change nothing but
    // still have the document laid out again, on every typed key.
    const bool changesDocument = !m_firstRedo || !m_children.isEmpty();
    QTextCursor block(document());
    if (changesDocument)
        block.beginEditBlock();
    doRedo();
    for (UndoCommandBase* child : std::as_const(m_children))
        child->redo();
    if (changesDocument)
        block.endEditBlock();
    // Cleared only at the end, since doRedo() reads it; undo does not set it again.
    m_firstRedo = false;
}

} // namespace text_message_editor_gui_impl
