#include "spell_checker/src/impl/dictionarypool.h"

#include "execution_monitor/executionmonitor.h"
#include "spell_checker/src/impl/createdictionarytask.h"
#include "spell_checker/src/impl/dictionary.h"

#include <QMutexLocker>
#include <QThreadPool>
#include <QTimer>

namespace spell_checker_impl {

DictionaryPool& DictionaryPool::global()
{
    static DictionaryPool pool;
    return pool;
}

DictionaryPool::DictionaryPool() = default;

DictionaryPool::~DictionaryPool()
{
    // No announcement: nobody is left to hear it, and at exit no event loop.
    deleteAll();
}

Dictionary* DictionaryPool::find(const DictionaryKey& key)
{
    if (Dictionary* dictionary = m_dictionaries.value(key))
        return dictionary;
    auto* placeholder = new DummyDictionary(key);
    m_dictionaries.insert(key, placeholder);
    auto* task = new CreateDictionaryTask(key);
    // Taken on the loading thread: a queued handover would be lost, with its
    // dictionary, when the application ends before the event is delivered.
    connect(task, &CreateDictionaryTask::done, this, &DictionaryPool::receive, Qt::DirectConnection);
    QThreadPool::globalInstance()->start(task, 0);
    return placeholder;
}

void DictionaryPool::clear()
{
    deleteOffThread(m_dictionaries.values());
    m_dictionaries.clear();
    QTimer::singleShot(0, Qt::PreciseTimer, this, &DictionaryPool::changed);
}

void DictionaryPool::deleteAll()
{
    qDeleteAll(m_dictionaries);
    m_dictionaries.clear();
    // The application waited for every load when it ended: none is left
    // to arrive.
    const QMutexLocker lock(&m_arrivalsMutex);
    qDeleteAll(m_arrivals);
    m_arrivals.clear();
}

void DictionaryPool::deleteOffThread(const QList<Dictionary*>& dictionaries)
{
    // Freeing a large engine takes tens of milliseconds: not on the GUI
    // thread. Nothing refers to a dictionary once it has left the pool.
    if (dictionaries.isEmpty())
        return;
    // A checker that lives until the application object goes (the child of
    // a profile) ends its session after the thread pool is gone.
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool == nullptr) {
        qDeleteAll(dictionaries);
        return;
    }
    pool->start([dictionaries] { ExecutionMonitor::execute([&dictionaries] { qDeleteAll(dictionaries); }); });
}

void DictionaryPool::receive(Dictionary* dictionary)
{
    {
        const QMutexLocker lock(&m_arrivalsMutex);
        m_arrivals.append(dictionary);
    }
    QMetaObject::invokeMethod(this, &DictionaryPool::takeArrivals, Qt::QueuedConnection);
}

void DictionaryPool::takeArrivals()
{
    QList<Dictionary*> arrivals;
    {
        const QMutexLocker lock(&m_arrivalsMutex);
        arrivals.swap(m_arrivals);
    }
    for (Dictionary* dictionary : std::as_const(arrivals)) {
        Dictionary*& entry = m_dictionaries[dictionary->key()];
        if (entry != nullptr)
            deleteOffThread({ entry });
        entry = dictionary;
        Q_EMIT changed();
    }
}

} // namespace spell_checker_impl
