#pragma once

#include "spell_checker/src/impl/dictionary.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>

namespace spell_checker_impl {

/// The loaded dictionaries of the process, shared by every profile. A
/// dictionary loads on a thread of the global thread pool at its first
/// `find`; until it arrives a placeholder takes every word. GUI thread only.
class DictionaryPool : public QObject
{
    Q_OBJECT

public:
    static DictionaryPool& global();

    ~DictionaryPool() override;

    /// The loaded dictionary or the placeholder of a running load; owned by
    /// the pool: use it at once, do not keep it.
    Dictionary* find(const DictionaryKey& key);
    /// Drops every dictionary (freed off the GUI thread); `changed` follows on
    /// a later event-loop turn. Running loads are not stopped: their
    /// dictionaries are stored when they arrive.
    void clear();

Q_SIGNALS:
    /// A dictionary arrived, or the pool was cleared.
    void changed();

private:
    DictionaryPool();
    void deleteAll();
    /// On the loading thread: takes the new dictionary over; the GUI thread
    /// stores it on its next event-loop turn.
    void receive(Dictionary* dictionary);
    void takeArrivals();
    /// On a thread of the global thread pool.
    static void deleteOffThread(const QList<Dictionary*>& dictionaries);

    QHash<DictionaryKey, Dictionary*> m_dictionaries; // Owned.
    QMutex m_arrivalsMutex;
    QList<Dictionary*> m_arrivals; // Owned: loaded, not stored yet.
};

} // namespace spell_checker_impl
