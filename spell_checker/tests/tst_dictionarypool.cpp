/*
 * Drives the global dictionary pool with a fake SSCE engine whose session opening can be held,
 * made to throw and counted. A test asks the pool for a key, gets a placeholder at once, lets the
 * load finish, then asks again to see what the pool now hands out. Progress is judged from three
 * sides: the pointers returned by find, the number of changed signals, and the number of sessions
 * the engine opened. The pool is global, so it is emptied before and after each test, and the
 * engine must stay in place until no load can reach it.
 */
#include "spell_checker/src/impl/dictionarypool.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"

#include "spellcheckertesthelpers.h"
#include "ssce_engine/fakessceengine.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using spell_checker_impl::Dictionary;
using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryKey;
using spell_checker_impl::DictionaryPool;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_tests::settleDictionaryPool;

namespace {

// Shared by the tests that load through the fake engine, so that openedSessions can tell how many
// loads this key has caused.
const DictionaryKey SsceKey(DictionaryInfo(QStringLiteral("Lexicon"), QStringLiteral("/lex/Lexicon/main.clx"),
                                QStringLiteral("/lex/Lexicon/text.tlx"), DictionaryInfo::Ssce),
    SpellCheckerConfig());

} // namespace

class tst_DictionaryPool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void findsBeforeTheLoadShareOnePlaceholderAndTask();
    void clearDuringALoadAnnouncesTwice();
    void engineOptionsDecideWhichKeysShareALoad_data();
    void engineOptionsDecideWhichKeysShareALoad();
    void unknownTypeIsLoggedAndTakesEveryWord();
    void throwingLoadKeepsThePlaceholderUntilCleared();

private:
    /// Holds every engine session open until released.
    void holdLoads();
    // One load of an SSCE key opens one session, so this count doubles as the number of loads
    // started.
    int openedSessions() const { return int(m_engine->calls().count(QStringLiteral("OpenSession"))); }

    std::unique_ptr<FakeSsceEngine> m_engine;
    // Starts without permits, so a load that reaches acquire blocks until a test releases one;
    // each permit lets one session through.
    QSemaphore m_gate;
    bool m_holding = false;
};

// The pool is emptied before the new engine is made, so dictionaries of an earlier test don't
// answer for this one.
void tst_DictionaryPool::init()
{
    spell_checker_tests::emptyDictionaryPool();
    m_engine = std::make_unique<FakeSsceEngine>();
}

// The order matters. Permits go out first, because a test that failed early may have left a load
// blocked in the gate; the pool is emptied next, and the engine goes last since loads call into
// it.
void tst_DictionaryPool::cleanup()
{
    if (m_holding)
        m_gate.release(100);
    m_holding = false;
    spell_checker_tests::emptyDictionaryPool();
    // Takes back the unused permits. If none of the 100 was needed, 100 are acquired and 0 remain,
    // so the next test that holds its loads really blocks.
    m_gate.acquire(m_gate.available());
    m_engine.reset();
}

// Must run before the first find of a test, or the load could pass through the engine before the
// hook is set.
void tst_DictionaryPool::holdLoads()
{
    m_holding = true;
    m_engine->setOnOpenSession([this] { m_gate.acquire(); });
}

// The held load keeps the pool in its waiting state, in which both finds must give the same
// pointer. The placeholder takes the misspelt "helo" and suggests nothing, so text isn't marked
// wrong before the dictionary is there.
void tst_DictionaryPool::findsBeforeTheLoadShareOnePlaceholderAndTask()
{
    holdLoads();
    DictionaryPool& pool = DictionaryPool::global();
    QSignalSpy changed(&pool, &DictionaryPool::changed);
    Dictionary* placeholder = pool.find(SsceKey);
    QCOMPARE(pool.find(SsceKey), placeholder);
    QVERIFY(placeholder->isWordValid(QStringLiteral("helo")));
    QVERIFY(placeholder->createSuggestionList(QStringLiteral("helo")).isEmpty());

    m_gate.release();
    // The wait runs the event loop and sees just the signals that arrive during it.
    QVERIFY(changed.wait(test_time::scaled(5000)));
    // Settling before counting gives a second, unwanted task the time to show up in either count.
    settleDictionaryPool();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(openedSessions(), 1);
    Dictionary* loaded = pool.find(SsceKey);
    QVERIFY(loaded != nullptr);
    QVERIFY(loaded->key() == SsceKey);
    // The same word that the placeholder took is now refused, which proves that the loaded
    // dictionary has replaced it.
    QVERIFY(!loaded->isWordValid(QStringLiteral("helo")));
    QCOMPARE(pool.find(SsceKey), loaded);
    settleDictionaryPool();
    QCOMPARE(openedSessions(), 1);
}

