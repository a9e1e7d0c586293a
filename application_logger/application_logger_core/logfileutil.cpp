/*
 * Appends log lines to the process-wide file, opening a new one when none is open or the current
 * one has outgrown the limit, and then deletes the oldest files.
 */
#include "application_logger_core/logfileutil.h"

#include "application_logger_core/dirutil.h"
#include "application_logger_core/singlelogfile.h"

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>

namespace application_logger_impl {

QDir LogFileUtil::logsDir(const ApplicationLoggerConfig& config)
{
    const QString custom = QDir::fromNativeSeparators(config.logsFolder());
    if (!custom.isEmpty() && DirUtil::makePrivateDir(custom, false))
        return QDir(custom);
    return DirUtil::appDataSubDir(QStringLiteral("/logs"));
}

void LogFileUtil::write(const ApplicationLoggerConfig& config, const QByteArray& line)
{
    SingleLogFile* file = SingleLogFile::instance();
    if (file == nullptr)
        return;

    // Checked before the write, so a file of exactly the limit still takes one more line and ends
    // up larger.
    if (file->isOpen() && file->size() > config.maxFileSize())
        file->close();

    if (!file->isOpen()) {
        const QString name = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss-zzz")) + QLatin1String(".log");
        const QString path = QDir::fromNativeSeparators(logsDir(config).absolutePath() + QLatin1Char('/') + name);
        if (!file->open(path))
            return;
        // Runs after the open so that the new file is counted as well.
        cleanupOldLogFiles(config);
    }

    // Closing after a failed or short write makes the next line start a new file instead of
    // following a torn one.
    if (!file->write(line))
        file->close();
}

void LogFileUtil::cleanupOldLogFiles(const ApplicationLoggerConfig& config)
{
    QList<QFileInfo> files = logFilesSortedByModificationTimeAsc(config);
    while (files.size() > config.maxFileCount())
        QFile::remove(files.takeFirst().absoluteFilePath());
}

QList<QFileInfo> LogFileUtil::logFilesSortedByModificationTimeAsc(const ApplicationLoggerConfig& config)
{
    return DirUtil::logFilesByModificationTimeAsc(logsDir(config));
}

} // namespace application_logger_impl
