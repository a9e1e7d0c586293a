/*
 * Unpacks an update from a gzip-compressed tar archive beside the installed console and, in a
 * separate step, makes it the one the command starts. install() walks the archive twice:
 * checkArchive() only reads, so a bad archive is refused before anything is written, then
 * unpackInto() fills a hidden folder next to the target. The result is examined there before
 * moveIntoPlace() gives it its final name. makeCurrent() expects the folder that install() left;
 * it redirects the command's link and removes older consoles. Both walks share walkArchive(), so
 * the same entry rules hold in each.
 */
#include "update_installer/libarchiveupdateinstallerplatform.h"

#include "installlayout.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using Problem = UpdateInstallerPlatform::Problem;
using Result = UpdateInstallerPlatform::Result;

constexpr size_t ReadBlockSize = 65536;

const char* const CommandName = TALVORA_INSTALL_COMMAND;
const char* const InstallTreeName = TALVORA_INSTALL_TREE;

// Readers and writers have the same type, `archive`, but need different calls to free them. The
// two deleters keep them apart and release the handle on each early return.
struct ReadArchiveDeleter
{
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteArchiveDeleter
{
    void operator()(archive* a) const { archive_write_free(a); }
};
using ReadArchive = std::unique_ptr<archive, ReadArchiveDeleter>;
using WriteArchive = std::unique_ptr<archive, WriteArchiveDeleter>;

// `folder` is given only where the failure concerns a certain folder, as with ParentNotWritable.
Result failure(Problem problem, const QString& detail, const QString& folder = QString())
{
    Result result;
    result.problem = problem;
    result.detail = detail;
    result.folder = folder;
    return result;
}

QString quoted(const QByteArray& bytes)
{
    return QLatin1Char('"') + QString::fromUtf8(bytes) + QLatin1Char('"');
}

// Only gzip-compressed tar archives: the format the setup file is built in.
ReadArchive openArchive(const QString& path, QString* error)
{
    ReadArchive reader(archive_read_new());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(path).constData(), ReadBlockSize) != ARCHIVE_OK) {
        *error = QStringLiteral("expected a gzip-compressed tar archive, found: %1")
                     .arg(QString::fromUtf8(archive_error_string(reader.get())));
        return nullptr;
    }
    // libarchive always reads uncompressed data too, and gzip inside gzip:
    // exactly one gzip layer over the file itself (filter 0 is the one next to the format).
    if (archive_filter_count(reader.get()) != 2 || archive_filter_code(reader.get(), 0) != ARCHIVE_FILTER_GZIP) {
        // The file itself counts as the last filter: a plain tar has 1, a .tar.gz 2, gzip inside
        // gzip 3. The loop leaves that last one out, so a plain tar gives an empty list and is
        // reported as "no compression".
        QStringList filters;
        for (int i = 0; i < archive_filter_count(reader.get()) - 1; ++i)
            filters.append(QString::fromUtf8(archive_filter_name(reader.get(), i)));
        *error = QStringLiteral("expected one gzip compression, found: %1")
                     .arg(filters.isEmpty() ? QStringLiteral("no compression") : filters.join(QStringLiteral(", ")));
        return nullptr;
    }
    return reader;
}

QString archiveError(archive* a)
{
    // The text is null when libarchive has recorded no message.
    const char* text = archive_error_string(a);
    return text ? QString::fromUtf8(text) : QStringLiteral("unknown error");
}

// The entry's path below the folder ("" for the folder itself); false when it
// is absolute, lies outside the folder or has an empty, "." or ".." part.
bool pathInsideFolder(const QByteArray& path, const QByteArray& folder, QByteArray* relative)
{
    if (path.isEmpty() || path.startsWith('/'))
        return false;
    // Tar writes folders with a slash at the end. Only one is dropped, so "app-1.1//" keeps an
    // empty part and is refused below.
    QByteArray trimmed = path;
    if (trimmed.endsWith('/'))
        trimmed.chop(1);
    const QByteArrayList parts = trimmed.split('/');
    // Whole parts are compared, so "app-1.10/bin" does not count as lying in "app-1.1". For the
    // folder "app-1.1", the path "app-1.1/bin/run" gives "bin/run".
    if (parts.first() != folder)
        return false;
    for (const QByteArray& part : parts) {
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    }
    *relative = parts.size() > 1 ? trimmed.mid(folder.size() + 1) : QByteArray();
    return true;
}

