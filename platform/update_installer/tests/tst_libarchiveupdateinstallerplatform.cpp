#include "update_installer/libarchiveupdateinstallerplatform.h"

#include "testpackage.h"

#include "test_support/testrunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace update_installer_test;
using Problem = UpdateInstallerPlatform::Problem;

class tst_LibarchiveUpdateInstallerPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void installsBesideTheInstalledFolder();
    void refusedPackagesLeaveNothingBehind_data();
    void refusedPackagesLeaveNothingBehind();
    void earlierAttemptIsReplaced_data();
    void earlierAttemptIsReplaced();
    void parentThatCannotBeWritten();
    void whoCanReplaceTheInstalledConsole_data();
    void whoCanReplaceTheInstalledConsole();
    void commandLeadsToTheLastUpdateThatStarted();
    void consoleWithoutCommandIsLeftAsItIs();
    void startsDetached();

private:
    UpdateInstallerPlatform::Request request(
        const QList<PackageEntry>& entries, qint64 maxUnpackedBytes = 1 << 20, Compression compression = Compression::Gzip);
    QStringList parentEntries() const;
    // An installed console "<prefix>/lib/<name>" with its program.
    QString installedConsole(const QString& name) const;
    // Installs `folder` from the console in `installedFolder` and makes it current, as live update does.
    QString update(const QByteArray& folder, const QString& installedFolder);
    QString command() const;

    QTemporaryDir* m_dir = nullptr;
    QString m_parent;
};

namespace {

const QByteArray Folder = "TalvoraConsole-7.3.1";
const QByteArray Executable = "TalvoraConsole";

QList<PackageEntry> withEntry(const PackageEntry& extra)
{
    QList<PackageEntry> entries = consolePackage(Folder, Executable);
    entries.append(extra);
    return entries;
}

QList<PackageEntry> without(const QByteArray& path)
{
    QList<PackageEntry> entries = consolePackage(Folder, Executable);
    entries.removeIf([&path](const PackageEntry& e) { return e.path == path; });
    return entries;
}

QString problemName(int problem)
{
    return UpdateInstallerPlatform::problemName(Problem(problem));
}

QString linkValue(const QString& link)
{
    char value[4096];
    const ssize_t size = ::readlink(QFile::encodeName(link).constData(), value, sizeof value);
    return size < 0 ? QString() : QFile::decodeName(QByteArray(value, int(size)));
}

QList<PackageEntry> withEmptyFolders(int count)
{
    QList<PackageEntry> entries = consolePackage(Folder, Executable);
    for (int i = 0; i < count; ++i)
        entries.append(PackageEntry::folder(Folder + "/empty/" + QByteArray::number(i) + '/'));
    return entries;
}

bool writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.setPermissions(permissions);
}

} // namespace

void tst_LibarchiveUpdateInstallerPlatform::init()
{
    m_dir = new QTemporaryDir;
    m_parent = m_dir->filePath(QStringLiteral("opt"));
    QVERIFY(QDir().mkpath(m_parent + QStringLiteral("/TalvoraConsole-7.2.6/bin")));
}

void tst_LibarchiveUpdateInstallerPlatform::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
}

UpdateInstallerPlatform::Request tst_LibarchiveUpdateInstallerPlatform::request(
    const QList<PackageEntry>& entries, qint64 maxUnpackedBytes, Compression compression)
{
    UpdateInstallerPlatform::Request request;
    request.archivePath = m_dir->filePath(QStringLiteral("TalvoraConsole-7.3.1.tar.gz"));
    if (!entries.isEmpty() && !writePackage(request.archivePath, entries, compression))
        qWarning("cannot write the package");
    request.folderName = QString::fromUtf8(Folder);
    request.executableName = QString::fromUtf8(Executable);
    request.installedFolder = m_parent + QStringLiteral("/TalvoraConsole-7.2.6");
    request.maxUnpackedBytes = maxUnpackedBytes;
    return request;
}

