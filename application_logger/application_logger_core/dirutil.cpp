#include "application_logger_core/dirutil.h"

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace application_logger_impl {

QDir DirUtil::appDataSubDir(const QString& subPath)
{
    const QString path = QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + subPath);
    if (makePrivateDir(path, true))
        return QDir(path);
    return QDir::current();
}

bool DirUtil::makePrivateDir(const QString& path, bool tightenExisting)
{
    const QString cleanPath = QDir::cleanPath(path);
    if (!QFileInfo::exists(cleanPath)) {
        if (!QDir().mkpath(QFileInfo(cleanPath).absolutePath()))
            return false;
        if (QDir().mkdir(cleanPath, PrivateDirPermissions))
            return true;
        // Another process may have made it meanwhile.
    }
    const QFileInfo info(cleanPath);
    if (!info.isDir())
        return false;
    // A link may lead to a folder the user shares on purpose.
    if (tightenExisting && !info.isSymLink())
        QFile::setPermissions(cleanPath, PrivateDirPermissions);
    return true;
}

QList<QFileInfo> DirUtil::logFilesByModificationTimeAsc(const QDir& dir)
{
    QList<QFileInfo> files = dir.entryInfoList(QStringList { QStringLiteral("*.log") }, QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    std::stable_sort(
        files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    return files;
}

} // namespace application_logger_impl
