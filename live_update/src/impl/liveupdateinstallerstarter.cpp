/*
 * Checks a downloaded setup file and has the platform's installer unpack it while the GUI thread
 * stays free. startInstaller() judges the file's name and version, then gives a Job to the global
 * thread pool and starts a timer. On its ticks service() looks for the finished flag and only then
 * reads the outcome. Success removes the setup file, registers the new console with LiveUpdateImpl
 * and asks the application to quit; failures end in fail(), which shows a box and closes the
 * update dialog. Either way the starter deletes itself.
 */
#include "live_update/src/impl/liveupdateinstallerstarter.h"

#include "live_update/src/impl/liveupdateimpl.h"
#include "live_update/src/impl/msg.h"
#include "live_update/src/impl/util.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "update_installer/updateinstallerplatform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <atomic>

namespace live_update_impl {

namespace {

// Empty means not set: installedFolder() and executableName() then derive their answers from the
// running application.
QString g_installedFolder;
QString g_executableName;
// Read when a starter is constructed; a later change does not reach a timer that exists already.
int g_serviceIntervalMillis = LiveUpdateInstallerStarter::DefaultServiceIntervalMillis;

} // namespace

/// The checks and the installation, run on the thread pool. Inputs are set
/// before it starts; the GUI thread reads the outputs once `finished` is set.
struct LiveUpdateInstallerStarter::Job
{
    // Names the check that ended the job, in the order check() makes them. Platform says only that
    // install() failed; the reason is then in result.problem.
    enum class Failure
    {
        None,
        Size,
        Checksum,
        NotHttps,
        Sha256,
        Platform,
    };

    QString setupFilePath;
    LiveUpdateInfo info;
    QString baseUrl;
    UpdateInstallerPlatform::Request request;

    std::atomic<bool> finished { false };
    Failure failure = Failure::None;
    QString detail;
    UpdateInstallerPlatform::Result result;

    void run()
    {
        check();
        // Must stay the last write. The release store pairs with the acquire load in service(),
        // which makes `failure`, `detail` and `result` visible to the GUI thread.
        finished.store(true, std::memory_order_release);
    }

    void check()
    {
        // The cheapest check comes first: a download cut short is found without reading its
        // content. QFileInfo gives size 0 for a file that does not exist.
        const qint64 size = QFileInfo(setupFilePath).size();
        if (size != info.m_size) {
            fail(Failure::Size, QStringLiteral("expected %1 bytes, found %2").arg(info.m_size).arg(size));
            return;
        }
        qint64 checksum = 0;
        // A hash that cannot be computed fails in the same way as one that differs.
        if (!Util::int64HashCode(setupFilePath, &checksum) || checksum != info.m_checksum) {
            fail(Failure::Checksum, QStringLiteral("expected checksum %1, found %2").arg(info.m_checksum).arg(checksum));
            return;
        }
        // The answer and the file came from the base address; a certificate
        // that does not verify ends such a request before any byte arrives.
        const bool https = QUrl(baseUrl).scheme() == QLatin1String("https") && QUrl(info.m_downloadLink).scheme() == QLatin1String("https");
        // Both addresses must use https: an https service that names an http download link is
        // refused. QUrl gives the scheme in lower case, so the spelling in the address does not
        // matter.
        if (!https) {
            fail(Failure::NotHttps,
                QStringLiteral("expected https, found the service at \"%1\" and the download link \"%2\"")
                    .arg(baseUrl, info.m_downloadLink));
            return;
        }
        // The digest is optional in the answer, so without one this step is passed over. The
        // comparison is exact, and m_sha256 was stored in lower case when it was parsed.
        if (!info.m_sha256.isEmpty()) {
            QString digest;
            if (!Util::sha256Hex(setupFilePath, &digest) || digest != info.m_sha256) {
                fail(Failure::Sha256, QStringLiteral("expected SHA-256 %1, found %2").arg(info.m_sha256, digest));
                return;
            }
        }
        // Runs on a pool thread, so an implementation of install() must not touch widgets. The
        // result is kept on failure too, because service() takes the problem and the folder from
        // it.
        result = UpdateInstallerPlatform::global()->install(request);
        if (!result.ok())
            fail(Failure::Platform, UpdateInstallerPlatform::problemName(result.problem) + QStringLiteral(": ") + result.detail);
    }

