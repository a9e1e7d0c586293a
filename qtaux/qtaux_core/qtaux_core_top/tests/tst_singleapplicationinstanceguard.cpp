#include "qtaux_core_top/singleapplicationinstanceguard.h"
#include "qtaux_core_top/singleapplicationinstanceguardimpl.h"

#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

constexpr int HelperTimeoutMs = 10000;

struct HelperResult
{
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
};

// The helper connects and writes synchronously, so this side must keep its
// event loop running while it waits for the helper to end.
HelperResult runHelper(const QStringList& arguments)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/single_instance_helper"), arguments);
    HelperResult result;
    if (!process.waitForStarted())
        return result;
    QSignalSpy finished(&process, &QProcess::finished);
    result.finished = finished.wait(test_time::scaled(HelperTimeoutMs));
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput();
    return result;
}

// A first instance caught in its start, from the helper's --hold mode; its
// output gathers in `output`.
class Holder
{
public:
    Holder(const QString& action, int delayMs)
    {
        QObject::connect(
            &m_process, &QProcess::readyReadStandardOutput, &m_process, [this] { output += m_process.readAllStandardOutput(); });
        m_process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/single_instance_helper"),
            { QStringLiteral("--hold"), action, QString::number(delayMs) });
    }
    ~Holder() { stop(); }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QProcess& process() { return m_process; }
    QByteArray output;

private:
    QProcess m_process;
};

QString idOf(const QByteArray& output)
{
    return QRegularExpression("id=([0-9a-f]*)").match(QString::fromLatin1(output)).captured(1);
}

} // namespace

class tst_SingleApplicationInstanceGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void firstInstanceListens();
    void secondProcessHandsOverItsMessages();
    void lineInTwoPartsIsOneMessage();
    void idIsSharedByTheSameNamesOnly();
    void segmentWithoutListenerMakesAFailingSecondary();
    void segmentOfAFirstInstanceInItsStartOrGone_data();
    void segmentOfAFirstInstanceInItsStartOrGone();

private:
    // The segment's key file and the socket live in the temporary folder: a
    // folder of its own keeps parallel runs of this suite apart.
    std::unique_ptr<QTemporaryDir> m_temporaryFolder;
    QByteArray m_previousTemporaryFolder;
};

void tst_SingleApplicationInstanceGuard::initTestCase()
{
    m_temporaryFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temporaryFolder->isValid());
    m_previousTemporaryFolder = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temporaryFolder->path()));
}

void tst_SingleApplicationInstanceGuard::cleanupTestCase()
{
    if (m_previousTemporaryFolder.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_previousTemporaryFolder);
}

void tst_SingleApplicationInstanceGuard::firstInstanceListens()
{
    const QString id = SingleApplicationInstanceGuardImpl::uniqueApplicationId();
    QVERIFY2(QRegularExpression("^[0-9a-f]{40}$").match(id).hasMatch(), qPrintable(id));

    SingleApplicationInstanceGuard guard;
    QVERIFY(!guard.isSecondary());
    QLocalSocket client;
    client.connectToServer(id);
    QVERIFY(client.waitForConnected(1000));

    // A first instance has nobody to send to.
    QSignalSpy messages(&guard, &SingleApplicationInstanceGuard::messageFromSecondary);
    guard.sendMessage("wake_up!");
    QTest::qWait(50);
    QCOMPARE(messages.count(), 0);
}

void tst_SingleApplicationInstanceGuard::secondProcessHandsOverItsMessages()
{
    SingleApplicationInstanceGuard guard;
    QVERIFY(!guard.isSecondary());
    QSignalSpy messages(&guard, &SingleApplicationInstanceGuard::messageFromSecondary);

    // The facade announces each message one event-loop turn after the line was read.
    auto* impl = guard.findChild<SingleApplicationInstanceGuardImpl*>();
    QVERIFY(impl);
    QList<int> announcedBeforeRead;
    connect(impl, &SingleApplicationInstanceGuardImpl::messageFromSecondary, this,
        [&] { announcedBeforeRead.append(static_cast<int>(messages.count())); });

    const HelperResult helper = runHelper({ QStringLiteral("TalvoraTests"), QStringLiteral("wake_up!"), QStringLiteral("second") });
    QVERIFY(helper.finished);
    QCOMPARE(helper.exitCode, 0);
    QVERIFY2(helper.output.startsWith("secondary id=" + SingleApplicationInstanceGuardImpl::uniqueApplicationId().toLatin1()),
        helper.output.constData());

    QTRY_COMPARE(messages.count(), 2);
    QCOMPARE(messages.at(0).at(0).toByteArray(), QByteArray("wake_up!"));
    QCOMPARE(messages.at(1).at(0).toByteArray(), QByteArray("second"));
    QCOMPARE(announcedBeforeRead.first(), 0);
}

void tst_SingleApplicationInstanceGuard::lineInTwoPartsIsOneMessage()
{
    SingleApplicationInstanceGuard guard;
    QSignalSpy messages(&guard, &SingleApplicationInstanceGuard::messageFromSecondary);

    QLocalSocket client;
    client.connectToServer(SingleApplicationInstanceGuardImpl::uniqueApplicationId(), QIODevice::WriteOnly);
    QVERIFY(client.waitForConnected(1000));
    client.write("wake_");
    QVERIFY(client.waitForBytesWritten(1000));
    QTest::qWait(100);
    QCOMPARE(messages.count(), 0);

    client.write("up!\r\nnext\r\n");
    QVERIFY(client.waitForBytesWritten(1000));
    QTRY_COMPARE(messages.count(), 2);
    QCOMPARE(messages.at(0).at(0).toByteArray(), QByteArray("wake_up!"));
    QCOMPARE(messages.at(1).at(0).toByteArray(), QByteArray("next"));
}

