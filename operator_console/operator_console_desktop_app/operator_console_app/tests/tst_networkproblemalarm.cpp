/*
 * Drives the chain from a fake network through the window's watcher to the alarmer, and checks
 * when a lasting connection problem is reported and which sound repeats. A test builds an
 * AlarmFixture, opens windows for profiles with chosen account names and moves their networks
 * between states. It then reads the outcome from the watcher, the alarmer and m_played. The
 * intervals and the play function are static, shared by the whole process: init() shortens and
 * redirects them before each test or data row, and cleanup() puts them back.
 */
#include "registryfixture.h"

#include "config/loginconfig.h"
#include "operator_console_app/src/impl/networkproblemalarm.h"
#include "service_urls/serviceurls.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "view_commons/notificationsoundplayer.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace operator_console_app_test;
using operator_console_app_impl::NetworkProblemAlarmer;
using operator_console_app_impl::NetworkProblemIntervals;
using operator_console_app_impl::NetworkProblemType;
using operator_console_app_impl::NetworkProblemWatcher;

/// The alarm of the service's own accounts while a connection has a lasting problem.
class tst_NetworkProblemAlarm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void problemOfTheConnection_data();
    void problemOfTheConnection();
    void recoveryWithinTheDelayCountsAtOnce();
    void theEarlierDeadlineWins();
    void theWorstWindowChoosesTheAlarm();
    void noWindowNoSound();

private:
    // File names, without their directory, of the sounds in the order they were played. The
    // function installed in init() fills it, and tests clear it to look only at what comes next.
    QStringList m_played;
};

namespace {

// Three times UnstableDelay, so that a timer's remaining time tells which delay it was started
// with: 100 ms lies below half of this one (150), 300 ms above.
constexpr int NotOnlineDelay = 300;
constexpr int UnstableDelay = 100;
constexpr int AlarmPeriod = 40;

/// A registry, the alarmer watching it, and windows of fresh profiles.
struct AlarmFixture : RegistryFixture
{
    // The alarmer starts on a registry without windows, so it has to pick up the windows opened
    // later. As a member of the derived struct it is destroyed before the registry in the base.
    AlarmFixture()
        : alarmer(&registry, nullptr)
    { }

    // Opens a window whose profile carries the given account name and returns its network. The
    // login is saved before the window is created, so the watcher finds the name from the start.
    // Watchers are appended in the order of the calls: watchers[1] belongs to the second window.
    FakeNetwork* window(const QString& profileName, const QString& companyLogin)
    {
        Profile* created = profile(profileName);
        LoginConfig login = LoginConfig::getFrom(created);
        login.setCompanyLogin(companyLogin);
        login.saveTo(created);
        MainWindow* mainWindow = registry.getOrCreateMainWindow(created);
        watchers.append(NetworkProblemWatcher::getOrCreateInstance(mainWindow));
        // Counts on the window just opened having added its network at the end, so a profile name
        // must not be used twice within one fixture.
        return networks.last();
    }

    static void move(FakeNetwork* network, NetworkState::Value state, HttpChannelState::Value channel)
    {
        // The channel goes first, so that the watcher never sees the new state paired with the old
        // channel, such as signed in with a channel still idle.
        network->setHttpChannelState(channel);
        network->setState(state);
    }

    NetworkProblemAlarmer alarmer;
    QList<NetworkProblemWatcher*> watchers;
};

} // namespace

void tst_NetworkProblemAlarm::init()
{
    // Milliseconds instead of seconds. They are set before a test body builds its fixture, so no
    // watcher or alarmer of these tests starts with the long values.
    NetworkProblemIntervals::notOnlineDelayMillis = NotOnlineDelay;
    NetworkProblemIntervals::unstableChannelDelayMillis = UnstableDelay;
    NetworkProblemIntervals::alarmPeriodMillis = AlarmPeriod;
    m_played.clear();
    // Records the sound instead of playing it. The function captures this test object, so
    // cleanup() has to remove it before the object goes.
    NotificationSoundPlayer::setPlayFunction(
        [this](const QString& path, const MediaDeviceInfo&, double) { m_played.append(QFileInfo(path).fileName()); });
}

void tst_NetworkProblemAlarm::cleanup()
{
    NotificationSoundPlayer::setPlayFunction({});
    // Back from 300, 100 and 40 ms to 15 s, 5 s and 1 s, for whatever runs later in the same
    // process.
    NetworkProblemIntervals::notOnlineDelayMillis = 15000;
    NetworkProblemIntervals::unstableChannelDelayMillis = 5000;
    NetworkProblemIntervals::alarmPeriodMillis = 1000;
}

