#pragma once

#include "spell_checker/src/impl/dictionarykey.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace spell_checker_impl {

class Dictionary;

/// Works out suggestion lists on a thread of its own: an engine takes a tenth
/// of a second for a misspelt word, too long for a turn of the GUI thread's
/// event loop. The engines are not safe to share between threads, so the
/// thread asks dictionaries of its own, made from the same keys when first
/// asked, and the GUI thread goes on checking words with the pool's. The
/// object is used on the GUI thread; only its own thread touches its
/// dictionaries.
class SuggestionWorker : public QObject
{
    Q_OBJECT

public:
    using Lists = QList<QList<QString>>;
    /// Makes a dictionary for a key, on the worker's thread; null for none.
    using Factory = std::function<Dictionary*(const DictionaryKey&)>;
    using Done = std::function<void(const Lists&)>;

    /// The process's worker, with the dictionaries the pool would load.
    static SuggestionWorker& global();

    explicit SuggestionWorker(Factory factory, QObject* parent = nullptr);
    /// Waits for the list being worked out, if any (an engine cannot be
    /// stopped in the middle of one); the requests still queued are dropped
    /// unanswered.
    ~SuggestionWorker() override;

    /// The suggestions of each key's dictionary for the word, in the keys'
    /// order, handed to `done` on a later turn of the event loop while the
    /// receiver lives. A request whose receiver is gone before the thread
    /// reaches it is not worked out.
    void request(const QList<DictionaryKey>& keys, const QString& word, QObject* receiver, Done done);
    /// The thread frees its dictionaries before it works out the next list.
    void clear();
    /// The thread's dictionaries, made and not freed since: for tests.
    int dictionaryCount() const { return m_dictionaryCount.load(); }

private:
    struct Job
    {
        quint64 id = 0;
        QList<DictionaryKey> keys;
        QString word;
        std::shared_ptr<std::atomic_bool> dropped;
    };
    struct Waiting
    {
        QPointer<QObject> receiver;
        Done done;
        std::shared_ptr<std::atomic_bool> dropped;
        QMetaObject::Connection receiverGone;
    };

    void run();
    Lists suggestions(const Job& job);
    void freeDictionaries();
    void deliver(quint64 id, const Lists& lists);

    Factory m_factory;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs; // Guarded by m_mutex.
    // Set under m_mutex (for the wait); also read without it between a list's dictionaries.
    std::atomic_bool m_stopping { false };
    bool m_clearing = false; // Guarded by m_mutex.
    std::thread m_thread; // Started by the first request.

    // The worker's thread only.
    QHash<DictionaryKey, Dictionary*> m_dictionaries; // Owned.
    std::atomic_int m_dictionaryCount { 0 };

    // The GUI thread only.
    QHash<quint64, Waiting> m_waiting;
    quint64 m_nextId = 0;
};

} // namespace spell_checker_impl
