// The alerts under a busy account: 50 visitors arrive and 20 messages come in
// every second, each raising its corner notification, while the tray icon of
// the profile blinks as it connects. Runs on the offscreen platform unless a
// display is given; `--seconds N` shortens the default minute.
//
// Records the longest block of the GUI event loop, the most notifications
// alive at once, and the tray's redraws per blink tick with their cost.

#include "config/config.h"
#include "config/eventsconfig.h"
#include "corner_notifications/cornernotifications.h"
#include "corner_notifications/src/impl/notificationwidget.h"
#include "credential_store/memorycredentialstore.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_core/visitorpool.h"
#include "network_core/networkneeds.h"
#include "qtaux_widgets_top/src/notification_area/impl/notificationmanagerimpl.h"
#include "qtaux_widgets_top/src/notification_area/notificationmanager.h"
#include "system_tray_icon/src/impl/systemtrayiconimpl.h"
#include "system_tray_icon/src/impl/twinktimer.h"
#include "test_support/fakenetwork.h"
#include "view_context/viewcontext.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QScopeGuard>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int VisitorsPerSecond = 50;
// With a tick of 100 ms these rates come to about 5 visitors and 2 messages per turn of the load.
constexpr int MessagesPerSecond = 20;
constexpr int TickMillis = 100;

// The longest time the GUI thread's event loop did not get round to a 1 ms timer.

class LoopWatch : public QObject
{
public:
    LoopWatch()
    {
        // The clock runs before the timer starts, so the first gap is measured from construction
        // and not from zero.
        m_clock.start();
        m_last = m_clock.nsecsElapsed();
        // A precise timer is needed because Qt's default coarse timers may drift by a few percent,
        // which would blur the gaps.
        startTimer(1, Qt::PreciseTimer);
    }

    qint64 longestGapNanos = 0;
    int gapsOver16Millis = 0;

protected:
    // Measures the time since the previous timer event. An idle loop gives gaps of about 1 ms; if
    // a slot holds the thread for 20 ms, the next event sees at least 20 ms, which raises the
    // maximum and counts as one gap over 16 ms. The timer's own interval is included in each gap.
    void timerEvent(QTimerEvent*) override
    {
        const qint64 now = m_clock.nsecsElapsed();
        longestGapNanos = std::max(longestGapNanos, now - m_last);
        if (now - m_last > 16000000)
            ++gapsOver16Millis;
        m_last = now;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_last = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // Has to happen before QApplication is constructed, because the platform plugin is chosen
    // there. An explicit choice in either variable is left alone.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TalvoraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_corner_notifications"));
    QCommandLineParser parser;
    QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("How long the load lasts."), QStringLiteral("N"), "60");
    parser.addOption(secondsOption);
    parser.process(app);
    // Text that is not a number parses as 0 and is raised to 1, so "--seconds abc" runs for one
    // second.
    const int seconds = std::max(1, parser.value(secondsOption).toInt());

    // Static, because the global store keeps a pointer to it and may be used until the process
    // ends. It is installed before the profile is created.
    static MemoryCredentialStore credentials;
    CredentialStore::setGlobal(&credentials);
    Profile* profile = Config::global()->getOrCreateProfile(QStringLiteral("bench"));
    EventsConfig events = EventsConfig::getFrom(profile);
    // The loop changes the local copy of the section through pointers, and the profile sees the
    // changes once saveTo() has run. With about 10 visitor batches and 20 messages a second, a
    // duration of 5 seconds would let some 150 notifications pile up if nothing limited them.
    for (EventConfig* event : events.eventConfigs()) {
        event->m_showNotification = true;
        event->m_notificationDurationInSeconds = 5;
    }
    events.saveTo(profile);

