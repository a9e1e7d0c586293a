#include "application_logger_core/dirutil.h"

#include <QDateTime>
#include <QStandardPaths>

#include <algorithm>

namespace application_logger_impl {

QDir DirUtil::appDataSubDir(const QString& subPath)
{
    const QString path = QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + subPath);
    if (QDir().mkpath(path))
        return QDir(path);
    return QDir::current();
}

QList<QFileInfo> DirUtil::logFilesByModificationTimeAsc(const QDir& dir)
{
    QList<QFileInfo> files = dir.entryInfoList(QStringList { QStringLiteral("*.log") }, QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    std::stable_sort(
        files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    return files;
}

} // namespace application_logger_impl
