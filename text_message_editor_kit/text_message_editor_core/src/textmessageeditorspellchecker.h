#pragma once

#include "text_message_editor_core/src/texttoken.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

/// The spell checker as the message editor uses it: the highlighter marks the
/// words it rejects and the context menu offers its suggestions. The host
/// emits `configured()` when the dictionaries or the user dictionary change.
class TextMessageEditorSpellChecker : public QObject
{
    Q_OBJECT

public:
    explicit TextMessageEditorSpellChecker(QObject* parent);

    /// Spelling is only marked and offered while this is true.
    virtual bool isEnabled() const = 0;
    virtual bool isWordCorrect(const QString& word) const = 0;
    virtual QList<QString> suggestionList(const QString& word) const = 0;
    virtual void addWordToUserDictionary(const QString& word) = 0;
    /// The whole text in order, words, links and separators.
    virtual QList<TextToken> splitTextIntoTokens(const QString& text) const = 0;
    /// The first token that touches the position (at its first character or
    /// just after its last); at the border of two tokens the earlier one wins.
    /// The null token when none does.
    virtual TextToken tokenAtPosition(const QString& text, int position) const;
    virtual void showSpellCheckerOptions() const = 0;
    virtual void setWordIgnored(const QString& word) = 0;
    virtual bool isSeparator(unsigned short character) const = 0;
    /// The suggestions for a word, handed to `done` while the receiver lives:
    /// here at once, from `suggestionList`. A checker whose suggestions take
    /// long works them out off the GUI thread and hands them over on a later
    /// turn of the event loop.
    virtual void requestSuggestionList(const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const;

Q_SIGNALS:
    void configured();
};