// Whether a link at `relative` (below the folder) pointing at `target` stays
// inside the folder, read part by part without following other links.
bool linkStaysInside(const QByteArray& relative, const QByteArray& target)
{
    if (target.isEmpty() || target.startsWith('/'))
        return false;
    // For the link "bin/run" the depth starts at 1. The target "../lib/x" goes 0, 1, 2 and passes;
    // "../../x" goes 0, -1 and is refused. The test follows each part, so a target that leaves the
    // folder and comes back in is refused as well.
    qsizetype depth = relative.split('/').size() - 1; // the link's own folder
    for (const QByteArray& part : target.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        depth += part == ".." ? -1 : 1;
        if (depth < 0)
            return false;
    }
    return true;
}

QString entryTypeName(mode_t type)
{
    switch (type) {
    case AE_IFCHR:
        return QStringLiteral("character device");
    case AE_IFBLK:
        return QStringLiteral("block device");
    case AE_IFIFO:
        return QStringLiteral("fifo");
    case AE_IFSOCK:
        return QStringLiteral("socket");
    default:
        // Printed in octal, the usual notation for file modes.
        return QStringLiteral("type %1").arg(type, 0, 8);
    }
}

// Checks one entry; on success gives its path below the folder.
Result checkEntry(archive_entry* entry, const UpdateInstallerPlatform::Request& request, QByteArray* relative)
{
    // libarchive may give a null name, for instance when it cannot convert it. That becomes an
    // empty QByteArray, which pathInsideFolder() refuses.
    const QByteArray path = archive_entry_pathname(entry);
    const QByteArray folder = request.folderName.toUtf8();
    if (!pathInsideFolder(path, folder, relative))
        return failure(
            Problem::UnsafeEntry, QStringLiteral("expected entries inside %1, found %2").arg(quoted(folder + '/'), quoted(path)));
    // A hard link names a second path, which the check above has not looked at. It is refused
    // before the type is considered, since such an entry can also claim to be a regular file.
    if (archive_entry_hardlink(entry))
        return failure(Problem::UnsafeEntry, QStringLiteral("expected no hard link, found %1").arg(quoted(path)));
    const mode_t type = archive_entry_filetype(entry);
    if (type == AE_IFLNK) {
        const QByteArray target = archive_entry_symlink(entry);
        // An empty `relative` means that the archive's top folder is itself the link; that is
        // refused wherever it points.
        if (relative->isEmpty() || !linkStaysInside(*relative, target))
            return failure(Problem::UnsafeEntry,
                QStringLiteral("expected links that stay inside, found %1 pointing at %2").arg(quoted(path), quoted(target)));
    } else if (type != AE_IFREG && type != AE_IFDIR) {
        return failure(Problem::UnsafeEntry,
            QStringLiteral("expected folders, files and links, found %1, a %2").arg(quoted(path), entryTypeName(type)));
    } else if (relative->isEmpty() && type != AE_IFDIR) {
        return failure(Problem::UnsafeEntry, QStringLiteral("expected %1 to be a folder, found another entry").arg(quoted(path)));
    }
    return Result();
}

bool isInside(const QString& path, const QString& folder)
{
    // The added slash keeps "/lib/app-1.10" from counting as inside "/lib/app-1.1".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// After unpacking: every symbolic link, followed through the links it passes,
// must still end inside the folder. The checks before unpacking read each link
// alone, which a link to a shallower place could fool.
Result checkUnpackedLinks(const QString& folder)
{
    // Canonical, because it is compared with resolved paths: a link in the folder's own path would
    // otherwise make targets inside it look foreign.
    const QString root = QFileInfo(folder).canonicalFilePath();
    // Links are listed but not entered, as FollowSymlinks is not set, so a link to a folder above
    // cannot send the walk in circles.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (!info.isSymLink())
            continue;
        const QString resolved
            = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absolutePath() + QLatin1Char('/') + info.symLinkTarget());
        if (!isInside(resolved, root))
            return failure(Problem::UnsafeEntry,
                QStringLiteral("expected links that stay inside, found \"%1\" leading to \"%2\"").arg(info.filePath(), resolved));
    }
    return Result();
}

