/*
 * Gives checkers two inherited lookups, each built on what the subclass implements: its token list
 * and its suggestion list.
 */
#include "text_message_editor_core/src/textmessageeditorspellchecker.h"

TextMessageEditorSpellChecker::TextMessageEditorSpellChecker(QObject* parent)
    : QObject(parent)
{ }

TextToken TextMessageEditorSpellChecker::tokenAtPosition(const QString& text, int position) const
{
    const QList<TextToken> tokens = splitTextIntoTokens(text);
    for (const TextToken& token : tokens) {
        // Both ends count as touching: in "hello world", position 5 still matches "hello" (0 to
        // 5).
        if (token.startPos() > position || token.endPos() < position)
            continue;
        return token;
    }
    return TextToken();
}

void TextMessageEditorSpellChecker::requestSuggestionList(
    const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const
{
    // Here `done` runs before the call returns, and not at all for a null receiver.
    if (receiver != nullptr)
        done(suggestionList(word));
}
