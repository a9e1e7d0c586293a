#include "qtaux_core_middle/dirutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

// The build names the folder that holds the source tree; fonts and
// dictionaries of a development tree are found from there.
#ifndef TALVORA_REPOS_TOOLKIT_PATH
#define TALVORA_REPOS_TOOLKIT_PATH "main/qtaux"
#endif

const QString DirUtil::ReposToolkitPath = QStringLiteral(TALVORA_REPOS_TOOLKIT_PATH);

bool DirUtil::mkpath(const QString& pathName)
{
    QStringList parts = QString(pathName).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    if (parts.join(QString()).isEmpty())
        return false;

    // An absolute path starts with an empty part: its base is the root. A
    // relative path keeps its base relative to the current folder.
    const QString first = parts.takeFirst();
    const QString base = first.isEmpty() ? QStringLiteral("/") : first;
    const QDir baseDir(base);
    if (!baseDir.exists())
        return false;
    if (parts.isEmpty())
        return true;
    return baseDir.mkpath(parts.join(QLatin1Char('/')));
}

QString DirUtil::reposDir()
{
    return reposDirAbove(QCoreApplication::applicationDirPath());
}

QString DirUtil::reposDirAbove(const QString& folder, const QString& limit)
{
    QDir dir(folder);
    const QString highest = limit.isEmpty() ? QString() : QDir(limit).absolutePath();
    for (;;) {
        if (dir.exists(ReposToolkitPath))
            return dir.absolutePath();
        if (dir.absolutePath() == highest || !dir.cdUp())
            return QString();
    }
}