// Copies the entry's data, counting it against what may still be written.
Result copyData(archive* reader, archive* writer, const QByteArray& path, qint64* budget, qint64 limit)
{
    // The caller passes the same budget for each entry, so it bounds the sum of them all. It
    // counts the bytes actually unpacked, not the size a header declares. With 100 left, two
    // blocks of 60 leave 40 and then -20, and the second is not written.
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        const int r = archive_read_data_block(reader, &block, &size, &offset);
        if (r == ARCHIVE_EOF)
            return Result();
        if (r != ARCHIVE_OK)
            return failure(Problem::UnreadableArchive,
                QStringLiteral("expected a readable archive, found %1 unreadable: %2").arg(quoted(path), archiveError(reader)));
        *budget -= qint64(size);
        if (*budget < 0)
            return failure(Problem::TooLarge, QStringLiteral("expected at most %1 bytes unpacked, found more").arg(limit));
        // The offset is handed on with the block, because a sparse entry's blocks need not follow
        // one another without gaps.
        if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK)
            return failure(Problem::UnpackFailed, QStringLiteral("cannot write %1: %2").arg(quoted(path), archiveError(writer)));
    }
}

// Removes a file, a link (not what it leads to) or a folder with all it holds.
bool removeEntry(const QString& path)
{
    const QFileInfo info(path);
    // isDir() follows links. Without the second test, a link to a folder would have the contents
    // of that folder removed.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

// Puts the unpacked folder in the place of `target`, replacing whatever an
// earlier attempt left there: swapped in one step where the file system can,
// and what was there removed.
Result moveIntoPlace(const QString& unpacked, const QString& target)
{
    const QByteArray from = QFile::encodeName(unpacked);
    const QByteArray to = QFile::encodeName(target);
    // This is enough when the target is missing or an empty folder, which rename() replaces by
    // itself.
    if (::rename(from.constData(), to.constData()) == 0)
        return Result();
    int error = errno;
    // Only these errors mean that something stands in the way. Others, such as a missing
    // permission, are reported as they are.
    if (error == EEXIST || error == ENOTEMPTY || error == ENOTDIR || error == EISDIR) {
        if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
            // After the exchange the old content bears the hidden name, so this removes the former
            // folder and not the new one.
            removeEntry(unpacked);
            return Result();
        }
        error = errno;
        // Given when the file system or the kernel does not know the exchange. Two renames then do
        // the work, and between them the target does not exist for a moment.
        if (error == EINVAL || error == ENOSYS) {
            const QByteArray aside = from + "-replaced";
            if (::rename(to.constData(), aside.constData()) == 0) {
                if (::rename(from.constData(), to.constData()) == 0) {
                    removeEntry(QFile::decodeName(aside));
                    return Result();
                }
                // Kept before the old entry is put back, because that rename may change errno.
                error = errno;
                ::rename(aside.constData(), to.constData());
            } else {
                error = errno;
            }
        }
    }
    return failure(Problem::UnpackFailed,
        QStringLiteral("cannot move \"%1\" to \"%2\": %3").arg(unpacked, target, QString::fromLocal8Bit(strerror(error))));
}

// The folder that holds the installed console's folder, links resolved; empty when there is none.
QString parentFolder(const QString& installedFolder)
{
    // cleanPath() drops a trailing slash, or the result would be the installed folder itself. Only
    // the parent is resolved: if the installed folder is a link, the folder holding the link
    // counts, not the one holding its target.
    return QFileInfo(QFileInfo(QDir::cleanPath(installedFolder)).absolutePath()).canonicalFilePath();
}

// "<prefix>/bin/<command>" for the consoles in "<prefix>/lib".
QString commandBeside(const QString& parent)
{
    return QFileInfo(parent).absolutePath() + QStringLiteral("/bin/") + QString::fromUtf8(CommandName);
}

// The console folder in `parent` whose program the command is a link to;
// empty when the command is no such link.
QString consoleOfCommand(const QString& command, const QString& parent, const QString& executableName)
{
    const QFileInfo link(command);
    if (!link.isSymLink())
        return QString();
    const QFileInfo program(link.symLinkTarget());
    const QFileInfo bin(program.absolutePath());
    const QFileInfo folder(bin.absolutePath());
    // The command must lead to "<parent>/<console>/bin/<executable>". The folder above the console
    // is compared by its canonical path, so a relative link such as "../lib/app-1.0/bin/run" is
    // recognised too. `parent` must therefore be canonical already.
    if (program.fileName() != executableName || bin.fileName() != QLatin1String("bin")
        || QFileInfo(folder.absolutePath()).canonicalFilePath() != parent)
        return QString();
    // Built from `parent` and not from the link's text, so that makeCurrent() can compare it with
    // its other paths as plain strings.
    return parent + QLatin1Char('/') + folder.fileName();
}

