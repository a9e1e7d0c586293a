// libFuzzer entry for the reading of the chat server's events into the model:
// a console signed in with a talker room, a monitored room, a message and a
// visitor receives the events of the input, one per line, each line an event
// (its first byte picks the name) and its args string. No event may crash,
// hang or leave the model inconsistent: rooms found by their ids, each room's
// messages in ascending id order, each id once, and the count of visitors'
// messages that names the room in step with them.

#include "../tests/eventfixture.h"

#include "chat_server_event_handler/impl/chatservereventfactory.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"

#include "test_support/fuzzinput.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

[[noreturn]] void violated(const char* what)
{
    fuzz_input::violated("Chat server event", what);
}

const QStringList& eventNames()
{
    static const QStringList names {
        QStringLiteral("StartOperatorConsoleStateLoadingEvent"),
        QStringLiteral("EndOperatorConsoleStateLoadingEvent"),
        QStringLiteral("StartRoomStateLoadingEvent"),
        QStringLiteral("EndRoomStateLoadingEvent"),
        QStringLiteral("StartVisitorPoolLoadingEvent"),
        QStringLiteral("EndVisitorPoolLoadingEvent"),
        QStringLiteral("SyncEvent"),
        QStringLiteral("LoadCannedResponseTitlesAndTextsEvent"),
        QStringLiteral("LoadAccessRestrictionsIpAddressesEvent"),
        QStringLiteral("MessageCreatedEvent"),
        QStringLiteral("MessageUpdatedEvent"),
        QStringLiteral("MessageDeletedEvent"),
        QStringLiteral("RoomLeftEvent"),
        QStringLiteral("RoomStateChangedEvent"),
        QStringLiteral("RoomStatusChangedEvent"),
        QStringLiteral("RoomTranslationStateChangedEvent"),
        QStringLiteral("NumberOfTalkersChangedEvent"),
        QStringLiteral("TypingStatusChangedEvent"),
        QStringLiteral("MonitoredChatClosedEvent"),
        QStringLiteral("VisitorCallAcceptedEvent"),
        QStringLiteral("VisitorCallAcceptedByOtherOperatorEvent"),
        QStringLiteral("CaughtVisitorsChangedEvent"),
        QStringLiteral("VisitorUpdateEvent"),
        QStringLiteral("VisitorNavigationsUpdateEvent"),
        QStringLiteral("ParentBrowserPresenceEvent"),
        QStringLiteral("PresenceStatusChangedEvent"),
        QStringLiteral("ServerCompanyStateChangedEvent"),
        QStringLiteral("OperatorPermissionsEvent"),
        QStringLiteral("OperatorBillingMessageEvent"),
        QStringLiteral("OperatorForceLogoutEvent"),
        QStringLiteral("OperatorLoginError"),
        QStringLiteral("PlaySoundEvent"),
        QStringLiteral("ControllerError"),
        QStringLiteral("ldims"),
    };
    return names;
}

void checkModel(const Model& model)
{
    QSet<qint64> roomIds;
    for (const Room* room : model.roomPool->rooms()) {
        if (roomIds.contains(room->roomId))
            violated("two rooms with one id");
        roomIds.insert(room->roomId);
        if (model.roomPool->findRoomByRoomId(room->roomId) != room)
            violated("a room not found by its id");
        const TextMessageList& messages = room->textMessagePool->textMessageList;
        bool hasVisitorMessage = false;
        for (qsizetype i = 0; i < messages.size(); ++i) {
            if (i > 0 && messages.at(i - 1).m_textMessageId >= messages.at(i).m_textMessageId)
                violated("a room's messages out of id order or an id twice");
            if (messages.at(i).m_roomId != room->roomId)
                violated("a message in another room's pool");
            hasVisitorMessage |= messages.at(i).m_textMessageType == TextMessageType::VisitorMessage;
        }
        if (room->textMessagePool->hasVisitorTextMessages() != hasVisitorMessage)
            violated("the count of visitors' messages out of step");
    }
    if (model.roomPool->roomIds().size() != roomIds.size())
        violated("the room list and its index differ");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz_input::startCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Several events of several kilobytes are the most a turn brings.
    if (size > 64 * 1024)
        return 0;
    EventFixture fixture;
    fixture.prepare();
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArrayView line : QByteArray::fromRawData(input.data(), input.size()).split('\n')) {
        if (line.isEmpty())
            continue;
        const QString& name = eventNames().at(uchar(line.front()) % eventNames().size());
        fixture.handler.onChatServerEvent(name, QString::fromUtf8(line.sliced(1)));
        checkModel(fixture.model);
    }
    return 0;
}