    void fail(Failure f, const QString& text)
    {
        failure = f;
        detail = text;
    }
};

LiveUpdateInstallerStarter::LiveUpdateInstallerStarter(
    LiveUpdateImpl* liveUpdateImpl, const QString& setupFilePath, const LiveUpdateInfo& liveUpdateInfo)
    : QObject(liveUpdateImpl)
    , m_liveUpdateImpl(liveUpdateImpl)
    , m_setupFilePath(setupFilePath)
    , m_liveUpdateInfo(liveUpdateInfo)
    , m_timer(new QTimer(this))
{
    // Only prepared here; startInstaller() starts the timer once there is a job to wait for.
    m_timer->setInterval(g_serviceIntervalMillis);
    connect(m_timer, &QTimer::timeout, this, &LiveUpdateInstallerStarter::service);
}

LiveUpdateInstallerStarter::~LiveUpdateInstallerStarter() = default;

int LiveUpdateInstallerStarter::serviceIntervalMillis()
{
    return g_serviceIntervalMillis;
}

void LiveUpdateInstallerStarter::setServiceIntervalMillis(int millis)
{
    g_serviceIntervalMillis = millis;
}

QString LiveUpdateInstallerStarter::installedFolder()
{
    if (!g_installedFolder.isEmpty())
        return g_installedFolder;
    // The folder above the one that holds the executable: "/opt/console/bin" gives "/opt/console".
    // cleanPath() works on the text alone and does not resolve symbolic links.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}

QString LiveUpdateInstallerStarter::executableName()
{
    if (!g_executableName.isEmpty())
        return g_executableName;
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void LiveUpdateInstallerStarter::setInstalledConsole(const QString& folder, const QString& executableName)
{
    // Passing empty strings brings back the values derived from the running application.
    g_installedFolder = folder;
    g_executableName = executableName;
}

QString LiveUpdateInstallerStarter::createSetupFolderName() const
{
    if (!QFileInfo(m_setupFilePath).isFile()) {
        qCritical().noquote() << "Path is not a file:" << m_setupFilePath;
        return QString();
    }
    const QString fileName = QFileInfo(m_setupFilePath).fileName();
    const QString suffix = QString::fromLatin1(SetupFileSuffix);
    if (!fileName.endsWith(suffix)) {
        qCritical().noquote() << "The *.tar.gz file expected:" << m_setupFilePath;
        return QString();
    }
    // "console-1.2.3.tar.gz" gives the folder name "console-1.2.3".
    const QString folderName = fileName.chopped(suffix.size());
    // The last dash counts, so the name itself may hold dashes: "my-console-1.2.3" has the version
    // "1.2.3".
    const qsizetype dash = folderName.lastIndexOf(QLatin1Char('-'));
    // The version decides whether the setup file is installed at all.
    static const QRegularExpression versionNumbers(QStringLiteral("^[0-9]+(\\.[0-9]+){0,3}$"));
    const QString version = folderName.mid(dash + 1);
    // A dash at -1 means there is none, and at 0 that the name before it is empty; both are
    // refused. So is "console-1.2.3-beta", whose text after the last dash is not one to four
    // numbers.
    if (dash <= 0 || !versionNumbers.match(version).hasMatch() || Version::fromString(version).isNull()) {
        qCritical().noquote() << "Dash char followed by version number expected at and of the *.tar.gz folder name:" << folderName;
        return QString();
    }
    return folderName;
}

QString LiveUpdateInstallerStarter::notNewerReason(const QString& folderName, const Version& runningVersion)
{
    // Relies on a folder name that createSetupFolderName() has accepted, which ends in a dash and
    // a version.
    const Version version = Version::fromString(folderName.mid(folderName.lastIndexOf(QLatin1Char('-')) + 1));
    // An empty reason means newer. An equal version gets a reason as well: "console-2.1.0" is
    // refused while 2.1.0 is running.
    if (version > runningVersion)
        return QString();
    return Msg::setup_file_version_is_not_newer().arg(version.toMajorMinorPatchString(), runningVersion.toMajorMinorPatchString());
}

void LiveUpdateInstallerStarter::startInstaller()
{
    const QString folderName = createSetupFolderName();
    if (folderName.isEmpty()) {
        // The file stays on disk here, as its name was refused before its content was looked at.
        fail(Msg::setup_file_name_has_not_the_expected_form().arg(OutsideText::withVisibleControls(QFileInfo(m_setupFilePath).fileName())),
            QStringLiteral("expected <name>-<version>.tar.gz, found \"%1\"").arg(m_setupFilePath), false);
        return;
    }
    // The same version would be unpacked over the folder the console runs
    // from and started again; an older one would be a step back.
    const Version runningVersion = m_liveUpdateImpl->liveUpdateConfig().m_currentVersion;
    const QString notNewer = notNewerReason(folderName, runningVersion);
    if (!notNewer.isEmpty()) {
        fail(notNewer,
            QStringLiteral("expected a version newer than the running %1, found \"%2\"")
                .arg(runningVersion.toMajorMinorPatchBuildString(), m_setupFilePath),
            true);
        return;
    }
    m_job = std::make_shared<Job>();
    m_job->setupFilePath = m_setupFilePath;
    m_job->info = m_liveUpdateInfo;
    m_job->baseUrl = m_liveUpdateImpl->liveUpdateConfig().m_baseUrl;
    m_job->request.archivePath = m_setupFilePath;
    m_job->request.folderName = folderName;
    m_job->request.executableName = executableName();
    m_job->request.installedFolder = installedFolder();
    // The task holds its own share of the job and no pointer to the starter. If LiveUpdateImpl and
    // with it the starter are destroyed meanwhile, the job still ends on valid data.
    std::shared_ptr<Job> job = m_job;
    QThreadPool::globalInstance()->start([job] { job->run(); });
    m_timer->start();
}

void LiveUpdateInstallerStarter::service()
{
    // Ticks before the job has finished do nothing. No other output of the job may be read ahead
    // of this load.
    if (!m_job || !m_job->finished.load(std::memory_order_acquire))
        return;
    // deleteLater() leaves the starter alive for a while, and another tick would handle the same
    // outcome twice.
    m_timer->stop();
    using Failure = Job::Failure;
    using Problem = UpdateInstallerPlatform::Problem;
    const UpdateInstallerPlatform::Result& result = m_job->result;
    switch (m_job->failure) {
    case Failure::None:
        qInfo().noquote() << "The update is installed:" << result.folder;
        // Unpacked, it is of no more use.
        removeSetupFile();
        // Registered before the quit signal, because the new console is started once the
        // application has ended and must be known by then.
        m_liveUpdateImpl->setInstalledUpdate(m_job->request, result.executable);
        m_liveUpdateImpl->emitApplicationQuitRequired();
        deleteLater();
        return;
    case Failure::Size:
        fail(Msg::setup_file_size_is_wrong(), m_job->detail, true);
        return;
    case Failure::Checksum:
        fail(Msg::setup_file_checksum_is_wrong(), m_job->detail, true);
        return;
    case Failure::NotHttps:
        fail(Msg::update_did_not_come_over_verified_https(), m_job->detail, true);
        return;
    case Failure::Sha256:
        fail(Msg::setup_file_sha256_is_wrong(), m_job->detail, true);
        return;
    case Failure::Platform:
        // Leaves this switch only; the installer's own problem picks the message below.
        break;
    }
    // The last argument decides about the setup file. An archive that is unreadable, holds an
    // unsafe entry or lacks the executable is removed; after a size or entry limit, a folder that
    // cannot be written or a failed unpacking it is kept.
    switch (result.problem) {
    case Problem::UnreadableArchive:
        fail(Msg::setup_file_cannot_be_read_as_archive(), m_job->detail, true);
        return;
    case Problem::UnsafeEntry:
        fail(Msg::setup_file_holds_unsafe_entry(), m_job->detail, true);
        return;
    case Problem::NoExecutable:
        fail(Msg::setup_file_holds_no_executable(), m_job->detail, true);
        return;
    case Problem::TooLarge:
        fail(Msg::setup_file_unpacks_too_large(), m_job->detail, false);
        return;
    case Problem::TooManyEntries:
        fail(Msg::setup_file_holds_too_many_entries(), m_job->detail, false);
        return;
    case Problem::ParentNotWritable:
        fail(Msg::folder_cannot_be_written().arg(QDir::toNativeSeparators(result.folder)), m_job->detail, false);
        return;
    case Problem::UnpackFailed:
    // There is no default label, so a compiler can warn when a new Problem has no case. Each case
    // must end in fail(), since the timer has already been stopped.
    case Problem::None:
        fail(Msg::setup_file_cannot_be_unpacked(), m_job->detail, false);
        return;
    }
}

QMessageBox* LiveUpdateInstallerStarter::createFailureBox(const QString& productName, const QString& reason)
{
    // The box has no parent, so it outlives both the update dialog and the starter; closing it
    // frees it.
    auto* box = new QMessageBox(QMessageBox::Critical, productName + QLatin1Char(' ') + Msg::update(),
        Msg::the_update_could_not_be_installed_colon().arg(reason), QMessageBox::Ok);
    MPaletteWatcher::forWindow(box);
    box->setObjectName(QStringLiteral("installFailureBox"));
    // The reason may carry the setup file's name from the update service.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void LiveUpdateInstallerStarter::fail(const QString& reason, const QString& detail, bool removeFile)
{
    // startInstaller() can come here before the timer has started; stopping an idle timer does
    // nothing.
    m_timer->stop();
    qCritical().noquote() << "The update could not be installed:" << detail;
    // A file that failed its checks is of no use for another attempt.
    if (removeFile)
        removeSetupFile();
    // show() returns at once, unlike exec(), so the dialog is closed and the starter released
    // while the box is still open.
    createFailureBox(m_liveUpdateImpl->liveUpdateConfig().m_productName, reason)->show();
    m_liveUpdateImpl->closeOperatorConsoleUpdateDialog();
    // Deferred because service() runs from a signal of the timer, which is a child of this object
    // and would be destroyed with it.
    deleteLater();
}

void LiveUpdateInstallerStarter::removeSetupFile()
{
    // A file that is already gone counts as removed. A failed removal is only logged and does not
    // change the outcome of the installation.
    if (QFile::exists(m_setupFilePath) && !QFile::remove(m_setupFilePath))
        qCritical().noquote() << "Cannot remove the setup file:" << m_setupFilePath;
}

} // namespace live_update_impl