// Tried rather than read from the permissions, which root passes everywhere
// although a file system or a mount may still refuse.
bool canCreateIn(const QString& folder)
{
    // The temporary object dies at the end of the statement and takes its folder with it, so the
    // trial leaves nothing behind.
    return QTemporaryDir(folder + QStringLiteral("/.") + QString::fromUtf8(CommandName) + QStringLiteral("-XXXXXX")).isValid();
}

using EntryVisitor = std::function<Result(archive* reader, archive_entry* entry, const QByteArray& relative)>;

// Reads the archive entry by entry, checks each and hands it to `visit`; the
// first failure ends the walk.
Result walkArchive(const UpdateInstallerPlatform::Request& request, const EntryVisitor& visit)
{
    QString error;
    ReadArchive reader = openArchive(request.archivePath, &error);
    if (!reader)
        return failure(Problem::UnreadableArchive, error);
    archive_entry* entry = nullptr;
    int r = ARCHIVE_OK;
    qint64 entries = 0;
    while ((r = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        // Counted before anything else is looked at: with a limit of 3, the fourth header ends the
        // walk.
        if (++entries > request.maxEntries)
            return failure(Problem::TooManyEntries, QStringLiteral("expected at most %1 entries, found more").arg(request.maxEntries));
        QByteArray relative;
        Result result = checkEntry(entry, request, &relative);
        if (result.ok())
            result = visit(reader.get(), entry, relative);
        if (!result.ok())
            return result;
    }
    // The loop stops at any result but ARCHIVE_OK, warnings included. Only the regular end of the
    // archive is a success.
    if (r != ARCHIVE_EOF)
        return failure(
            Problem::UnreadableArchive, QStringLiteral("expected a readable archive, found: %1").arg(archiveError(reader.get())));
    return Result();
}

Result unpackInto(const UpdateInstallerPlatform::Request& request, const QString& hiddenFolder)
{
    // Entries are created directly under `hiddenFolder`, which must exist and be an absolute path.
    // On failure the part already written stays there, and the caller has to remove it.
    WriteArchive writer(archive_write_disk_new());
    // The flag against absolute paths must stay out, since the names given to the writer begin
    // with the absolute hidden folder.
    archive_write_disk_set_options(
        writer.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    const QByteArray hidden = QFile::encodeName(hiddenFolder);
    qint64 budget = request.maxUnpackedBytes;
    // The same rules once more, as the entries are written.
    Result result = walkArchive(request, [&](archive* reader, archive_entry* entry, const QByteArray& relative) {
        if (relative.isEmpty())
            return Result(); // the hidden folder stands in for the archive's folder
        // Copied before the name is replaced, so that messages show the path as the archive has it
        // and not the hidden one.
        const QByteArray path = archive_entry_pathname(entry);
        archive_entry_set_pathname(entry, (hidden + '/' + relative).constData());
        // No set-user-id, set-group-id or world-writable files; the owner may always write.
        const mode_t perm = archive_entry_perm(entry);
        // A file with 04777 becomes 0755 and one with 0444 becomes 0644; a folder with 0555
        // becomes 0755.
        archive_entry_set_perm(entry, (perm & 0755) | (archive_entry_filetype(entry) == AE_IFDIR ? 0700 : 0600));
        if (archive_write_header(writer.get(), entry) != ARCHIVE_OK)
            return failure(Problem::UnpackFailed, QStringLiteral("cannot create %1: %2").arg(quoted(path), archiveError(writer.get())));
        if (archive_entry_filetype(entry) == AE_IFREG) {
            Result copied = copyData(reader, writer.get(), path, &budget, request.maxUnpackedBytes);
            if (!copied.ok())
                return copied;
        }
        if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK)
            return failure(Problem::UnpackFailed, QStringLiteral("cannot finish %1: %2").arg(quoted(path), archiveError(writer.get())));
        return Result();
    });
    // Closing is part of the work: libarchive puts off some folder times and permissions until
    // then, so a failure here still fails the unpacking.
    if (result.ok() && archive_write_close(writer.get()) != ARCHIVE_OK)
        return failure(Problem::UnpackFailed, QStringLiteral("cannot finish unpacking: %1").arg(archiveError(writer.get())));
    return result;
}

} // namespace

