/*
 * Writes each crash text to a file of its own and names, lists and deletes those files. A name is
 * built from the UTC time in seconds, with a counter when it is taken, and handle claims it by
 * creating the file exclusively, trying again with a fresh name if someone else was faster. A
 * report that cannot be opened is given up silently. After writing, the path is logged either
 * through Qt or straight through the message handler's dispatch, depending on where the call came
 * from.
 */
#include "application_logger_core/crashreportutil.h"

#include "application_logger_core/dirutil.h"
#include "application_logger_core/globalmessagehandler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSysInfo>

namespace application_logger_impl {

namespace {

// Several threads may crash in the same second; each gets a fresh name.
constexpr int MaxOpenAttempts = 100;

} // namespace

void CrashReportUtil::handle(const QString& text)
{
    const QString folder = crashReportsDir().absolutePath();
    QFile file;
    bool opened = false;
    for (int attempt = 0; attempt < MaxOpenAttempts && !opened; ++attempt) {
        file.setFileName(QDir::fromNativeSeparators(folder + QLatin1Char('/') + createCrashReportFileName()));
        // NewOnly makes the open fail if the file exists, which closes the gap between choosing
        // the name and creating the file. Unbuffered hands the data to the system without waiting
        // in a Qt buffer.
        opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::NewOnly, DirUtil::PrivateFilePermissions);
        // With no file of that name present, the failure has another cause, such as a folder that
        // cannot be written, and a new name would not help.
        if (!opened && !file.exists())
            return;
    }
    // Reached when each attempt met a name that was already taken.
    if (!opened)
        return;

    QByteArray content;
    content += "Please, send this crash report to application manufacturer.\r\n";
    content += "\r\n";
    content += "Timestamp: " + QDateTime::currentDateTimeUtc().toString(Qt::TextDate).toUtf8() + "\r\n";
    content += "Application: " + QCoreApplication::applicationName().toUtf8() + "\r\n";
    content += "Version: " + QCoreApplication::applicationVersion().toUtf8() + "\r\n";
    content += "Platform: " + QSysInfo::prettyProductName().toUtf8() + "\r\n";
    content += "\r\n";
    content += text.toUtf8();
    file.write(content);
    file.flush();
    file.close();

    const QString message = QStringLiteral("Wrote new Crash Report by path: ") + file.fileName();
    // Qt bypasses the installed handler for a message raised inside it, and
    // a report that comes from a "crash" message is written inside it.
    if (GlobalMessageHandler::isHandlingInThisThread()) {
        const QMessageLogContext context(__FILE__, __LINE__, Q_FUNC_INFO, "default");
        // Calls dispatch rather than handle, so this line goes to the log without passing the
        // crash report step again.
        GlobalMessageHandler::dispatch(QtDebugMsg, context, message);
    } else {
        qDebug().noquote() << message;
    }
}

// Each call goes through DirUtil, which creates a missing folder, so even listing the reports may
// create it.
QDir CrashReportUtil::crashReportsDir()
{
    return DirUtil::appDataSubDir(QStringLiteral("/crash_reports"));
}

QString CrashReportUtil::createCrashReportFileName()
{
    return createCrashReportFileName(QDateTime::currentDateTimeUtc());
}

QString CrashReportUtil::createCrashReportFileName(const QDateTime& utcTime)
{
    const QString base = QStringLiteral("crash-") + utcTime.toString(QStringLiteral("dd-MM-yyyy-hh-mm-ss"));
    const QDir dir = crashReportsDir();
    QString name = base + QLatin1String(CrashReportFileExtension);
    // The first repeat in the same second gets "-2", the next "-3". The check reserves nothing;
    // the exclusive open in handle settles a race for the name.
    for (int counter = 2; dir.exists(name); ++counter)
        name = base + QLatin1Char('-') + QString::number(counter) + QLatin1String(CrashReportFileExtension);
    return name;
}

QList<QFileInfo> CrashReportUtil::crashReportFilesListedByTime()
{
    return DirUtil::logFilesByModificationTimeAsc(crashReportsDir());
}

void CrashReportUtil::removeAllCrashReportFiles()
{
    // The list is taken before the first removal, so a report written meanwhile may stay. A file
    // that cannot be removed is skipped.
    const QList<QFileInfo> files = crashReportFilesListedByTime();
    for (const QFileInfo& file : files)
        QFile::remove(file.absoluteFilePath());
}

} // namespace application_logger_impl
