/*
 * Tests the sounds and corner notifications that model events lead to. No audio is played: init()
 * puts a recording function into NotificationSoundPlayer, which stores the path and time of a
 * request in m_played, and cleanup() takes it out again. The tests change rooms, messages and
 * operators directly in the model of a MainWindowFixture and compare the recorded file names. The
 * repeat period of the call alarmer is shortened for the tests, and the timing checks are
 * expressed as parts of it.
 */
#include "mainwindowfixture.h"

#include "config/eventsconfig.h"
#include "main_window/src/impl/eventalarmer.h"
#include "model_core/textmessagepool.h"
#include "model_events/textmessagecreatedmodelevent.h"
#include "qtaux_core_middle/mediadeviceinfo.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"
#include "view_commons/notificationsoundplayer.h"

#include <QApplication>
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
    void aBurstOfMessagesSoundsOnce();
    void eachKindSoundsOnceAndShowsItsNotification_data();
    void eachKindSoundsOnceAndShowsItsNotification();

private:
    // In milliseconds. The timing checks derive from it: nine tenths are 540, a quarter is 150 and
    // two periods are 1200.
    static constexpr int Period = 600;
    QStringList files() const
    {
        // Keeps the part after the last slash, so a path ending in /message.wav gives message.wav
        // and the tests don't depend on where the sounds are stored.
        QStringList result;
        for (const auto& [file, at] : m_played)
            result.append(file.section(QLatin1Char('/'), -1));
        return result;
    }
    // The path of the sound and the milliseconds since init(), in the order played.
    QList<std::pair<QString, qint64>> m_played;
    QElapsedTimer m_clock;
};

void tst_EventAlarmer::init()
{
    // Set before a test builds its window, so the alarmer has the short period from the start.
    VisitorCallAlarmer::periodMillis = Period;
    m_played.clear();
    m_clock.start();
    // The function captures this test object and writes to its members, which is why cleanup() has
    // to replace it after each test.
    NotificationSoundPlayer::setPlayFunction(
        [this](const QString& path, const MediaDeviceInfo&, double) { m_played.append({ path, m_clock.elapsed() }); });
}

void tst_EventAlarmer::cleanup()
{
    NotificationSoundPlayer::setPlayFunction({});
    // The period is static and would otherwise stay short for whatever runs later in the process.
    VisitorCallAlarmer::periodMillis = 4000;
}

