/*
 * Tells the operator that a colleague took a visitor's call and then drops the room from the pool.
 * The notice includes the visitor's nickname if the room has a visitor online, and otherwise goes
 * out without it. An unknown room gives neither a notice nor a deletion.
 */
#include "chat_server_event_handler/impl/visitorcallacceptedbyotheroperatorevent.h"

#include "chat_server_event_handler/impl/msg.h"
#include "model_core/displayeventlist.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "network_core/unitlog.h"
#include "qtaux_core_base/outsidetext.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void VisitorCallAcceptedByOtherOperatorEvent::execute()
{
    qint64 roomId = 0;
    if (!m_args.getInt64(0, &roomId)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    const Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << "Room not found by roomId=" + QString::number(roomId);
        return;
    }
    // A null talker only shortens the notice; the room is still removed below.
    const RoomTalker talker = room->firstOnlineVisitorTalkerIfAny();
    QString text = Msg::callAccepted();
    if (talker.m_isNull) {
        qWarning().noquote() << "Talkers not set for room with roomId=" + QString::number(roomId)
                + ". Probably NumberOfTalkersChangedEvent has been not received yet from chat server.";
    } else {
        text += " " + Msg::visitorNickname() + " " + OutsideText::isolated(talker.m_nickName) + ".";
    }
    m_model->displayEventList->appendInfo(text);
    // The deletion comes last because the talker and the id are read from the room, and the
    // pointer must not be used afterwards.
    m_model->roomPool->deleteRoom(room->roomId);
}

} // namespace chat_server_event_handler_impl
