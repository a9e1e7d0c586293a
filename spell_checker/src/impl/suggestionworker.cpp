/*
 * Works out suggestion lists on one thread of its own, with dictionaries of its own. request()
 * files the callback in m_waiting and queues a job under the same id; run() takes the jobs in
 * order and posts the lists back to the object's thread, where deliver() calls the callback. The
 * mutex guards the queue and the clearing flag. m_waiting has no lock, so request() belongs on the
 * object's thread, while m_dictionaries is touched by the worker thread alone.
 */
#include "spell_checker/src/impl/suggestionworker.h"

#include "execution_monitor/executionmonitor.h"
#include "spell_checker/src/impl/createdictionarytask.h"
#include "spell_checker/src/impl/dictionary.h"

namespace spell_checker_impl {

SuggestionWorker& SuggestionWorker::global()
{
    // The first call makes the worker, so the thread of that call is the one the callbacks run on.
    static SuggestionWorker worker(&CreateDictionaryTask::createDictionary);
    return worker;
}

SuggestionWorker::SuggestionWorker(Factory factory, QObject* parent)
    : QObject(parent)
    , m_factory(std::move(factory))
{ }

SuggestionWorker::~SuggestionWorker()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so that run() cannot miss it between testing its condition and going
        // to sleep. A job already under way sees it before its next dictionary.
        m_stopping = true;
        for (const Job& job : m_jobs)
            job.dropped->store(true);
        m_jobs.clear();
    }
    m_wake.notify_all();
    // No thread exists before the first request. One that does must end before the members it uses
    // are destroyed.
    if (m_thread.joinable())
        m_thread.join();
    for (const Waiting& waiting : std::as_const(m_waiting))
        disconnect(waiting.receiverGone);
}

void SuggestionWorker::request(const QList<DictionaryKey>& keys, const QString& word, QObject* receiver, Done done)
{
    if (receiver == nullptr)
        return;
    const quint64 id = ++m_nextId;
    auto dropped = std::make_shared<std::atomic_bool>(false);
    Waiting& waiting = m_waiting[id];
    waiting.receiver = receiver;
    waiting.done = std::move(done);
    waiting.dropped = dropped;
    // A closed menu wants no list: its work is skipped if not begun.
    waiting.receiverGone = connect(receiver, &QObject::destroyed, this, [this, id] {
        if (const auto found = m_waiting.constFind(id); found != m_waiting.constEnd()) {
            // The job shares this flag, so the worker still sees it after the entry is erased.
            found->dropped->store(true);
            m_waiting.erase(found);
        }
    });
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(Job { id, keys, word, dropped });
        if (!m_thread.joinable())
            m_thread = std::thread(&SuggestionWorker::run, this);
    }
    m_wake.notify_one();
}

void SuggestionWorker::clear()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Only a request: the worker thread frees the dictionaries itself, as it may be using one
        // now. The caller does not wait for it.
        m_clearing = true;
    }
    m_wake.notify_one();
}

void SuggestionWorker::run()
{
    for (;;) {
        Job job;
        bool clearing = false;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || m_clearing || !m_jobs.empty(); });
            if (m_stopping)
                break;
            std::swap(clearing, m_clearing);
            if (!m_jobs.empty()) {
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
        }
        // Comes before the job taken in the same turn, so that job gets freshly made dictionaries.
        if (clearing)
            freeDictionaries();
        // A wake-up for clearing alone may bring no job, which shows as id 0. That test must come
        // first, since such a job has no flag to read.
        if (job.id == 0 || job.dropped->load())
            continue;
        Lists lists;
        ExecutionMonitor::execute([&] { lists = suggestions(job); });
        // Handed to the object, which outlives this thread, never to the
        // receiver, which the GUI thread may be deleting meanwhile.
        QMetaObject::invokeMethod(
            this, [this, id = job.id, lists = std::move(lists)] { deliver(id, lists); }, Qt::QueuedConnection);
    }
    freeDictionaries();
}

SuggestionWorker::Lists SuggestionWorker::suggestions(const Job& job)
{
    Lists lists;
    for (const DictionaryKey& key : job.keys) {
        // Tested between dictionaries; a search already begun in one runs to its end.
        if (job.dropped->load() || m_stopping.load())
            return {};
        // A new key gets a null entry. If the factory returns null the entry stays so, this job
        // gets an empty list in that place, and the next job with the key tries again.
        Dictionary*& dictionary = m_dictionaries[key];
        if (dictionary == nullptr) {
            dictionary = m_factory(key);
            if (dictionary != nullptr)
                ++m_dictionaryCount;
        }
        lists.append(dictionary != nullptr ? dictionary->createSuggestionList(job.word) : QList<QString>());
    }
    return lists;
}

void SuggestionWorker::freeDictionaries()
{
    for (Dictionary* dictionary : std::as_const(m_dictionaries)) {
        if (dictionary != nullptr)
            --m_dictionaryCount;
        delete dictionary;
    }
    m_dictionaries.clear();
}

void SuggestionWorker::deliver(quint64 id, const Lists& lists)
{
    // The entry is out of the map before the callback runs, so the callback may make a new
    // request. If the receiver is gone its entry is too, and nothing is called.
    const Waiting waiting = m_waiting.take(id);
    disconnect(waiting.receiverGone);
    if (waiting.receiver && waiting.done)
        waiting.done(lists);
}

} // namespace spell_checker_impl
