#pragma once

#include <QList>

class QTextDocument;

namespace text_message_editor_gui_impl {

class StringWithEmoticons;
class UndoStack;

/// One step of the editor's undo history. A command changes the document and
/// the stack's shadow text in both directions; its children (an emoticon
/// substitution) follow it on redo and precede it on undo, all in one edit
/// block of the document.
class UndoCommandBase
{
public:
    enum CommandType : qint32
    {
        CharInput = 1,
        TextInsert = 2,
        TextDelete = 3,
        EmoticonsSubstitute = 4,
    };

    /// With a parent, the command becomes the parent's last child, owned by it.
    UndoCommandBase(UndoStack* stack, CommandType type, UndoCommandBase* parent);
    UndoCommandBase(const UndoCommandBase&) = delete;
    UndoCommandBase& operator=(const UndoCommandBase&) = delete;
    virtual ~UndoCommandBase();

    /// A deep copy, children included.
    virtual UndoCommandBase* clone() const = 0;
    /// Takes the other command into this one; false when it does not fit.
    virtual bool mergeWith(const UndoCommandBase* other);

    /// This command's and, recursively, its children's stack.
    void setTargetStack(UndoStack* stack);
    QTextDocument* document() const;
    StringWithEmoticons* stringPtr() const;
    int childCount() const { return int(m_children.size()); }
    CommandType type() const { return m_type; }
    /// Commands of equal ids other than -1 may merge.
    int id() const;

    void undo();
    void redo();

protected:
    /// The copy every clone() starts from.
    explicit UndoCommandBase(const UndoCommandBase* other);

    /// Until the end of the first redo the document already holds the change
    /// the command was made from: only the shadow text follows it.
    bool isFirstRedo() const { return m_firstRedo; }

    virtual void doUndo() = 0;
    virtual void doRedo() = 0;

private:
    UndoStack* m_stack; // Not owned.
    QList<UndoCommandBase*> m_children; // Owned.
    CommandType m_type;
    bool m_firstRedo = true;
};

} // namespace text_message_editor_gui_impl
