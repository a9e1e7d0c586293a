/*
 * Runs a DispatchPoller against a local test service and checks what it sends, when the answers of
 * a cycle are flushed and when the next cycle starts. start sends one request to each of the five
 * hosts; readable answers go to the poller's DispatchResponseDepot, whose flush announces the held
 * document, and the poll timer then follows that document's time to live. The service's documents
 * and faults are set before start so that the first cycle already meets them. Delays are computed
 * from times that the fake needs record, with a global time scale to shorten the waits.
 */
#include "network_profile/dispatchpoller.h"
#include "network_profile/dispatchresponsedepot.h"

#include "fakenetworkprofileneeds.h"
#include "servicefixture.h"

#include "test_support/logcapture.h"
#include "test_support/sanitizers.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

using namespace network_profile_impl;

namespace {

// Negative, so it cannot be mistaken for a lag, which is 0 or more.
constexpr int Fails = -1;

// Builds the fault settings by host index: { 0, Fails } becomes lag_ms 0 for host "0" and fail
// "error" for host "1", both under "dispatch".
QJsonObject dispatchFaults(const QList<int>& lagsMillis)
{
    QJsonObject hosts;
    for (int index = 0; index < lagsMillis.size(); ++index) {
        const int lag = lagsMillis.at(index);
        hosts.insert(QString::number(index), lag == Fails ? QJsonObject { { "fail", "error" } } : QJsonObject { { "lag_ms", lag } });
    }
    return QJsonObject { { "dispatch", hosts } };
}

} // namespace

class tst_DispatchPoller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void laterCyclesSendTheHeldSerialVersionId_data();
    void laterCyclesSendTheHeldSerialVersionId();
    void onlyTheIpv4EntryNamesAnotherHost();
    void flushFollowsTheAnswersOfACycle_data();
    void flushFollowsTheAnswersOfACycle();
    void pollIntervalFollowsTheTimeToLive_data();
    void pollIntervalFollowsTheTimeToLive();
    void emptyAccountSendsNothing();
};

void tst_DispatchPoller::cleanup()
{
    // Tests change this global scale, and a failed check leaves them early, so it is reset here
    // for the next test or data row.
    NetworkProfileIntervals::setTimeScale(1);
}

void tst_DispatchPoller::laterCyclesSendTheHeldSerialVersionId_data()
{
    QTest::addColumn<bool>("unavailable");

    QTest::newRow("network profile held") << false;
    QTest::newRow("server-unavailable error held") << true;
}

// A held server-unavailable error has a serial version id just as a profile has, and later cycles
// must send it in both cases.
void tst_DispatchPoller::laterCyclesSendTheHeldSerialVersionId()
{
    QFETCH(bool, unavailable);

    PREPARE_SERVICE(service);
    const TestServiceControl control = service->control();
    QJsonObject dispatch { { "ttl", 60 } };
    if (unavailable)
        dispatch.insert(QStringLiteral("unavailable"), QJsonObject { { "explanation", "Suspended" } });
    QVERIFY(control.setDispatch(QLatin1String(ServiceFixture::Account), dispatch)); // serial version id 2

    FakeNetworkProfileNeeds needs;
    DispatchPoller poller(&needs, nullptr);
    // Connected before start, so that no flush can be missed.
    QSignalSpy flushes(poller.dispatchResponseDepot(), &DispatchResponseDepot::dispatchResponseUpdated);
    poller.start();
    QCOMPARE(poller.pollTimer().interval(), NetworkProfileIntervals::DispatchPollBeforeFirstAnswerMillis);
    QCOMPARE(needs.requestTimes.size(), 5); // all five at once
    // Changed after start on purpose: the running poll timer keeps its long first interval, so no
    // second cycle can begin before the first flush. After the flush, 60 s * 0.02 gives the 1.2 s.
    NetworkProfileIntervals::setTimeScale(0.02); // the next cycle 1.2 s after the first flush
    QVERIFY(flushes.wait(test_time::scaled(5000)));
    QCOMPARE(int(poller.dispatchResponseDepot()->dispatchResponse()->m_type),
        int(unavailable ? DispatchResponse::TypeServerUnavailableErrorConfig : DispatchResponse::TypeNetworkProfileConfig));
    // Read at the flush rather than assumed, as the number of requests that could not yet know a
    // serial version id.
    const int sentBeforeFlush = needs.requestTimes.size();
    QTRY_VERIFY_WITH_TIMEOUT(needs.requestTimes.size() >= sentBeforeFlush + 5, 5000);
    // The needs count a request when it is sent; the service may list it a little later, so its
    // own log is waited for as well.
    QTRY_VERIFY_WITH_TIMEOUT(control.requests({ { "kind", "dispatch" } }).size() >= sentBeforeFlush + 5, 5000);

    int withoutSerial = 0;
    for (const QJsonObject& request : control.requests({ { "kind", "dispatch" } })) {
        // A null value means that the parameter was absent, not that it was empty.
        const QString serial = ServiceFixture::queryValue(request, QStringLiteral("serial-version-id"));
        if (serial.isNull())
            ++withoutSerial;
        else
            QCOMPARE(serial, QStringLiteral("2"));
        QCOMPARE(request.value(QStringLiteral("path")).toString(), QStringLiteral("/refer/acme/operator/cweb.xml"));
        QCOMPARE(request.value(QStringLiteral("scheme")).toString(), QStringLiteral("https"));
        QCOMPARE(ServiceFixture::queryValue(request, QStringLiteral("cdsid")), QStringLiteral("1"));
        QCOMPARE(ServiceFixture::queryValue(request, QStringLiteral("connection-id")), needs.connectionId());
    }
    // Exactly the requests sent before the flush lack the id: one more would mean that a later
    // request forgot it, one fewer that an early one had it.
    QCOMPARE(withoutSerial, sentBeforeFlush);
}

