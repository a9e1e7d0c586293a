#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

/// Runs execution_monitor_crash_helper in one mode with a data folder of its
/// own, and keeps what it printed and the crash reports it left.
class CrashHelperProcess
{
public:
    explicit CrashHelperProcess(const QString& mode);

    /// False when the helper could not be started or did not end in time.
    bool run();

    QProcess::ExitStatus exitStatus() const { return m_exitStatus; }
    /// The exit code, or the signal number after a crash.
    int exitCode() const { return m_exitCode; }
    const QByteArray& output() const { return m_output; }
    const QByteArray& errors() const { return m_errors; }
    QList<QFileInfo> crashReports() const;

private:
    QString m_mode;
    QTemporaryDir m_dataHome;
    QProcess::ExitStatus m_exitStatus = QProcess::NormalExit;
    int m_exitCode = -1;
    QByteArray m_output;
    QByteArray m_errors;
};
