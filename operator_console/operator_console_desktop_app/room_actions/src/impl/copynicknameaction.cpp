/*
 * Copies a single field of the room to the system clipboard when triggered, looking the room up at
 * that moment so that the current name is taken.
 */
#include "room_actions/src/impl/copynicknameaction.h"

#include "model_core/room.h"
#include "room_actions/src/impl/msg.h"

#include <QClipboard>
#include <QGuiApplication>

namespace room_actions_impl {

CopyNicknameAction::CopyNicknameAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, Msg::copy_nickname(), parent)
{
    connect(this, &QAction::triggered, this, &CopyNicknameAction::onTriggered);
}

void CopyNicknameAction::onTriggered()
{
    const Room* room = findRoom();
    // Without a room the clipboard keeps its earlier content.
    if (room == nullptr)
        return;
    QGuiApplication::clipboard()->setText(room->displayName, QClipboard::Clipboard);
}

} // namespace room_actions_impl
