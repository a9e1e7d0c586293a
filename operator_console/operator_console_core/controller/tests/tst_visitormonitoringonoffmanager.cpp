#include "controllerfixture.h"

#include "controller/impl/visitormonitoringonoffmanager.h"
#include "model_core/visitorpool.h"

#include "test_support/testrunner.h"

#include <QTest>
#include <QTimer>

using namespace controller_test;
using controller_impl::VisitorMonitoringOnOffManager;

// The 5000 ms tick is called by hand on a fake clock.
class tst_VisitorMonitoringOnOffManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void switchingIsSentWhileSignedIn();
    void requestedAgainAfterEveryLogin();
    void keepAliveAtMostOncePerMinute();
};

namespace {

struct MonitoringFixture : ControllerFixture
{
    MonitoringFixture()
    {
        create();
        manager = controller->findChild<VisitorMonitoringOnOffManager*>();
    }

    /// Moves the clock by the service interval and ticks.
    QStringList tick(qint64 millis = VisitorMonitoringOnOffManager::ServiceIntervalMillis)
    {
        clock->advance(millis);
        manager->service();
        return network->takeSent();
    }

    VisitorMonitoringOnOffManager* manager = nullptr;
};

} // namespace

void tst_VisitorMonitoringOnOffManager::switchingIsSentWhileSignedIn()
{
    MonitoringFixture f;
    QVERIFY(f.manager != nullptr);
    auto* timer = f.manager->findChild<QTimer*>();
    QVERIFY(timer != nullptr);
    QCOMPARE(timer->interval(), 5000);

    f.model->visitorPool->setVisitorMonitoringOn();
    QCOMPARE(f.network->takeSent(), QStringList());

    f.network->setStateSilently(NetworkState::LoggedIn);
    f.model->visitorPool->setVisitorMonitoringOff();
    QCOMPARE(f.network->takeSent(), QStringList { "VISMON 0" });
    f.model->visitorPool->setVisitorMonitoringOn();
    QCOMPARE(f.network->takeSent(), QStringList { "VISMON 1" });
}

void tst_VisitorMonitoringOnOffManager::requestedAgainAfterEveryLogin()
{
    MonitoringFixture f;
    f.network->setState(NetworkState::LoggedIn);
    QCOMPARE(f.network->takeSent(), QStringList { "PRESENCE 1" }); // monitoring off: nothing of its own

    f.model->visitorPool->setVisitorMonitoringOn();
    f.network->setState(NetworkState::Reconnecting);
    f.network->takeSent();
    f.network->setState(NetworkState::LoggedIn);
    // The presence goes first: the managers hear the change in creation order.
    QCOMPARE(f.network->takeSent(), (QStringList { "PRESENCE 1", "VISMON 1" }));
}

void tst_VisitorMonitoringOnOffManager::keepAliveAtMostOncePerMinute()
{
    MonitoringFixture f;
    f.network->setStateSilently(NetworkState::LoggedIn);
    VisitorPool* pool = f.model->visitorPool;
    pool->setVisitorMonitoringOn();
    f.network->takeSent();

    // Updates keep arriving: no repetition.
    for (int i = 0; i < 30; ++i) {
        pool->m_lastVisitorUpdateMillis = FakeClock::now();
        QCOMPARE(f.tick(), QStringList());
    }

    // Updates stop: one request once they are more than a minute old ...
    const qint64 lastUpdate = FakeClock::now();
    pool->m_lastVisitorUpdateMillis = lastUpdate;
    QList<qint64> sentAt;
    for (int i = 0; i < 60; ++i) {
        if (!f.tick().isEmpty())
            sentAt.append(FakeClock::now() - lastUpdate);
    }
    // ... then every minute at most (the tick comes every 5 s).
    QCOMPARE(sentAt, (QList<qint64> { 65000, 125000, 185000, 245000 }));

    // Not while signed out.
    f.network->setStateSilently(NetworkState::TemporaryFailureOffline);
    QCOMPARE(f.tick(60000), QStringList());

    // Nor while monitoring is off.
    f.network->setStateSilently(NetworkState::LoggedIn);
    pool->setVisitorMonitoringOff();
    f.network->takeSent();
    QCOMPARE(f.tick(60000), QStringList());
}

TALVORA_TEST_CLASS(tst_VisitorMonitoringOnOffManager)
#include "tst_visitormonitoringonoffmanager.moc"
