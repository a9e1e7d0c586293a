/*
 * Keeps one checking session for one profile and passes the word calls on to it. configure()
 * throws the session away and builds a new one from the stored section, or none when checking is
 * disabled. Without a session a word counts as correct, suggestions are empty, and added or
 * ignored words are dropped. After construction, a profile update leads to a rebuild only if the
 * spelling section differs.
 */
#include "spell_checker/src/impl/spellcheckerimpl.h"

#include "application_config_core/applicationconfig.h"
#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"
#include "spell_checker/src/impl/spellcheckersession.h"
#include "spell_checker/src/impl/spellcheckertexttokenizerimpl.h"

namespace spell_checker_impl {

SpellCheckerImpl::SpellCheckerImpl(Profile* profile, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
{
    // Registered ahead of configure(), which reads this section from the profile.
    registerConfigSection();
    connect(m_profile, &Profile::profileUpdated, this, &SpellCheckerImpl::onProfileUpdated);
    // Emits configured() before an outside listener can have connected, so an owner has to ask
    // isEnabled() for the initial state.
    configure();
}

bool SpellCheckerImpl::isWordCorrect(const QString& word) const
{
    return m_session == nullptr || word.isEmpty() || m_session->isWordCorrect(word);
}

QList<QString> SpellCheckerImpl::suggestionList(const QString& word) const
{
    if (m_session == nullptr || word.isEmpty())
        return {};
    return m_session->suggestionList(word);
}

void SpellCheckerImpl::requestSuggestionList(const QString& word, QObject* receiver, std::function<void(const QList<QString>&)> done) const
{
    if (m_session == nullptr || word.isEmpty()) {
        // Here done runs before the call returns, so the caller's state must be ready beforehand.
        done({});
        return;
    }
    m_session->requestSuggestionList(word, receiver, std::move(done));
}

void SpellCheckerImpl::addWordToUserDictionary(const QString& word)
{
    if (m_session != nullptr && !word.isEmpty())
        m_session->addWordToUserDictionary(word);
}

void SpellCheckerImpl::ignoreWord(const QString& word)
{
    if (m_session != nullptr && !word.isEmpty())
        m_session->ignoreWord(word);
}

void SpellCheckerImpl::registerConfigSection()
{
    ApplicationConfig::global()->registerProfileConfigSection(SpellCheckerConfig());
}

SpellCheckerTextTokenizer SpellCheckerImpl::tokenizer(const QString& text, int startPos)
{
    return SpellCheckerTextTokenizer(new SpellCheckerTextTokenizerImpl(text, startPos));
}

void SpellCheckerImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (SpellCheckerConfig::getFrom(event.oldConfigSections()) != SpellCheckerConfig::getFrom(event.newConfigSections()))
        configure();
}

void SpellCheckerImpl::configure()
{
    delete m_session;
    // Must be cleared: with checking disabled no new session replaces the deleted one.
    m_session = nullptr;
    const SpellCheckerConfig& config = SpellCheckerConfig::getFrom(m_profile);
    if (!config.m_bDisableSpellChecker) {
        m_session = new SpellCheckerSession(config, this);
        connect(m_session, &SpellCheckerSession::configured, this, &SpellCheckerImpl::configured);
    }
    // Also emitted when checking is off, so listeners can drop old results.
    Q_EMIT configured();
}

} // namespace spell_checker_impl
