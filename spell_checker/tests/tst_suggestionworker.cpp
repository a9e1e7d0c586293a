/*
 * Drives SuggestionWorker through a factory of recording dictionaries, so a test can see which
 * thread made a dictionary, which words reached it and how many are still alive. Each test keeps a
 * Record on its stack, which the worker's thread writes and the test reads: the mutex guards its
 * lists, while atomics and semaphores carry the rest. The Record is declared before the worker
 * because dictionaries still touch it when they are destroyed. Answers come only when the test
 * thread's event loop runs, hence the QTRY macros and processEvents.
 */
#include "spell_checker/src/impl/suggestionworker.h"

#include "spell_checker/src/impl/dictionary.h"
#include "spell_checker/src/impl/spellcheckerconfig.h"

#include "test_support/testrunner.h"
#include "test_support/testtime.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using spell_checker_impl::Dictionary;
using spell_checker_impl::DictionaryInfo;
using spell_checker_impl::DictionaryKey;
using spell_checker_impl::SpellCheckerConfig;
using spell_checker_impl::SuggestionWorker;

namespace {

// The name fills both places of each path: "first" gives /lex/first/first.aff and
// /lex/first/first.dic. The config is the default one each time, so two keys differ only by name
// and paths.
DictionaryKey keyNamed(const QString& name)
{
    return DictionaryKey(DictionaryInfo(name, QStringLiteral("/lex/%1/%1.aff").arg(name), QStringLiteral("/lex/%1/%1.dic").arg(name),
                             DictionaryInfo::Hunspell),
        SpellCheckerConfig());
}

/// What the worker's dictionaries went through, shared with the test.
struct Record
{
    QMutex mutex;
    QList<QThread*> madeOn;
    QStringList asked; // "<dictionary>:<word>"
    // Raised in the dictionary's constructor and lowered in its destructor; atomic, so a test can
    // poll it without the mutex.
    std::atomic_int alive { 0 };
    /// While set, every suggestion waits for a release.
    std::atomic_bool gated { false };
    // Gets one permit for each suggestion that reaches the gate, so acquiring it proves that the
    // worker is inside createSuggestionList.
    QSemaphore started;
    QSemaphore release;
};

/// Suggests "<name>:<word>"; one per key, made on the worker's thread.
class RecordingDictionary : public Dictionary
{
public:
    RecordingDictionary(const DictionaryKey& key, Record* record)
        : Dictionary(key)
        , m_record(record)
    {
        ++m_record->alive;
        const QMutexLocker lock(&m_record->mutex);
        m_record->madeOn.append(QThread::currentThread());
    }
    ~RecordingDictionary() override { --m_record->alive; }

    bool isWordValid(const QString&) const override { return false; }
    QList<QString> createSuggestionList(const QString& word) const override
    {
        const QString suggestion = key().info().name() + QLatin1Char(':') + word;
        {
            // The word is noted before the gate, so a suggestion that is still blocked already
            // shows in the list. The inner scope gives the mutex back before the wait; a blocked
            // dictionary would otherwise keep the test from reading the record.
            const QMutexLocker lock(&m_record->mutex);
            m_record->asked.append(suggestion);
        }
        // Read once per call: clearing the flag later does not free a thread that already waits,
        // which still needs a permit.
        if (m_record->gated) {
            m_record->started.release();
            m_record->release.acquire();
        }
        return { suggestion };
    }

private:
    Record* m_record; // Not owned.
};

// The lambda holds the pointer by value, so it stays usable after this function returns. Each call
// makes a new dictionary, and the alive count later shows whether the worker deleted it.
SuggestionWorker::Factory factoryFor(Record* record)
{
    return [record](const DictionaryKey& key) { return new RecordingDictionary(key, record); };
}

} // namespace

class tst_SuggestionWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsArriveOnALaterTurnFromDictionariesOfItsOwn();
    void noListForAReceiverThatIsGone();
    void endingWithWorkInFlightWaitsAndAnswersNobody();
    void clearFreesTheThreadsDictionaries();
};

void tst_SuggestionWorker::listsArriveOnALaterTurnFromDictionariesOfItsOwn()
{
    Record record;
    SuggestionWorker worker(factoryFor(&record));
    QObject receiver;
    QList<SuggestionWorker::Lists> answers;
    const QList<DictionaryKey> keys { keyNamed(QStringLiteral("first")), keyNamed(QStringLiteral("second")) };
    worker.request(keys, QStringLiteral("teh"), &receiver, [&](const SuggestionWorker::Lists& lists) { answers.append(lists); });
    worker.request(keys, QStringLiteral("helo"), &receiver, [&](const SuggestionWorker::Lists& lists) { answers.append(lists); });
    // The event loop has not run yet, so even a list that is already worked out must not have been
    // delivered from inside request().
    QVERIFY(answers.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, test_time::scaled(5000));
    // The outer list has one entry per key, in the order of the keys; the inner one holds that
    // dictionary's suggestions.
    QCOMPARE(answers.at(0), (SuggestionWorker::Lists { { "first:teh" }, { "second:teh" } }));
    QCOMPARE(answers.at(1), (SuggestionWorker::Lists { { "first:helo" }, { "second:helo" } }));
    // One dictionary per key, kept for the next word, made on the worker's
    // thread: no engine is shared with the GUI thread.
    QCOMPARE(worker.dictionaryCount(), 2);
    const QMutexLocker lock(&record.mutex);
    QCOMPARE(record.madeOn.size(), 2);
    for (QThread* thread : std::as_const(record.madeOn))
        QVERIFY(thread != QThread::currentThread());
}