QStringList tst_LibarchiveUpdateInstallerPlatform::parentEntries() const
{
    return QDir(m_parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void tst_LibarchiveUpdateInstallerPlatform::installsBesideTheInstalledFolder()
{
    LibarchiveUpdateInstallerPlatform platform;
    const UpdateInstallerPlatform::Result result = platform.install(request(consolePackage(Folder, Executable)));
    QVERIFY2(result.ok(), qPrintable(result.detail));
    const QString folder = m_parent + QStringLiteral("/TalvoraConsole-7.3.1");
    QCOMPARE(result.folder, folder);
    QCOMPARE(result.executable, folder + QStringLiteral("/bin/TalvoraConsole"));
    // Nothing hidden is left beside it.
    QCOMPARE(parentEntries(), QStringList({ "TalvoraConsole-7.2.6", "TalvoraConsole-7.3.1" }));
    const QFileInfo executable(result.executable);
    QVERIFY(executable.isFile() && executable.isExecutable());
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    QCOMPARE(QFileInfo(folder + QStringLiteral("/lib/libconsole.so")).symLinkTarget(), folder + QStringLiteral("/lib/libconsole.so.7"));
    QCOMPARE(QFileInfo(folder + QStringLiteral("/bin/lib/libconsole.so.7")).size(), qint64(5000));
    QFile plist(folder + QStringLiteral("/Resources/Info.plist"));
    QVERIFY(plist.open(QIODevice::ReadOnly));
    QCOMPARE(plist.readAll(), QByteArray("<plist/>\n"));
}

void tst_LibarchiveUpdateInstallerPlatform::refusedPackagesLeaveNothingBehind_data()
{
    QTest::addColumn<QList<PackageEntry>>("entries");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("expected");
    QTest::addColumn<Compression>("compression");

    const qint64 limit = 1 << 20;
    const int unsafe = int(Problem::UnsafeEntry);
    // clang-format off
    QTest::newRow("absolute path") << withEntry(PackageEntry::file("/tmp/evil", "x")) << limit << unsafe << Compression::Gzip;
    QTest::newRow("dot dot") << withEntry(PackageEntry::file(Folder + "/../evil", "x")) << limit << unsafe << Compression::Gzip;
    QTest::newRow("dot") << withEntry(PackageEntry::file(Folder + "/./evil", "x")) << limit << unsafe << Compression::Gzip;
    QTest::newRow("outside the folder") << withEntry(PackageEntry::file("TalvoraConsole-7.3.0/bin/x", "x")) << limit << unsafe << Compression::Gzip;
    QTest::newRow("beside the folder") << withEntry(PackageEntry::file("README", "x")) << limit << unsafe << Compression::Gzip;
    QTest::newRow("device") << withEntry(PackageEntry::special(Folder + "/dev", PackageEntry::CharacterDevice)) << limit << unsafe << Compression::Gzip;
    QTest::newRow("fifo") << withEntry(PackageEntry::special(Folder + "/fifo", PackageEntry::Fifo)) << limit << unsafe << Compression::Gzip;
    QTest::newRow("hard link") << withEntry(PackageEntry::link(Folder + "/passwd", PackageEntry::HardLink, "/etc/passwd")) << limit << unsafe << Compression::Gzip;
    QTest::newRow("absolute link") << withEntry(PackageEntry::link(Folder + "/etc", PackageEntry::SymLink, "/etc")) << limit << unsafe << Compression::Gzip;
    QTest::newRow("escaping link") << withEntry(PackageEntry::link(Folder + "/bin/up", PackageEntry::SymLink, "../../x")) << limit << unsafe << Compression::Gzip;
    QList<PackageEntry> shallow = consolePackage(Folder, Executable);
    // Each link alone stays inside; together they lead to the parent.
    shallow << PackageEntry::link(Folder + "/here", PackageEntry::SymLink, ".")
            << PackageEntry::link(Folder + "/up", PackageEntry::SymLink, "here/..");
    QTest::newRow("links that escape together") << shallow << limit << unsafe << Compression::Gzip;
    QTest::newRow("no executable") << without(Folder + "/bin/" + Executable) << limit << int(Problem::NoExecutable) << Compression::Gzip;
    QList<PackageEntry> notExecutable = without(Folder + "/bin/" + Executable);
    notExecutable << PackageEntry::file(Folder + "/bin/" + Executable, "#!/bin/sh\n");
    QTest::newRow("executable without x") << notExecutable << limit << int(Problem::NoExecutable) << Compression::Gzip;
    QList<PackageEntry> linkedExecutable = without(Folder + "/bin/" + Executable);
    linkedExecutable << PackageEntry::link(Folder + "/bin/" + Executable, PackageEntry::SymLink, "../lib/libconsole.so.7");
    QTest::newRow("executable is a link") << linkedExecutable << limit << int(Problem::NoExecutable) << Compression::Gzip;
    QTest::newRow("too large") << consolePackage(Folder, Executable) << qint64(5000) << int(Problem::TooLarge) << Compression::Gzip;
    QTest::newRow("not an archive") << QList<PackageEntry>() << limit << int(Problem::UnreadableArchive) << Compression::Gzip;
    // Named .tar.gz, and libarchive would read them all the same.
    QTest::newRow("not compressed") << consolePackage(Folder, Executable) << limit << int(Problem::UnreadableArchive) << Compression::None;
    QTest::newRow("compressed twice") << consolePackage(Folder, Executable) << limit << int(Problem::UnreadableArchive) << Compression::GzipTwice;
    // Each empty folder takes a block of the disk, and counts nothing against the byte limit.
    QTest::newRow("too many entries") << withEmptyFolders(int(UpdateInstallerPlatform::DefaultMaxEntries)) << limit
                                      << int(Problem::TooManyEntries) << Compression::Gzip;
    // clang-format on
}

void tst_LibarchiveUpdateInstallerPlatform::refusedPackagesLeaveNothingBehind()
{
    QFETCH(QList<PackageEntry>, entries);
    QFETCH(qint64, limit);
    QFETCH(int, expected);
    QFETCH(Compression, compression);
    UpdateInstallerPlatform::Request r = request(entries, limit, compression);
    if (entries.isEmpty()) {
        QFile garbage(r.archivePath);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("\x1f\x8b not really gzip");
    }
    LibarchiveUpdateInstallerPlatform platform;
    const UpdateInstallerPlatform::Result result = platform.install(r);
    QCOMPARE(problemName(int(result.problem)), problemName(expected));
    QVERIFY(!result.detail.isEmpty());
    QCOMPARE(parentEntries(), QStringList({ "TalvoraConsole-7.2.6" }));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/evil")));
}

void tst_LibarchiveUpdateInstallerPlatform::earlierAttemptIsReplaced_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::newRow("an installed folder") << "folder";
    QTest::newRow("an empty folder") << "empty";
    QTest::newRow("a file") << "file";
    QTest::newRow("a link to a folder elsewhere") << "link";
}

void tst_LibarchiveUpdateInstallerPlatform::earlierAttemptIsReplaced()
{
    // A console stopped before it started the update it installed is offered
    // the same update at its next start.
    QFETCH(QString, earlier);
    const QString target = m_parent + QStringLiteral("/TalvoraConsole-7.3.1");
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(writeFile(elsewhere + QStringLiteral("/keep"), "kept"));
    if (earlier == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target + QStringLiteral("/bin")));
        QVERIFY(writeFile(target + QStringLiteral("/bin/TalvoraConsole"), "old", QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(writeFile(target + QStringLiteral("/stale"), "stale"));
    } else if (earlier == QLatin1String("empty")) {
        QVERIFY(QDir().mkpath(target));
    } else if (earlier == QLatin1String("file")) {
        QVERIFY(writeFile(target, "file"));
    } else {
        QVERIFY(QFile::link(elsewhere, target));
    }
    LibarchiveUpdateInstallerPlatform platform;
    const UpdateInstallerPlatform::Result result = platform.install(request(consolePackage(Folder, Executable)));
    QVERIFY2(result.ok(), qPrintable(result.detail));
    QCOMPARE(result.folder, target);
    QCOMPARE(parentEntries(), QStringList({ "TalvoraConsole-7.2.6", "TalvoraConsole-7.3.1" }));
    QVERIFY(!QFileInfo(target).isSymLink());
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
        QStringList({ "Resources", "bin", "lib" }));
    QVERIFY(QFileInfo(result.executable).isExecutable());
    // What a link led to is not the console's to remove.
    QVERIFY(QFileInfo::exists(elsewhere + QStringLiteral("/keep")));
}

