#pragma once

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace application_logger_impl {

/// The folders of log files and crash reports and their listing.
class DirUtil
{
public:
    /// The application data folder followed by subPath (which starts with
    /// "/"), created if missing; the current folder when it cannot be made.
    static QDir appDataSubDir(const QString& subPath);
    /// Plain files named "*.log", oldest modification first.
    static QList<QFileInfo> logFilesByModificationTimeAsc(const QDir& dir);
};

} // namespace application_logger_impl
