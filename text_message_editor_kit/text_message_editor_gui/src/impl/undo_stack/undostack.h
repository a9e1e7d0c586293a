#pragma once

#include "text_message_editor_gui/src/impl/undo_stack/stringwithemoticons.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QInputMethodEvent;
class QTextDocument;

namespace text_message_editor_gui_impl {

class TextEditor;
class UndoCommandBase;
class UndoStackSnapshot;

/// The message editor's own undo history, in place of its document's: every
/// change of the content becomes a command that carries the emoticon
/// substitution the change calls for, typed characters join into one step, a
/// whole input-method composition is one change, and the history can be
/// copied into a snapshot and restored from it.
///
/// Its shadow text mirrors the document's content with the emoticon formats;
/// while a change is recorded it still holds the content from before, where
/// the commands take removed text from. A change notice that does not fit it
/// breaks the stack: from then on nothing is recorded and undo and redo do
/// nothing until reset().
class UndoStack : public QObject
{
    Q_OBJECT

public:
    explicit UndoStack(TextEditor* editor);
    ~UndoStack() override;

    TextEditor* textEdit() const;
    QTextDocument* textDocument() const;
    StringWithEmoticons* stringPtr() { return &m_string; }

    /// For every content change of the document while the editor records.
    void createUndoCommandForContentsChange(int position, int charsRemoved, int charsAdded);
    /// Checks a change notice against the document and the shadow text; may
    /// correct the counts for the document's final paragraph separator.
    bool ensureChangedInValidRange(int position, int* charsRemoved, int* charsAdded);
    /// Takes the command, runs its first redo, and appends or merges it.
    void push(UndoCommandBase* command);

    /// At the start of every input-method event, before the editor handles it.
    void beginInputMethodProcessing();
    /// After the editor has handled the event.
    void createUndoCommandForInputMethodEvent(const QInputMethodEvent& event);
    bool isInputMethodProcessing() const { return m_inputMethodProcessing; }
    int compositionStart() const { return m_compositionStart; }
    const QString& compositionText() const { return m_compositionText; }

    /// While on, every change is recorded as a text insertion (one step).
    void setTextInsertionOnlyModeEnabled(bool enabled) { m_textInsertionOnlyMode = enabled; }
    bool isBroken() const { return m_broken; }

    void undo();
    void redo();
    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index < m_commands.size(); }
    int count() const { return int(m_commands.size()); }
    int index() const { return m_index; }

    /// Empties the history and the shadow text and mends a broken stack.
    void reset() { reset(false); }
    /// Empties the history but keeps the shadow text.
    void clearStack() { reset(true); }

    std::unique_ptr<UndoStackSnapshot> makeSnapshot() const;
    /// Takes the snapshot's history and writes its text into the document.
    void restoreFromSnapshot(const std::unique_ptr<UndoStackSnapshot>& snapshot);

Q_SIGNALS:
    void undoAvailable(bool isUndoAvailable);
    void redoAvailable(bool isRedoAvailable);

private:
    void reset(bool keepText);
    void endComposition();
    /// Attaches the substitution the range calls for and pushes the command.
    void pushWithSubstitution(UndoCommandBase* command, int start, int end);

    StringWithEmoticons m_string;
    QList<UndoCommandBase*> m_commands; // Owned.
    qint32 m_index = 0;
    qint32 m_compositionStart = 0;
    QString m_compositionReplacedText;
    QString m_compositionText;
    bool m_inputMethodProcessing = false;
    bool m_textInsertionOnlyMode = false;
    bool m_broken = false;
};

} // namespace text_message_editor_gui_impl
