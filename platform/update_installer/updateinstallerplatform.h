#pragma once

#include <QString>

/// Installs a downloaded console on this platform. The setup file is a
/// gzip-compressed tar archive "<name>-<version>.tar.gz" holding one folder
/// "<name>-<version>/" with `bin/` and `Resources/`; it is unpacked beside the
/// installed console's folder (the parent of its `bin/`) under that folder's
/// name. install() runs on any thread; nothing it unpacks is run by it.
///
/// An installed console (cmake/TalvoraInstall.cmake) lies in
/// "<prefix>/lib/talvora-console/"; its command "<prefix>/bin/talvora-console",
/// which the desktop entry starts, is a symbolic link to its program. Once an
/// update has started, makeCurrent() points the command at it.
class UpdateInstallerPlatform
{
public:
    /// Why an installation was refused or failed.
    enum class Problem
    {
        None,
        UnreadableArchive, // not a gzip-compressed tar archive, or damaged
        UnsafeEntry, // outside the folder, absolute, "..", a device, a hard link or an escaping symbolic link
        NoExecutable, // no executable regular file "bin/<executable name>" in the folder
        TooLarge, // more than the limit once unpacked
        TooManyEntries, // more entries than the limit
        ParentNotWritable, // nothing can be created beside the installed folder
        UnpackFailed, // writing the unpacked files failed
    };

    struct Request
    {
        QString archivePath;
        /// "<name>-<version>": the archive's one folder and the new folder's name.
        QString folderName;
        /// The file name of the console's executable in `bin/`.
        QString executableName;
        /// The installed console's folder; the new one goes beside it.
        QString installedFolder;
        qint64 maxUnpackedBytes = DefaultMaxUnpackedBytes;
        qint64 maxEntries = DefaultMaxEntries;
    };

    struct Result
    {
        Problem problem = Problem::None;
        /// For the log: what was expected and what was found.
        QString detail;
        /// The folder a ParentNotWritable names; the new folder after a success.
        QString folder;
        /// The new console's executable after a success.
        QString executable;

        bool ok() const { return problem == Problem::None; }
    };

    /// Who replaces an installed console with a new version.
    enum class Replacer
    {
        LiveUpdate, // the operator: the new console goes beside it
        PackageManager, // the system's package manager, which keeps its files even from root
        Installer, // whoever installed it in folders the operator cannot write, in the same way
    };

    static constexpr qint64 DefaultMaxUnpackedBytes = qint64(1) << 30;
    /// Folders, files and links together: a release holds a few dozen, and
    /// each empty folder still takes a block of the disk.
    static constexpr qint64 DefaultMaxEntries = 10000;

    virtual ~UpdateInstallerPlatform();

    /// Who replaces the console installed in `installedFolder` (its program
    /// `bin/<executableName>`) with a new one: live update where the operator
    /// can write beside it and repoint its command. For the others `detail`
    /// says why, for the log.
    virtual Replacer replacer(const QString& installedFolder, const QString& executableName, QString* detail) = 0;
    /// Checks every entry of the archive before anything is written, then
    /// unpacks it into a hidden folder beside the installed one, checks the
    /// unpacked symbolic links and renames the hidden folder to its name; a
    /// folder of that name left by an earlier attempt is replaced.
    /// Whatever fails, nothing of the hidden folder is left behind.
    virtual Result install(const Request& request) = 0;
    /// Starts the program detached, without arguments.
    virtual bool startDetached(const QString& program) = 0;
    /// Once the console that install() put in place for `request` has started:
    /// where the installed command led to a console beside it, it leads to the
    /// new one from now on, and of the consoles beside it only the new one,
    /// the one the command led to and the running one stay. A console run
    /// without such a command is left as it is. False, with `detail`, when
    /// the command could not be repointed or an older console not removed.
    virtual bool makeCurrent(const Request& request, QString* detail) = 0;

    static QString problemName(Problem problem);

    /// The platform's installer, or the one handed to setGlobal().
    static UpdateInstallerPlatform* global();
    /// Tests hand in one of their own (not owned); null restores the platform's.
    static void setGlobal(UpdateInstallerPlatform* platform);
};
