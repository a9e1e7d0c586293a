#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class Emoticon;
class QAction;
class QImage;
class QMimeData;
class TextCompleter;
class TextMessageEditorSpellChecker;
class TextMessageEditorViewConfig;

/// A saved state of a message editor: its text with the emoticons, its whole
/// undo history, the selection and the monospaced mode. It does not follow
/// later changes of the editor and can be restored any number of times.
/// Move-only; an empty snapshot restores an empty editor.
class TextMessageEditorSnapshot
{
public:
    TextMessageEditorSnapshot() = default;
    explicit TextMessageEditorSnapshot(void* impl);
    TextMessageEditorSnapshot(TextMessageEditorSnapshot&& other) noexcept;
    TextMessageEditorSnapshot& operator=(TextMessageEditorSnapshot&& other) noexcept;
    TextMessageEditorSnapshot(const TextMessageEditorSnapshot&) = delete;
    TextMessageEditorSnapshot& operator=(const TextMessageEditorSnapshot&) = delete;
    ~TextMessageEditorSnapshot();

    bool isEmpty() const { return m_impl == nullptr; }

private:
    friend class TextMessageEditor;

    void release();

    void* m_impl = nullptr; // A text_message_editor_gui_impl::TextMessageEditorSnapshotImpl, shared by reference count.
};

/// The multi-line field in which the operator writes a chat message. It knows
/// nothing of rooms or servers: its host configures it and learns from its
/// signals that the operator wants to send a text, files or an image.
class TextMessageEditor : public QFrame
{
    Q_OBJECT

public:
    /// Sized as an int, so that a number from outside the list is a value the
    /// factory can refuse.
    enum StandardAction : int
    {
        Cut = 0,
        Copy = 1,
        Paste = 2,
        Undo = 3,
        Redo = 4,
        SelectAll = 5,
    };

    /// The configuration is not owned and must outlive the editor.
    static TextMessageEditor* createInstance(TextMessageEditorViewConfig* viewConfig, QWidget* parent);

    explicit TextMessageEditor(QWidget* parent);

    /// A new action of the kind bound to this editor, owned by the parent;
    /// null for an unknown kind.
    QAction* createStandardAction(TextMessageEditor::StandardAction action, QObject* parent);

    /// No text, and no input-method composition showing any.
    virtual bool isEmpty() const = 0;
    virtual void cut() = 0;
    /// The selection as exported text becomes the clipboard's text (empty
    /// without a selection).
    virtual void copy() = 0;
    /// Files and images go to the host, text into the editor; the editor takes
    /// the focus in every case.
    virtual void paste(const QMimeData& data) = 0;
    virtual bool canPaste(const QMimeData& data) = 0;
    virtual bool hasSelection() const = 0;
    virtual QString selectedText() const = 0;
    virtual void selectAll() = 0;
    /// The message as it would be sent: emoticons as their signs or Unicode
    /// text, line breaks as "\n", a pending composition included.
    virtual QString text() const = 0;
    /// Replaces the content, emoticon signs substituted; empties the history.
    virtual void setText(const QString& text) = 0;
    /// At the cursor in place of the selection, one undo step.
    virtual void insertText(const QString& text) = 0;
    virtual void clear() = 0;
    virtual bool isRedoAvailable() const = 0;
    virtual void redo() = 0;
    virtual bool isUndoAvailable() const = 0;
    virtual void undo() = 0;
    /// Commits a pending composition.
    virtual void finishEdit() = 0;
    virtual void insertEmoticon(const Emoticon* emoticon) = 0;
    virtual void setPlaceholderText(const QString& text) = 0;
    virtual void setMonospacedFontEnabled(bool enabled) = 0;
    virtual TextMessageEditorSnapshot makeSnapshot() const = 0;
    virtual void restoreFromSnapshot(const TextMessageEditorSnapshot& snapshot) = 0;
    /// Not owned; watched, so that a destroyed checker simply is gone.
    virtual void setSpellChecker(TextMessageEditorSpellChecker* spellChecker) = 0;
    /// Not owned; watched.
    virtual void setTextCompleter(TextCompleter* completer) = 0;

Q_SIGNALS:
    /// The operator asked to send; the editor keeps its content.
    void sendOrUpdateMessage(const QString& messageText);
    /// Absolute paths of dropped or pasted local files, folders expanded, at
    /// most 50 for each dropped item.
    void sendFiles(const QList<QString>& filePathNames);
    void sendImage(const QImage& image);
    /// Up in an empty editor. The answer is the receiver's; false without one.
    bool editLastTextMessageRequested();
    void cancelTextMessageEditingRequested();
    /// The exported text changed; once for each setText, clear and restore.
    void textChanged();
    void selectionChanged();
    void redoAvailable(bool isRedoAvailable);
    void undoAvailable(bool isUndoAvailable);

protected:
    static TextMessageEditorSnapshot makeSnapshotWithImpl(void* impl);
    static void* getSnapshotImpl(const TextMessageEditorSnapshot& snapshot);
};