    // Filled in by the factory passed to the context, which keeps the concrete fake within reach
    // for changing its state; the factory must have run before the first use below.
    FakeNetwork* network = nullptr;
    ViewContext context(profile, nullptr, [&network](NetworkNeeds* needs, QObject* parent) {
        network = new FakeNetwork(parent);
        needs->setParent(network);
        return network;
    });
    QMainWindow window;
    context.setMainWindow(&window);
    Model* model = context.model;
    // The model is loaded as if after a login, with start and end in this order, before visitors
    // and rooms are added to it.
    network->setStateSilently(NetworkState::LoggedIn);
    model->onStartOperatorConsoleStateLoading(1, 100, QStringLiteral("Me"), QStringLiteral("up"), false);
    model->onEndOperatorConsoleStateLoading();
    model->visitorPool->setVisitorMonitoringOn();
    // The ids 1 to 20 match the room numbers that the message load computes, so its room lookup
    // finds a room each time.
    for (qint64 roomId = 1; roomId <= 20; ++roomId)
        model->roomPool->createOrUpdateRoom(roomId, RoomRelationType::Talker, QStringLiteral("Visitor %1").arg(roomId), QString(),
            RoomStatus::Regular, QStringLiteral("upload"), true);

    std::unique_ptr<CornerNotifications> notifications(CornerNotifications::createImpl(&context, nullptr));
    auto* tray = new system_tray_icon_impl::SystemTrayIconImpl(&context, &window, false);
    // Switched only after the model has been filled and the tray icon exists, so that the icon is
    // there to blink for the connecting state.
    network->setState(NetworkState::Connecting);
    int trayRedraws = 0;
    qint64 trayRedrawNanos = 0;
    qint64 longestTrayRedrawNanos = 0;
    // Qt calls slots in the order of connection, so this has to stay after the creation of the
    // tray icon.
    QObject::connect(system_tray_icon_impl::TwinkTimer::global(), &system_tray_icon_impl::TwinkTimer::timeout, tray, [&] {
        // Runs after the tray's own redraw; times one more, drawn the same way.
        QElapsedTimer clock;
        clock.start();
        tray->refresh();
        const qint64 nanos = clock.nsecsElapsed();
        ++trayRedraws;
        trayRedrawNanos += nanos;
        longestTrayRedrawNanos = std::max(longestTrayRedrawNanos, nanos);
    });
    int blinkTicks = 0;
    QObject::connect(system_tray_icon_impl::TwinkTimer::global(), &system_tray_icon_impl::TwinkTimer::timeout, tray, [&] { ++blinkTicks; });

