/*
 * Drives a spell checker through one profile and watches what it does when its settings change and
 * when dictionaries arrive. Tests write the settings section into the profile with a shared
 * helper, then ask the checker about words and wait for its signal, which is emitted both for a
 * new session and for a dictionary that has finished loading. A word asked about too early is
 * accepted by a placeholder, so the order of lookups and waits matters. The credential store, the
 * search roots and the dictionary pool are global, so they are reset around each test.
 */
#include "spell_checker/src/impl/spellcheckerconfig.h"
#include "spell_checker/src/impl/spellcheckerimpl.h"
#include "spell_checker/src/spellchecker.h"

#include "application_config_core/applicationconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "spellcheckertesthelpers.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using spell_checker_impl::DictionariesFolder;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SpellCheckerImpl;

class tst_SpellChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void registersTheSectionForEveryProfile();
    void disabledCheckerTakesEveryWord();
    void enablingMakesASessionAndAnnouncesIt();
    void onlyAChangedSectionReconfigures_data();
    void onlyAChangedSectionReconfigures();
    void loadedDictionaryIsAnnounced();
    void emptyWordsNeverReachTheSession();

private:
    void save(const std::function<void(SpellCheckerConfig&)>& change);

    MemoryCredentialStore m_credentials;
    std::unique_ptr<ApplicationConfig> m_config;
    Profile* m_profile = nullptr;
};

// QTest runs this before every test function and every data row. The old settings and the user
// dictionary must be gone before the configuration is built, and the search roots point at the
// test resources so that names such as "1 first" are found there.
void tst_SpellChecker::init()
{
    QSettings().clear();
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/user_dictionaries/user-dict.dic"));
    CredentialStore::setGlobal(&m_credentials);
    spell_checker_tests::emptyDictionaryPool();
    DictionariesFolder::overrideSearchRoots(spell_checker_tests::dataPath(QStringLiteral("resources")), QString());
    m_config = std::make_unique<ApplicationConfig>(nullptr);
    m_profile = m_config->getOrCreateProfile(QStringLiteral("p"));
}

// The profile pointer comes from the configuration and is cleared before that is destroyed.
// Deferred deletions are then run by hand, since processEvents alone does not deliver them, while
// the search roots and the credential store are still in place.
void tst_SpellChecker::cleanup()
{
    spell_checker_tests::emptyDictionaryPool();
    m_profile = nullptr;
    m_config.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DictionariesFolder::restoreSearchRoots();
    CredentialStore::setGlobal(nullptr);
}

// Registers the section first, so that the profile has one to read, then edits a copy and writes
// it back. Values the callback does not touch stay as they were stored.
void tst_SpellChecker::save(const std::function<void(SpellCheckerConfig&)>& change)
{
    SpellCheckerImpl::registerConfigSection();
    SpellCheckerConfig config = SpellCheckerConfig::getFrom(m_profile);
    change(config);
    config.saveTo(m_profile);
}

void tst_SpellChecker::registersTheSectionForEveryProfile()
{
    Profile* other = m_config->getOrCreateProfile(QStringLiteral("other"));
    LogCapture log;
    QVERIFY(!m_profile->configSections().findConfigSectionByClassName(SpellCheckerConfig::ClassName));
    const SpellChecker checker(m_profile, nullptr);
    QVERIFY(m_profile->configSections().findConfigSectionByClassName(SpellCheckerConfig::ClassName));
    // The second profile was not passed to the checker, so its section must come from a
    // registration that covers more than the checker's own profile.
    QVERIFY(other->configSections().findConfigSectionByClassName(SpellCheckerConfig::ClassName));
    QVERIFY(checker.isEnabled());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
}

