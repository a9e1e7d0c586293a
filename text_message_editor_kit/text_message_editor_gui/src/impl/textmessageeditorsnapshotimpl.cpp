/*
 * Holds an editor state that is fixed at construction and deletes itself with its last reference.
 */
#include "text_message_editor_gui/src/impl/textmessageeditorsnapshotimpl.h"

#include "text_message_editor_gui/src/impl/undo_stack/undostacksnapshot.h"

namespace text_message_editor_gui_impl {

TextMessageEditorSnapshotImpl::TextMessageEditorSnapshotImpl(
    std::unique_ptr<UndoStackSnapshot> undoStackSnapshot, const IndexRange& selection, bool monospaced)
    : m_undoStackSnapshot(std::move(undoStackSnapshot))
    , m_selection(selection)
    , m_monospaced(monospaced)
{ }

// Defined here because the header only forward declares UndoStackSnapshot, which unique_ptr needs
// complete to delete.
TextMessageEditorSnapshotImpl::~TextMessageEditorSnapshotImpl() = default;

int TextMessageEditorSnapshotImpl::deref()
{
    // fetchAndSubOrdered() returns the old value: from 1 it gives 1, so count is 0. The local copy
    // stays readable after the delete.
    const int count = m_refCount.fetchAndSubOrdered(1) - 1;
    if (count == 0)
        delete this;
    return count;
}

} // namespace text_message_editor_gui_impl
