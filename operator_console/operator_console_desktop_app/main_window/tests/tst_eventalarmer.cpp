#include "mainwindowfixture.h"

#include "config/eventsconfig.h"
#include "main_window/src/impl/eventalarmer.h"
#include "model_core/textmessagepool.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "qtaux_core_middle/mediadeviceinfo.h"
#include "test_support/testrunner.h"
#include "view_commons/notificationsoundplayer.h"

#include <QElapsedTimer>
#include <QTest>

using main_window_impl::VisitorCallAlarmer;
using main_window_test::MainWindowFixture;

class tst_EventAlarmer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aCallingRoomSoundsAtOnceAndEveryPeriod();
    void aSecondCallMovesTheNextSound();
    void monitoredOrSilencedCallsMakeNoSound();
    void messagesSoundOnlyWhenTheyAreNews_data();
    void messagesSoundOnlyWhenTheyAreNews();

private:
    static constexpr int Period = 600;
    QStringList files() const
    {
        QStringList result;
        for (const auto& [file, at] : m_played)
            result.append(file.section(QLatin1Char('/'), -1));
        return result;
    }
    QList<std::pair<QString, qint64>> m_played;
    QElapsedTimer m_clock;
};

void tst_EventAlarmer::init()
{
    VisitorCallAlarmer::periodMillis = Period;
    m_played.clear();
    m_clock.start();
    NotificationSoundPlayer::setPlayFunction(
        [this](const QString& path, const MediaDeviceInfo&, double) { m_played.append({ path, m_clock.elapsed() }); });
}

void tst_EventAlarmer::cleanup()
{
    NotificationSoundPlayer::setPlayFunction({});
    VisitorCallAlarmer::periodMillis = 4000;
}

void tst_EventAlarmer::aCallingRoomSoundsAtOnceAndEveryPeriod()
{
    MainWindowFixture f(QStringLiteral("alarm-period"));
    f.model->isOperatorConsoleStateLoaded = true;
    model_fixtures::addRoom(f.model, 1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    // One sound, the call alarmer's: the alert itself plays none for a visitor call.
    QCOMPARE(files(), QStringList { QStringLiteral("visitor-call.wav") });
    QTRY_COMPARE_WITH_TIMEOUT(m_played.size(), 2, 10 * Period);
    QVERIFY(m_played[1].second - m_played[0].second >= Period * 9 / 10);

    // Accepted: silent from the next period on.
    f.model->roomPool->findRoomByRoomId(1)->roomStatus = RoomStatus::Regular;
    const int before = int(m_played.size());
    QTest::qWait(2 * Period);
    QCOMPARE(m_played.size(), before);
}

void tst_EventAlarmer::aSecondCallMovesTheNextSound()
{
    MainWindowFixture f(QStringLiteral("alarm-second"));
    model_fixtures::addRoom(f.model, 1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    QTest::qWait(Period / 4);
    model_fixtures::addRoom(f.model, 2, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    QCOMPARE(m_played.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(m_played.size(), 3, 10 * Period);
    // Two calls, one sound per period, counted from the second call.
    QVERIFY(m_played[2].second - m_played[1].second >= Period * 9 / 10);
}

void tst_EventAlarmer::monitoredOrSilencedCallsMakeNoSound()
{
    MainWindowFixture f(QStringLiteral("alarm-silent"));
    model_fixtures::addRoom(f.model, 1, RoomRelationType::Monitor, RoomStatus::VisitorCalling);
    QVERIFY(m_played.isEmpty());

    EventsConfig events = EventsConfig::getFrom(f.profile);
    events.m_visitorCall.m_playSound = false;
    events.saveTo(f.profile);
    model_fixtures::addRoom(f.model, 2, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    QTest::qWait(Period * 3 / 2);
    QVERIFY(m_played.isEmpty());

    // Switched on while the visitor waits: heard at once.
    events.m_visitorCall.m_playSound = true;
    events.saveTo(f.profile);
    QTRY_COMPARE_WITH_TIMEOUT(m_played.size(), 1, Period / 2);
}

void tst_EventAlarmer::messagesSoundOnlyWhenTheyAreNews_data()
{
    QTest::addColumn<bool>("roomLoaded");
    QTest::addColumn<bool>("own");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("relation");
    QTest::addColumn<QStringList>("sounds");

    const QStringList message { QStringLiteral("message.wav") };
    const QStringList system { QStringLiteral("system-message.wav") };
    QTest::newRow("visitor message") << true << false << int(TextMessageType::VisitorMessage) << int(RoomRelationType::Talker) << message;
    QTest::newRow("colleague's message") << true << false << int(TextMessageType::OperatorMessage) << int(RoomRelationType::Talker) << message;
    QTest::newRow("system message") << true << false << int(TextMessageType::SystemMessage) << int(RoomRelationType::Talker) << system;
    QTest::newRow("history") << false << false << int(TextMessageType::VisitorMessage) << int(RoomRelationType::Talker) << QStringList();
    QTest::newRow("own message") << true << true << int(TextMessageType::OperatorMessage) << int(RoomRelationType::Talker) << QStringList();
    QTest::newRow("monitored room") << true << false << int(TextMessageType::VisitorMessage) << int(RoomRelationType::Monitor) << QStringList();
}

void tst_EventAlarmer::messagesSoundOnlyWhenTheyAreNews()
{
    QFETCH(bool, roomLoaded);
    QFETCH(bool, own);
    QFETCH(int, type);
    QFETCH(int, relation);
    QFETCH(QStringList, sounds);

    MainWindowFixture f(QStringLiteral("alarm-messages"));
    f.model->m_myOperatorSessionId = 700;
    Room* room = model_fixtures::addRoom(f.model, 5, RoomRelationType::Value(relation), RoomStatus::Regular, roomLoaded);
    m_played.clear();
    room->textMessagePool->createTextMessage(model_fixtures::message(10, 5, own ? 700 : 12, TextMessageType::Value(type)));
    QCOMPARE(files(), sounds);
}

TALVORA_TEST_CLASS(tst_EventAlarmer)

#include "tst_eventalarmer.moc"