void tst_SpellChecker::disabledCheckerTakesEveryWord()
{
    save([](SpellCheckerConfig& config) {
        config.m_bDisableSpellChecker = true;
        config.m_dictionaries = { "1 first" };
    });
    QCoreApplication::processEvents();

    SpellChecker checker(m_profile, nullptr);
    QVERIFY(!checker.isEnabled());
    QVERIFY(checker.isWordCorrect(QStringLiteral("helo")));
    QVERIFY(checker.suggestionList(QStringLiteral("helo")).isEmpty());
    checker.addWordToUserDictionary(QStringLiteral("helo"));
    QVERIFY(!QFile::exists(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/user_dictionaries/user-dict.dic")));
    // Waiting for the pool rules out a dictionary that loads late and starts to reject the word.
    spell_checker_tests::settleDictionaryPool();
    QVERIFY(checker.isWordCorrect(QStringLiteral("helo")));
}

void tst_SpellChecker::enablingMakesASessionAndAnnouncesIt()
{
    save([](SpellCheckerConfig& config) {
        config.m_bDisableSpellChecker = true;
        config.m_dictionaries = { "1 first" };
    });
    QCoreApplication::processEvents();
    SpellChecker checker(m_profile, nullptr);
    QSignalSpy configured(&checker, &SpellChecker::configured);

    save([](SpellCheckerConfig& config) { config.m_bDisableSpellChecker = false; });
    // The first signal is the new session, the second the loaded dictionary. Between them helo is
    // still accepted; after the second it is rejected. QSignalSpy::wait sees only emissions made
    // during the wait, so nothing may run the event loop in between.
    QVERIFY(configured.wait(test_time::scaled(5000)));
    QVERIFY(checker.isEnabled());
    QVERIFY(checker.isWordCorrect(QStringLiteral("helo")));
    QVERIFY(configured.wait(test_time::scaled(5000)));
    QVERIFY(!checker.isWordCorrect(QStringLiteral("helo")));
    QCOMPARE(checker.suggestionList(QStringLiteral("helo")), (QList<QString> { "hello", "well" }));

    checker.ignoreWord(QStringLiteral("helo"));
    QVERIFY(checker.isWordCorrect(QStringLiteral("helo")));
}

void tst_SpellChecker::onlyAChangedSectionReconfigures_data()
{
    QTest::addColumn<bool>("changeSpelling");
    QTest::addColumn<bool>("reconfigured");

    QTest::newRow("spelling section changed") << true << true;
    QTest::newRow("another section changed") << false << false;
}

void tst_SpellChecker::onlyAChangedSectionReconfigures()
{
    QFETCH(bool, changeSpelling);
    QFETCH(bool, reconfigured);

    SpellChecker checker(m_profile, nullptr);
    // The ignored word serves as a mark of this session, so the last check can tell whether it was
    // replaced, apart from the signal.
    checker.ignoreWord(QStringLiteral("teh"));
    QSignalSpy configured(&checker, &SpellChecker::configured);
    if (changeSpelling) {
        save([](SpellCheckerConfig& config) { config.m_bCheckRepeatedWords = false; });
    } else {
        // A profile update in which this section stays as it was.
        Q_EMIT m_profile->profileUpdated(ProfileUpdatedEvent(m_profile, m_profile->configSections()));
    }
    QCoreApplication::processEvents();
    spell_checker_tests::settleDictionaryPool();
    QCOMPARE(configured.count() > 0, reconfigured);
    // A new session forgets the ignored words.
    QCOMPARE(checker.isWordCorrect(QStringLiteral("teh")), !reconfigured);
}

void tst_SpellChecker::loadedDictionaryIsAnnounced()
{
    save([](SpellCheckerConfig& config) { config.m_dictionaries = { "1 first", "2 second" }; });
    // Events from the save must be finished before the spy exists, because its count is compared
    // exactly below.
    QCoreApplication::processEvents();
    SpellChecker checker(m_profile, nullptr);
    QSignalSpy configured(&checker, &SpellChecker::configured);
    QVERIFY(checker.isWordCorrect(QStringLiteral("teh")));
    QVERIFY(configured.wait(test_time::scaled(5000)));
    QCOMPARE(configured.count(), 1);
    // The second dictionary loads only once the first has rejected a word:
    // until it arrives, its placeholder takes the word.
    QVERIFY(checker.isWordCorrect(QStringLiteral("hello")));
    // The first dictionary knows hello, so only this word gets past it and starts the second load.
    QVERIFY(checker.isWordCorrect(QStringLiteral("teh")));
    QVERIFY(configured.wait(test_time::scaled(5000)));
    QCOMPARE(configured.count(), 2);
    QVERIFY(!checker.isWordCorrect(QStringLiteral("teh")));
    QVERIFY(checker.isWordCorrect(QStringLiteral("tea")));
}

void tst_SpellChecker::emptyWordsNeverReachTheSession()
{
    save([](SpellCheckerConfig& config) { config.m_dictionaries = {}; });
    SpellChecker checker(m_profile, nullptr);
    QVERIFY(checker.isWordCorrect(QString()));
    // With no dictionaries the session rejects hello, so the acceptance of the empty word does not
    // come from a checker that takes everything.
    QVERIFY(!checker.isWordCorrect(QStringLiteral("hello")));
    QVERIFY(checker.suggestionList(QString()).isEmpty());
    checker.addWordToUserDictionary(QString());
    checker.ignoreWord(QString());
    QVERIFY(!QFile::exists(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/user_dictionaries/user-dict.dic")));
}

TALVORA_TEST_CLASS(tst_SpellChecker)
#include "tst_spellchecker.moc"
