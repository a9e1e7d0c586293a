#pragma once

#include <QDir>
#include <QString>

/// The application's own folders.
class StandardDirs
{
public:
    /// The resources folder: "Resources" beside the executable's folder, or,
    /// in a build tree whose executables lie below "/GeneratedFiles/", the
    /// folder above that.
    static QDir resourcesDir();
    /// The same for an executable in `executableDirPath`.
    static QDir resourcesDirFor(const QString& executableDirPath);
};