void tst_LibarchiveUpdateInstallerPlatform::parentThatCannotBeWritten()
{
    // Nobody, not even root, creates folders in /proc.
    UpdateInstallerPlatform::Request r = request(consolePackage(Folder, Executable));
    r.installedFolder = QStringLiteral("/proc/1/TalvoraConsole-7.2.6");
    LibarchiveUpdateInstallerPlatform platform;
    const UpdateInstallerPlatform::Result result = platform.install(r);
    QCOMPARE(problemName(int(result.problem)), problemName(int(Problem::ParentNotWritable)));
    QCOMPARE(result.folder, QStringLiteral("/proc/1"));
}

void tst_LibarchiveUpdateInstallerPlatform::whoCanReplaceTheInstalledConsole_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("expectedDetail");

    using Replacer = UpdateInstallerPlatform::Replacer;
    QTest::newRow("a home folder's prefix") << "home" << int(Replacer::LiveUpdate) << QString();
    // Even for root: the package manager keeps those files.
    QTest::newRow("the package manager's prefix")
        << "/usr/lib/talvora-console" << int(Replacer::PackageManager) << "is kept by the system's package manager";
    // Nobody, not even root, creates folders in /proc.
    QTest::newRow("a folder nobody can write") << "/proc/1/talvora-console" << int(Replacer::Installer) << "cannot be written";
    QTest::newRow("a command that cannot be changed") << "command" << int(Replacer::Installer) << "cannot be changed";
}

