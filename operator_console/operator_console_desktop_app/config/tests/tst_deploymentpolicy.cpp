/*
 * Checks the folders that DeploymentPolicy settles while it is constructed: the sound folder,
 * whose absence brings a warning, and a private temp folder per user, whose failure brings a
 * critical box and an exit. The policy asks a DeploymentEnvironment for the base folders and
 * reports through it, so a recording one lets the tests steer the folders and read the boxes and
 * exit codes afterwards. Each test works in a fresh temporary directory prepared by init(). The
 * last test uses the plain DeploymentEnvironment instead, to look at the real message boxes.
 */
#include "config/deploymentpolicy.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Folders of the test's choice; boxes and the exit are recorded instead of shown.
class RecordingEnvironment : public DeploymentEnvironment
{
public:
    struct Box
    {
        QString kind;
        QString title;
        QString text;
    };

    QString resourcesDirPath() const override { return m_resourcesDirPath; }
    QString systemTempDirPath() const override { return m_systemTempDirPath; }
    void showWarning(const QString& title, const QString& text) override { m_boxes.append({ QStringLiteral("warning"), title, text }); }
    void showCritical(const QString& title, const QString& text) override { m_boxes.append({ QStringLiteral("critical"), title, text }); }
    // Returns to the caller, unlike a real exit, so the policy's constructor runs to its end and
    // the tests can still examine the object after a fatal error.
    void exitProcess(int exitCode) override { m_exitCodes.append(exitCode); }

    QString m_resourcesDirPath;
    QString m_systemTempDirPath;
    QList<Box> m_boxes;
    QList<int> m_exitCodes;
};

// The real user id in decimal, which ends the temp folder's name: user 1000 gets
// "TalvoraConsole-1000". Users sharing one system temp folder thus get separate folders.
QString userSuffix()
{
    return QString::number(static_cast<qulonglong>(getuid()));
}

// Permission bits of the path itself; lstat() does not follow a link. A path that cannot be read
// gives 0, which never equals the 0700 the tests expect.
mode_t modeOf(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    // Drops the file type and keeps the permission bits with setuid, setgid and sticky: a
    // directory's 040700 becomes 0700, while a stray sticky bit would still show as 01700.
    return status.st_mode & 07777;
}

} // namespace

class tst_DeploymentPolicy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void soundFolderPresent();
    void missingSoundFolderIsToldOnce();
    void tempFolderIsPrivate();
    void tempFolderThatCannotBeMadeEndsTheProcess_data();
    void tempFolderThatCannotBeMadeEndsTheProcess();
    void tempFolderOfAnotherUserIsRefused();
    void systemBoxesAreModalWithOneButton_data();
    void systemBoxesAreModalWithOneButton();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Held by pointer so that init() can replace it; the replaced QTemporaryDir deletes its folder
    // and what the previous test left there.
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingEnvironment m_environment;
};

// Qt Test calls this before each test function and again before each data row. It lays out a state
// in which nothing should be reported: a sound folder is present and the system temp folder exists
// but is empty. Tests then spoil the one part they are about.
void tst_DeploymentPolicy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Resources/sound")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("tmp")));
    // Assigning a fresh object clears the boxes and exit codes recorded so far, which the counts
    // in the tests depend on.
    m_environment = RecordingEnvironment();
    m_environment.m_resourcesDirPath = path(QStringLiteral("Resources"));
    m_environment.m_systemTempDirPath = path(QStringLiteral("tmp"));
}

void tst_DeploymentPolicy::soundFolderPresent()
{
    const DeploymentPolicy policy(&m_environment);
    QCOMPARE(policy.soundDirPath(), path(QStringLiteral("Resources/sound")));
    QCOMPARE(m_environment.m_boxes.size(), 0);
    QCOMPARE(m_environment.m_exitCodes.size(), 0);
}

