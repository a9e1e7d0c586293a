#pragma once

#include "spell_checker/src/spellcheckertexttokenizer.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class Profile;
class ProfileUpdatedEvent;

namespace spell_checker_impl {

class SpellCheckerSession;

/// Follows a profile's "spellchecker" section: a new checking session for
/// every change of it, none while checking is off.
class SpellCheckerImpl : public QObject
{
    Q_OBJECT

public:
    SpellCheckerImpl(Profile* profile, QObject* parent);

    bool isEnabled() const { return m_session != nullptr; }
    bool isWordCorrect(const QString& word) const;
    QList<QString> suggestionList(const QString& word) const;
    void requestSuggestionList(const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const;
    void addWordToUserDictionary(const QString& word);
    void ignoreWord(const QString& word);

    /// Registers the section with the per-profile sections, once.
    static void registerConfigSection();
    static SpellCheckerTextTokenizer tokenizer(const QString& text, int startPos);

Q_SIGNALS:
    void configured();

public Q_SLOTS:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void configure();

private:
    Profile* m_profile = nullptr; // Not owned.
    SpellCheckerSession* m_session = nullptr; // Owned (child); null while checking is off.
};

} // namespace spell_checker_impl
