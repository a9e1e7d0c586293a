#pragma once

#include "spell_checker/src/impl/dictionary.h"

#include <QObject>
#include <QRunnable>

namespace spell_checker_impl {

/// Loads one dictionary on a thread of the global thread pool, which deletes
/// the task when it has run.
class CreateDictionaryTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    explicit CreateDictionaryTask(const DictionaryKey& key);

    void run() override;

    /// A new dictionary of the key's kind, owned by the caller.
    static Dictionary* createDictionary(const DictionaryKey& key);

Q_SIGNALS:
    /// Hands the new dictionary, owned, to the receiver on the loading thread
    /// (connect directly: a queued event can be dropped); not emitted when
    /// making it threw.
    void done(spell_checker_impl::Dictionary* dictionary);

private:
    void runMonitored();

    DictionaryKey m_key;
};

} // namespace spell_checker_impl
