/*
 * Derives the resources folder from the executable's path as text, without checking that it
 * exists.
 */
#include "qtaux_core_middle/standarddirs.h"

#include <QCoreApplication>

QDir StandardDirs::resourcesDir()
{
    return resourcesDirFor(QCoreApplication::applicationDirPath());
}

QDir StandardDirs::resourcesDirFor(const QString& executableDirPath)
{
    // "/b/GeneratedFiles/x/bin" gives "/b"; "/app/bin" gives "/app/Resources".
    const qsizetype generated = executableDirPath.indexOf(QLatin1String("/GeneratedFiles/"));
    if (generated >= 0)
        return QDir(executableDirPath.left(generated));
    return QDir(QDir::cleanPath(executableDirPath + QLatin1String("/../Resources")));
}
