/*
 * Rebuilds the operator's permissions from a counted list of text pairs. The pairs are collected
 * before the first setter runs, so a list that breaks off at a first text leaves the earlier
 * permissions in place. After that each permission is set anew, and one that the list does not
 * name is turned off. Losing the right to monitor also removes the monitored rooms from the pool.
 */
#include "chat_server_event_handler/impl/operatorpermissionsevent.h"

#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "network_core/unitlog.h"

#include <QDebug>

#include <map>

namespace chat_server_event_handler_impl {

void OperatorPermissionsEvent::execute()
{
    int count = 0;
    // A garbled list must not revoke the permissions the operator has.
    if (!m_args.getInt32(0, &count)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    MyOperatorPermissions* permissions = m_model->myOperatorPermissions;
    // A readable zero is a valid answer that takes all permissions away, unlike a count that
    // cannot be read.
    if (count == 0) {
        permissions->clear();
        return;
    }
    // Ordered by the first text, in UTF-16 code units; every pair is kept.
    std::multimap<QString, QString> pairs;
    // Pair i takes arguments 1 + 2i and 2 + 2i: for i = 1 the first text is argument 3 and the
    // second is argument 4.
    for (int i = 0; i < count; ++i) {
        QString first;
        if (!m_args.getString(1 + 2 * i, &first)) {
            LOG_INVALID_ARGS(m_args);
            return;
        }
        QString second;
        // The pair is kept even if this read fails, since the permissions checked by hasFirst need
        // only the first text.
        m_args.getString(2 + 2 * i, &second);
        pairs.emplace(first, second);
    }

    const auto hasFirst = [&pairs](const QString& name) { return pairs.find(name) != pairs.end(); };
    // Searches the other way round: the name is matched against the second text and the first is
    // returned. If several pairs match, the one whose first text sorts lowest wins; if none does,
    // the result is empty.
    const auto firstWithSecond = [&pairs](const QString& name) {
        for (const auto& [first, second] : pairs) {
            if (second == name)
                return first;
        }
        return QString();
    };

    permissions->setAutoAcceptChatsPermissionGranted(hasFirst(QStringLiteral("auto-accept-chats")));
    permissions->setBlockVisitorsPermissionGranted(hasFirst(QStringLiteral("block-visitors")));
    permissions->setMonitorChatsPermissionGranted(hasFirst(QStringLiteral("monitor-chats")));
    // Runs after the setter because it reads the permission just stored. Rooms with another
    // relation stay.
    if (!permissions->m_monitorChatsPermissionGranted) {
        for (const Room* room : m_model->roomPool->roomsByRoomRelationType(RoomRelationType::Monitor))
            m_model->roomPool->deleteRoom(room->roomId);
    }
    // Here the first text holds the scope. For example, "Operator,Company" becomes
    // "operator,company", which grants the operator and company levels but not the department
    // level; without such a pair all three are off.
    const QString scope = firstWithSecond(QStringLiteral("update-canned-responses")).toLower();
    permissions->setUpdateCannedResponsesOperatorPermissionGranted(scope.contains(QLatin1String("operator")));
    permissions->setUpdateCannedResponsesDepartmentPermissionGranted(scope.contains(QLatin1String("department")));
    permissions->setUpdateCannedResponsesCompanyPermissionGranted(scope.contains(QLatin1String("company")));
    permissions->setDeleteMyOperatorTextMessagesPermissionGranted(hasFirst(QStringLiteral("delete-messages")));
    permissions->setEditMyOperatorTextMessagesPermissionGranted(hasFirst(QStringLiteral("edit-messages")));
    permissions->setSuperviseChatsOperatorNicknames(firstWithSecond(QStringLiteral("supervise-chats")));
}

} // namespace chat_server_event_handler_impl
