#include "room_actions/src/impl/roomactionsimpl.h"

#include "room_actions/src/impl/abstractroomaction.h"
#include "room_actions/src/impl/blockvisitorbyipaction.h"
#include "room_actions/src/impl/copylastmessageaction.h"
#include "room_actions/src/impl/copynicknameaction.h"
#include "room_actions/src/impl/inviteoperatortoroomaction.h"
#include "room_actions/src/impl/leaveroomaction.h"
#include "room_actions/src/impl/msg.h"
#include "room_actions/src/impl/showoperatorsinvitationlist.h"
#include "room_actions/src/impl/toggleroomimagepreviewaction.h"

#include <QKeySequence>
#include <QMenu>

namespace room_actions_impl {

namespace {

// An entry whose operation the console does not offer yet: shown, never enabled.
QAction* newUnavailableAction(qint64 roomId, ViewContext* viewContext, const QString& text, QObject* parent)
{
    auto* action = new AbstractRoomAction(roomId, viewContext, text, parent);
    action->setEnabled(false);
    return action;
}

} // namespace

RoomActionsImpl::RoomActionsImpl(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomActions(parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_copyNicknameAction(new CopyNicknameAction(roomId, viewContext, this))
    , m_copyLastMessageAction(new CopyLastMessageAction(roomId, viewContext, this))
    , m_leaveRoomAction(new LeaveRoomAction(roomId, viewContext, this))
    , m_sendFilesAction(newUnavailableAction(roomId, viewContext, Msg::send_file(), this))
    , m_sendImageFromClipboardAction(newUnavailableAction(roomId, viewContext, Msg::send_image_from_clipboard(), this))
    , m_showOperatorsInvitationList(new ShowOperatorsInvitationList(roomId, viewContext, this))
    , m_snippingToolAction(newUnavailableAction(roomId, viewContext, Msg::take_a_screenshot(), this))
    , m_toggleRoomImagePreviewAction(new ToggleRoomImagePreviewAction(roomId, viewContext, this))
    , m_blockVisitorByIPAction(new BlockVisitorByIPAction(roomId, viewContext, this))
{
    m_sendFilesAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
}

void RoomActionsImpl::addActionsTo(QMenu* menu) const
{
    // Blocking by IP is offered only on the input pane's bar.
    menu->addAction(m_copyNicknameAction);
    menu->addAction(m_copyLastMessageAction);
    menu->addSeparator();
    menu->addAction(m_sendFilesAction);
    menu->addAction(m_sendImageFromClipboardAction);
    menu->addAction(m_snippingToolAction);
    menu->addAction(m_toggleRoomImagePreviewAction);
    menu->addSeparator();
    menu->addAction(m_showOperatorsInvitationList);
    menu->addSeparator();
    menu->addAction(m_leaveRoomAction);
}

QAction* RoomActionsImpl::createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent) const
{
    return new InviteOperatorToRoomAction(m_roomId, operatorNumber, m_viewContext, parent);
}

} // namespace room_actions_impl

RoomActions* AbstractRoomActions::createImpl(qint64 roomId, ViewContext* viewContext, QObject* parent)
{
    return new room_actions_impl::RoomActionsImpl(roomId, viewContext, parent);
}
