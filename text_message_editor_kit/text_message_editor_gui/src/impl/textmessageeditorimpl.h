#pragma once

#include "text_message_editor_gui/src/textmessageeditor.h"

namespace text_message_editor_gui_impl {

class TextEditor;

/// The editor's frame: holds the text editor as its only child, filling its
/// contents rectangle, passes the facade's operations to it and its signals
/// out as the facade's.
class TextMessageEditorImpl : public TextMessageEditor
{
public:
    TextMessageEditorImpl(TextMessageEditorViewConfig* viewConfig, QWidget* parent);
    ~TextMessageEditorImpl() override;

    TextEditor* textEditor() const { return m_textEditor; }

    bool event(QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool isEmpty() const override;
    void cut() override;
    void copy() override;
    void paste(const QMimeData& data) override;
    bool canPaste(const QMimeData& data) override;
    bool hasSelection() const override;
    QString selectedText() const override;
    void selectAll() override;
    QString text() const override;
    void setText(const QString& text) override;
    void insertText(const QString& text) override;
    void clear() override;
    bool isRedoAvailable() const override;
    void redo() override;
    bool isUndoAvailable() const override;
    void undo() override;
    void finishEdit() override;
    void insertEmoticon(const Emoticon* emoticon) override;
    void setPlaceholderText(const QString& text) override;
    void setMonospacedFontEnabled(bool enabled) override;
    TextMessageEditorSnapshot makeSnapshot() const override;
    void restoreFromSnapshot(const TextMessageEditorSnapshot& snapshot) override;
    void setSpellChecker(TextMessageEditorSpellChecker* spellChecker) override;
    void setTextCompleter(TextCompleter* completer) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The text editor's size widened by the contents margins.
    QSize withMargins(const QSize& size) const;

    TextEditor* m_textEditor; // Owned.
};

} // namespace text_message_editor_gui_impl
