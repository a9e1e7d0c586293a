#include "testpackage.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>
#include <sys/sysmacros.h>

#include <memory>

namespace update_installer_test {

QList<PackageEntry> consolePackage(const QByteArray& folder, const QByteArray& executableName)
{
    return {
        PackageEntry::folder(folder + '/'),
        PackageEntry::folder(folder + "/bin/"),
        PackageEntry::file(folder + "/bin/" + executableName, "#!/bin/sh\necho new console\n", 0755),
        PackageEntry::folder(folder + "/Resources/"),
        PackageEntry::file(folder + "/Resources/Info.plist", "<plist/>\n"),
        PackageEntry::folder(folder + "/lib/"),
        PackageEntry::file(folder + "/lib/libconsole.so.7", QByteArray(5000, 'L')),
        PackageEntry::link(folder + "/lib/libconsole.so", PackageEntry::SymLink, "libconsole.so.7"),
        PackageEntry::link(folder + "/bin/lib", PackageEntry::SymLink, "../lib"),
    };
}

bool writePackage(const QString& path, const QList<PackageEntry>& entries, Compression compression)
{
    const std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(), &archive_write_free);
    if (compression != Compression::None)
        archive_write_add_filter_gzip(writer.get());
    if (compression == Compression::GzipTwice)
        archive_write_add_filter_gzip(writer.get());
    archive_write_set_format_pax_restricted(writer.get());
    if (archive_write_open_filename(writer.get(), QFile::encodeName(path).constData()) != ARCHIVE_OK)
        return false;
    for (const PackageEntry& e : entries) {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), &archive_entry_free);
        archive_entry_set_pathname(entry.get(), e.path.constData());
        archive_entry_set_perm(entry.get(), mode_t(e.mode));
        switch (e.type) {
        case PackageEntry::File:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_size(entry.get(), e.content.size());
            break;
        case PackageEntry::Folder:
            archive_entry_set_filetype(entry.get(), AE_IFDIR);
            break;
        case PackageEntry::SymLink:
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_symlink(entry.get(), e.target.constData());
            break;
        case PackageEntry::HardLink:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_hardlink(entry.get(), e.target.constData());
            break;
        case PackageEntry::CharacterDevice:
            archive_entry_set_filetype(entry.get(), AE_IFCHR);
            archive_entry_set_rdev(entry.get(), makedev(1, 3));
            break;
        case PackageEntry::Fifo:
            archive_entry_set_filetype(entry.get(), AE_IFIFO);
            break;
        }
        if (archive_write_header(writer.get(), entry.get()) != ARCHIVE_OK)
            return false;
        if (e.type == PackageEntry::File && !e.content.isEmpty()
            && archive_write_data(writer.get(), e.content.constData(), size_t(e.content.size())) != e.content.size())
            return false;
    }
    return archive_write_close(writer.get()) == ARCHIVE_OK;
}

} // namespace update_installer_test
