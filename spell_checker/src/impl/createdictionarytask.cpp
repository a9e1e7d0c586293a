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
    Dictionary* dictionary = nullptr;
    switch (m_key.info().type()) {
    case DictionaryInfo::Ssce:
        dictionary = new SsceDictionary(m_key);
        break;
    case DictionaryInfo::Hunspell:
        dictionary = new HunspellDictionary(m_key);
        break;
    default:
        qCritical() << "Unhandled case:" << int(m_key.info().type());
        dictionary = new DummyDictionary(m_key);
        break;
    }
    Q_EMIT done(dictionary);
}

} // namespace spell_checker_impl
