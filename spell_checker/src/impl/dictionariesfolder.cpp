/*
 * Locates the folder that holds the dictionaries and turns each of its subfolders into a
 * DictionaryInfo. availableDictionaries gets the folder from dictionariesFolderPathName, which in
 * turn takes its two candidate roots from searchRoots, so a test override reaches both. That
 * override is the one piece of state kept here; no result is cached.
 */
#include "spell_checker/src/impl/dictionariesfolder.h"

#include "qtaux_core_middle/dirutil.h"
#include "qtaux_core_middle/standarddirs.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace spell_checker_impl {

namespace {

struct SearchRoots
{
    QString resourcesDirPath;
    QString reposDirPath;
};

// Set by tests only, on the GUI thread.
std::optional<SearchRoots> s_overriddenRoots;

SearchRoots searchRoots()
{
    if (s_overriddenRoots)
        return *s_overriddenRoots;
    return { StandardDirs::resourcesDir().absolutePath(), DirUtil::reposDir() };
}

} // namespace

QString DictionariesFolder::dictionariesFolderPathName()
{
    const SearchRoots roots = searchRoots();
    const QString installed = roots.resourcesDirPath + QStringLiteral("/lex");
    // The installed folder wins even when it holds nothing; the development tree is tried only
    // when this path is missing or is not a folder.
    if (QFileInfo(installed).isDir())
        return installed;
    // Outside a development tree there is no source folder to look in (and
    // "/third_party/lex" at the root of the disk is nobody's).
    if (!roots.reposDirPath.isEmpty()) {
        const QString development = roots.reposDirPath + QStringLiteral("/third_party/lex");
        if (QFileInfo(development).isDir())
            return development;
    }
    return QString();
}

QList<DictionaryInfo> DictionariesFolder::availableDictionaries()
{
    const QString folder = dictionariesFolderPathName();
    QList<DictionaryInfo> result;
    if (folder.isNull() || !QDir(folder).exists()) {
        qWarning().noquote() << "Dictionary directory not exsists: dir path: " + folder;
        return result;
    }
    const QFileInfoList subfolders = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& subfolder : subfolders) {
        if (!subfolder.exists()) {
            // The caller still gets the entries gathered before this one, not an empty list.
            qCritical().noquote() << "Directory does not exist:" << subfolder.absoluteFilePath();
            return result;
        }
        QString mainFilePathName;
        QString auxFilePathName;
        const QFileInfoList files = QDir(subfolder.absoluteFilePath()).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        // The files come sorted by name and a later match overwrites an earlier one: with "en.clx"
        // and "en.dic" in one subfolder, "en.dic" ends up as the main file.
        for (const QFileInfo& file : files) {
            const QString name = file.fileName().toLower();
            if (name.endsWith(QLatin1String(".clx")) || name.endsWith(QLatin1String(".dic")))
                mainFilePathName = file.absoluteFilePath();
            else if (name.endsWith(QLatin1String(".tlx")) || name.endsWith(QLatin1String(".aff")))
                auxFilePathName = file.absoluteFilePath();
        }
        // The main file alone decides the type. A subfolder without one keeps an empty main path,
        // counts as Hunspell and is still listed.
        const DictionaryInfo::DictionaryType type
            = mainFilePathName.toLower().endsWith(QLatin1String(".clx")) ? DictionaryInfo::Ssce : DictionaryInfo::Hunspell;
        result.append(DictionaryInfo(subfolder.fileName(), mainFilePathName, auxFilePathName, type));
    }
    return result;
}

void DictionariesFolder::overrideSearchRoots(const QString& resourcesDirPath, const QString& reposDirPath)
{
    // Stays in force for the whole process until restoreSearchRoots is called.
    s_overriddenRoots = SearchRoots { resourcesDirPath, reposDirPath };
}

void DictionariesFolder::restoreSearchRoots()
{
    s_overriddenRoots.reset();
}

} // namespace spell_checker_impl
