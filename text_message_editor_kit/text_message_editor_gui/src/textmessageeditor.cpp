/*
 * Links the public editor classes to their implementation: the factory functions build the hidden
 * objects, and a snapshot handle carries one counted reference to its saved state as an untyped
 * pointer. Moving passes that reference on; destruction or assignment gives it up through
 * release().
 */
#include "text_message_editor_gui/src/textmessageeditor.h"

#include "text_message_editor_gui/src/impl/standardactionsfactory.h"
#include "text_message_editor_gui/src/impl/textmessageeditorimpl.h"
#include "text_message_editor_gui/src/impl/textmessageeditorsnapshotimpl.h"

using text_message_editor_gui_impl::TextMessageEditorSnapshotImpl;

// Takes over a reference the caller already holds, without adding one; the pointer must be null or
// a TextMessageEditorSnapshotImpl, since release() casts to it.
TextMessageEditorSnapshot::TextMessageEditorSnapshot(void* impl)
    : m_impl(impl)
{ }

TextMessageEditorSnapshot::TextMessageEditorSnapshot(TextMessageEditorSnapshot&& other) noexcept
    : m_impl(std::exchange(other.m_impl, nullptr))
{ }

TextMessageEditorSnapshot& TextMessageEditorSnapshot::operator=(TextMessageEditorSnapshot&& other) noexcept
{
    // Without this test a self-move would release the state and leave the snapshot empty.
    if (&other == this)
        return *this;
    release();
    m_impl = std::exchange(other.m_impl, nullptr);
    return *this;
}

TextMessageEditorSnapshot::~TextMessageEditorSnapshot()
{
    release();
}

void TextMessageEditorSnapshot::release()
{
    if (m_impl)
        static_cast<TextMessageEditorSnapshotImpl*>(m_impl)->deref();
    m_impl = nullptr;
}

TextMessageEditor* TextMessageEditor::createInstance(TextMessageEditorViewConfig* viewConfig, QWidget* parent)
{
    return new text_message_editor_gui_impl::TextMessageEditorImpl(viewConfig, parent);
}

TextMessageEditor::TextMessageEditor(QWidget* parent)
    : QFrame(parent)
{ }

QAction* TextMessageEditor::createStandardAction(TextMessageEditor::StandardAction action, QObject* parent)
{
    return text_message_editor_gui_impl::StandardActionsFactory(this).create(action, parent);
}

TextMessageEditorSnapshot TextMessageEditor::makeSnapshotWithImpl(void* impl)
{
    return TextMessageEditorSnapshot(impl);
}

void* TextMessageEditor::getSnapshotImpl(const TextMessageEditorSnapshot& snapshot)
{
    return snapshot.m_impl;
}
