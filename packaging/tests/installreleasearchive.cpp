// Installs a release archive beside an installed console, as live update does
// once the downloaded archive has passed its checks, and prints the new
// console's program.
//
// Usage: talvora_install_release_archive <TalvoraConsole-<version>.tar.gz> <installed program>

#include "live_update/src/impl/liveupdateinfo.h"
#include "live_update/src/impl/liveupdateinstallerstarter.h"
#include "update_installer/updateinstallerplatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "Usage: talvora_install_release_archive <archive> <installed program>\n";
        return 2;
    }
    const QString archive = arguments.at(1);
    const QFileInfo program(arguments.at(2));

    // The archive's name gives the new folder's, by live update's rule.
    const live_update_impl::LiveUpdateInstallerStarter starter(nullptr, archive, live_update_impl::LiveUpdateInfo());
    UpdateInstallerPlatform::Request request;
    request.archivePath = archive;
    request.folderName = starter.createSetupFolderName();
    if (request.folderName.isEmpty()) {
        err << "The archive's name is not <name>-<version>.tar.gz: " << archive << '\n';
        return 1;
    }
    // As the running console names itself: the folder above its bin/ and its file name.
    request.installedFolder = QDir::cleanPath(program.absolutePath() + QStringLiteral("/.."));
    request.executableName = program.fileName();
    const UpdateInstallerPlatform::Result result = UpdateInstallerPlatform::global()->install(request);
    if (!result.ok()) {
        err << UpdateInstallerPlatform::problemName(result.problem) << ": " << result.detail << '\n';
        return 1;
    }
    QTextStream(stdout) << result.executable << '\n';
    return 0;
}