void tst_EventAlarmer::aCallingRoomSoundsAtOnceAndEveryPeriod()
{
    MainWindowFixture f(QStringLiteral("alarm-period"));
    f.model->isOperatorConsoleStateLoaded = true;
    // The first sound is expected before addRoom() returns, as the comparison follows without a
    // wait.
    model_fixtures::addRoom(f.model, 1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    // One sound, the call alarmer's: the alert itself plays none for a visitor call.
    QCOMPARE(files(), QStringList { QStringLiteral("visitor-call.wav") });
    QTRY_COMPARE_WITH_TIMEOUT(m_played.size(), 2, 10 * Period);
    // Qt's default timers may fire up to 5 percent early, here at 570 ms; the limit of 540 ms
    // leaves room for that.
    QVERIFY(m_played[1].second - m_played[0].second >= Period * 9 / 10);

    // Accepted: silent from the next period on.
    f.model->roomPool->findRoomByRoomId(1)->roomStatus = RoomStatus::Regular;
    const int before = int(m_played.size());
    // Two periods, 1200 ms, would hold at least one more sound if the alarm were still running.
    QTest::qWait(2 * Period);
    QCOMPARE(m_played.size(), before);
}

void tst_EventAlarmer::aSecondCallMovesTheNextSound()
{
    MainWindowFixture f(QStringLiteral("alarm-second"));
    model_fixtures::addRoom(f.model, 1, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    // The second call comes about 150 ms after the first. If it didn't move the next sound, that
    // sound would come at 600 ms, only 450 ms after the second call, and fail the 540 ms limit
    // below.
    QTest::qWait(Period / 4);
    model_fixtures::addRoom(f.model, 2, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    // Both calls have sounded at once, the second without waiting for the running period.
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
    // Saved before the second room is added, so that call starts out silenced. The first room is
    // silent for another reason, its Monitor relation.
    events.m_visitorCall.m_playSound = false;
    events.saveTo(f.profile);
    model_fixtures::addRoom(f.model, 2, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    // One and a half periods, 900 ms, so a repeated alarm would show as well as an immediate one.
    QTest::qWait(Period * 3 / 2);
    QVERIFY(m_played.isEmpty());

    // Switched on while the visitor waits: heard at once.
    events.m_visitorCall.m_playSound = true;
    events.saveTo(f.profile);
    // The limit is 300 ms, half a period, so an alarm that first waited a full period after the
    // switch would be too late.
    QTRY_COMPARE_WITH_TIMEOUT(m_played.size(), 1, Period / 2);
}

void tst_EventAlarmer::messagesSoundOnlyWhenTheyAreNews_data()
{
    QTest::addColumn<bool>("roomLoaded");
    QTest::addColumn<bool>("own");
    // The two enumerations travel as int and are cast back in the test.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("relation");
    QTest::addColumn<QStringList>("sounds");

    const QStringList message { QStringLiteral("message.wav") };
    const QStringList system { QStringLiteral("system-message.wav") };
    QTest::newRow("visitor message") << true << false << int(TextMessageType::VisitorMessage) << int(RoomRelationType::Talker) << message;
    QTest::newRow("colleague's message") << true << false << int(TextMessageType::OperatorMessage) << int(RoomRelationType::Talker) << message;
    QTest::newRow("system message") << true << false << int(TextMessageType::SystemMessage) << int(RoomRelationType::Talker) << system;
    // The room is not loaded in this row, so the message counts as history and not as news, though
    // it is otherwise the same as the first row.
    QTest::newRow("history") << false << false << int(TextMessageType::VisitorMessage) << int(RoomRelationType::Talker) << QStringList();
    // The only row whose message comes from the operator's own session; the others use a different
    // sender.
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
    // Set before the message is created, since own messages are told apart by this session id.
    f.model->m_myOperatorSessionId = 700;
    Room* room = model_fixtures::addRoom(f.model, 5, RoomRelationType::Value(relation), RoomStatus::Regular, roomLoaded);
    // Drops whatever adding the room may have played, so that the list holds the message's sound
    // alone.
    m_played.clear();
    // Sender 700 equals the session id set above and makes the message the operator's own; 12 is
    // somebody else.
    room->textMessagePool->createTextMessage(model_fixtures::message(10, 5, own ? 700 : 12, TextMessageType::Value(type)));
    QCOMPARE(files(), sounds);
}

void tst_EventAlarmer::aBurstOfMessagesSoundsOnce()
{
    MainWindowFixture f(QStringLiteral("alarm-burst"));
    f.model->m_myOperatorSessionId = 700;
    Room* room = model_fixtures::addRoom(f.model, 5);
    m_played.clear();
    // One reply of the service brings them all, in one turn of the event loop.
    qint64 id = 10;
    // Creates 50 visitor messages, ids 10 to 59, and leaves id at 60. The system message below
    // takes 60, and the one after the event loop has run takes 61, so no id is used twice.
    for (; id < 60; ++id)
        room->textMessagePool->createTextMessage(model_fixtures::message(id, 5, 12, TextMessageType::VisitorMessage));
    // A different sound isn't swallowed by the burst: the limit of one applies to a sound file,
    // not to all sounds together.
    room->textMessagePool->createTextMessage(model_fixtures::message(id++, 5, 12, TextMessageType::SystemMessage));
    QCOMPARE(files(), (QStringList { QStringLiteral("message.wav"), QStringLiteral("system-message.wav") }));
    // The next reply sounds again.
    QCoreApplication::processEvents();
    // The same sound is heard again only because processEvents() has ended the turn; without that
    // call this message would still belong to the burst.
    room->textMessagePool->createTextMessage(model_fixtures::message(id, 5, 12, TextMessageType::VisitorMessage));
    QCOMPARE(files(),
        (QStringList { QStringLiteral("message.wav"), QStringLiteral("system-message.wav"), QStringLiteral("message.wav") }));
}

namespace {

/// The class names of the corner notifications alive, made by the profile's alerts.
QStringList cornerNotifications()
{
    QStringList names;
    // Takes in all widgets of the application, because a notification need not be a child of the
    // main window.
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        // The base class is matched by its name at run time. The name added to the list is the
        // object's actual class without its namespaces, so one ending in ::NewCallNotification
        // gives NewCallNotification.
        if (widget->inherits("corner_notifications_impl::NotificationWidget"))
            names.append(QString::fromLatin1(widget->metaObject()->className()).section(QStringLiteral("::"), -1));
    }
    return names;
}

} // namespace

void tst_EventAlarmer::eachKindSoundsOnceAndShowsItsNotification_data()
{
    // The kind selects the event the test causes; the other two columns are the single sound and
    // the single notification expected from it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("notification");

    QTest::newRow("new visitor") << "visitor" << "new-visitor-alert.wav" << "NewVisitorNotification";
    QTest::newRow("visitor call") << "visitor call" << "visitor-call.wav" << "NewCallNotification";
    QTest::newRow("colleague's call") << "operator call" << "operator-call.wav" << "NewCallNotification";
    QTest::newRow("visitor message") << "message" << "message.wav" << "NewMessageNotification";
    QTest::newRow("system message") << "system message" << "system-message.wav" << "NewMessageNotification";
    QTest::newRow("colleague online") << "online" << "operator-online.wav" << "OperatorPresenceChangedNotification";
    QTest::newRow("colleague offline") << "offline" << "operator-offline.wav" << "OperatorPresenceChangedNotification";
    QTest::newRow("colleague away") << "away" << "operator-away.wav" << "OperatorPresenceChangedNotification";
}

void tst_EventAlarmer::eachKindSoundsOnceAndShowsItsNotification()
{
    QFETCH(QString, kind);
    QFETCH(QString, sound);
    QFETCH(QString, notification);

    // Every event sounds and shows, whether the window is in front or not.
    MainWindowFixture f(QStringLiteral("alarm-kinds"), [](Profile* profile) {
        // Saved through the fixture's setup function, before the window is built, so the first
        // event already finds these settings.
        EventsConfig events = EventsConfig::getFrom(profile);
        for (EventConfig* event : events.eventConfigs()) {
            event->m_playSound = true;
            event->m_showNotification = true;
            // With this left on, a window in front could suppress the notification, and the result
            // would depend on which window is active.
            event->m_doNotShowNotificationIfActive = false;
            event->m_raiseConsole = false;
            event->m_flashInTaskBar = false;
        }
        events.saveTo(profile);
    });
    constexpr qint64 me = 7;
    constexpr qint64 colleague = 12;
    // The operators and the room are put in between the start and end of state loading, so they
    // are the known starting point and not events in themselves.
    f.model->onStartOperatorConsoleStateLoading(me, 700, QStringLiteral("Me"), QStringLiteral("op"), false);
    model_fixtures::reportOperators(f.model->operatorPool,
        { model_fixtures::anOperator(me, QStringLiteral("Me"), OperatorPresenceStatus::Online, 700),
            model_fixtures::anOperator(colleague, QStringLiteral("Bob"), kind == QLatin1String("online") ? OperatorPresenceStatus::Away
                                                                                                          : OperatorPresenceStatus::Online) });
    // A room of the account's state: no call of its own.
    Room* room = kind.contains(QLatin1String("message")) ? model_fixtures::addRoom(f.model, 5) : nullptr;
    f.model->onEndOperatorConsoleStateLoading();
    // Whatever was played while the state was loading is not part of the check.
    m_played.clear();
    // Those of earlier tests are gone by now.
    widget_input::deliverDeferredDeletes();
    // An empty list here shows that a notification found at the end was made by the event below.
    QCOMPARE(cornerNotifications(), QStringList());

    if (kind == QLatin1String("visitor")) {
        model_fixtures::addVisitor(f.model, 41);
    } else if (kind == QLatin1String("visitor call")) {
        // A visitor's call and a colleague's call differ here only in the room's status:
        // VisitorCalling for the first, Regular for the second.
        model_fixtures::addRoom(f.model, 6, RoomRelationType::Talker, RoomStatus::VisitorCalling);
    } else if (kind == QLatin1String("operator call")) {
        // Loading has ended, so a regular room that appears now counts as a call from a colleague,
        // unlike the room added during loading.
        model_fixtures::addRoom(f.model, 6, RoomRelationType::Talker, RoomStatus::Regular);
    } else if (room != nullptr) {
        // The room exists only for the two message kinds, so testing the pointer selects both; the
        // sender 1200 differs from the operator's own session 700.
        room->textMessagePool->createTextMessage(model_fixtures::message(
            10, 5, 1200, kind == QLatin1String("message") ? TextMessageType::VisitorMessage : TextMessageType::SystemMessage));
    } else {
        const OperatorPresenceStatus::Value status = kind == QLatin1String("online") ? OperatorPresenceStatus::Online
            : kind == QLatin1String("offline")                                      ? OperatorPresenceStatus::Offline
                                                                                    : OperatorPresenceStatus::Away;
        // Reports both operators again, this one unchanged, so the colleague's status is the only
        // difference from the first report.
        model_fixtures::reportOperators(f.model->operatorPool,
            { model_fixtures::anOperator(me, QStringLiteral("Me"), OperatorPresenceStatus::Online, 700),
                model_fixtures::anOperator(colleague, QStringLiteral("Bob"), status) });
    }
    // Both comparisons are against a whole list with one entry, so a second sound or notification
    // fails the test just as a missing one does.
    QCOMPARE(files(), QStringList { sound });
    QCOMPARE(cornerNotifications(), QStringList { notification });
}

TALVORA_TEST_CLASS(tst_EventAlarmer)

#include "tst_eventalarmer.moc"