// The state, channel and problem travel as int, and the test casts them back. An empty alarm name
// marks a row in which nothing may be reported or played.
void tst_NetworkProblemAlarm::problemOfTheConnection_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("alarm");

    const QString notOnline = QStringLiteral("not-online-alarm.wav");
    const QString unstable = QStringLiteral("unstable-channel-alarm.wav");
    QTest::newRow("in-house, connecting") << "talvora-support" << int(NetworkState::Connecting) << int(HttpChannelState::Idle)
                                          << int(NetworkProblemType::NotOnline) << notOnline;
    // The bare name, with nothing after it, counts as in-house too.
    QTest::newRow("in-house, reconnecting") << "talvora" << int(NetworkState::Reconnecting) << int(HttpChannelState::Fail)
                                            << int(NetworkProblemType::NotOnline) << notOnline;
    QTest::newRow("second in-house prefix") << ServiceUrls::secondInHouseAccountPrefix() + QStringLiteral("-qa")
                                            << int(NetworkState::Authenticating) << int(HttpChannelState::Idle)
                                            << int(NetworkProblemType::NotOnline) << notOnline;
    // Signed in is not enough: while the channel polls, alone or beside a stream as in the next
    // row, the problem is an unstable channel.
    QTest::newRow("in-house, signed in, polling") << "talvora-support" << int(NetworkState::LoggedIn) << int(HttpChannelState::Poll)
                                                  << int(NetworkProblemType::UnstableChannel) << unstable;
    QTest::newRow("in-house, signed in, stream and poll") << "talvora-support" << int(NetworkState::LoggedIn)
                                                          << int(HttpChannelState::StreamAndPoll) << int(NetworkProblemType::UnstableChannel)
                                                          << unstable;
    QTest::newRow("in-house, signed in, streaming") << "talvora-support" << int(NetworkState::LoggedIn) << int(HttpChannelState::Stream)
                                                    << int(NetworkProblemType::NoProblem) << "";
    QTest::newRow("in-house, stream starting") << "talvora-support" << int(NetworkState::LoggedIn) << int(HttpChannelState::StreamStart)
                                               << int(NetworkProblemType::NoProblem) << "";
    // Steadily offline is no problem even for an in-house account, unlike connecting or
    // reconnecting.
    QTest::newRow("in-house, signed out") << "talvora-support" << int(NetworkState::SteadyOffline) << int(HttpChannelState::Idle)
                                          << int(NetworkProblemType::NoProblem) << "";
    // Differs from the first row only in the capital T: the account name is compared with regard
    // to case.
    QTest::newRow("capital first letter") << "Talvora-support" << int(NetworkState::Connecting) << int(HttpChannelState::Idle)
                                          << int(NetworkProblemType::NoProblem) << "";
    QTest::newRow("another account") << "acme" << int(NetworkState::Connecting) << int(HttpChannelState::Idle)
                                     << int(NetworkProblemType::NoProblem) << "";
}

// Follows one connection from the change of state through the delay and the repeated alarm to
// recovery. Rows without an alarm leave early, after a wait long enough for a wrong one to show.
void tst_NetworkProblemAlarm::problemOfTheConnection()
{
    QFETCH(QString, company);
    QFETCH(int, state);
    QFETCH(int, channel);
    QFETCH(int, problem);
    QFETCH(QString, alarm);

    AlarmFixture f;
    FakeNetwork* network = f.window(QStringLiteral("alarmOne"), company);
    NetworkProblemWatcher* watcher = f.watchers.first();
    // Attached before the move, so that no report can slip by.
    QSignalSpy occurred(watcher, &NetworkProblemWatcher::networkProblemOccurred);
    AlarmFixture::move(network, NetworkState::Value(state), HttpChannelState::Value(channel));
    // Not before its delay.
    QCOMPARE(watcher->networkProblemType(), NetworkProblemType::NoProblem);
    QVERIFY(m_played.isEmpty());

    if (alarm.isEmpty()) {
        // 300 + 4 * 40 = 460 ms: past the longer of the two delays, with room for several alarm
        // periods.
        QTest::qWait(NotOnlineDelay + 4 * AlarmPeriod);
        QCOMPARE(occurred.size(), 0);
        QVERIFY(!f.alarmer.isAlarmRunning());
        QVERIFY(m_played.isEmpty());
        return;
    }
    // Returns as soon as the signal comes; the long limit only matters on a slow machine or when
    // the test fails.
    QVERIFY(occurred.wait(test_time::scaled(5000)));
    QCOMPARE(int(watcher->networkProblemType().value()), problem);
    // Once per period while it lasts.
    QTRY_VERIFY(m_played.size() >= 3);
    QCOMPARE(m_played.first(), alarm);
    // Every sound so far is the expected one, not just the first.
    QCOMPARE(m_played.count(alarm), m_played.size());

    // Signed in over a streaming channel: quiet from the next tick on.
    AlarmFixture::move(network, NetworkState::LoggedIn, HttpChannelState::Stream);
    // Checked without a turn of the event loop: the watcher drops the problem at once, while the
    // alarmer below may need until its next tick.
    QCOMPARE(watcher->networkProblemType(), NetworkProblemType::NoProblem);
    QTRY_VERIFY(!f.alarmer.isAlarmRunning());
    // Taken only once the alarm has stopped; 3 * 40 = 120 ms later the number must be the same.
    const qsizetype played = m_played.size();
    QTest::qWait(3 * AlarmPeriod);
    QCOMPARE(m_played.size(), played);
}

