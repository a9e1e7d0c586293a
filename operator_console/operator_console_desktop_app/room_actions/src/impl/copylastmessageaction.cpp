/*
 * Copies one text from the room to the system clipboard when triggered, finding the room by its id
 * at that moment instead of holding a pointer to it.
 */
#include "room_actions/src/impl/copylastmessageaction.h"

#include "model_core/room.h"
#include "model_core/textmessagepool.h"
#include "room_actions/src/impl/msg.h"

#include <QClipboard>
#include <QGuiApplication>

namespace room_actions_impl {

CopyLastMessageAction::CopyLastMessageAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, Msg::copy_last_message(), parent)
{
    connect(this, &QAction::triggered, this, &CopyLastMessageAction::onTriggered);
}

void CopyLastMessageAction::onTriggered()
{
    const Room* room = findRoom();
    // A room that has gone leaves the clipboard as it was.
    if (room == nullptr)
        return;
    QGuiApplication::clipboard()->setText(room->textMessagePool->findLastHumanTextMessage().m_text, QClipboard::Clipboard);
}

} // namespace room_actions_impl
