#pragma once

#include "qtaux_core_base/indexrange.h"

#include <QAtomicInt>

#include <memory>

namespace text_message_editor_gui_impl {

class UndoStackSnapshot;

/// The state a TextMessageEditorSnapshot points to, shared by reference count.
class TextMessageEditorSnapshotImpl
{
public:
    TextMessageEditorSnapshotImpl(std::unique_ptr<UndoStackSnapshot> undoStackSnapshot, const IndexRange& selection, bool monospaced);
    ~TextMessageEditorSnapshotImpl();

    const std::unique_ptr<UndoStackSnapshot>& undoStackSnapshot() const { return m_undoStackSnapshot; }
    const IndexRange& selection() const { return m_selection; }
    bool isMonospaced() const { return m_monospaced; }

    /// Drops one reference and deletes the state with the last; the new count.
    int deref();

private:
    QAtomicInt m_refCount { 1 };
    const std::unique_ptr<UndoStackSnapshot> m_undoStackSnapshot;
    const IndexRange m_selection;
    const bool m_monospaced;
};

} // namespace text_message_editor_gui_impl