UpdateInstallerPlatform::Result LibarchiveUpdateInstallerPlatform::checkArchive(const Request& request)
{
    const QByteArray executable = "bin/" + request.executableName.toUtf8();
    bool executableFound = false;
    qint64 total = 0;
    const Result result = walkArchive(request, [&](archive*, archive_entry* entry, const QByteArray& relative) {
        if (archive_entry_filetype(entry) != AE_IFREG)
            return Result();
        // Adds up the sizes the headers declare, which needs no unpacking to disk. The bytes that
        // really arrive are counted in copyData().
        total += archive_entry_size(entry);
        if (total > request.maxUnpackedBytes)
            return failure(Problem::TooLarge,
                QStringLiteral("expected at most %1 bytes unpacked, found at least %2").arg(request.maxUnpackedBytes).arg(total));
        // Only regular files get this far, so a link of that name does not count. The owner's
        // execute bit is the one that is asked for.
        if (relative == executable && (archive_entry_perm(entry) & 0100))
            executableFound = true;
        return Result();
    });
    // An earlier failure takes precedence, as the walk may have ended before it reached the
    // executable.
    if (result.ok() && !executableFound)
        return failure(Problem::NoExecutable,
            QStringLiteral("expected an executable regular file %1/%2, found none").arg(request.folderName, QString::fromUtf8(executable)));
    return result;
}

