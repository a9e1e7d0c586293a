/*
 * Forwards each call to one SpellCheckerImpl and holds no spelling state of its own. The
 * implementation is made with the facade and its configured() signal is passed on as the facade's,
 * so users connect only here. Tokenizing needs no profile and goes to a static function.
 */
#include "spell_checker/src/spellchecker.h"

#include "spell_checker/src/impl/spellcheckerimpl.h"

using spell_checker_impl::SpellCheckerImpl;

SpellChecker::SpellChecker(Profile* profile, QObject* parent)
    : QObject(parent)
    , m_impl(new SpellCheckerImpl(profile, this))
{
    connect(m_impl, &SpellCheckerImpl::configured, this, &SpellChecker::configured);
}

// Nothing is deleted by hand: the QObject base destroys the implementation as a child.
SpellChecker::~SpellChecker() = default;

bool SpellChecker::isEnabled() const
{
    return m_impl->isEnabled();
}

bool SpellChecker::isWordCorrect(const QString& word) const
{
    return m_impl->isWordCorrect(word);
}

QList<QString> SpellChecker::suggestionList(const QString& word) const
{
    return m_impl->suggestionList(word);
}

void SpellChecker::requestSuggestionList(const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const
{
    m_impl->requestSuggestionList(word, receiver, std::move(done));
}

void SpellChecker::addWordToUserDictionary(const QString& word)
{
    m_impl->addWordToUserDictionary(word);
}

void SpellChecker::ignoreWord(const QString& word)
{
    m_impl->ignoreWord(word);
}

SpellCheckerTextTokenizer SpellChecker::tokenizer(const QString& text, int startPos)
{
    return SpellCheckerImpl::tokenizer(text, startPos);
}
