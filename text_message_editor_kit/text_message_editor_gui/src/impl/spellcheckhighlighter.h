#pragma once

#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class TextMessageEditorSpellChecker;

namespace text_message_editor_gui_impl {

/// Underlines the words the spell checker rejects, block by block as the
/// document asks, and the whole text again whenever the checker announces a
/// new configuration. Links and separators are never checked. After a change
/// of a block's text only the words that touch the change are checked again;
/// the marks of the others move with their words.
class SpellCheckHighlighter : public QSyntaxHighlighter
{
public:
    /// A marked stretch of a block's text.
    struct Stretch
    {
        int start = 0;
        int length = 0;
    };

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
    /// The rejected words of text's stretch from `from` to `to`, placed in text.
    QList<Stretch> check(const QString& text, int from, int to) const;
    /// The marks of `text` from those of the text `before` it changed.
    QList<Stretch> recheckChange(const QString& before, const QList<Stretch>& misspeltBefore, const QString& text) const;

    QPointer<TextMessageEditorSpellChecker> m_spellChecker;
    QTextCharFormat m_misspellingFormat;
};

} // namespace text_message_editor_gui_impl
