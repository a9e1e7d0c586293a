/*
 * Runs the crash helper executable in one mode and keeps its exit status, exit code and both
 * output streams. The child gets its own data directory through XDG_DATA_HOME, so crashReports()
 * looks only at files below that directory and is of use after run(). A child that aborts still
 * makes run() return true; false means that the directory was not valid or the child did not start
 * or finish in time.
 */
#include "crashhelperprocess.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <sys/resource.h>

namespace {

constexpr int HelperTimeoutMs = 20000;

} // namespace

CrashHelperProcess::CrashHelperProcess(const QString& mode)
    : m_mode(mode)
{ }

bool CrashHelperProcess::run()
{
    if (!m_dataHome.isValid())
        return false;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome.path());
    process.setProcessEnvironment(environment);
    // Aborts are expected; core files of them are not wanted.
    process.setChildProcessModifier([] {
        // The modifier runs in the child before the helper is executed, and the limit survives
        // that step, so the test process keeps its own limit.
        const rlimit none = { 0, 0 };
        setrlimit(RLIMIT_CORE, &none);
    });
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/execution_monitor_crash_helper"), { m_mode });
    if (!process.waitForStarted() || !process.waitForFinished(HelperTimeoutMs)) {
        process.kill();
        // Waits for the killed child to end, so that the QProcess is not destroyed while it still
        // runs.
        process.waitForFinished();
        return false;
    }
    m_exitStatus = process.exitStatus();
    m_exitCode = process.exitCode();
    m_output = process.readAllStandardOutput();
    m_errors = process.readAllStandardError();
    return true;
}

QList<QFileInfo> CrashHelperProcess::crashReports() const
{
    QList<QFileInfo> reports;
    QDirIterator it(m_dataHome.path(), { QStringLiteral("*.log") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        // Log files may lie beside the reports' folder.
        if (file.dir().dirName() == QLatin1String("crash_reports"))
            reports.append(file);
    }
    return reports;
}
