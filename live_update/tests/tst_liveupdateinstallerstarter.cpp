/*
 * Runs the starter of an update on setup archives in a temporary folder, in some tests with a fake
 * platform, and checks the files, message box, quit signal and log lines that result.
 * writePackage() writes an archive and the information that matches it, a test may then change one
 * thing, and runStarter() shows the update dialog, starts the starter and waits until it is gone.
 * writePackage() has to come first, because it sets the path that runStarter() uses. Installed
 * console, service interval and platform are static settings, put back by cleanup() and
 * cleanupTestCase().
 */
#include "live_update/src/impl/liveupdatedialog.h"
#include "live_update/src/impl/liveupdateimpl.h"
#include "live_update/src/impl/liveupdateinstallerstarter.h"
#include "live_update/src/impl/util.h"
#include "update_installer/fakeupdateinstallerplatform.h"
#include "updateservicesupport.h"

#include "testpackage.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace live_update_impl;
using namespace live_update_test;
using namespace update_installer_test;

class tst_LiveUpdateInstallerStarter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void setupFolderName_data();
    void setupFolderName();
    void installsAndAsksToQuitOnce();
    void refusedPackages_data();
    void refusedPackages();
    void platformFailures_data();
    void platformFailures();
    void installedConsoleStartsWhenAsked_data();
    void installedConsoleStartsWhenAsked();

private:
    // The update information of the package written to `m_setupFile`.
    LiveUpdateInfo writePackage(
        const QList<PackageEntry>& entries, const QString& fileName = QStringLiteral("TalvoraConsole-7.3.1.tar.gz"));
    QStringList parentEntries() const;
    // Runs a starter to its end; the text of the failure box, if any.
    QString runStarter(const LiveUpdateInfo& info, QSignalSpy* quit);

    // Held by pointer so that each test gets a new folder; deleting the object removes the files.
    QTemporaryDir* m_dir = nullptr;
    LiveUpdateImpl* m_impl = nullptr;
    // Set by writePackage(), read by runStarter() and by the checks of what became of the file.
    QString m_setupFile;
    // Holds the version folders side by side; a new version is unpacked next to the installed one.
    QString m_parent;
};

namespace {

// The setup file name without ".tar.gz". The starter has to arrive at the same folder name by
// itself.
const QByteArray Folder = "TalvoraConsole-7.3.1";
const QByteArray Executable = "TalvoraConsole";

// value(0) gives a null pointer if no such box is visible.
QMessageBox* failureBox()
{
    return visibleMessageBoxes(QStringLiteral("installFailureBox")).value(0);
}

} // namespace

void tst_LiveUpdateInstallerStarter::initTestCase()
{
    LiveUpdateInstallerStarter::setServiceIntervalMillis(20);
}

// The interval is static and would otherwise stay at 20 ms for code that runs later in the same
// process.
void tst_LiveUpdateInstallerStarter::cleanupTestCase()
{
    LiveUpdateInstallerStarter::setServiceIntervalMillis(LiveUpdateInstallerStarter::DefaultServiceIntervalMillis);
}

void tst_LiveUpdateInstallerStarter::init()
{
    m_dir = new QTemporaryDir;
    m_parent = m_dir->filePath(QStringLiteral("opt"));
    // An installed version 7.2.6 whose executable is a short text, so that a test can tell whether
    // an update has touched it.
    QVERIFY(QDir().mkpath(m_parent + QStringLiteral("/TalvoraConsole-7.2.6/bin")));
    QVERIFY(writeFile(m_parent + QStringLiteral("/TalvoraConsole-7.2.6/bin/TalvoraConsole"), "running"));
    // From this the starter gets the folder to unpack into, the parent of the given one, and the
    // name of the executable that the package must hold.
    LiveUpdateInstallerStarter::setInstalledConsole(m_parent + QStringLiteral("/TalvoraConsole-7.2.6"), QString::fromUtf8(Executable));
    m_impl = new LiveUpdateImpl();
    // The address is https because an update from a plain http service is refused; one row below
    // sets such a service.
    m_impl->setConfig(configWithBaseUrl(QStringLiteral("https://update.example.com/operator-console-update")));
}

