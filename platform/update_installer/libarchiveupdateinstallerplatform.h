#pragma once

#include "update_installer/updateinstallerplatform.h"

/// The installer of this platform: reads the setup file with libarchive.
class LibarchiveUpdateInstallerPlatform : public UpdateInstallerPlatform
{
public:
    Replacer replacer(const QString& installedFolder, const QString& executableName, QString* detail) override;
    Result install(const Request& request) override;
    bool startDetached(const QString& program) override;
    bool makeCurrent(const Request& request, QString* detail) override;

    /// The checks made before anything is written: every entry lies inside the
    /// folder and is a folder, a regular file or a symbolic link whose target
    /// stays inside it, the files take at most the limit, and the folder holds
    /// its executable.
    static Result checkArchive(const Request& request);
};