void tst_LibarchiveUpdateInstallerPlatform::whoCanReplaceTheInstalledConsole()
{
    QFETCH(QString, installed);
    QFETCH(int, expected);
    QFETCH(QString, expectedDetail);
    if (installed == QLatin1String("command")) {
        if (geteuid() == 0)
            QSKIP("root writes into a folder without write permission");
        installed = installedConsole(QStringLiteral("talvora-console"));
        QVERIFY(QFile::setPermissions(m_dir->filePath(QStringLiteral("bin")), QFile::ReadOwner | QFile::ExeOwner));
    } else if (installed == QLatin1String("home")) {
        installed = installedConsole(QStringLiteral("talvora-console"));
    }
    LibarchiveUpdateInstallerPlatform platform;
    QString detail;
    const UpdateInstallerPlatform::Replacer replacer = platform.replacer(installed, QString::fromUtf8(Executable), &detail);
    QFile::setPermissions(m_dir->filePath(QStringLiteral("bin")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(int(replacer), expected);
    QVERIFY2(detail.contains(expectedDetail), qPrintable(detail));
}

void tst_LibarchiveUpdateInstallerPlatform::commandLeadsToTheLastUpdateThatStarted()
{
    // The prefix as `cmake --install` and earlier updates left it: the
    // installed console, one updated to before it, and folders that are no
    // consoles of this name.
    const QString installed = installedConsole(QStringLiteral("talvora-console"));
    installedConsole(QStringLiteral("TalvoraConsole-7.1.0"));
    installedConsole(QStringLiteral("TalvoraConsole-notes"));
    QVERIFY(QDir().mkpath(m_parent + QStringLiteral("/TalvoraConsole-7.0.0/bin")));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("bin")), m_parent + QStringLiteral("/TalvoraConsole-6.0.0")));
    const QStringList others({ "TalvoraConsole-6.0.0", "TalvoraConsole-7.0.0", "TalvoraConsole-7.2.6", "TalvoraConsole-notes" });
    const auto with = [&others](const QStringList& consoles) {
        QStringList all = others + consoles;
        all.sort();
        return all;
    };

    QCOMPARE(update("TalvoraConsole-7.3.1", installed), QString());
    QCOMPARE(QFile::symLinkTarget(command()), m_parent + QStringLiteral("/TalvoraConsole-7.3.1/bin/TalvoraConsole"));
    // Relative, so that the prefix can be moved.
    QCOMPARE(linkValue(command()), QStringLiteral("../opt/TalvoraConsole-7.3.1/bin/TalvoraConsole"));
    QCOMPARE(parentEntries(), with({ "TalvoraConsole-7.3.1", "talvora-console" }));

    // The next update, from the console the command now starts: the installed one goes.
    const QString updated = m_parent + QStringLiteral("/TalvoraConsole-7.3.1");
    QCOMPARE(update("TalvoraConsole-7.4.0", updated), QString());
    QCOMPARE(QFile::symLinkTarget(command()), m_parent + QStringLiteral("/TalvoraConsole-7.4.0/bin/TalvoraConsole"));
    QCOMPARE(parentEntries(), with({ "TalvoraConsole-7.3.1", "TalvoraConsole-7.4.0" }));

    // The same update again changes nothing and removes nothing.
    QCOMPARE(update("TalvoraConsole-7.4.0", updated), QString());
    QCOMPARE(QFile::symLinkTarget(command()), m_parent + QStringLiteral("/TalvoraConsole-7.4.0/bin/TalvoraConsole"));
    QCOMPARE(parentEntries(), with({ "TalvoraConsole-7.3.1", "TalvoraConsole-7.4.0" }));
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("bin"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList({ "talvora-console" }));
}

