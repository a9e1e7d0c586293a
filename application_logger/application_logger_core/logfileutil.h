/*
 * Declares static helpers that choose the logs folder, append lines and prune old files; they hold
 * no state of their own.
 */
#pragma once

#include "application_logger_core/applicationloggerconfig.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>

namespace application_logger_impl {

/// Rotating log files. Callers hold GlobalMutex.
class LogFileUtil
{
public:
    static QDir logsDir(const ApplicationLoggerConfig& config);
    static void write(const ApplicationLoggerConfig& config, const QByteArray& line);
    // Deletes from the oldest on until no more than maxFileCount() files are left.
    static void cleanupOldLogFiles(const ApplicationLoggerConfig& config);
    static QList<QFileInfo> logFilesSortedByModificationTimeAsc(const ApplicationLoggerConfig& config);
};

} // namespace application_logger_impl