void tst_LiveUpdateInstallerStarter::cleanup()
{
    delete m_impl;
    m_impl = nullptr;
    // A box left by a failed install would be found by failureBox() in the next test.
    if (QMessageBox* box = failureBox())
        delete box;
    delete m_dir;
    m_dir = nullptr;
    LiveUpdateInstallerStarter::setInstalledConsole(QString(), QString());
    // The fakes are local variables of the tests, so the global pointer must not keep pointing to
    // one.
    UpdateInstallerPlatform::setGlobal(nullptr);
}

LiveUpdateInfo tst_LiveUpdateInstallerStarter::writePackage(const QList<PackageEntry>& entries, const QString& fileName)
{
    m_setupFile = m_dir->filePath(fileName);
    LiveUpdateInfo info;
    // The qualified name is needed: inside the class the plain name finds this method, not the
    // helper function. If writing fails, the caller gets a default information.
    if (!update_installer_test::writePackage(m_setupFile, entries))
        return info;
    // Read back from disk, so that size, checksum and digest describe exactly the bytes that the
    // starter finds.
    const QByteArray content = readFile(m_setupFile);
    // This stays 7.3.1 even if the file name holds another version. The rows for 7.2.6 and 7.1.0
    // are still refused with the number from the name.
    info.m_version = Version(7, 3, 1, 0);
    info.m_filename = fileName;
    info.m_downloadLink = QStringLiteral("https://www.talvora.com/downloads/") + fileName;
    info.m_size = content.size();
    info.m_checksum = Util::int64HashCode(0, content.constData(), content.size());
    info.m_isNotify = true;
    info.m_sha256 = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
    return info;
}

QStringList tst_LiveUpdateInstallerStarter::parentEntries() const
{
    // Hidden and system entries are listed as well, so that a left-over working folder shows up in
    // the comparison. The order by name makes the list comparable.
    return QDir(m_parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Returns an empty text for a success and the text of the box for a failure. If the run breaks a
// rule, such as closing the dialog after a success, the text says so and the caller's comparison
// fails with it.
QString tst_LiveUpdateInstallerStarter::runStarter(const LiveUpdateInfo& info, QSignalSpy* quit)
{
    m_impl->showOperatorConsoleUpdateDialog(info);
    // Becomes null when the dialog is destroyed, which tells a closed dialog from a hidden one.
    QPointer<LiveUpdateDialog> dialog = m_impl->operatorConsoleUpdateDialog();
    // Nothing here deletes the starter; it has to go by itself, after a success and a failure
    // alike.
    QPointer<LiveUpdateInstallerStarter> starter = new LiveUpdateInstallerStarter(m_impl, m_setupFile, info);
    starter->startInstaller();
    if (!QTest::qWaitFor([&starter] { return starter.isNull(); }, test_time::scaled(30000)))
        return QStringLiteral("the starter did not end");
    // Looked up right after the starter has gone, so the box must be visible by then.
    QMessageBox* box = failureBox();
    if (!box)
        return dialog ? QString() : QStringLiteral("the update dialog was closed after a success");
    // A failure closes the update dialog.
    if (dialog)
        return QStringLiteral("the update dialog stays open");
    // Quitting now would end the running console without a new one in its place.
    if (quit->size() != 0)
        return QStringLiteral("quit after a failure");
    return box->text();
}

// An empty expected name means that the file is refused; the last column then holds the beginning
// of the log line.
void tst_LiveUpdateInstallerStarter::setupFolderName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedLog");

    QTest::newRow("plain") << "TalvoraConsole-7.3.1.tar.gz"
                           << "TalvoraConsole-7.3.1" << QString();
    // Splitting at the first dash would leave "Tool-1.2.3", which is no version.
    QTest::newRow("the last dash counts") << "My-Tool-1.2.3.tar.gz"
                                          << "My-Tool-1.2.3" << QString();
    // The suffix is compared with its letter case.
    QTest::newRow("upper case suffix") << "Setup-2.0.1.TAR.GZ" << QString() << "The *.tar.gz file expected:";
    QTest::newRow("disk image") << "Setup-2.0.1.dmg" << QString() << "The *.tar.gz file expected:";
    QTest::newRow("no dash") << "Setup.tar.gz" << QString() << "Dash char followed by version number expected";
    QTest::newRow("nothing after the dash") << "Setup-.tar.gz" << QString() << "Dash char followed by version number expected";
    // The installed tree's own name: unpacked, it would take the place of the installed console.
    QTest::newRow("no version after the dash") << "talvora-console.tar.gz" << QString() << "Dash char followed by version number expected";
    // The last dash is the one before "beta", so what follows it is no version, although the name
    // holds one.
    QTest::newRow("a word after the version") << "Setup-2.0.1-beta.tar.gz" << QString() << "Dash char followed by version number expected";
    QTest::newRow("five numbers") << "Setup-2.0.1.4.5.tar.gz" << QString() << "Dash char followed by version number expected";
    QTest::newRow("missing file") << QString() << QString() << "Path is not a file:";
}

void tst_LiveUpdateInstallerStarter::setupFolderName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    QFETCH(QString, expectedLog);
    // gone.tar.gz is not written, so this path has a valid suffix but no file behind it.
    const QString path = m_dir->filePath(fileName.isEmpty() ? QStringLiteral("gone.tar.gz") : fileName);
    if (!fileName.isEmpty())
        QVERIFY(writeFile(path, "x"));
    // The starter is not started and gets a default information, so the folder name can only come
    // from the path.
    LiveUpdateInstallerStarter starter(m_impl, path, LiveUpdateInfo());
    LogCapture log;
    QCOMPARE(starter.createSetupFolderName(), expected);
    // A refusal gives exactly one critical line, a success none.
    QCOMPARE(log.texts(QtCriticalMsg).size(), expectedLog.isEmpty() ? 0 : 1);
    if (!expectedLog.isEmpty())
        QVERIFY(log.texts(QtCriticalMsg).first().startsWith(expectedLog));
}

