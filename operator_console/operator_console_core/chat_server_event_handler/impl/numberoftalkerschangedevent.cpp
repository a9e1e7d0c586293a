/*
 * Stores the new talkers of a room, clears its typing names and may announce a calling visitor.
 * The order matters: the online count and the visitor lookup both read the talkers back from the
 * room, so the list has to be set before them.
 */
#include "chat_server_event_handler/impl/numberoftalkerschangedevent.h"

#include "chat_server_event_handler/impl/argsiterator.h"
#include "chat_server_event_handler/impl/msg.h"
#include "model_core/displayeventlist.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "network_core/unitlog.h"
#include "qtaux_core_base/outsidetext.h"

#include <QDebug>

#include <algorithm>

namespace chat_server_event_handler_impl {

void NumberOfTalkersChangedEvent::execute()
{
    // The iterator keeps the position, so the talkers are read from where the room id ended.
    ArgsIterator it(m_args, 0);
    qint64 roomId = 0;
    if (!it.nextInt64(&roomId))
        return;
    Room* room = m_model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        qWarning().noquote() << QString::fromLatin1(Room::staticMetaObject.className()) + " not found by roomId=" + QString::number(roomId)
                + ". Probably this room has been already accepted by other operator and removed from room pool.";
        return;
    }
    RoomTalkerList talkers;
    if (!it.next(&talkers)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    room->setOnlineTalkers(talkers);
    // A typing name may belong to someone who has just left, so the names stay empty until the
    // next typing event.
    room->setTypingNickNames(QString());

    // The room keeps talkers who left, marked offline; only those present count.
    const auto onlineCount = std::count_if(
        room->onlineTalkers.cbegin(), room->onlineTalkers.cend(), [](const RoomTalker& talker) { return talker.m_isOnline; });
    // The notice needs a loaded console, a room still in VisitorCalling and exactly one talker
    // online; with two online, nothing is announced.
    if (m_model->isOperatorConsoleStateLoaded && room->roomStatus == RoomStatus::VisitorCalling && onlineCount == 1) {
        // The one talker online need not be a visitor; the result is then null and no notice
        // appears.
        const RoomTalker talker = room->firstOnlineVisitorTalkerIfAny();
        if (!talker.m_isNull)
            m_model->displayEventList->appendInfo(Msg::visitorCalling().arg(OutsideText::isolated(talker.m_nickName)));
    }
}

} // namespace chat_server_event_handler_impl
