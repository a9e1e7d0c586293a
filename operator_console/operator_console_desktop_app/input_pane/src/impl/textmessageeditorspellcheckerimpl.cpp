/*
 * Adapts the profile's spell checker to the interface the message editor expects. Queries and
 * dictionary changes are forwarded to the checker, while tokens are converted from the checker's
 * type to the editor's. All adapters of one profile find the same checker by its object name, so a
 * word added or ignored through one goes to the checker the others ask. The checker's configured
 * signal is passed on as the adapter's own.
 */
#include "input_pane/src/impl/textmessageeditorspellcheckerimpl.h"

#include "application_config_core/profile.h"
#include "spell_checker/src/spellchecker.h"

namespace input_pane_impl {

namespace {

const QString SpellCheckerName = QStringLiteral("SpellChecker");

// Link is the editor's name for a Url token. Separator leaves the switch and shares the final
// return with any value not listed.
TextToken::Type tokenType(SpellCheckerTextToken::TokenType type)
{
    switch (type) {
    case SpellCheckerTextToken::Word:
        return TextToken::Word;
    case SpellCheckerTextToken::Url:
        return TextToken::Link;
    case SpellCheckerTextToken::EmailAddress:
        return TextToken::EmailAddress;
    case SpellCheckerTextToken::Separator:
        break;
    }
    return TextToken::Separator;
}

} // namespace

SpellChecker* TextMessageEditorSpellCheckerImpl::profileSpellChecker(Profile* profile)
{
    // The name is the lookup key, so a checker without it would not be found and a second one
    // would be created.
    if (auto* existing = profile->findChild<SpellChecker*>(SpellCheckerName))
        return existing;
    auto* created = new SpellChecker(profile, profile);
    created->setObjectName(SpellCheckerName);
    return created;
}

TextMessageEditorSpellCheckerImpl::TextMessageEditorSpellCheckerImpl(Profile* profile, QObject* parent)
    : TextMessageEditorSpellChecker(parent)
    , m_profile(profile)
    , m_spellChecker(profileSpellChecker(profile))
{
    // Connects signal to signal, so each adapter repeats the shared checker's configured to its
    // own listeners.
    connect(m_spellChecker, &SpellChecker::configured, this, &TextMessageEditorSpellChecker::configured);
}

bool TextMessageEditorSpellCheckerImpl::isEnabled() const
{
    return m_spellChecker->isEnabled();
}

bool TextMessageEditorSpellCheckerImpl::isWordCorrect(const QString& word) const
{
    return m_spellChecker->isWordCorrect(word);
}

QList<QString> TextMessageEditorSpellCheckerImpl::suggestionList(const QString& word) const
{
    return m_spellChecker->suggestionList(word);
}

void TextMessageEditorSpellCheckerImpl::requestSuggestionList(
    const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const
{
    // Moving hands the callback over without copying what it captured; done must not be used after
    // this.
    m_spellChecker->requestSuggestionList(word, receiver, std::move(done));
}

void TextMessageEditorSpellCheckerImpl::addWordToUserDictionary(const QString& word)
{
    m_spellChecker->addWordToUserDictionary(word);
    // Raised on this adapter only; adapters of other editors hear of a change just through the
    // checker's own signal.
    Q_EMIT configured();
}

QList<TextToken> TextMessageEditorSpellCheckerImpl::splitTextIntoTokens(const QString& text) const
{
    QList<TextToken> tokens;
    SpellCheckerTextTokenizer tokenizer = SpellChecker::tokenizer(text, 0);
    while (tokenizer.hasNextToken()) {
        const SpellCheckerTextToken token = tokenizer.nextToken();
        // Each token keeps the start index the tokenizer reports, narrowed to int, so the editor
        // can locate it in the text.
        tokens.append(TextToken(tokenType(token.type()), token.data(), int(token.charRange().startIndex())));
    }
    return tokens;
}

void TextMessageEditorSpellCheckerImpl::showSpellCheckerOptions() const
{
    // The only use of the stored profile after construction; the other methods go through the
    // checker or its tokenizer.
    SpellChecker::showOptionsPage(m_profile);
}

void TextMessageEditorSpellCheckerImpl::setWordIgnored(const QString& word)
{
    m_spellChecker->ignoreWord(word);
}

bool TextMessageEditorSpellCheckerImpl::isSeparator(unsigned short character) const
{
    // Asks the class that also splits the text, so both follow one definition of a separator.
    return SpellCheckerTextTokenizer::isSeparator(character);
}

} // namespace input_pane_impl
