#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes setup files for the installer tests: gzip-compressed tar archives
// with whatever entries a test names, the hostile ones included.
namespace update_installer_test {

struct PackageEntry
{
    enum Type
    {
        File,
        Folder,
        SymLink,
        HardLink,
        CharacterDevice,
        Fifo,
    };

    QByteArray path;
    Type type = File;
    QByteArray content;
    int mode = 0644;
    /// The target of a link.
    QByteArray target;

    static PackageEntry file(const QByteArray& path, const QByteArray& content, int mode = 0644)
    {
        return { path, File, content, mode, {} };
    }
    static PackageEntry folder(const QByteArray& path) { return { path, Folder, {}, 0755, {} }; }
    static PackageEntry link(const QByteArray& path, Type type, const QByteArray& target) { return { path, type, {}, 0777, target }; }
    static PackageEntry special(const QByteArray& path, Type type) { return { path, type, {}, 0644, {} }; }
};

// A well-formed console: "<folder>/", "bin/" with the executable script
// `executableName`, "Resources/" with a text file, "lib/" with a library and a
// link to it.
QList<PackageEntry> consolePackage(const QByteArray& folder, const QByteArray& executableName);

enum class Compression
{
    Gzip,
    None,
    GzipTwice,
};

bool writePackage(const QString& path, const QList<PackageEntry>& entries, Compression compression = Compression::Gzip);

} // namespace update_installer_test