// A problem that ends before its delay is up leaves no trace: no signal and no sound.
void tst_NetworkProblemAlarm::recoveryWithinTheDelayCountsAtOnce()
{
    AlarmFixture f;
    FakeNetwork* network = f.window(QStringLiteral("alarmRecovers"), QStringLiteral("talvora"));
    QSignalSpy occurred(f.watchers.first(), &NetworkProblemWatcher::networkProblemOccurred);
    AlarmFixture::move(network, NetworkState::Connecting, HttpChannelState::Idle);
    // 100 ms of the 300, well before the deadline.
    QTest::qWait(NotOnlineDelay / 3);
    AlarmFixture::move(network, NetworkState::LoggedIn, HttpChannelState::Stream);
    // 420 ms more, so a delay left running after the recovery would have fired by now.
    QTest::qWait(NotOnlineDelay + 3 * AlarmPeriod);
    QCOMPARE(occurred.size(), 0);
    QVERIFY(m_played.isEmpty());
}

// A second problem that begins while a delay is running must not push the deadline back.
void tst_NetworkProblemAlarm::theEarlierDeadlineWins()
{
    AlarmFixture f;
    FakeNetwork* network = f.window(QStringLiteral("alarmDeadline"), QStringLiteral("talvora"));
    NetworkProblemWatcher* watcher = f.watchers.first();
    // Reaches for the watcher's delay timer as its child object, to read the remaining time
    // directly.
    auto* delay = watcher->findChild<QTimer*>();
    QVERIFY(delay != nullptr);
    AlarmFixture::move(network, NetworkState::LoggedIn, HttpChannelState::Poll);
    QVERIFY(delay->isActive());
    // Timers may run a little late, never as late as the other delay.
    QVERIFY(delay->remainingTime() < NotOnlineDelay / 2);

    // The connection drops within the channel's delay: the channel's deadline stays.
    network->setState(NetworkState::Reconnecting);
    // Restarted for the new problem, the timer would show about 300 ms, above the limit of 150.
    QVERIFY(delay->remainingTime() < NotOnlineDelay / 2);
    QSignalSpy occurred(watcher, &NetworkProblemWatcher::networkProblemOccurred);
    QVERIFY(occurred.wait(test_time::scaled(5000)));
    // What counts is the problem at the deadline.
    QCOMPARE(watcher->networkProblemType(), NetworkProblemType::NotOnline);
    QTRY_VERIFY(!m_played.isEmpty());
    QCOMPARE(m_played.first(), QStringLiteral("not-online-alarm.wav"));
}

// Two windows with different problems share one alarmer: not online outranks an unstable channel,
// whichever came first.
void tst_NetworkProblemAlarm::theWorstWindowChoosesTheAlarm()
{
    AlarmFixture f;
    FakeNetwork* unstable = f.window(QStringLiteral("alarmUnstable"), QStringLiteral("talvora-a"));
    FakeNetwork* notOnline = f.window(QStringLiteral("alarmNotOnline"), QStringLiteral("talvora-b"));
    AlarmFixture::move(unstable, NetworkState::LoggedIn, HttpChannelState::Poll);
    QTRY_COMPARE(f.watchers[0]->networkProblemType(), NetworkProblemType::UnstableChannel);
    QCOMPARE(f.alarmer.worstNetworkProblem(), NetworkProblemType::UnstableChannel);

    AlarmFixture::move(notOnline, NetworkState::Connecting, HttpChannelState::Idle);
    QTRY_COMPARE(f.watchers[1]->networkProblemType(), NetworkProblemType::NotOnline);
    QCOMPARE(f.alarmer.worstNetworkProblem(), NetworkProblemType::NotOnline);
    // No event is handled between the check above and this line, so whatever is recorded from here
    // on was chosen with both problems present.
    m_played.clear();
    QTRY_VERIFY(m_played.size() >= 2);
    QCOMPARE(m_played.count(QStringLiteral("not-online-alarm.wav")), m_played.size());

    // The second recovers: back to the first window's channel alarm.
    AlarmFixture::move(notOnline, NetworkState::SteadyOffline, HttpChannelState::Idle);
    // The recovery shows at once, without waiting for a tick; only the sounds below need time.
    QCOMPARE(f.alarmer.worstNetworkProblem(), NetworkProblemType::UnstableChannel);
    m_played.clear();
    QTRY_VERIFY(m_played.size() >= 2);
    QCOMPARE(m_played.count(QStringLiteral("unstable-channel-alarm.wav")), m_played.size());
}

// Asked to play with no window open, the alarmer logs one critical message and stays silent.
void tst_NetworkProblemAlarm::noWindowNoSound()
{
    AlarmFixture f;
    LogCapture log;
    f.alarmer.playAlarm(NetworkProblemType::NotOnline);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "No any MainWindow" });
    QVERIFY(m_played.isEmpty());
    QCOMPARE(f.alarmer.worstNetworkProblem(), NetworkProblemType::NoProblem);
}

TALVORA_TEST_CLASS(tst_NetworkProblemAlarm)

#include "tst_networkproblemalarm.moc"
