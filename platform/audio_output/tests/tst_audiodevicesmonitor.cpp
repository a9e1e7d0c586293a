/*
 * Checks how a backend's reports of device changes reach the monitors. Each test creates monitors,
 * has the fake backend announce a change and then looks at which signals came out of them. The
 * fake is one member shared by the whole class, installed before the first test and taken out
 * after the last. The tests cover several monitors at once, a monitor deleted before or during a
 * report, and a receiver that lives on another thread.
 */
#include "audio_output/audiodevicesmonitor.h"
#include "audio_output/fakeaudiobackend.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

class tst_AudioDevicesMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void reportsReachEveryMonitor_data();
    void reportsReachEveryMonitor();
    void deletedMonitorHearsNothing();
    void receiverMayDeleteMonitorsDuringReport();
    void receiverOnAnotherThreadGetsQueuedCall();

private:
    FakeAudioBackend m_backend;
};

void tst_AudioDevicesMonitor::initTestCase()
{
    AudioBackend::setInstance(&m_backend);
}

void tst_AudioDevicesMonitor::cleanupTestCase()
{
    // The installed pointer refers to a member of this object, so it has to be cleared before the
    // object goes.
    AudioBackend::setInstance(nullptr);
}

void tst_AudioDevicesMonitor::reportsReachEveryMonitor_data()
{
    QTest::addColumn<bool>("isInput");
    QTest::addColumn<bool>("defaultChanged");

    // A changed list alone must leave the default signal silent; the other rows also check that
    // the direction is passed on.
    QTest::newRow("output list") << false << false;
    QTest::newRow("new default output") << false << true;
    QTest::newRow("new default input") << true << true;
}

void tst_AudioDevicesMonitor::reportsReachEveryMonitor()
{
    QFETCH(bool, isInput);
    QFETCH(bool, defaultChanged);

    AudioDevicesMonitor first;
    AudioDevicesMonitor second;
    QSignalSpy firstList(&first, &AudioDevicesMonitor::availableAudioDevicesChanged);
    QSignalSpy secondList(&second, &AudioDevicesMonitor::availableAudioDevicesChanged);
    QSignalSpy firstDefault(&first, &AudioDevicesMonitor::systemDefaultAudioDeviceChanged);
    QSignalSpy secondDefault(&second, &AudioDevicesMonitor::systemDefaultAudioDeviceChanged);

    m_backend.announceDevicesChanged(isInput, defaultChanged);
    QCOMPARE(firstList.count(), 1);
    QCOMPARE(secondList.count(), 1);
    // For the row "new default input" this is one emission carrying true; without a new default it
    // is an empty list, so a stray emission fails too.
    const QList<QList<QVariant>> expected = defaultChanged ? QList<QList<QVariant>> { { isInput } } : QList<QList<QVariant>>();
    QCOMPARE(QList<QList<QVariant>>(firstDefault), expected);
    QCOMPARE(QList<QList<QVariant>>(secondDefault), expected);
}

void tst_AudioDevicesMonitor::deletedMonitorHearsNothing()
{
    auto* monitor = new AudioDevicesMonitor;
    bool heard = false;
    // The context object is the test, which outlives the monitor, so only the monitor's own end
    // can cut this connection.
    connect(monitor, &AudioDevicesMonitor::availableAudioDevicesChanged, this, [&heard] { heard = true; });
    delete monitor;
    m_backend.announceDevicesChanged(false, true);
    QVERIFY(!heard);
}

void tst_AudioDevicesMonitor::receiverMayDeleteMonitorsDuringReport()
{
    // The options page rebuilds its device menu, with the menu's own monitor,
    // while the report is passed on.
    auto* first = new AudioDevicesMonitor;
    auto* second = new AudioDevicesMonitor;
    AudioDevicesMonitor* created = nullptr;
    int secondHeard = 0;
    connect(first, &AudioDevicesMonitor::availableAudioDevicesChanged, this, [&] {
        delete second;
        // The lambda runs again on the second report, where deleting a null pointer does nothing.
        second = nullptr;
        created = new AudioDevicesMonitor;
    });
    connect(second, &AudioDevicesMonitor::availableAudioDevicesChanged, this, [&secondHeard] { ++secondHeard; });

    m_backend.announceDevicesChanged(false, false);
    QVERIFY(created);
    // Zero relies on the older monitor being told first: its receiver deletes the second one
    // before the report gets there.
    QCOMPARE(secondHeard, 0);
    QSignalSpy createdHears(created, &AudioDevicesMonitor::availableAudioDevicesChanged);
    m_backend.announceDevicesChanged(false, false);
    QCOMPARE(createdHears.count(), 1);
    delete first;
    delete created;
}

void tst_AudioDevicesMonitor::receiverOnAnotherThreadGetsQueuedCall()
{
    QThread thread;
    thread.start();
    auto receiver = std::make_unique<QObject>();
    // An automatic connection looks at the receiver's thread when the signal is emitted, so the
    // lambda is queued to this thread's event loop.
    receiver->moveToThread(&thread);
    AudioDevicesMonitor monitor;
    std::atomic<QThread*> calledOn { nullptr };
    // Starts as true so that the false expected below can only come from the call.
    std::atomic<bool> calledIsInput { true };
    connect(&monitor, &AudioDevicesMonitor::systemDefaultAudioDeviceChanged, receiver.get(), [&](bool isInput) {
        calledOn = QThread::currentThread();
        calledIsInput = isInput;
    });
    m_backend.announceDevicesChanged(false, true);
    QTRY_COMPARE(calledOn.load(), &thread);
    QCOMPARE(calledIsInput.load(), false);
    thread.quit();
    // The thread must have ended before its QThread object is destroyed at the end of the scope.
    thread.wait();
}

TALVORA_TEST_CLASS(tst_AudioDevicesMonitor)
#include "tst_audiodevicesmonitor.moc"
