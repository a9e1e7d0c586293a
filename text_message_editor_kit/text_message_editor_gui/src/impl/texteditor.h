#pragma once

#include "text_message_editor_core/src/texttoken.h"

#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QTextBlock>
#include <QTextEdit>

class Emoticon;
class QImage;
class TextCompleter;
class TextMessageEditor;
class TextMessageEditorSpellChecker;
class TextMessageEditorViewConfig;

namespace text_message_editor_gui_impl {

class SpellCheckHighlighter;
class TextMessageEditorSnapshotImpl;
class UndoStack;

/// The text edit inside the message editor: turns Enter into a send request or
/// a line break as configured, hands dropped or pasted files and images to the
/// host, exports its content as the text that is sent, keeps its own undo
/// history (which also substitutes emoticons), grows from one to eleven lines
/// and saves and restores its whole state.
class TextEditor : public QTextEdit
{
    Q_OBJECT

public:
    static constexpr int MaxVisibleLines = 11;
    static constexpr int MaxDroppedFilesPerItem = 50;

    TextEditor(TextMessageEditorViewConfig* config, TextMessageEditor* parent);
    ~TextEditor() override;

    TextMessageEditorViewConfig* config() const { return m_config; }
    UndoStack* undoStack() const { return m_undoStack; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool isEmpty() const;
    QString messageText() const;
    QString getPlainText() const;
    bool hasSelection() const;
    QString selectedText() const;
    void doCopy() const;
    void doCut();
    void doInsert(const QString& text);
    void insertEmoticon(const Emoticon* emoticon);
    void setMessageText(const QString& text);
    void doClear();
    void doUndo();
    void doRedo();
    bool isUndoAvailable() const;
    bool isRedoAvailable() const;
    void finishEdit();
    /// A new state, reference count 1, owned by the caller.
    TextMessageEditorSnapshotImpl* makeSnapshot() const;
    /// Null: empties the editor and its history.
    void restoreFromSnapshot(const TextMessageEditorSnapshotImpl* snapshot);
    void setMonospacedFontEnabled(bool enabled);
    TextMessageEditorSpellChecker* spellChecker() const;
    void setSpellChecker(TextMessageEditorSpellChecker* spellChecker);
    void setTextCompleter(TextCompleter* completer);
    /// The word under a point of the viewport, positioned in the document;
    /// the null token without a spell checker or a character there.
    TextToken textTokenAtPos(const QPoint& pos) const;
    /// A cursor at the character under a point of the viewport; null where
    /// there is none.
    QTextCursor cursorForPositionExact(const QPoint& pos) const;
    void ensureCursorLineVisible();
    int linesCount() const { return m_linesCount; }

    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

public Q_SLOTS:
    void rehighlight();

Q_SIGNALS:
    void messageTextChanged();
    void sendOrUpdateMessage(const QString& messageText);
    void sendFiles(const QList<QString>& filePathNames);
    void sendImage(const QImage& image);
    bool editLastTextMessageRequested();
    void cancelTextMessageEditingRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void onConfigUpdated();
    void onContentsChange(int position, int charsRemoved, int charsAdded);
    void onDocumentLayoutChanged();
    void onDocumentSizeChanged(const QSizeF& size);
    void onCursorPositionChanged();
    void onMarksChanged(const QTextBlock& block);
    void completeText(int startPos, const QString& completedText);

private:
    /// Where the viewport's top left corner lies in the document's layout.
    QPoint contentOffset() const;
    /// Keeps the layout data of the blocks from the one at `from` to the one at `to`.
    void keepBlockLayouts(int from, int to);
    void refreshPlainText();
    int calculateLinesCount() const;
    void applyFont();
    /// Runs the history's undo or redo with recording off.
    void runUnrecorded(void (UndoStack::*operation)());
    QString exportText(const QTextCursor& selection) const;

    TextMessageEditorViewConfig* m_config; // Not owned.
    SpellCheckHighlighter* m_highlighter; // Owned by the document.
    QPointer<TextCompleter> m_completer;
    UndoStack* m_undoStack; // Owned (child).
    QString m_lastExportedText;
    QSizeF m_documentSize { -1, -1 };
    int m_linesCount = 1;
    bool m_recording = true;
    bool m_monospaced = false;
};

} // namespace text_message_editor_gui_impl
