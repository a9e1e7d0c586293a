#pragma once

#include "spell_checker/src/impl/dictionarykey.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"
#include "spell_checker/src/impl/userdictionary.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace spell_checker_impl {

/// One configuration of a profile's spell checker: a frozen copy of its
/// section, the user dictionary as read when the session was made, the keys
/// of the selected dictionaries found on disk and the words ignored since.
/// The word rules run here; the dictionaries are asked last. GUI thread only.
class SpellCheckerSession : public QObject
{
    Q_OBJECT

public:
    SpellCheckerSession(const SpellCheckerConfig& config, QObject* parent);
    /// Clears the dictionary pool of every profile.
    ~SpellCheckerSession() override;

    bool isWordCorrect(const QString& word) const;
    /// The dictionaries alone, until one takes the word.
    bool checkSpelling(const QString& word) const;
    /// The suggestions of every selected dictionary, nearest first; empty for
    /// a correct word.
    QList<QString> suggestionList(const QString& word) const;
    /// The same list worked out off the GUI thread, handed to `done` on a
    /// later turn of the event loop while the receiver lives; at once when
    /// no dictionary is there to ask (a correct word, none loaded yet).
    void requestSuggestionList(const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const;
    void addWordToUserDictionary(const QString& word);
    /// For the life of the session; exact match.
    void ignoreWord(const QString& word);

    /// In the order of the dictionaries folder.
    const QList<DictionaryKey>& dictionaryKeys() const { return m_dictionaryKeys; }

Q_SIGNALS:
    /// A dictionary arrived or the dictionaries were dropped: words may be
    /// judged differently now.
    void configured();

private:
    /// The word rules, in order.
    bool judge(const QString& word) const;
    /// The word that the dictionaries are asked for.
    QString searchWordFor(const QString& word) const;
    /// Merged, nearest first, at most `maxCount`, without duplicates.
    static QList<QString> merged(const QString& word, const QList<QList<QString>>& lists, int maxCount);
    /// Some part of a word of several parts joined by "-" is not correct.
    bool hasIncorrectHyphenatedPart(const QString& word) const;

    SpellCheckerConfig m_config;
    UserDictionary m_userDictionary;
    QList<DictionaryKey> m_dictionaryKeys;
    QHash<QString, int> m_ignoredWords;
    /// Answers given since the dictionaries, the ignored words or the user
    /// dictionary last changed.
    mutable QHash<QString, bool> m_answers;
    /// Of the dictionary that took the last word.
    mutable qsizetype m_preferredKeyIndex = 0;
};

} // namespace spell_checker_impl
