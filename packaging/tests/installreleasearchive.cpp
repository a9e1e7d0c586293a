// Live update's steps on an installed console, for the packaging tests.
//
//   talvora_install_release_archive <TalvoraConsole-<version>.tar.gz> <installed program> <its version>
//       refuses, as live update does, an archive whose version is not newer than the
//       installed console's; otherwise installs the archive beside the installed console,
//       as live update does once the downloaded archive has passed its checks, then makes
//       it the console that the installed command starts, as live update does once the new
//       console has started, and prints the new console's program;
//   talvora_install_release_archive --offer <version> <installed program>
//       opens the update dialog that offers that version to the installed console and
//       prints whether it offers the download, the caption of the button that closes it
//       and its description on one line.

#include "live_update/src/impl/liveupdatedialog.h"
#include "live_update/src/impl/liveupdateimpl.h"
#include "live_update/src/impl/liveupdateinfo.h"
#include "live_update/src/impl/liveupdateinstallerstarter.h"
#include "qtaux_widgets_base/mbutton.h"
#include "update_installer/updateinstallerplatform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTextDocument>
#include <QTextStream>

using namespace live_update_impl;

namespace {

bool neverContactTheService()
{
    return true;
}

int install(const QString& archive, const QFileInfo& program, const Version& programVersion)
{
    QTextStream err(stderr);
    // The archive's name gives the new folder's, by live update's rule.
    const LiveUpdateInstallerStarter starter(nullptr, archive, LiveUpdateInfo());
    UpdateInstallerPlatform::Request request;
    request.archivePath = archive;
    request.folderName = starter.createSetupFolderName();
    if (request.folderName.isEmpty()) {
        err << "The archive's name is not <name>-<version>.tar.gz: " << archive << '\n';
        return 1;
    }
    const QString notNewer = LiveUpdateInstallerStarter::notNewerReason(request.folderName, programVersion);
    if (!notNewer.isEmpty()) {
        err << "Refused: " << notNewer << '\n';
        return 1;
    }
    // As the running console names itself: the folder above its bin/ and its file name.
    request.installedFolder = QDir::cleanPath(program.absolutePath() + QStringLiteral("/.."));
    request.executableName = program.fileName();
    UpdateInstallerPlatform* platform = UpdateInstallerPlatform::global();
    const UpdateInstallerPlatform::Result result = platform->install(request);
    if (!result.ok()) {
        err << UpdateInstallerPlatform::problemName(result.problem) << ": " << result.detail << '\n';
        return 1;
    }
    QString detail;
    if (!platform->makeCurrent(request, &detail)) {
        err << "Not made current: " << detail << '\n';
        return 1;
    }
    QTextStream(stdout) << result.executable << '\n';
    return 0;
}

int offer(const QString& version, const QFileInfo& program)
{
    LiveUpdateImpl::setIsAppStoreFunction(&neverContactTheService);
    LiveUpdateImpl liveUpdate;
    liveUpdate.setConfig(LiveUpdateConfig(QStringLiteral("Operator Console"), Version(0, 0, 0, 0), QStringLiteral("linux"),
        QStringLiteral("https://update.talvora.com/operator-console-update"), {}, 3600, 86400));
    LiveUpdateInstallerStarter::setInstalledConsole(QDir::cleanPath(program.absolutePath() + QStringLiteral("/..")), program.fileName());
    LiveUpdateInfo info;
    info.m_version = Version::fromString(version);
    info.m_filename = QStringLiteral("TalvoraConsole-") + version + QStringLiteral(".tar.gz");
    info.m_downloadLink = QStringLiteral("https://www.talvora.com/downloads/") + info.m_filename;
    info.m_isNotify = true;
    LiveUpdateDialog dialog(&liveUpdate, info, liveUpdate.networkAccessManager());
    QTextDocument description;
    description.setHtml(dialog.findChild<QLabel*>(QStringLiteral("descriptionLabel"))->text());
    const auto* button = dialog.findChild<MButton*>(QStringLiteral("downloadAndInstallButton"));
    const bool download = !button->isHidden() && button->isEnabled();
    QTextStream(stdout) << (download ? "download" : "no download") << '\n'
                        << dialog.findChild<MButton*>(QStringLiteral("cancelButton"))->text() << '\n'
                        << description.toPlainText().simplified() << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.size() == 4 && args.at(1) == QLatin1String("--offer")) {
        QApplication application(argc, argv);
        return offer(args.at(2), QFileInfo(args.at(3)));
    }
    if (args.size() == 4 && !args.at(1).startsWith(QLatin1Char('-'))) {
        QCoreApplication application(argc, argv);
        return install(args.at(1), QFileInfo(args.at(2)), Version::fromString(args.at(3)));
    }
    QTextStream(stderr) << "Usage: talvora_install_release_archive <archive> <installed program> <its version>\n"
                           "       talvora_install_release_archive --offer <version> <installed program>\n";
    return 2;
}