void tst_LibarchiveUpdateInstallerPlatform::consoleWithoutCommandIsLeftAsItIs()
{
    // An unpacked release run where it lies: its neighbours may be started by their paths.
    const QString running = installedConsole(QStringLiteral("TalvoraConsole-7.2.5"));
    QCOMPARE(update("TalvoraConsole-7.3.1", running), QString());
    QCOMPARE(parentEntries(), QStringList({ "TalvoraConsole-7.2.5", "TalvoraConsole-7.2.6", "TalvoraConsole-7.3.1" }));
    QVERIFY(!QFileInfo::exists(command()));
}

QString tst_LibarchiveUpdateInstallerPlatform::installedConsole(const QString& name) const
{
    const QString folder = m_parent + QLatin1Char('/') + name;
    QDir().mkpath(folder + QStringLiteral("/bin"));
    writeFile(folder + QStringLiteral("/bin/TalvoraConsole"), "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (name == QLatin1String("talvora-console")) {
        QDir().mkpath(m_dir->filePath(QStringLiteral("bin")));
        QFile::link(QStringLiteral("../opt/talvora-console/bin/TalvoraConsole"), command());
    }
    return folder;
}

QString tst_LibarchiveUpdateInstallerPlatform::command() const
{
    return m_dir->filePath(QStringLiteral("bin/talvora-console"));
}

QString tst_LibarchiveUpdateInstallerPlatform::update(const QByteArray& folder, const QString& installedFolder)
{
    UpdateInstallerPlatform::Request r = request({});
    r.archivePath = m_dir->filePath(QString::fromUtf8(folder) + QStringLiteral(".tar.gz"));
    if (!writePackage(r.archivePath, consolePackage(folder, Executable)))
        return QStringLiteral("cannot write the package");
    r.folderName = QString::fromUtf8(folder);
    r.installedFolder = installedFolder;
    LibarchiveUpdateInstallerPlatform platform;
    const UpdateInstallerPlatform::Result result = platform.install(r);
    if (!result.ok())
        return result.detail;
    QString detail;
    return platform.makeCurrent(r, &detail) ? QString() : detail;
}

void tst_LibarchiveUpdateInstallerPlatform::startsDetached()
{
    const QString marker = m_dir->filePath(QStringLiteral("started"));
    const QString script = m_dir->filePath(QStringLiteral("console.sh"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\npwd > '" + QFile::encodeName(marker) + "'\n");
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    LibarchiveUpdateInstallerPlatform platform;
    QVERIFY(platform.startDetached(script));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 10000);
    QFile started(marker);
    QVERIFY(started.open(QIODevice::ReadOnly));
    // It runs in its own folder.
    QCOMPARE(started.readAll().trimmed(), QFile::encodeName(m_dir->path()));
}

TALVORA_TEST_CLASS(tst_LibarchiveUpdateInstallerPlatform)

#include "tst_libarchiveupdateinstallerplatform.moc"
