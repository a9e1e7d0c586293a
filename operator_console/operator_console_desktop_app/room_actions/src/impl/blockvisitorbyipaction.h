#pragma once

#include "room_actions/src/impl/abstractroomaction.h"

#include <QString>

class RoomTalker;

namespace room_actions_impl {

/// Blocks the IP address of the room's visitor after a confirmation, leaving
/// the room. Offered only to operators the account lets block visitors.
class BlockVisitorByIPAction : public AbstractRoomAction
{
public:
    BlockVisitorByIPAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

    /// The address to block from the visitor's details: the first of the
    /// comma-separated values of the detail "IP Address:"; empty when there is none.
    static QString ipAddressOf(const RoomTalker& visitor);

private:
    void onTriggered();
    void updateFromModel();
};

} // namespace room_actions_impl