// The global policy is created by the first globalInstance() call and then kept, so the warning
// can be recorded only by that first call. No other test in the process may ask for the instance
// earlier, or the box count here would be 0.
void tst_DeploymentPolicy::missingSoundFolderIsToldOnce()
{
    m_environment.m_resourcesDirPath = path(QStringLiteral("NoResources"));
    const QString soundDir = path(QStringLiteral("NoResources/sound"));

    // Must precede globalInstance(), because the folders are looked up and the warning is shown
    // while the instance is being created.
    DeploymentPolicy::setGlobalEnvironment(&m_environment);
    DeploymentPolicy* first = DeploymentPolicy::globalInstance();
    DeploymentPolicy* second = DeploymentPolicy::globalInstance();
    // Taken back before the first comparison, since a failing QCOMPARE leaves the function at once
    // and would skip it. The environment is a member of this test object and must not stay
    // registered beyond its life.
    DeploymentPolicy::setGlobalEnvironment(nullptr);

    QCOMPARE(first, second);
    // The path is kept all the same: the console runs on without sounds.
    QCOMPARE(first->soundDirPath(), soundDir);
    QCOMPARE(m_environment.m_boxes.size(), 1);
    QCOMPARE(m_environment.m_boxes.first().kind, QStringLiteral("warning"));
    QCOMPARE(m_environment.m_boxes.first().title, QStringLiteral("Sound directory not found"));
    QCOMPARE(m_environment.m_boxes.first().text,
        QStringLiteral("The sound directory \"") + soundDir
            + QStringLiteral("\" not found. Sounds will not be available.\r\n\r\nReinstalling this application may fix this problem."));
    // A missing sound folder is not fatal: it brings a warning and no exit, in contrast to a
    // missing temp folder.
    QCOMPARE(m_environment.m_exitCodes.size(), 0);
}