void tst_DispatchPoller::onlyTheIpv4EntryNamesAnotherHost()
{
    PREPARE_SERVICE(service);
    FakeNetworkProfileNeeds needs;
    DispatchPoller poller(&needs, nullptr);
    QSignalSpy flushes(poller.dispatchResponseDepot(), &DispatchResponseDepot::dispatchResponseUpdated);
    LogCapture log;
    poller.start();
    // The IPv4 entry answers only with the second host's name; five answers flush at once.
    QVERIFY(flushes.wait(test_time::scaled(5000)));
    // Five answers mean that the request to the IPv4 entry was accepted as well.
    QCOMPARE(needs.answerTimes.size(), 5);
    QVERIFY(!log.anyLineContains(QStringLiteral("No networkRequestId"))); // every request carries an id
    QVERIFY(log.texts(QtCriticalMsg).isEmpty());

    const QStringList hosts = service->dispatchHosts();
    // Keyed by host index because the requests may arrive in any order.
    QMap<int, QString> hostHeaders;
    for (const QJsonObject& request : service->control().requests({ { "kind", "dispatch" } }))
        hostHeaders.insert(request.value(QStringLiteral("dispatch_index")).toInt(), request.value(QStringLiteral("host")).toString());
    QCOMPARE(hostHeaders.size(), 5);
    // Index 2, the IPv4 entry, must carry the name of host 1; the others carry their own.
    for (int index = 0; index < 5; ++index)
        QCOMPARE(hostHeaders.value(index), hosts.at(index == 2 ? 1 : index));
}

void tst_DispatchPoller::flushFollowsTheAnswersOfACycle_data()
{
    QTest::addColumn<QList<int>>("lagsMillis"); // per host; Fails: an error answer, which does not count
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("flushAfterAnswer"); // the answer (1-based) the flush is timed from
    QTest::addColumn<int>("scheduleMillis");

    QTest::newRow("one answer: 5 s after it") << QList<int> { 0, Fails, Fails, Fails, Fails } << 1 << 1 << 5000;
    // The lag of 150 ms makes it certain which answer is the third one.
    QTest::newRow("three answers: 2 s after the third") << QList<int> { 0, 0, 150, Fails, Fails } << 3 << 3 << 2000;
    // The fourth answer comes about 100 ms after the third, well inside the shortened wait, so a
    // restarted timer would flush visibly late.
    QTest::newRow("a fourth answer does not move it") << QList<int> { 0, 0, 150, 250, Fails } << 4 << 3 << 2000;
    // The lag on the last host separates the fifth answer from the others, so the flush can be
    // timed from it.
    QTest::newRow("five answers: at once") << QList<int> { 0, 0, 0, 0, 100 } << 5 << 5 << 0;
}

void tst_DispatchPoller::flushFollowsTheAnswersOfACycle()
{
    QFETCH(QList<int>, lagsMillis);
    QFETCH(int, answers);
    QFETCH(int, flushAfterAnswer);
    QFETCH(int, scheduleMillis);

    PREPARE_SERVICE(service);
    QVERIFY(service->control().setFaults(dispatchFaults(lagsMillis)));
    // 5 s last 1 s and 2 s last 0.4 s; the next poll cycle (10 s) stays out of the way.
    // The sanitizers' build answers slower: its schedule runs at half speed,
    // so that the next cycle does not come before the flush is looked at.
    NetworkProfileIntervals::setTimeScale(BuiltWithAddressSanitizer ? 0.5 : 0.2);
    FakeNetworkProfileNeeds needs;
    DispatchPoller poller(&needs, nullptr);
    QList<qint64> flushTimes;
    // Uses the clock of the fake needs, which also stamps the answers, so the two times can be
    // subtracted.
    connect(poller.dispatchResponseDepot(), &DispatchResponseDepot::dispatchResponseUpdated, this, [&] { flushTimes.append(needs.now()); });
    poller.start();
    QTRY_VERIFY_WITH_TIMEOUT(!flushTimes.isEmpty(), BuiltWithAddressSanitizer ? 10000 : 5000);
    QTest::qWait(300); // late answers would show here
    QCOMPARE(needs.answerTimes.size(), answers);
    // A second entry would mean that an answer had started another flush within the same cycle.
    QCOMPARE(flushTimes.size(), 1);

    // flushAfterAnswer counts from 1, so 3 reads the entry at index 2.
    const qint64 delay = flushTimes.at(0) - needs.answerTimes.at(flushAfterAnswer - 1);
    // At scale 0.2, 2000 ms become 400, and a delay from 360 to 650 ms passes.
    const int expected = NetworkProfileIntervals::toTimerMillis(scheduleMillis);
    // Coarse timers may fire up to 5 % early; the upper slack covers a busy machine.
    QVERIFY2(delay >= expected * 0.9 && delay <= expected + 250,
        qPrintable(QStringLiteral("flushed %1 ms after answer %2, expected %3 ms").arg(delay).arg(flushAfterAnswer).arg(expected)));
}

