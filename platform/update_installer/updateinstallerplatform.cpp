/*
 * Holds the installer the program goes through and the log names of its problems. global() returns
 * the instance given to setGlobal() if there is one, otherwise a built-in libarchive-based one;
 * callers work only with the abstract interface.
 */
#include "update_installer/updateinstallerplatform.h"

#include "update_installer/libarchiveupdateinstallerplatform.h"

UpdateInstallerPlatform::~UpdateInstallerPlatform() = default;

namespace {

UpdateInstallerPlatform* g_platform = nullptr;

} // namespace

QString UpdateInstallerPlatform::problemName(Problem problem)
{
    switch (problem) {
    case Problem::None:
        return QStringLiteral("None");
    case Problem::UnreadableArchive:
        return QStringLiteral("UnreadableArchive");
    case Problem::UnsafeEntry:
        return QStringLiteral("UnsafeEntry");
    case Problem::NoExecutable:
        return QStringLiteral("NoExecutable");
    case Problem::TooLarge:
        return QStringLiteral("TooLarge");
    case Problem::TooManyEntries:
        return QStringLiteral("TooManyEntries");
    case Problem::ParentNotWritable:
        return QStringLiteral("ParentNotWritable");
    case Problem::UnpackFailed:
        return QStringLiteral("UnpackFailed");
    }
    // Reached only by a value outside the enumeration, which is then named by its number.
    return QStringLiteral("Problem(%1)").arg(int(problem));
}

UpdateInstallerPlatform* UpdateInstallerPlatform::global()
{
    if (g_platform)
        return g_platform;
    // Built on the first call that finds no replacement set, and kept until the program exits.
    static LibarchiveUpdateInstallerPlatform platform;
    return &platform;
}

void UpdateInstallerPlatform::setGlobal(UpdateInstallerPlatform* platform)
{
    g_platform = platform;
}
