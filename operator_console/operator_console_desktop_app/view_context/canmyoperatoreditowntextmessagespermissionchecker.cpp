#include "view_context/canmyoperatoreditowntextmessagespermissionchecker.h"

#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "network_core/network.h"
#include "view_context/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QDebug>

#include <algorithm>

using view_context_impl::Msg;

namespace {

bool isOwnOperatorMessage(const TextMessage& message, qint64 myOperatorNumber)
{
    return message.m_authorId == myOperatorNumber && message.m_textMessageType == TextMessageType::OperatorMessage;
}

// Whether the message is one of the operator's newest own messages. The pool
// keeps a room's messages in ascending id order, so the message is found by
// halving and only the messages after it are looked at, newest first; in a
// long transcript the edited message is nearly always among the last ones.
bool isAmongNewestOwnMessages(const TextMessageList& messages, qint64 textMessageId, qint64 myOperatorNumber)
{
    const auto found = std::lower_bound(messages.cbegin(), messages.cend(), textMessageId,
        [](const TextMessage& message, qint64 id) { return message.m_textMessageId < id; });
    if (found == messages.cend() || found->m_textMessageId != textMessageId || !isOwnOperatorMessage(*found, myOperatorNumber))
        return false;
    int newerOwnMessages = 0;
    for (auto it = messages.cend() - 1; it != found; --it) {
        if (isOwnOperatorMessage(*it, myOperatorNumber)
            && ++newerOwnMessages >= CanMyOperatorEditOwnTextMessagesPermissionChecker::EditableOwnTextMessagesCount)
            return false;
    }
    return true;
}

} // namespace

CanMyOperatorEditOwnTextMessagesPermissionChecker CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(
    ViewContext* viewContext, qint64 roomId, qint64 textMessageId)
{
    const Model* model = viewContext->model;
    if (viewContext->network->networkState() != NetworkState::LoggedIn || !model->isOperatorConsoleStateLoaded)
        return { false, Msg::you_must_be_logged_in_to_perform_this_action() };
    if (!model->myOperatorPermissions->m_editMyOperatorTextMessagesPermissionGranted)
        return { false, Msg::this_option_is_currently_disabled_for_you() };
    const Room* room = model->roomPool->findRoomByRoomId(roomId);
    if (room == nullptr) {
        const QString text = ModelError::msgRoomNotFoundByRoomId(roomId);
        qCritical().noquote() << text;
        return { false, text };
    }
    if (room->roomRelationType.m_value != RoomRelationType::Talker || (room->isProactive() && room->isProactivePending()))
        return { false, QString() };
    if (isAmongNewestOwnMessages(room->textMessagePool->textMessageList, textMessageId, model->m_myOperatorNumber))
        return { true, QString() };
    return { false, Msg::you_can_edit_only_3_latest_messages() };
}
