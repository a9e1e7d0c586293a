#pragma once

#include "text_message_editor_core/src/textmessageeditorspellchecker.h"

class Profile;
class SpellChecker;

namespace input_pane_impl {

/// The message editor's spelling service: the profile's one spell checker,
/// shared by the editors of all its rooms and living as long as the profile.
class TextMessageEditorSpellCheckerImpl : public TextMessageEditorSpellChecker
{
public:
    TextMessageEditorSpellCheckerImpl(Profile* profile, QObject* parent);

    /// The profile's checker, made on the first request as its child "SpellChecker".
    static SpellChecker* profileSpellChecker(Profile* profile);

    bool isEnabled() const override;
    bool isWordCorrect(const QString& word) const override;
    QList<QString> suggestionList(const QString& word) const override;
    void addWordToUserDictionary(const QString& word) override;
    QList<TextToken> splitTextIntoTokens(const QString& text) const override;
    void showSpellCheckerOptions() const override;
    void setWordIgnored(const QString& word) override;
    bool isSeparator(unsigned short character) const override;
    void requestSuggestionList(const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const override;

private:
    Profile* m_profile; // Not owned.
    SpellChecker* m_spellChecker; // Not owned: the profile's child.
};

} // namespace input_pane_impl
