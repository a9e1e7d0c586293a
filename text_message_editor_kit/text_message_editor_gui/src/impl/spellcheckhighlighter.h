#pragma once

#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class TextMessageEditorSpellChecker;

namespace text_message_editor_gui_impl {

/// Underlines the words the spell checker rejects, block by block as the
/// document asks, and the whole text again whenever the checker announces a
/// new configuration. Links and separators are never checked.
class SpellCheckHighlighter : public QSyntaxHighlighter
{
public:
    explicit SpellCheckHighlighter(QTextDocument* document);

    /// Null when none is set or it has been destroyed.
    TextMessageEditorSpellChecker* spellChecker() const { return m_spellChecker.data(); }
    /// Not owned. A new checker checks the whole text at once; null leaves the
    /// marks until blocks are highlighted again.
    void setSpellChecker(TextMessageEditorSpellChecker* spellChecker);

    const QTextCharFormat& misspellingFormat() const { return m_misspellingFormat; }

protected:
    void highlightBlock(const QString& text) override;

private:
    QPointer<TextMessageEditorSpellChecker> m_spellChecker;
    QTextCharFormat m_misspellingFormat;
};

} // namespace text_message_editor_gui_impl
