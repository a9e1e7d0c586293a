#pragma once

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace application_logger_impl {

/// The folders of log files and crash reports and their listing. Logs and
/// reports carry chat text and visitor data: their folders and files are the
/// user's alone.
class DirUtil
{
public:
    static constexpr QFileDevice::Permissions PrivateDirPermissions { QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner };
    static constexpr QFileDevice::Permissions PrivateFilePermissions { QFileDevice::ReadOwner | QFileDevice::WriteOwner };

    /// The application data folder followed by subPath (which starts with
    /// "/"), created if missing and made private; the current folder when it
    /// cannot be made.
    static QDir appDataSubDir(const QString& subPath);
    /// Creates path with its missing parents; the folder itself is created
    /// private. An existing folder is made private only when tightenExisting
    /// (a folder the user named keeps the mode the user gave it). False when
    /// path is not a folder and cannot be made one.
    static bool makePrivateDir(const QString& path, bool tightenExisting);
    /// Plain files named "*.log", oldest modification first; files modified
    /// at the same time by name.
    static QList<QFileInfo> logFilesByModificationTimeAsc(const QDir& dir);
};

} // namespace application_logger_impl