UpdateInstallerPlatform::Result LibarchiveUpdateInstallerPlatform::install(const Request& request)
{
    Result result = checkArchive(request);
    if (!result.ok())
        return result;
    // Without links on the way, so that libarchive's refusal to write through
    // a link concerns only the archive's own links.
    const QString parentPath = QFileInfo(QDir::cleanPath(request.installedFolder)).absolutePath();
    const QString parent = QFileInfo(parentPath).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist.
    if (parent.isEmpty())
        return failure(Problem::ParentNotWritable, QStringLiteral("expected the folder \"%1\", found none").arg(parentPath), parentPath);
    const QString target = parent + QLatin1Char('/') + request.folderName;
    // Created beside the target so that the later rename stays within one folder. Until
    // auto-removal is switched off, each early return deletes it with whatever was unpacked.
    QTemporaryDir hidden(parent + QStringLiteral("/.") + request.folderName + QStringLiteral("-XXXXXX"));
    if (!hidden.isValid())
        return failure(
            Problem::ParentNotWritable, QStringLiteral("cannot create a folder in \"%1\": %2").arg(parent, hidden.errorString()), parent);
    result = unpackInto(request, hidden.path());
    // Has to wait until all is unpacked, because a link may lead through another that comes later
    // in the archive.
    if (result.ok())
        result = checkUnpackedLinks(hidden.path());
    if (!result.ok())
        return result;
    const QFileInfo executable(hidden.path() + QStringLiteral("/bin/") + request.executableName);
    // checkArchive() saw a fitting entry, but a later entry with the same path may have replaced
    // it on disk.
    if (executable.isSymLink() || !executable.isFile() || !executable.isExecutable())
        return failure(
            Problem::NoExecutable, QStringLiteral("expected an executable regular file \"%1\" after unpacking").arg(executable.filePath()));
    // QTemporaryDir makes folders that only the owner can enter, and unpackInto() skips the
    // archive's entry for the top folder, so the mode 0755 is set here.
    QFile::setPermissions(hidden.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    result = moveIntoPlace(hidden.path(), target);
    if (!result.ok())
        return result;
    // Only after the move has succeeded; before that, the hidden folder still needs its automatic
    // removal.
    hidden.setAutoRemove(false);
    result.folder = target;
    result.executable = target + QStringLiteral("/bin/") + request.executableName;
    return result;
}

UpdateInstallerPlatform::Replacer LibarchiveUpdateInstallerPlatform::replacer(
    const QString& installedFolder, const QString& executableName, QString* detail)
{
    // Below /usr, outside /usr/local, the files are the package manager's, even for root.
    QString folder = QFileInfo(installedFolder).canonicalFilePath();
    // A missing folder has no canonical path; the cleaned absolute one still lets the test for
    // /usr work.
    if (folder.isEmpty())
        folder = QDir::cleanPath(QFileInfo(installedFolder).absoluteFilePath());
    // Tested on the resolved path, so a link from elsewhere into /usr counts as /usr. The closing
    // slashes keep "/usr/localx" from passing as "/usr/local".
    if (folder.startsWith(QLatin1String("/usr/")) && !folder.startsWith(QLatin1String("/usr/local/"))) {
        *detail = QStringLiteral("\"%1\" is kept by the system's package manager").arg(folder);
        return Replacer::PackageManager;
    }
    const QString parent = parentFolder(installedFolder);
    if (parent.isEmpty() || !canCreateIn(parent)) {
        *detail = QStringLiteral("the folder above \"%1\" cannot be written").arg(installedFolder);
        return Replacer::Installer;
    }
    const QString command = commandBeside(parent);
    // The command's folder matters only if the command is a link to one of these consoles.
    // Otherwise makeCurrent() leaves it alone and needs no right to write there.
    if (!consoleOfCommand(command, parent, executableName).isEmpty() && !canCreateIn(QFileInfo(command).absolutePath())) {
        *detail = QStringLiteral("the command \"%1\" cannot be changed").arg(command);
        return Replacer::Installer;
    }
    return Replacer::LiveUpdate;
}

bool LibarchiveUpdateInstallerPlatform::startDetached(const QString& program)
{
    // The program starts in its own folder instead of inheriting the current one.
    return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
}

bool LibarchiveUpdateInstallerPlatform::makeCurrent(const Request& request, QString* detail)
{
    const QString parent = parentFolder(request.installedFolder);
    const QString folder = parent + QLatin1Char('/') + request.folderName;
    const QString program = folder + QStringLiteral("/bin/") + request.executableName;
    if (parent.isEmpty() || !QFileInfo(program).isExecutable()) {
        *detail = QStringLiteral("expected the new console \"%1\", found none").arg(program);
        return false;
    }
    const QString command = commandBeside(parent);
    const QString former = consoleOfCommand(command, parent, request.executableName);
    // A command that is missing or leads elsewhere is not touched, and no console is removed then.
    // A second call for the same folder also ends here, without another try at the cleanup.
    if (former.isEmpty() || former == folder)
        return true;

    // A new link renamed over the command replaces it in one step. Relative
    // between the real folders, so that the prefix can still be moved.
    const QString bin = QFileInfo(QFileInfo(command).absolutePath()).canonicalFilePath();
    // With "/opt/bin" and "/opt/lib/app-1.1/bin/run" the link reads "../lib/app-1.1/bin/run".
    const QByteArray target = QFile::encodeName(QDir(bin).relativeFilePath(program));
    const QByteArray link = QFile::encodeName(bin + QStringLiteral("/.") + QString::fromUtf8(CommandName) + QLatin1Char('-')
        + QString::number(QCoreApplication::applicationPid()));
    ::unlink(link.constData());
    // symlink() does not overwrite, so a leftover of the same name had to go first. The new link
    // lies in the command's own folder, which keeps the rename within one file system. If either
    // call fails, the command still leads to the former console.
    if (::symlink(target.constData(), link.constData()) != 0 || ::rename(link.constData(), QFile::encodeName(command).constData()) != 0) {
        *detail = QStringLiteral("cannot point \"%1\" at \"%2\": %3").arg(command, program, QString::fromLocal8Bit(strerror(errno)));
        ::unlink(link.constData());
        return false;
    }

    // One step back stays: the console the command led to (and the running
    // one, should it be another). Only consoles by their names are removed.
    const QString running = QFileInfo(request.installedFolder).canonicalFilePath();
    // "app-1.1" gives "app", and the pattern then accepts "app-1.0" and "app-2" but not "app-old"
    // or "app-1.0-beta". Without a dash, left(-1) returns the whole name.
    const QString base = request.folderName.left(request.folderName.lastIndexOf(QLatin1Char('-')));
    const QRegularExpression versioned(QLatin1Char('^') + QRegularExpression::escape(base) + QStringLiteral("-[0-9]+(\\.[0-9]+)*$"));
    QStringList kept;
    // Links are left out, and so are hidden folders, among them one that install() may be filling.
    const QFileInfoList entries = QDir(parent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const QString path = parent + QLatin1Char('/') + name;
        // A matching name is not enough: the folder must also hold the executable in "bin". The
        // name from InstallTreeName is accepted without a version. The new, the former and the
        // running console are passed over, and their paths compare as strings because `parent` is
        // canonical.
        if ((name != QLatin1String(InstallTreeName) && !versioned.match(name).hasMatch()) || path == folder || path == former
            || path == running || !QFileInfo(path + QStringLiteral("/bin/") + request.executableName).isFile())
            continue;
        // A folder that cannot be removed is noted and the loop goes on, so one failure does not
        // keep the others.
        if (!QDir(path).removeRecursively())
            kept.append(path);
    }
    if (!kept.isEmpty()) {
        *detail = QStringLiteral("cannot remove the older \"%1\"").arg(kept.join(QStringLiteral("\", \"")));
        // The command already leads to the new console by now, so false does not mean that the
        // former one is still current.
        return false;
    }
    return true;
}