void tst_SingleApplicationInstanceGuard::idIsSharedByTheSameNamesOnly()
{
    SingleApplicationInstanceGuard guard;

    const HelperResult same = runHelper({ QStringLiteral("TalvoraTests") });
    QVERIFY(same.finished);
    QCOMPARE(idOf(same.output), SingleApplicationInstanceGuardImpl::uniqueApplicationId());

    // Another organisation is another application: its first start is a first instance.
    const HelperResult other = runHelper({ QStringLiteral("OtherOrganisation") });
    QVERIFY(other.finished);
    QVERIFY2(other.output.startsWith("primary id="), other.output.constData());
    QCOMPARE(idOf(other.output).size(), 40);
    QVERIFY(idOf(other.output) != SingleApplicationInstanceGuardImpl::uniqueApplicationId());
}

void tst_SingleApplicationInstanceGuard::segmentWithoutListenerMakesAFailingSecondary()
{
    // A first instance that holds the segment and never listens (hung): the
    // later one tries until its time runs out, then gives up and quits.
    const int timeoutMs = 300;
    SingleApplicationInstanceGuardImpl::connectTimeoutMs = timeoutMs;
    const auto restore
        = qScopeGuard([] { SingleApplicationInstanceGuardImpl::connectTimeoutMs = SingleApplicationInstanceGuardImpl::ConnectTimeoutMs; });
    QSharedMemory held(SingleApplicationInstanceGuardImpl::uniqueApplicationId());
    QVERIFY(held.create(1));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Failed to connect to QLocalServer: "));
    {
        QElapsedTimer elapsed;
        elapsed.start();
        SingleApplicationInstanceGuard guard;
        QVERIFY(guard.isSecondary());
        QVERIFY2(elapsed.elapsed() >= timeoutMs, qPrintable(QString::number(elapsed.elapsed())));
        guard.sendMessage("wake_up!"); // not connected: nothing happens
    }
    // The quit it posted is meant for a console, not for this test run.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

void tst_SingleApplicationInstanceGuard::segmentOfAFirstInstanceInItsStartOrGone_data()
{
    // What the holder of the segment does after its delay (see the helper).
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("delayMs");
    // Killed (SIGKILL) before this start, which leaves the segment behind.
    QTest::addColumn<bool>("killedFirst");
    // With the temporary folder emptied since: the segment cannot be found
    // until a new key file is written, and a file system that hands a freed
    // inode out again gives that file the old one's, so the segment's key.
    QTest::addColumn<bool>("keyFileRemoved");
    QTest::addColumn<bool>("secondary");

    QTest::newRow("killed first instance") << "wait" << 0 << true << false << false;
    QTest::newRow("killed first instance, key file gone") << "wait" << 0 << true << true << false;
    QTest::newRow("first instance killed while this one starts") << "crash" << 300 << false << false << false;
    QTest::newRow("first instance quits while this one starts") << "quit" << 300 << false << false << false;
    QTest::newRow("first instance listens late") << "listen" << 300 << false << false << true;
}

void tst_SingleApplicationInstanceGuard::segmentOfAFirstInstanceInItsStartOrGone()
{
    QFETCH(QString, action);
    QFETCH(int, delayMs);
    QFETCH(bool, killedFirst);
    QFETCH(bool, keyFileRemoved);
    QFETCH(bool, secondary);

    const QString id = SingleApplicationInstanceGuardImpl::uniqueApplicationId();
    Holder holder(action, delayMs);
    QVERIFY(holder.process().waitForStarted());
    QTRY_VERIFY2(holder.output.contains("holding\n"), holder.output.constData());

    // The segment's key as the system knows it, to remove it should it
    // outlive this test (a failing one).
    const QString keyFile = QSharedMemory(id).nativeKey();
    const key_t key = ftok(QFile::encodeName(keyFile).constData(), 'Q');
    const auto removeLeftSegment = qScopeGuard([&holder, key] {
        holder.stop();
        const int segment = key == -1 ? -1 : shmget(key, 0, 0);
        shmid_ds status {};
        if (segment != -1 && shmctl(segment, IPC_STAT, &status) == 0 && status.shm_nattch == 0)
            shmctl(segment, IPC_RMID, nullptr);
    });
    if (killedFirst) {
        holder.process().kill();
        QVERIFY(holder.process().waitForFinished());
    }
    if (keyFileRemoved)
        QVERIFY(QFile::remove(keyFile));

    SingleApplicationInstanceGuard guard;
    QCOMPARE(guard.isSecondary(), secondary);
    if (secondary) {
        guard.sendMessage("wake_up!");
        QTRY_VERIFY2(holder.output.contains("message wake_up!\n"), holder.output.constData());
        // It quits after the first message, releasing the segment.
        QTRY_COMPARE(holder.process().state(), QProcess::NotRunning);
        QCOMPARE(holder.process().exitCode(), 0);
    } else {
        QLocalSocket client;
        client.connectToServer(id);
        QVERIFY(client.waitForConnected(test_time::scaled(1000)));
    }
}

TALVORA_TEST_CLASS(tst_SingleApplicationInstanceGuard)
#include "tst_singleapplicationinstanceguard.moc"
