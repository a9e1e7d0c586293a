/*
 * Gives tests scripted answers: the setters store what the overridden calls will return, those
 * calls note their arguments, and the getters hand out copies of the notes. Each function holds
 * the one mutex for its whole body, so a test can set up and read on one thread while install()
 * runs on another.
 */
#include "update_installer/fakeupdateinstallerplatform.h"

#include <QDir>
#include <QFileInfo>

void FakeUpdateInstallerPlatform::setProblem(Problem problem, const QString& detail)
{
    const QMutexLocker locker(&m_mutex);
    m_problem = problem;
    m_detail = detail;
}

void FakeUpdateInstallerPlatform::setReplacer(Replacer replacer)
{
    const QMutexLocker locker(&m_mutex);
    m_replacer = replacer;
}

void FakeUpdateInstallerPlatform::setStartSucceeds(bool succeeds)
{
    const QMutexLocker locker(&m_mutex);
    m_startSucceeds = succeeds;
}

UpdateInstallerPlatform::Replacer FakeUpdateInstallerPlatform::replacer(const QString& installedFolder, const QString&, QString* detail)
{
    const QMutexLocker locker(&m_mutex);
    // `detail` is written only when a live update is refused, so it keeps its former text
    // otherwise.
    if (m_replacer != Replacer::LiveUpdate)
        *detail = QStringLiteral("\"%1\" cannot be replaced").arg(installedFolder);
    return m_replacer;
}

UpdateInstallerPlatform::Result FakeUpdateInstallerPlatform::install(const Request& request)
{
    const QMutexLocker locker(&m_mutex);
    // Noted before the answer is formed, so refused installs are listed too.
    m_installs.append(request);
    Result result;
    result.problem = m_problem;
    result.detail = m_detail;
    // cleanPath() drops a trailing slash, without which absolutePath() would give the folder
    // itself: "/opt/lib/app-1.0/" and "app-1.1" give "/opt/lib/app-1.1". The folder is filled in
    // even when a problem is set, the executable only on success.
    result.folder = QFileInfo(QDir::cleanPath(request.installedFolder)).absolutePath() + QLatin1Char('/') + request.folderName;
    if (result.ok())
        result.executable = result.folder + QStringLiteral("/bin/") + request.executableName;
    return result;
}

bool FakeUpdateInstallerPlatform::startDetached(const QString& program)
{
    const QMutexLocker locker(&m_mutex);
    m_startedPrograms.append(program);
    return m_startSucceeds;
}

bool FakeUpdateInstallerPlatform::makeCurrent(const Request& request, QString*)
{
    const QMutexLocker locker(&m_mutex);
    m_madeCurrent.append(request.folderName);
    // Succeeds whatever the request and leaves the detail alone.
    return true;
}

QList<UpdateInstallerPlatform::Request> FakeUpdateInstallerPlatform::installs() const
{
    const QMutexLocker locker(&m_mutex);
    return m_installs;
}

QStringList FakeUpdateInstallerPlatform::startedPrograms() const
{
    const QMutexLocker locker(&m_mutex);
    return m_startedPrograms;
}

QStringList FakeUpdateInstallerPlatform::madeCurrent() const
{
    const QMutexLocker locker(&m_mutex);
    return m_madeCurrent;
}
