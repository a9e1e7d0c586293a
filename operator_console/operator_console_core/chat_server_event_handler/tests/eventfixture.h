/*
 * Surrounds a real model and event handler with fakes, so that tests can send server events and
 * watch what they change. An event's items go through wire() into one string, which the handler
 * parses as it would from the server. Effects then show in the model, in the recorded event names,
 * or in the counters and lists of the fakes.
 */
#pragma once

#include "chat_server_event_handler/chatservereventcontroller.h"
#include "chat_server_event_handler/chatservereventhandler.h"
#include "chat_server_event_handler/chatservereventnetwork.h"
#include "chat_server_event_handler/visitorheaderanalyser.h"
#include "model_core/model.h"
#include "model_core/visitorpool.h"
#include "network_core/args.h"

#include <QList>
#include <QObject>
#include <QStringList>

class FakeController : public ChatServerEventController
{
public:
    void onSyncEvent(const QList<qint64>& roomIds) override { syncs.append(roomIds); }
    QList<QList<qint64>> syncs;
};

class FakeNetwork : public ChatServerEventNetwork
{
public:
    void logout() override { ++logoutCount; }
    int logoutCount = 0;
};

// Counts the analyses, so a test sees when the rule tables would be consulted.
class CountingAnalyser : public VisitorHeaderAnalyser
{
public:
    // The result contains the input text, so a test can tell from the stored name which text was
    // analysed.
    UserAgentInfo analyseUserAgent(const QString& userAgent) override
    {
        ++userAgentCount;
        return UserAgentInfo("Browser of " + userAgent, QImage(), QStringLiteral("Some OS"), QImage());
    }
    ReferrerInfo analyseReferrer(const QString& referrer) override
    {
        ++referrerCount;
        return ReferrerInfo("Site of " + referrer, QImage(), QString());
    }
    int userAgentCount = 0;
    int referrerCount = 0;
};

/// The args string of the given items, as the server writes it.
inline QString wire(const QStringList& items)
{
    Args args;
    for (const QString& item : items)
        args.add(item);
    return args.toArgsString();
}

/// One console of one profile, with the handler and fakes around its model.
/// Records the names of the model events in order.
class EventFixture
{
public:
    static constexpr qint64 MySessionId = 100;
    static constexpr qint64 TalkerRoomId = 501;
    static constexpr qint64 MonitorRoomId = 502;
    static constexpr qint64 MessageId = 9001;
    static constexpr qint64 VisitorId = 77;

    EventFixture()
        : model(nullptr)
        , handler(&model, &controller, &network, nullptr)
    {
        // Set before the first event is sent, so that no visitor update bypasses the counters.
        handler.setVisitorHeaderAnalyser(&analyser);
        QObject::connect(&model, &Model::modelEvent, &model, [this](const ModelEvent& event) { events.append(event.type().name()); });
    }

    void send(const QString& name, const QStringList& items) { handler.onChatServerEvent(name, wire(items)); }

    // The layout is 7 leading values, a count with 1 custom field, a count with 1 page, 10
    // location values and the creation time: 7 + 3 + 5 + 10 + 1 = 26 items. Tests cut the list by
    // index, so a change here shifts where they cut.
    static QStringList visitorItems(const QString& userAgent, const QString& referrer, const QString& countryCode = QStringLiteral("DE"))
    {
        return { QString::number(VisitorId), "1", "s77", userAgent, "192.0.2.7", "host.test", referrer,
            // custom fields
            "1", "plan", "gold",
            // pages
            "1", "0", "https://shop.test/a b", "1000", "2000",
            // geo location
            countryCode, "Region", "City", "1.5", "2.5", "12345", "120", "60", "ISP", "isp.test",
            // created
            "500" };
    }

    /// Signed in, a talker room with one message, a monitor room and one
    /// visitor; neither the rooms nor the console are marked loaded yet.
    void prepare()
    {
        send("StartOperatorConsoleStateLoadingEvent", { QString::number(MySessionId), "me", "1", "up", "7" });
        send("ServerCompanyStateChangedEvent",
            { "1", "9", "7", QString::number(MySessionId), "", "me", "Me", "me@x.test", "Sales", "0", "3" });
        send("StartRoomStateLoadingEvent", { QString::number(TalkerRoomId), "Room A", "", "regular", "seg-a" });
        // Five arguments make a talker room; a sixth, "monitor", makes the other kind.
        send("StartRoomStateLoadingEvent", { QString::number(MonitorRoomId), "Room B", "", "regular", "seg-b", "monitor" });
        send("MessageCreatedEvent", messageItems(MessageId, TalkerRoomId, "hello", ""));
        model.visitorPool->setVisitorMonitoringOn();
        send("VisitorUpdateEvent", visitorItems("UA", "https://ref.test"));
        // Forgets what the preparation caused, so that a test starts from an empty record and zero
        // counts.
        events.clear();
        analyser.userAgentCount = 0;
        analyser.referrerCount = 0;
    }

    // Gives 14 items. The nickname has blanks around it, and tests expect it to be stored as
    // "Vis".
    static QStringList messageItems(qint64 messageId, qint64 roomId, const QString& text, const QString& translatedText,
        const QString& type = QStringLiteral("visitor"))
    {
        return { QString::number(messageId), QString::number(roomId), "1700000000000", "900", " Vis ", "0", text, type, "anything", "", "0",
            "1700000000000", translatedText, "1" };
    }

    Model model;
    FakeController controller;
    FakeNetwork network;
    CountingAnalyser analyser;
    // Declared after the model and the fakes whose addresses it is given: members are built in
    // this order and destroyed in reverse, so the handler goes before them.
    ChatServerEventHandler handler;
    QStringList events;
};