void tst_LiveUpdateInstallerStarter::installsAndAsksToQuitOnce()
{
    const LiveUpdateInfo info = writePackage(consolePackage(Folder, Executable));
    QSignalSpy quit(m_impl, &LiveUpdateImpl::applicationQuitRequired);
    QCOMPARE(runStarter(info, &quit), QString());
    QCOMPARE(quit.size(), 1);
    const QString folder = m_parent + QStringLiteral("/TalvoraConsole-7.3.1");
    // The old version stays beside the new one, and nothing else is left over from the unpacking.
    QCOMPARE(parentEntries(), QStringList({ "TalvoraConsole-7.2.6", "TalvoraConsole-7.3.1" }));
    // Unpacked, the setup file is of no more use.
    QVERIFY(!QFileInfo::exists(m_setupFile));
    QCOMPARE(m_impl->installedUpdateExecutable(), folder + QStringLiteral("/bin/TalvoraConsole"));
    QVERIFY(QFileInfo(m_impl->installedUpdateExecutable()).isExecutable());
    // The update dialog stays hidden until the application quits.
    QVERIFY(m_impl->operatorConsoleUpdateDialog());
    // Ten intervals of 20 ms give a second quit signal the time to appear.
    QTest::qWait(10 * LiveUpdateInstallerStarter::serviceIntervalMillis());
    QCOMPARE(quit.size(), 1);
}

// The first column names the one thing that is changed. Rows with an empty reason are the
// counter-examples: they must install, and their last column is not looked at, as a successful run
// removes the setup file.
void tst_LiveUpdateInstallerStarter::refusedPackages_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expectedReason");
    QTest::addColumn<bool>("setupFileRemoved");

    QTest::newRow("size") << "size"
                          << "the setup file does not have the announced size" << true;
    QTest::newRow("checksum") << "checksum"
                              << "the checksum of the setup file is wrong" << true;
    QTest::newRow("plain-http service") << "http service"
                                        << "the update did not come over a verified HTTPS connection" << true;
    QTest::newRow("plain-http download link") << "http link"
                                              << "the update did not come over a verified HTTPS connection" << true;
    QTest::newRow("SHA-256") << "sha256"
                             << "the SHA-256 digest of the setup file is wrong" << true;
    QTest::newRow("no SHA-256 sent: still installs") << "no sha256" << QString() << false;
    QTest::newRow("unsafe entry") << "unsafe"
                                  << "the setup file holds an entry that is not allowed" << true;
    QTest::newRow("no executable") << "no executable"
                                   << "the setup file holds no executable console" << true;
    QTest::newRow("file name") << "name"
                               << "the setup file name \"Setup.tar.gz\" does not have the expected form" << false;
    // The console runs 7.2.6 (build 41): the same release would be unpacked over its own folder.
    QTest::newRow("the running version") << "7.2.6"
                                         << "the setup file holds version 7.2.6, which is not newer than the running version 7.2.6" << true;
    QTest::newRow("an older version") << "7.1.0"
                                      << "the setup file holds version 7.1.0, which is not newer than the running version 7.2.6" << true;
    // Build 42 against the running build 41: the fourth number is enough to make it newer.
    QTest::newRow("a later build of the running version") << "7.2.6.42" << QString() << true;
    // An earlier attempt that never started its console.
    QTest::newRow("existing folder: replaced") << "target" << QString() << false;
}