// Clearing drops the entry but doesn't cancel the load already running. The count of announcements
// goes from 0 to 1 for the clear, then to 2 when the load arrives.
void tst_DictionaryPool::clearDuringALoadAnnouncesTwice()
{
    holdLoads();
    DictionaryPool& pool = DictionaryPool::global();
    QSignalSpy changed(&pool, &DictionaryPool::changed);
    pool.find(SsceKey);
    pool.clear();
    // The clear is announced through the event loop, not from inside the call, hence 0 here and 1
    // once events are processed.
    QCOMPARE(changed.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 1);

    // The running load still arrives and is kept.
    m_gate.release();
    QVERIFY(changed.wait(test_time::scaled(5000)));
    settleDictionaryPool();
    QCOMPARE(changed.count(), 2);
    QVERIFY(!pool.find(SsceKey)->isWordValid(QStringLiteral("helo")));
    settleDictionaryPool();
    // Still one session: the find above was answered from the load that outlived the clear,
    // without starting another.
    QCOMPARE(openedSessions(), 1);
}

// A Hunspell key ignores the suggestion options but not letter case, while an SSCE key is told
// apart by the suggestion options too. The last column says whether the second key should reuse
// the first one's load.
void tst_DictionaryPool::engineOptionsDecideWhichKeysShareALoad_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("shared");

    QTest::newRow("Hunspell, other suggestion options") << int(DictionaryInfo::Hunspell) << true << true;
    QTest::newRow("Hunspell, other letter case") << int(DictionaryInfo::Hunspell) << false << false;
    QTest::newRow("SSCE, other suggestion options") << int(DictionaryInfo::Ssce) << true << false;
}

// Sharing is checked twice: by pointer while both keys are still waiting, and by the signals
// afterwards, one for a shared load and two for separate ones.
void tst_DictionaryPool::engineOptionsDecideWhichKeysShareALoad()
{
    QFETCH(int, type);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, shared);

    const QString folder = spell_checker_tests::dataPath(QStringLiteral("hunspell/capitals/"));
    const DictionaryInfo info = type == DictionaryInfo::Hunspell
        ? DictionaryInfo(QStringLiteral("capitals"), folder + QStringLiteral("capitals.dic"), folder + QStringLiteral("capitals.aff"),
            DictionaryInfo::Hunspell)
        : SsceKey.info();
    SpellCheckerConfig other;
    other.m_bSuggestPhonetic = true;
    other.m_bSplitWords = true;
    other.m_bCaseSensitive = caseSensitive;

    DictionaryPool& pool = DictionaryPool::global();
    QSignalSpy changed(&pool, &DictionaryPool::changed);
    const Dictionary* first = pool.find(DictionaryKey(info, SpellCheckerConfig()));
    const Dictionary* second = pool.find(DictionaryKey(info, other));
    QCOMPARE(first == second, shared);
    settleDictionaryPool();
    QCOMPARE(changed.count(), shared ? 1 : 2);
}

// A type outside the handled ones still ends as a finished load: it logs one critical message,
// announces itself once and leaves a dictionary that takes every word. The engine isn't touched.
void tst_DictionaryPool::unknownTypeIsLoggedAndTakesEveryWord()
{
    const DictionaryKey key(
        DictionaryInfo(QStringLiteral("odd"), QString(), QString(), DictionaryInfo::DictionaryType(7)), SpellCheckerConfig());
    DictionaryPool& pool = DictionaryPool::global();
    QSignalSpy changed(&pool, &DictionaryPool::changed);
    LogCapture log;
    pool.find(key);
    settleDictionaryPool();
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Unhandled case: 7" });
    QCOMPARE(changed.count(), 1);
    QVERIFY(pool.find(key)->isWordValid(QStringLiteral("helo")));
    QCOMPARE(openedSessions(), 0);
}

// An exception from the engine is caught and logged, and nothing is announced because nothing new
// can be offered. The second find doesn't retry, so the session count stays at 1 until the pool is
// cleared.
void tst_DictionaryPool::throwingLoadKeepsThePlaceholderUntilCleared()
{
    m_engine->setOnOpenSession([] { throw std::runtime_error("engine gone"); });
    DictionaryPool& pool = DictionaryPool::global();
    QSignalSpy changed(&pool, &DictionaryPool::changed);
    LogCapture log;
    Dictionary* placeholder = pool.find(SsceKey);
    settleDictionaryPool();
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "std::exception: engine gone" });
    QCOMPARE(changed.count(), 0);
    QCOMPARE(pool.find(SsceKey), placeholder);
    QVERIFY(placeholder->isWordValid(QStringLiteral("helo")));
    QCOMPARE(openedSessions(), 1);

    // The throwing hook is removed before the clear, so the next find starts a second load that
    // succeeds and refuses "helo".
    m_engine->setOnOpenSession({});
    pool.clear();
    pool.find(SsceKey);
    settleDictionaryPool();
    QCOMPARE(openedSessions(), 2);
    QVERIFY(!pool.find(SsceKey)->isWordValid(QStringLiteral("helo")));
}

TALVORA_TEST_CLASS(tst_DictionaryPool)
#include "tst_dictionarypool.moc"