void tst_SuggestionWorker::noListForAReceiverThatIsGone()
{
    Record record;
    // Set before the first request, or the worker could run past the gate before the test looks.
    record.gated = true;
    SuggestionWorker worker(factoryFor(&record));
    const QList<DictionaryKey> keys { keyNamed(QStringLiteral("first")) };
    int answered = 0;
    auto running = std::make_unique<QObject>();
    auto queued = std::make_unique<QObject>();
    worker.request(keys, QStringLiteral("teh"), running.get(), [&](const SuggestionWorker::Lists&) { ++answered; });
    worker.request(keys, QStringLiteral("helo"), queued.get(), [&](const SuggestionWorker::Lists&) { ++answered; });
    // From here the worker is held inside "teh", so "helo" is certainly still queued.
    QVERIFY(record.started.tryAcquire(1, test_time::scaled(5000)));

    // Both menus close: one while its list is being worked out, one before
    // the thread has reached it.
    running.reset();
    queued.reset();
    // Given only after both receivers are gone, so neither word can finish while its receiver
    // lives. One permit is enough, as "teh" is the only suggestion waiting.
    record.release.release();
    QObject last;
    bool lastAnswered = false;
    // Opened before the next request, since "wrod" would otherwise wait for a permit that nobody
    // gives.
    record.gated = false;
    // Serves as a marker: it is queued last, so once it is answered the two earlier requests have
    // been dealt with, and a count of 0 is final.
    worker.request(keys, QStringLiteral("wrod"), &last, [&](const SuggestionWorker::Lists&) { lastAnswered = true; });
    QTRY_VERIFY_WITH_TIMEOUT(lastAnswered, test_time::scaled(5000));
    QCOMPARE(answered, 0);
    const QMutexLocker lock(&record.mutex);
    // "teh" had begun before its receiver went; "helo" is missing because the worker dropped it
    // without asking the dictionary.
    QCOMPARE(record.asked, (QStringList { "first:teh", "first:wrod" }));
}

void tst_SuggestionWorker::endingWithWorkInFlightWaitsAndAnswersNobody()
{
    Record record;
    record.gated = true;
    auto worker = std::make_unique<SuggestionWorker>(factoryFor(&record));
    QObject receiver;
    int answered = 0;
    const QList<DictionaryKey> keys { keyNamed(QStringLiteral("first")), keyNamed(QStringLiteral("second")) };
    worker->request(keys, QStringLiteral("teh"), &receiver, [&](const SuggestionWorker::Lists&) { ++answered; });
    worker->request(keys, QStringLiteral("helo"), &receiver, [&](const SuggestionWorker::Lists&) { ++answered; });
    QVERIFY(record.started.tryAcquire(1, test_time::scaled(5000)));

    // The engine finishes its word a little after the worker is told to end.
    std::thread engine([&record] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Two keys times two words make four possible waits. With a permit for each, a worker that
        // wrongly carried on would fail the comparison below rather than hang.
        record.release.release(4);
    });
    worker.reset();
    engine.join();
    // Delivers whatever might still be posted to the receiver, so the zero below does not merely
    // mean that the loop never ran.
    QCoreApplication::processEvents();
    QCOMPARE(answered, 0);
    QCOMPARE(record.alive.load(), 0);
    // The second dictionary and the queued word were never asked.
    const QMutexLocker lock(&record.mutex);
    QCOMPARE(record.asked, QStringList { "first:teh" });
}

void tst_SuggestionWorker::clearFreesTheThreadsDictionaries()
{
    Record record;
    SuggestionWorker worker(factoryFor(&record));
    QObject receiver;
    int answered = 0;
    const QList<DictionaryKey> keys { keyNamed(QStringLiteral("first")) };
    worker.request(keys, QStringLiteral("teh"), &receiver, [&](const SuggestionWorker::Lists&) { ++answered; });
    QTRY_COMPARE_WITH_TIMEOUT(answered, 1, test_time::scaled(5000));
    QCOMPARE(record.alive.load(), 1);

    worker.clear();
    // Polled because the dictionaries may be freed some time after clear() returns.
    QTRY_COMPARE_WITH_TIMEOUT(record.alive.load(), 0, test_time::scaled(5000));
    QCOMPARE(worker.dictionaryCount(), 0);
    worker.request(keys, QStringLiteral("helo"), &receiver, [&](const SuggestionWorker::Lists&) { ++answered; });
    QTRY_COMPARE_WITH_TIMEOUT(answered, 2, test_time::scaled(5000));
    // One alive but two made: the request after clear() built a fresh dictionary for the same key.
    QCOMPARE(record.alive.load(), 1);
    const QMutexLocker lock(&record.mutex);
    QCOMPARE(record.madeOn.size(), 2);
}

TALVORA_TEST_CLASS(tst_SuggestionWorker)
#include "tst_suggestionworker.moc"