void tst_LiveUpdateInstallerStarter::refusedPackages()
{
    QFETCH(QString, change);
    QFETCH(QString, expectedReason);
    QFETCH(bool, setupFileRemoved);
    // A version as the change: the package of that version.
    const bool otherVersion = change.front().isDigit();
    // For example, "7.1.0" gives the folder TalvoraConsole-7.1.0 in a setup file of the same name
    // with ".tar.gz".
    const QByteArray folder = otherVersion ? "TalvoraConsole-" + change.toLatin1() : Folder;
    QList<PackageEntry> entries = consolePackage(folder, Executable);
    // A symbolic link whose target climbs out of the unpacked folder.
    if (change == QLatin1String("unsafe"))
        entries.append(PackageEntry::link(Folder + "/escape", PackageEntry::SymLink, "../../.."));
    // The rest of the package stays, so that only the missing executable can be the reason.
    if (change == QLatin1String("no executable"))
        entries.removeIf([](const PackageEntry& e) { return e.path.endsWith("/bin/" + Executable); });
    LiveUpdateInfo info
        = writePackage(entries, change == QLatin1String("name") ? QStringLiteral("Setup.tar.gz") : QString::fromLatin1(folder + ".tar.gz"));
    // For size, checksum and digest the announced value is changed and the file stays as written,
    // so that the two disagree.
    if (change == QLatin1String("size"))
        info.m_size += 1;
    if (change == QLatin1String("checksum"))
        info.m_checksum += 1;
    if (change == QLatin1String("http service"))
        m_impl->setConfig(configWithBaseUrl(QStringLiteral("http://update.example.com/operator-console-update")));
    if (change == QLatin1String("http link"))
        info.m_downloadLink.replace(QStringLiteral("https:"), QStringLiteral("http:"));
    // The first digit is swapped for a different one: "0" becomes "1", and another becomes "0".
    // The digest still has 64 hex digits, so only a comparison with the file shows the difference.
    if (change == QLatin1String("sha256"))
        info.m_sha256.replace(0, 1, info.m_sha256.startsWith(QLatin1Char('0')) ? QStringLiteral("1") : QStringLiteral("0"));
    if (change == QLatin1String("no sha256"))
        info.m_sha256.clear();
    if (change == QLatin1String("target"))
        QVERIFY(QDir().mkpath(m_parent + QStringLiteral("/TalvoraConsole-7.3.1")));
    // Taken after the preparations and before the run, to show that a refusal leaves the parent
    // folder as it was.
    const QStringList before = parentEntries();

    QSignalSpy quit(m_impl, &LiveUpdateImpl::applicationQuitRequired);
    LogCapture log;
    const QString boxText = runStarter(info, &quit);
    if (expectedReason.isEmpty()) {
        QCOMPARE(boxText, QString());
        QCOMPARE(quit.size(), 1);
        QVERIFY(!QFileInfo::exists(m_setupFile));
        return;
    }
    QCOMPARE(boxText, QStringLiteral("The update could not be installed: ") + expectedReason.arg(QFileInfo(m_parent).canonicalFilePath()));
    QCOMPARE(parentEntries(), before);
    // The installed executable still has the text that init() wrote.
    QCOMPARE(readFile(m_parent + QStringLiteral("/TalvoraConsole-7.2.6/bin/TalvoraConsole")), QByteArray("running"));
    QCOMPARE(QFileInfo::exists(m_setupFile), !setupFileRemoved);
    QVERIFY(m_impl->installedUpdateExecutable().isEmpty());
    // The log says what was expected and what was found.
    QVERIFY(log.anyLineContains(QStringLiteral("The update could not be installed:")));
    QVERIFY(log.anyLineContains(QStringLiteral("expected")));
}

