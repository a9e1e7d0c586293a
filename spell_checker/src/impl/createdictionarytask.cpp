/*
 * Builds one dictionary per task: run() wraps runMonitored() in the execution monitor, and that
 * passes the result of createDictionary() to done().
 */
#include "spell_checker/src/impl/createdictionarytask.h"

#include "execution_monitor/executionmonitor.h"
#include "spell_checker/src/impl/hunspelldictionary.h"
#include "spell_checker/src/impl/sscedictionary.h"

#include <QDebug>

namespace spell_checker_impl {

CreateDictionaryTask::CreateDictionaryTask(const DictionaryKey& key)
    : m_key(key)
{
    setAutoDelete(true);
}

void CreateDictionaryTask::run()
{
    ExecutionMonitor::execute([this] { runMonitored(); });
}

void CreateDictionaryTask::runMonitored()
{
    // The dictionary is built before the signal is emitted, so receivers get a finished object.
    Q_EMIT done(createDictionary(m_key));
}

Dictionary* CreateDictionaryTask::createDictionary(const DictionaryKey& key)
{
    switch (key.info().type()) {
    case DictionaryInfo::Ssce:
        return new SsceDictionary(key);
    case DictionaryInfo::Hunspell:
        return new HunspellDictionary(key);
    default:
        qCritical() << "Unhandled case:" << int(key.info().type());
        // An unhandled type still yields an object, so done() is emitted for it too.
        return new DummyDictionary(key);
    }
}

} // namespace spell_checker_impl
