/*
 * Runs a PulseAudio server as a child process whose socket, settings and log lie in one temporary
 * folder. start() launches it and then asks it through pactl() until it answers, so a true result
 * means that clients can connect. The folder belongs to the object and not to one run, which keeps
 * address() the same over stop() and start().
 */
#include "pulseaudioserver.h"

#include "test_support/testtime.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

PulseAudioServer::~PulseAudioServer()
{
    stop();
}

void PulseAudioServer::stop()
{
    // Makes a second call harmless, such as the destructor's after an explicit stop().
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    // A server that ignores the request to end is killed after 3 seconds, so stopping takes about
    // 6 seconds at the longest.
    if (!m_server.waitForFinished(3000)) {
        m_server.kill();
        m_server.waitForFinished(3000);
    }
}

bool PulseAudioServer::start(QString* why)
{
    // A server whose test process died without ending it ends by itself once
    // no client has been connected for this long.
    constexpr int IdleExitSeconds = 30;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        *why = QStringLiteral("pulseaudio or pactl is not installed");
        return false;
    }
    if (!m_dir.isValid()) {
        *why = QStringLiteral("no temporary folder");
        return false;
    }
    // The server looks for its settings and runtime files under these paths, so the user's own
    // stay untouched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("pulse")));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    m_server.setProcessEnvironment(environment);
    // Into a file, so that a talkative server never blocks on a full pipe.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")));
    // With -n no default script is loaded, just the two modules named here. Without a daemon the
    // server stays a direct child, so that m_server can see it end and stop() can reach it.
    m_server.start(program,
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=%1").arg(IdleExitSeconds),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
            QStringLiteral("-L"),
            QStringLiteral("module-null-sink sink_name=%1 sink_properties=device.description=TalvoraNull").arg(QLatin1String(NullSinkName)),
            QStringLiteral("-L"),
            QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1").arg(m_dir.filePath(QStringLiteral("native"))) });
    if (!m_server.waitForStarted(test_time::scaled(5000))) {
        *why = QStringLiteral("pulseaudio does not start: ") + m_server.errorString();
        return false;
    }
    // A started process does not listen at once, hence the repeated question. A server that has
    // already ended stops the wait early, with its log as the reason.
    const QDeadlineTimer deadline(test_time::scaled(10000));
    while (!deadline.hasExpired()) {
        if (m_server.state() == QProcess::NotRunning) {
            QFile log(m_dir.filePath(QStringLiteral("server.log")));
            log.open(QIODevice::ReadOnly);
            *why = QStringLiteral("pulseaudio ended: ") + QString::fromLocal8Bit(log.readAll()).trimmed();
            return false;
        }
        if (pactl({ QStringLiteral("info") }))
            return true;
        QThread::msleep(50);
    }
    *why = QStringLiteral("pulseaudio does not answer");
    return false;
}

QString PulseAudioServer::address() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

bool PulseAudioServer::pactl(const QStringList& arguments, QString* output) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("pactl"), arguments);
    // A timeout, a crash and a non-zero exit code all count as failure, and `output` is then left
    // as it was.
    if (!process.waitForFinished(test_time::scaled(10000)) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}
