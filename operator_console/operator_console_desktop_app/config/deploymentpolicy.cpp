/*
 * Finds the sound folder and prepares the per-user temporary folder while DeploymentPolicy is
 * being constructed, so both paths are set before a caller can ask for them. Folder locations,
 * message boxes and process exit go through DeploymentEnvironment, which lets a test replace them.
 * The two checks end differently: a missing sound folder leads to a warning and startup goes on,
 * while a temporary folder that fails ensurePrivateDir leads to exit code 1.
 */
#include "config/deploymentpolicy.h"

#include "config/msg.h"
#include "qtaux_core_middle/dirutil.h"
#include "qtaux_core_middle/standarddirs.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using config_impl::Msg;

namespace {

DeploymentEnvironment* s_globalEnvironment = nullptr;

} // namespace

DeploymentEnvironment::~DeploymentEnvironment() = default;

QString DeploymentEnvironment::resourcesDirPath() const
{
    return StandardDirs::resourcesDir().absolutePath();
}

QString DeploymentEnvironment::systemTempDirPath() const
{
    return QDir::tempPath();
}

void DeploymentEnvironment::showWarning(const QString& title, const QString& text)
{
    QMessageBox::warning(QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

void DeploymentEnvironment::showCritical(const QString& title, const QString& text)
{
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

void DeploymentEnvironment::exitProcess(int exitCode)
{
    // Static objects are destroyed on this path, but locals further up the call stack are not, so
    // their destructors must not be relied on.
    std::exit(exitCode);
}

DeploymentPolicy* DeploymentPolicy::globalInstance()
{
    // Declared before the policy so that it is destroyed after it, since the policy keeps a plain
    // pointer to it.
    static DeploymentEnvironment systemEnvironment;
    // The environment is chosen once, when this initializer runs; a later setGlobalEnvironment
    // does not reach the existing instance.
    static DeploymentPolicy instance(s_globalEnvironment != nullptr ? s_globalEnvironment : &systemEnvironment);
    return &instance;
}

void DeploymentPolicy::setGlobalEnvironment(DeploymentEnvironment* environment)
{
    s_globalEnvironment = environment;
}

DeploymentPolicy::DeploymentPolicy(DeploymentEnvironment* environment)
    : m_environment(environment)
{
    defineSoundDirPath();
    ensureOrCreateTempDir();
}

void DeploymentPolicy::defineSoundDirPath()
{
    m_soundDirPath = QDir(m_environment->resourcesDirPath()).absolutePath() + QLatin1String("/sound");
    if (QFileInfo(m_soundDirPath).isDir())
        return;
    // The console runs on without sounds.
    QString text = Msg::the_sound_directory_placeholder_not_found();
    // The message carries a literal %1 that is replaced with the path, so a translation has to
    // keep it.
    text.replace(QLatin1String("%1"), m_soundDirPath);
    m_environment->showWarning(
        Msg::sound_directory_not_found(), text + QLatin1String("\r\n\r\n") + Msg::reinstalling_this_application_may_fix_this_problem());
}

void DeploymentPolicy::ensureOrCreateTempDir()
{
    // One folder per user: a shared fixed name in the system's temporary
    // folder would let another user read or plant the console's files.
    const QString systemTemp = m_environment->systemTempDirPath();
    // For user id 1000 and a system folder of /tmp this gives /tmp/TalvoraConsole-1000.
    m_tempDirPath = QDir::cleanPath(
        systemTemp + QLatin1Char('/') + QLatin1String(TempDirNamePrefix) + QString::number(static_cast<qulonglong>(getuid())));
    // The system folder comes first because ensurePrivateDir creates a single level and fails when
    // the parent is missing.
    if (DirUtil::mkpath(systemTemp) && ensurePrivateDir(m_tempDirPath))
        return;
    m_environment->showCritical(Msg::cannot_create_temp_directory(),
        Msg::cannot_create_temp_directory() + QLatin1String(": \"") + m_tempDirPath + QLatin1String("\".\r\n\r\n")
            + Msg::this_is_critical_problem_application_will_be_terminated());
    // An environment whose exitProcess returns lets construction finish with m_tempDirPath set to
    // a folder that was refused.
    m_environment->exitProcess(1);
}

bool DeploymentPolicy::ensurePrivateDir(const QString& path)
{
    const QByteArray nativePath = QFile::encodeName(path);
    // An existing entry is not an error here; it goes on to the checks below, which decide whether
    // it can be used.
    if (::mkdir(nativePath.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        qCritical().noquote() << "Cannot create" << path << "-" << QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status;
    // lstat looks at a link itself rather than its target, so a link to a folder fails the S_ISDIR
    // test below.
    if (::lstat(nativePath.constData(), &status) != 0) {
        qCritical().noquote() << "Cannot inspect" << path << "-" << QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        qCritical().noquote() << "Not a folder:" << path;
        return false;
    }
    if (status.st_uid != getuid()) {
        qCritical().noquote() << "The folder" << path << "belongs to another user.";
        return false;
    }
    // Any group or other bit triggers the change: 0755 has 055 set and becomes 0700, while 0700 is
    // left alone. By now the owner is known to be this user, who may change the mode.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(nativePath.constData(), S_IRWXU) != 0) {
        qCritical().noquote() << "Cannot restrict" << path << "to its owner -" << QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}
