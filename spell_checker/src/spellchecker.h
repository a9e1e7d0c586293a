#pragma once

#include "spell_checker/src/spellcheckertexttokenizer.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class OptionsPage;
class OptionsWidget;
class Profile;

namespace spell_checker_impl {
class SpellCheckerImpl;
}

/// A profile's spell checker, as the message editor sees it: whether words
/// are correct, suggestions, the user dictionary and ignored words, following
/// the profile's spelling settings. The editor keeps one per profile, a child
/// of the profile named "SpellChecker".
class SpellChecker : public QObject
{
    Q_OBJECT

public:
    SpellChecker(Profile* profile, QObject* parent);
    ~SpellChecker() override;

    bool isEnabled() const;
    /// Every word while checking is off, and the empty word.
    bool isWordCorrect(const QString& word) const;
    QList<QString> suggestionList(const QString& word) const;
    /// The same list, worked out off the GUI thread: handed to `done` on a
    /// later turn of the event loop while the receiver lives, or at once when
    /// there is nothing to work out (a correct word, checking off, no
    /// dictionary loaded yet).
    void requestSuggestionList(const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const;
    void addWordToUserDictionary(const QString& word);
    /// Until the settings change.
    void ignoreWord(const QString& word);

    /// The tokens of the text from the one that holds `startPos` on.
    static SpellCheckerTextTokenizer tokenizer(const QString& text, int startPos);

    // The "Spelling" options page; both live in the spell_checker_gui library.
    /// A new page for the options widget, which the caller adds to it; the
    /// settings section is registered first.
    static OptionsPage* createOptionsPage(OptionsWidget* widget);
    /// Asks for the profile's options opened on the "Spelling" page.
    static void showOptionsPage(Profile* profile);

Q_SIGNALS:
    /// Words may be judged differently now (settings applied, a dictionary
    /// loaded or dropped): check the text again.
    void configured();

private:
    spell_checker_impl::SpellCheckerImpl* m_impl = nullptr; // Owned (child).
};
