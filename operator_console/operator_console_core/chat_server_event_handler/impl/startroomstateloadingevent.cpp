/*
 * Creates or updates one room in the pool from five required arguments and an optional sixth, the
 * relation. The status is sent by name and converted on the way to the pool.
 */
#include "chat_server_event_handler/impl/startroomstateloadingevent.h"

#include "model_core/model.h"
#include "model_core/roompool.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void StartRoomStateLoadingEvent::execute()
{
    qint64 roomId = 0;
    QString name;
    QString secondText;
    QString statusName;
    QString uploadPathSegment;
    if (!m_args.getInt64(0, &roomId) || !m_args.getString(1, &name) || !m_args.getString(2, &secondText)
        || !m_args.getString(3, &statusName) || !m_args.getString(4, &uploadPathSegment)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    // With any other number of arguments than six, the room counts as one the operator talks in.
    RoomRelationType relationType = RoomRelationType::Talker;
    // The relation is sent only by servers that send exactly six arguments.
    if (m_args.count() == 6) {
        QString relationName;
        m_args.getString(5, &relationName);
        relationType = RoomRelationType::fromName(relationName);
        // A relation that is neither Talker nor Monitor ends the event here without a log line,
        // and the pool stays unchanged.
        if (relationType.m_value != RoomRelationType::Talker && relationType.m_value != RoomRelationType::Monitor)
            return;
    }
    m_model->roomPool->createOrUpdateRoom(
        roomId, relationType, name, secondText, RoomStatus::fromName(statusName), uploadPathSegment, false);
}

} // namespace chat_server_event_handler_impl
