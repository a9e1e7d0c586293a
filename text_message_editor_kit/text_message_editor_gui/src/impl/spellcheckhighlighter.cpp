#include "text_message_editor_gui/src/impl/spellcheckhighlighter.h"

#include "text_message_editor_core/src/textmessageeditorspellchecker.h"

namespace text_message_editor_gui_impl {

SpellCheckHighlighter::SpellCheckHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_misspellingFormat.setUnderlineColor(Qt::red);
    m_misspellingFormat.setUnderlineStyle(QTextCharFormat::DashDotLine);
}

void SpellCheckHighlighter::setSpellChecker(TextMessageEditorSpellChecker* spellChecker)
{
    if (spellChecker == m_spellChecker)
        return;
    if (m_spellChecker)
        disconnect(m_spellChecker, nullptr, this, nullptr);
    m_spellChecker = spellChecker;
    if (!spellChecker)
        return;
    rehighlight();
    connect(spellChecker, &TextMessageEditorSpellChecker::configured, this, &SpellCheckHighlighter::rehighlight);
}

void SpellCheckHighlighter::highlightBlock(const QString& text)
{
    if (!m_spellChecker || !m_spellChecker->isEnabled())
        return;
    const QList<TextToken> tokens = m_spellChecker->splitTextIntoTokens(text);
    for (const TextToken& token : tokens) {
        if (token.type() == TextToken::Word && !m_spellChecker->isWordCorrect(token.text()))
            setFormat(token.startPos(), int(token.text().size()), m_misspellingFormat);
    }
}

} // namespace text_message_editor_gui_impl
