#include "update_installer/libarchiveupdateinstallerplatform.h"

#include "testpackage.h"

#include "test_support/testrunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
    void existingTargetIsKept();
    void parentThatCannotBeWritten();
    void startsDetached();

private:
    UpdateInstallerPlatform::Request request(const QList<PackageEntry>& entries, qint64 maxUnpackedBytes = 1 << 20);
    QStringList parentEntries() const;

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

UpdateInstallerPlatform::Request tst_LibarchiveUpdateInstallerPlatform::request(const QList<PackageEntry>& entries, qint64 maxUnpackedBytes)
{
    UpdateInstallerPlatform::Request request;
    request.archivePath = m_dir->filePath(QStringLiteral("TalvoraConsole-7.3.1.tar.gz"));
    if (!entries.isEmpty() && !writePackage(request.archivePath, entries))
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

    const qint64 limit = 1 << 20;
    const int unsafe = int(Problem::UnsafeEntry);
    // clang-format off
    QTest::newRow("absolute path") << withEntry(PackageEntry::file("/tmp/evil", "x")) << limit << unsafe;
    QTest::newRow("dot dot") << withEntry(PackageEntry::file(Folder + "/../evil", "x")) << limit << unsafe;
    QTest::newRow("dot") << withEntry(PackageEntry::file(Folder + "/./evil", "x")) << limit << unsafe;
    QTest::newRow("outside the folder") << withEntry(PackageEntry::file("TalvoraConsole-7.3.0/bin/x", "x")) << limit << unsafe;
    QTest::newRow("beside the folder") << withEntry(PackageEntry::file("README", "x")) << limit << unsafe;
    QTest::newRow("device") << withEntry(PackageEntry::special(Folder + "/dev", PackageEntry::CharacterDevice)) << limit << unsafe;
    QTest::newRow("fifo") << withEntry(PackageEntry::special(Folder + "/fifo", PackageEntry::Fifo)) << limit << unsafe;
    QTest::newRow("hard link") << withEntry(PackageEntry::link(Folder + "/passwd", PackageEntry::HardLink, "/etc/passwd")) << limit << unsafe;
    QTest::newRow("absolute link") << withEntry(PackageEntry::link(Folder + "/etc", PackageEntry::SymLink, "/etc")) << limit << unsafe;
    QTest::newRow("escaping link") << withEntry(PackageEntry::link(Folder + "/bin/up", PackageEntry::SymLink, "../../x")) << limit << unsafe;
    QList<PackageEntry> shallow = consolePackage(Folder, Executable);
    // Each link alone stays inside; together they lead to the parent.
    shallow << PackageEntry::link(Folder + "/here", PackageEntry::SymLink, ".")
            << PackageEntry::link(Folder + "/up", PackageEntry::SymLink, "here/..");
    QTest::newRow("links that escape together") << shallow << limit << unsafe;
    QTest::newRow("no executable") << without(Folder + "/bin/" + Executable) << limit << int(Problem::NoExecutable);
    QList<PackageEntry> notExecutable = without(Folder + "/bin/" + Executable);
    notExecutable << PackageEntry::file(Folder + "/bin/" + Executable, "#!/bin/sh\n");
    QTest::newRow("executable without x") << notExecutable << limit << int(Problem::NoExecutable);
    QList<PackageEntry> linkedExecutable = without(Folder + "/bin/" + Executable);
    linkedExecutable << PackageEntry::link(Folder + "/bin/" + Executable, PackageEntry::SymLink, "../lib/libconsole.so.7");
    QTest::newRow("executable is a link") << linkedExecutable << limit << int(Problem::NoExecutable);
    QTest::newRow("too large") << consolePackage(Folder, Executable) << qint64(5000) << int(Problem::TooLarge);
    QTest::newRow("not an archive") << QList<PackageEntry>() << limit << int(Problem::UnreadableArchive);
    // clang-format on
}

void tst_LibarchiveUpdateInstallerPlatform::refusedPackagesLeaveNothingBehind()
{
    QFETCH(QList<PackageEntry>, entries);
    QFETCH(qint64, limit);
    QFETCH(int, expected);
    UpdateInstallerPlatform::Request r = request(entries, limit);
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

void tst_LibarchiveUpdateInstallerPlatform::existingTargetIsKept()
{
    QVERIFY(QDir().mkpath(m_parent + QStringLiteral("/TalvoraConsole-7.3.1")));
    LibarchiveUpdateInstallerPlatform platform;
    const UpdateInstallerPlatform::Result result = platform.install(request(consolePackage(Folder, Executable)));
    QCOMPARE(problemName(int(result.problem)), problemName(int(Problem::TargetExists)));
    QCOMPARE(result.folder, m_parent + QStringLiteral("/TalvoraConsole-7.3.1"));
    QCOMPARE(parentEntries(), QStringList({ "TalvoraConsole-7.2.6", "TalvoraConsole-7.3.1" }));
    QVERIFY(QDir(result.folder).isEmpty());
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