    LoopWatch loop;
    qint64 nextVisitorId = 1;
    qint64 nextMessageId = 1;
    int mostAlive = 0;
    int visitorsIn = 0;
    int messagesIn = 0;
    QTimer load;
    QElapsedTimer elapsed;
    elapsed.start();
    int made = 0;
    qint64 makingNanos = 0;
    qint64 longestMakingNanos = 0;
    // One turn of the load: works out what is due by now, adds it to the model, raises the
    // notifications, samples how many are alive and ends the run when the time is up.
    QObject::connect(&load, &QTimer::timeout, [&] {
        QElapsedTimer making;
        making.start();
        // The guard adds up the time when the turn ends, so the sum covers filling the model as
        // well as raising notifications.
        const auto counted = qScopeGuard([&] {
            const qint64 nanos = making.nsecsElapsed();
            makingNanos += nanos;
            longestMakingNanos = std::max(longestMakingNanos, nanos);
        });
        // What is due follows from the elapsed time and not from the number of ticks, so a late
        // tick catches up. At 1230 ms, 1230 * 50 / 1000 gives 61 visitors in total; with 56
        // already in, 5 are due now. The messages work the same way, with 24 due in total.
        const qint64 now = elapsed.elapsed();
        // Arrivals come in small batches, as the visitor pool reports them.
        const int visitorsDue = int(now * VisitorsPerSecond / 1000) - visitorsIn;
        if (visitorsDue > 0) {
            QList<qint64> ids;
            for (int i = 0; i < visitorsDue; ++i) {
                const qint64 id = nextVisitorId++;
                model->visitorPool->addOrUpdateVisitor(VisitorSnapshot(id, 1, QStringLiteral("s%1").arg(id), "Mozilla/5.0", "192.0.2.1", "",
                    "", { WebPage(1, "https://shop.example/", 1000, 2000) }, VisitorCustomFields(), GeoLocationInfo(), 1000,
                    UserAgentInfo(), ReferrerInfo()));
                ids.append(id);
            }
            visitorsIn += visitorsDue;
            // The whole batch goes into one call and counts as one notification made, however many
            // visitors it holds.
            notifications->showNewVisitorNotification(ids);
            ++made;
        }
        const int messagesDue = int(now * MessagesPerSecond / 1000) - messagesIn;
        for (int i = 0; i < messagesDue; ++i) {
            // Spreads the messages over the rooms in turn: message 1 goes to room 2, message 19 to
            // room 20 and message 20 to room 1. The id is read here before the next line advances
            // it.
            const qint64 roomId = 1 + (nextMessageId % 20);
            const qint64 messageId = nextMessageId++;
            // The message must be in the room's pool first, because the notification call receives
            // nothing but the two ids.
            model->roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(TextMessage(messageId, roomId, 0, 1000, 1000, 900,
                QStringLiteral("Visitor"), 0, QStringLiteral("Hello, is anybody there? I have a question about www.shop.example"),
                QString(), TextMessageType::VisitorMessage, 1));
            notifications->showNewTextMessageNotification(roomId, messageId);
            ++made;
        }
        messagesIn += std::max(0, messagesDue);
        // Sampled once per turn, straight after new notifications were raised, when the number is
        // likely to be highest.
        mostAlive = std::max(mostAlive, NotificationManager::global()->impl()->notificationCount());
        // The long long factor keeps the product from overflowing an int. The loop ends at the
        // first tick past the limit, so a run can last slightly longer than asked.
        if (now >= seconds * 1000LL)
            app.quit();
    });
    load.start(TickMillis);
    // The first second of start-up (fonts, the first document layout) is not load.
    QTimer::singleShot(1000, [&] {
        // Just the loop's figures start afresh; the counts of notifications and the times for
        // making them still include the first second.
        loop.longestGapNanos = 0;
        loop.gapsOver16Millis = 0;
    });
    app.exec();

    // Counts the widgets that still exist, whereas the manager's figure above counts notifications
    // in its area. Widgets kept after leaving the area would show up as a higher number here.
    const int alive = int(corner_notifications_impl::NotificationWidget::globalParentWidget()
                              ->findChildren<corner_notifications_impl::NotificationWidget*>()
                              .size());
    QTextStream out(stdout);
    // The times are kept in nanoseconds and divided by 1e6 to give milliseconds. The mean is
    // guarded against a run that made no notification.
    out << "notifications made: " << made << "; the load's turns (making them): longest " << longestMakingNanos / 1e6 << " ms, mean "
        << (made ? makingNanos / made / 1e6 : 0.0) << " ms per notification\n";
    out << "load: " << seconds << " s, " << visitorsIn << " visitor arrivals, " << messagesIn << " messages\n";
    out << "longest GUI event-loop block: " << loop.longestGapNanos / 1e6
        << " ms (objective: under 16 ms); blocks over 16 ms: " << loop.gapsOver16Millis << "\n";
    out << "most notifications in the area at once: " << mostAlive
        << " (objective: at most 8); notification widgets alive at the end: " << alive << "\n";
    // The redraw time is that of the extra refresh done on each tick, not of the icon's own one,
    // and the mean falls back to 0 when no tick came.
    out << "blink ticks: " << blinkTicks << ", tray redraws timed: " << trayRedraws << ", mean "
        << (trayRedraws ? trayRedrawNanos / trayRedraws / 1e6 : 0.0) << " ms, longest " << longestTrayRedrawNanos / 1e6 << " ms\n";
    return 0;
}