void tst_DeploymentPolicy::tempFolderIsPrivate()
{
    const QString expected = path(QStringLiteral("tmp/TalvoraConsole-")) + userSuffix();
    {
        // The inner scope ends this policy before the next is built, like two runs of the console
        // one after the other. The folder outlives the policy, which the steps after the scope
        // rely on.
        const DeploymentPolicy policy(&m_environment);
        QCOMPARE(policy.tempDirPath(), expected);
        QVERIFY(QFileInfo(expected).isDir());
        QCOMPARE(modeOf(expected), mode_t(0700));
    }
    // An existing folder of this user is taken as it is, its access narrowed.
    QVERIFY(QFile::setPermissions(expected, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QFile::exists(expected));
    // The file shows that the second policy reuses the folder: deleting and making it again would
    // also give mode 0700 but lose the file.
    QFile marker(expected + QStringLiteral("/kept"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    {
        const DeploymentPolicy policy(&m_environment);
        QCOMPARE(policy.tempDirPath(), expected);
        // The folder was opened up to 0705, owner rwx and others r-x, so reading 0700 here means
        // that constructing the policy removed the access of others.
        QCOMPARE(modeOf(expected), mode_t(0700));
        QVERIFY(QFile::exists(expected + QStringLiteral("/kept")));
    }
    QCOMPARE(m_environment.m_boxes.size(), 0);

    // Missing parents of the system's folder are made.
    m_environment.m_systemTempDirPath = path(QStringLiteral("deeper/tmp"));
    // Neither "deeper" nor "deeper/tmp" exists at this point, so more than one level has to be
    // created.
    const DeploymentPolicy nested(&m_environment);
    QVERIFY(QFileInfo(nested.tempDirPath()).isDir());
    QCOMPARE(m_environment.m_boxes.size(), 0);
}

void tst_DeploymentPolicy::tempFolderThatCannotBeMadeEndsTheProcess_data()
{
    QTest::addColumn<QString>("obstacle");

    // What lies where the folder should be, or above it.
    QTest::newRow("a file instead of the system's folder") << "system file";
    QTest::newRow("a file of that name") << "file";
    QTest::newRow("a link of that name") << "link";
}

void tst_DeploymentPolicy::tempFolderThatCannotBeMadeEndsTheProcess()
{
    QFETCH(QString, obstacle);

    // Where the policy would put its folder with the default layout. The row "system file" does
    // not use it, as it moves the system temp folder instead.
    const QString target = path(QStringLiteral("tmp/TalvoraConsole-")) + userSuffix();
    if (obstacle == QLatin1String("system file")) {
        QFile file(path(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The system temp folder is now a regular file, and no folder can be created beneath a
        // file.
        m_environment.m_systemTempDirPath = path(QStringLiteral("plain"));
    } else if (obstacle == QLatin1String("file")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
    } else {
        // Someone else's folder could stand behind the link.
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("elsewhere")));
        // The link leads to an existing folder of the same user, so a check that followed links
        // would accept it. The refusal has to come from looking at the link itself.
        QVERIFY(QFile::link(path(QStringLiteral("elsewhere")), target));
    }

    LogCapture log;
    const DeploymentPolicy policy(&m_environment);
    // Worked out only after the obstacle is in place, because one row changes the system temp
    // path. There the result is ".../plain/TalvoraConsole-" plus the user id.
    const QString expectedPath = QDir::cleanPath(m_environment.m_systemTempDirPath + QStringLiteral("/TalvoraConsole-") + userSuffix());
    // The path is set even though the folder could not be made, and the message text below quotes
    // it.
    QCOMPARE(policy.tempDirPath(), expectedPath);
    QCOMPARE(m_environment.m_boxes.size(), 1);
    QCOMPARE(m_environment.m_boxes.first().kind, QStringLiteral("critical"));
    QCOMPARE(m_environment.m_boxes.first().title, QStringLiteral("Cannot create temp directory"));
    QCOMPARE(m_environment.m_boxes.first().text,
        QStringLiteral("Cannot create temp directory: \"") + expectedPath
            + QStringLiteral("\".\r\n\r\nThis is critical problem. Application will be terminated."));
    // Comparing the whole list means that the exit was asked for once, with code 1.
    QCOMPARE(m_environment.m_exitCodes, QList<int> { 1 });
}

void tst_DeploymentPolicy::tempFolderOfAnotherUserIsRefused()
{
    // Without root the chown() below would be denied, so the test is skipped rather than failed.
    if (geteuid() != 0)
        QSKIP("Handing a folder to another user needs root.");
    const QString target = path(QStringLiteral("tmp/TalvoraConsole-")) + userSuffix();
    QVERIFY(QDir().mkpath(target));
    // The folder keeps the right name and type, and only its owner changes. Ownership is thus the
    // one thing that can lead to the refusal.
    QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);

    LogCapture log;
    // Called directly first, to see the return value and the logged reason; constructing a policy
    // then shows that the same refusal ends in exit code 1.
    QVERIFY(!DeploymentPolicy::ensurePrivateDir(target));
    QVERIFY(log.anyLineContains(QStringLiteral("belongs to another user")));
    const DeploymentPolicy policy(&m_environment);
    QCOMPARE(m_environment.m_exitCodes, QList<int> { 1 });
}

void tst_DeploymentPolicy::systemBoxesAreModalWithOneButton_data()
{
    QTest::addColumn<bool>("critical");
    QTest::newRow("warning") << false;
    QTest::newRow("critical") << true;
}

void tst_DeploymentPolicy::systemBoxesAreModalWithOneButton()
{
    QFETCH(bool, critical);

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QList<QMessageBox::StandardButton> buttons;
    bool wasModal = false;
    // The show calls below block until their box is closed, so the inspection has to be queued
    // beforehand. The timer fires inside the box's own event loop, where the box is the active
    // modal widget, and the results are copied out because the box is gone afterwards.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        wasModal = box->isModal();
        for (QAbstractButton* button : box->buttons())
            buttons.append(box->standardButton(button));
        // Closes the box, which ends its event loop and lets the blocked show call return to the
        // test.
        box->accept();
    });
    // The base class itself, not the recorder: its own implementations put up the real message
    // boxes.
    DeploymentEnvironment system;
    if (critical)
        system.showCritical(QStringLiteral("Title"), QStringLiteral("Text"));
    else
        system.showWarning(QStringLiteral("Title"), QStringLiteral("Text"));

    QCOMPARE(icon, critical ? QMessageBox::Critical : QMessageBox::Warning);
    QCOMPARE(title, QStringLiteral("Title"));
    QCOMPARE(text, QStringLiteral("Text"));
    QVERIFY(wasModal);
    // The whole list is compared, so a second button would fail as surely as a missing Ok.
    QCOMPARE(buttons, QList<QMessageBox::StandardButton> { QMessageBox::Ok });
}

TALVORA_TEST_CLASS(tst_DeploymentPolicy)
#include "tst_deploymentpolicy.moc"
