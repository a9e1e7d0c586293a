#pragma once

#include "model_entities/textmessage.h"
#include "model_entities/textmessagelist.h"

#include <QList>
#include <QString>

class ProfileUpdatedEvent;
class Room;
class RoomTabPaneConfig;
class ViewContext;

namespace room_tab_pane_impl {

/// The order of a tab list that puts the rooms needing the operator first.
class RoomUtil
{
public:
    /// Calling or missed rooms in their given order, then the rooms with a
    /// message of someone else (newest such message first), then the rooms
    /// with only the operator's own or system messages, then the empty ones.
    static QList<Room*> sortRoomsByNewMessages(ViewContext* context, const QList<Room*>& rooms);
    /// A copy of the newest message that is neither a system line nor the
    /// operator's own; the null message when there is none.
    static TextMessage findNewestOtherUserTextMessage(ViewContext* context, const TextMessageList& messages);

    /// The room, looked up afresh; null when it is gone.
    static Room* findRoom(const ViewContext* context, qint64 roomId);
    /// The room an event of one room names; -1 for other events.
    /// Whether the profile change changed that setting of the room tabs.
    static bool settingChanged(const ProfileUpdatedEvent& event, bool RoomTabPaneConfig::*setting);
    /// Code units of outside text a tab's tool tip shows (ToolTipText::plain()):
    /// a few hundred, as a message may be 20000 characters long.
    static constexpr qsizetype ToolTipLength = 500;
};

} // namespace room_tab_pane_impl
