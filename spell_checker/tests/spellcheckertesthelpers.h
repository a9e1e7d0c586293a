#pragma once

#include "spell_checker/src/impl/dictionariesfolder.h"
#include "spell_checker/src/impl/dictionaryinfo.h"
#include "spell_checker/src/impl/dictionarypool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

namespace spell_checker_tests {

/// Below the checkout that CTest names; the checkout's path is not compiled
/// in, so a clone in another folder compiles the suite from the cache.
/// Run by hand, the suite finds its data from the checkout's top folder.
inline QString dataPath(const QString& relativePath)
{
    const QString checkout = qEnvironmentVariable("TALVORA_SOURCE_DIR");
    return (checkout.isEmpty() ? QString() : checkout + QLatin1Char('/')) + QStringLiteral("spell_checker/tests/data/") + relativePath;
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(path));
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The system's English (USA) dictionary, as the build links it into the
/// resources folder; a null info when it is missing.
inline spell_checker_impl::DictionaryInfo englishDictionary()
{
    spell_checker_impl::DictionariesFolder::restoreSearchRoots();
    for (const auto& info : spell_checker_impl::DictionariesFolder::availableDictionaries()) {
        if (info.name() == QLatin1String("English (USA)"))
            return info;
    }
    return {};
}

/// Waits until no dictionary is loading and every finished one is stored.
inline void settleDictionaryPool()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

/// Drops every dictionary of the process, its announcement included.
inline void emptyDictionaryPool()
{
    settleDictionaryPool();
    spell_checker_impl::DictionaryPool::global().clear();
    settleDictionaryPool();
}

} // namespace spell_checker_tests
