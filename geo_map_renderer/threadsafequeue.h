#pragma once

#include <QList>
#include <QMutexLocker>
#include <QRecursiveMutex>

#include <limits>

/// A list guarded by its own lock, filled on one thread and emptied on another.
template <typename T> class ThreadSafeQueue
{
public:
    virtual ~ThreadSafeQueue() = default;

    void enqueue(const T& item)
    {
        QMutexLocker locker(&m_mutex);
        m_items.append(item);
        if (m_items.size() > m_maxSize)
            onMaxSizeExceeded();
    }

    qsizetype size() const
    {
        QMutexLocker locker(&m_mutex);
        return m_items.size();
    }

    /// All items, oldest first; the queue is empty afterwards.
    QList<T> dequeueAll()
    {
        QMutexLocker locker(&m_mutex);
        QList<T> items = m_items;
        m_items.clear();
        return items;
    }

protected:
    /// Called under the lock when an item makes the queue longer than its bound.
    virtual void onMaxSizeExceeded() { }

    mutable QRecursiveMutex m_mutex;
    QList<T> m_items;
    qint64 m_maxSize = std::numeric_limits<qint64>::max();
};
