#pragma once

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace application_logger_impl {

/// Crash report files: one per critical message of the "crash" category,
/// written whatever the logger settings say.
class CrashReportUtil
{
public:
    static constexpr const char* CrashReportFileExtension = ".log";

    static void handle(const QString& text);
    static QDir crashReportsDir();
    static QString createCrashReportFileName();
    /// A name for a report made at utcTime that no file in the crash
    /// reports folder has yet.
    static QString createCrashReportFileName(const QDateTime& utcTime);
    static QList<QFileInfo> crashReportFilesListedByTime();
    static void removeAllCrashReportFiles();
};

} // namespace application_logger_impl
