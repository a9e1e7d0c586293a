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
    // The file system stamps a file at its clock's tick (up to a few
    // milliseconds), so two files written in one tick carry the same time; the
    // name, which starts with the time the file was made to the millisecond,
    // orders those instead of the folder's listing order.
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime aModified = a.lastModified();
        const QDateTime bModified = b.lastModified();
        if (aModified != bModified)
            return aModified < bModified;
        return a.fileName() < b.fileName();
    });
    return files;
}

} // namespace application_logger_impl
