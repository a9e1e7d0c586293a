/*
 * Ranks rooms by how much they need the operator and offers small lookups to the tab widgets.
 * Whose message counts is decided in steps: a system line is known by four marks together,
 * whatever else the operator did not write is another user's, and the newest of those is found
 * from the end of the message list. The sort makes that search once per regular room and uses the
 * message's creation time as its key. No state is kept between calls.
 */
#include "room_tab_pane/src/impl/roomutil.h"

#include "application_config_core/profileupdatedevent.h"
#include "config/roomtabpaneconfig.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "view_context/viewcontext.h"

#include <algorithm>

namespace room_tab_pane_impl {

namespace {

// The server's own lines; a system-typed message that lacks any of these
// marks counts as someone's message.
bool isSystemMessage(const TextMessage& message)
{
    return message.m_textMessageType == TextMessageType::SystemMessage && message.m_authorId == -1 && message.m_authorSessionId == -1
        && message.m_nickName == QLatin1String("System");
}

bool isOtherUserMessage(const TextMessage& message, qint64 myOperatorId)
{
    return !isSystemMessage(message) && message.m_authorId != myOperatorId;
}

const TextMessage* newestOtherUserMessage(const TextMessageList& messages, qint64 myOperatorId)
{
    // Relies on the list running from oldest to newest, so the first hit from the back is the
    // newest. The result points into the list and is valid only while the list is unchanged.
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (isOtherUserMessage(*it, myOperatorId))
            return &*it;
    }
    return nullptr;
}

} // namespace

TextMessage RoomUtil::findNewestOtherUserTextMessage(ViewContext* context, const TextMessageList& messages)
{
    const TextMessage* found = newestOtherUserMessage(messages, context->model->m_myOperatorNumber);
    return found != nullptr ? *found : TextMessage();
}

QList<Room*> RoomUtil::sortRoomsByNewMessages(ViewContext* context, const QList<Room*>& rooms)
{
    const qint64 myOperatorId = context->model->m_myOperatorNumber;
    QList<Room*> calling;
    // The rooms with a message of someone else, keyed by the newest such message.
    QList<std::pair<qint64, Room*>> keyed;
    QList<Room*> onlyMine;
    QList<Room*> empty;
    for (Room* room : rooms) {
        const TextMessageList& messages = room->textMessagePool->textMessageList;
        // Tested before the messages: a room that is not Regular goes to the front group whatever
        // was written in it.
        if (room->roomStatus != RoomStatus::Regular)
            calling.append(room);
        else if (const TextMessage* newest = newestOtherUserMessage(messages, myOperatorId))
            keyed.append({ newest->m_createdUtcMillis, room });
        else if (!messages.isEmpty())
            onlyMine.append(room);
        else
            empty.append(room);
    }
    // Stable, so rooms with equal times keep their given order: times 100, 300, 100 become 300,
    // 100, 100 with the first 100 still ahead of the second.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<Room*> result = calling;
    for (const auto& [time, room] : keyed)
        result.append(room);
    result.append(onlyMine);
    result.append(empty);
    return result;
}

Room* RoomUtil::findRoom(const ViewContext* context, qint64 roomId)
{
    return context->model->roomPool->findRoomByRoomId(roomId);
}

bool RoomUtil::settingChanged(const ProfileUpdatedEvent& event, bool RoomTabPaneConfig::*setting)
{
    // Compares the values before and after, so an update that touches other settings gives false.
    return RoomTabPaneConfig::getFrom(event.oldConfigSections()).*setting != RoomTabPaneConfig::getFrom(event.newConfigSections()).*setting;
}

} // namespace room_tab_pane_impl