void tst_DispatchPoller::pollIntervalFollowsTheTimeToLive_data()
{
    QTest::addColumn<int>("timeToLiveSec");
    QTest::addColumn<int>("pollSec");
    QTest::addColumn<bool>("critical");

    QTest::newRow("30 s polls every 180 s") << 30 << 180 << true;
    // 59 and 60 lie on both sides of the limit: below 60 s the value is replaced by 180 s and an
    // error is logged.
    QTest::newRow("59 s polls every 180 s") << 59 << 180 << true;
    QTest::newRow("60 s is kept") << 60 << 60 << false;
    QTest::newRow("600 s is kept") << 600 << 600 << false;
}

void tst_DispatchPoller::pollIntervalFollowsTheTimeToLive()
{
    QFETCH(int, timeToLiveSec);
    QFETCH(int, pollSec);
    QFETCH(bool, critical);

    PREPARE_SERVICE(service);
    QVERIFY(service->control().setDispatch(QLatin1String(ServiceFixture::Account), QJsonObject { { "ttl", timeToLiveSec } }));
    FakeNetworkProfileNeeds needs;
    DispatchPoller poller(&needs, nullptr);
    QList<qint64> flushTimes;
    connect(poller.dispatchResponseDepot(), &DispatchResponseDepot::dispatchResponseUpdated, this, [&] { flushTimes.append(needs.now()); });
    LogCapture log;
    poller.start();
    // No answer has arrived yet, so the poll timer still runs on its first interval of 10 s.
    QVERIFY(poller.timeUntilNextDispatchPollInSeconds() >= 9 && poller.timeUntilNextDispatchPollInSeconds() <= 10);
    QTRY_VERIFY_WITH_TIMEOUT(!flushTimes.isEmpty(), 5000);

    // The time scale is 1 here, so the interval is the plain number of seconds in milliseconds.
    QCOMPARE(poller.pollTimer().interval(), pollSec * 1000);
    QVERIFY(poller.pollTimer().isActive());
    QVERIFY(poller.timeUntilNextDispatchPollInSeconds() >= pollSec - 1);
    QVERIFY(poller.timeUntilNextDispatchPollInSeconds() <= pollSec);
    const QString line = QStringLiteral("Invalid ttlSec: %1. Default value will be used.").arg(timeToLiveSec);
    QCOMPARE(log.texts(QtCriticalMsg).contains(line), critical);

    // The other rows would only repeat the same steps with another number.
    if (pollSec != 180)
        return;
    // The 180 s wait itself, run 200 times faster on the same code path.
    flushTimes.clear();
    // Emptied so that index 0 below is the first request of the next cycle, and index 0 of
    // flushTimes the flush made by hand.
    needs.requestTimes.clear();
    NetworkProfileIntervals::setTimeScale(0.005);
    // Announces the held document once more, which sets the poll timer again, now with the new
    // scale: 180000 ms * 0.005 = 900 ms.
    poller.dispatchResponseDepot()->flush();
    QCOMPARE(poller.pollTimer().interval(), 900);
    // A coarse timer may wake up to 5 % early or late, and reports its remaining time so.
    const int seconds = poller.timeUntilNextDispatchPollInSeconds();
    // The remaining time is reported in unscaled seconds, so 900 ms read as 180 s; 5 % of that is
    // 9 s either way.
    QVERIFY2(seconds >= 170 && seconds <= 189, qPrintable(QString::number(seconds)));
    QTRY_VERIFY_WITH_TIMEOUT(!needs.requestTimes.isEmpty(), 5000);
    const qint64 wait = needs.requestTimes.at(0) - flushTimes.at(0);
    // 5 % below 900 ms is 855, so 850 allows for an early timer; the upper bound allows for a slow
    // machine.
    QVERIFY2(wait >= 850 && wait <= 1300, qPrintable(QString::number(wait)));
    QCOMPARE(needs.requestTimes.size(), 5);
}

void tst_DispatchPoller::emptyAccountSendsNothing()
{
    // The null string replaces the default account name of the fake needs.
    FakeNetworkProfileNeeds needs { QString() };
    DispatchPoller poller(&needs, nullptr);
    LogCapture log;
    poller.start();
    // One message for the whole cycle, not one for each host.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("m_accountName.isEmpty()") });
    QVERIFY(needs.requestTimes.isEmpty());
    // The timer runs although nothing was sent, so the poller comes round again after the
    // interval.
    QVERIFY(poller.pollTimer().isActive());
}

TALVORA_TEST_CLASS(tst_DispatchPoller)
#include "tst_dispatchpoller.moc"
