#include "qtaux_core_top/singleapplicationinstanceguard.h"
#include "qtaux_core_top/singleapplicationinstanceguardimpl.h"

#include "test_support/testrunner.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QTest>

#include <memory>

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

QString idOf(const QByteArray& output)
{
    return QRegularExpression("id=([0-9a-f]*)").match(QString::fromLatin1(output)).captured(1);
}

} // namespace

class tst_SingleApplicationInstanceGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstInstanceListens();
    void secondProcessHandsOverItsMessages();
    void lineInTwoPartsIsOneMessage();
    void idIsSharedByTheSameNamesOnly();
    void segmentWithoutListenerMakesAFailingSecondary();
};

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
    // A first instance that holds the segment but does not listen (still
    // starting, or hung): the later one gives up and quits.
    QSharedMemory held(SingleApplicationInstanceGuardImpl::uniqueApplicationId());
    QVERIFY(held.create(1));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Failed to connect to QLocalServer: "));
    {
        SingleApplicationInstanceGuard guard;
        QVERIFY(guard.isSecondary());
        guard.sendMessage("wake_up!"); // not connected: nothing happens
    }
    // The quit it posted is meant for a console, not for this test run.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

TALVORA_TEST_CLASS(tst_SingleApplicationInstanceGuard)
#include "tst_singleapplicationinstanceguard.moc"