// Here the platform reports the problem, not the starter's own checks. The setup file is deleted
// only in the row where it cannot be read as an archive; in the other four it is kept.
void tst_LiveUpdateInstallerStarter::platformFailures_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("expectedReason");
    QTest::addColumn<bool>("setupFileRemoved");

    using Problem = UpdateInstallerPlatform::Problem;
    QTest::newRow("too large") << int(Problem::TooLarge) << "the setup file unpacks to more than 1 GiB" << false;
    QTest::newRow("too many entries") << int(Problem::TooManyEntries) << "the setup file holds too many entries" << false;
    // The test puts the path of the new version's folder in place of %1.
    QTest::newRow("parent") << int(Problem::ParentNotWritable) << "the folder \"%1\" cannot be written" << false;
    QTest::newRow("unreadable") << int(Problem::UnreadableArchive) << "the setup file cannot be read as an archive" << true;
    QTest::newRow("unpacking") << int(Problem::UnpackFailed) << "the setup file could not be unpacked" << false;
}

void tst_LiveUpdateInstallerStarter::platformFailures()
{
    QFETCH(int, problem);
    QFETCH(QString, expectedReason);
    QFETCH(bool, setupFileRemoved);
    FakeUpdateInstallerPlatform platform;
    // This detail belongs in the log; the box shows only the reason given by the row.
    platform.setProblem(UpdateInstallerPlatform::Problem(problem), QStringLiteral("expected this, found that"));
    UpdateInstallerPlatform::setGlobal(&platform);
    // The package is valid, so that the starter's own checks pass and the platform is reached.
    const LiveUpdateInfo info = writePackage(consolePackage(Folder, Executable));
    QSignalSpy quit(m_impl, &LiveUpdateImpl::applicationQuitRequired);
    LogCapture log;
    const QString boxText = runStarter(info, &quit);
    QCOMPARE(boxText,
        QStringLiteral("The update could not be installed: ") + expectedReason.arg(m_parent + QStringLiteral("/TalvoraConsole-7.3.1")));
    QCOMPARE(QFileInfo::exists(m_setupFile), !setupFileRemoved);
    // A failed install is not tried again.
    QCOMPARE(platform.installs().size(), 1);
    // The request holds the path as written, the folder name taken from the file name, the
    // executable name given to setInstalledConsole() and the default size limit.
    const UpdateInstallerPlatform::Request request = platform.installs().first();
    QCOMPARE(request.archivePath, m_setupFile);
    QCOMPARE(request.folderName, QString::fromUtf8(Folder));
    QCOMPARE(request.executableName, QString::fromUtf8(Executable));
    QCOMPARE(request.maxUnpackedBytes, UpdateInstallerPlatform::DefaultMaxUnpackedBytes);
    QVERIFY(log.anyLineContains(QStringLiteral("expected this, found that")));
}

void tst_LiveUpdateInstallerStarter::installedConsoleStartsWhenAsked_data()
{
    QTest::addColumn<bool>("starts");
    QTest::newRow("it starts") << true;
    QTest::newRow("it does not start") << false;
}

void tst_LiveUpdateInstallerStarter::installedConsoleStartsWhenAsked()
{
    // Only a console that has started becomes the one the command starts.
    QFETCH(bool, starts);
    FakeUpdateInstallerPlatform platform;
    platform.setStartSucceeds(starts);
    UpdateInstallerPlatform::setGlobal(&platform);
    const LiveUpdateInfo info = writePackage(consolePackage(Folder, Executable));
    QSignalSpy quit(m_impl, &LiveUpdateImpl::applicationQuitRequired);
    QCOMPARE(runStarter(info, &quit), QString());
    QCOMPARE(quit.size(), 1);
    // Installing alone starts nothing and makes no version current; both wait for
    // startInstalledUpdate().
    QVERIFY(platform.startedPrograms().isEmpty());
    QVERIFY(platform.madeCurrent().isEmpty());
    // Opened after the install, so that it holds only lines from the start.
    LogCapture log;
    QCOMPARE(m_impl->startInstalledUpdate(), starts);
    // The attempt is recorded in both rows, with the full path of the new executable.
    QCOMPARE(platform.startedPrograms(), QStringList({ m_parent + QStringLiteral("/TalvoraConsole-7.3.1/bin/TalvoraConsole") }));
    // Recorded by folder name, not by path; the list stays empty if the start fails.
    QCOMPARE(platform.madeCurrent(), starts ? QStringList({ QString::fromUtf8(Folder) }) : QStringList());
    QCOMPARE(log.anyLineContains(QStringLiteral("Cannot start the updated console:")), !starts);
}

TALVORA_TEST_CLASS(tst_LiveUpdateInstallerStarter)

#include "tst_liveupdateinstallerstarter.moc"
