/*
 * Builds the actions of one room and lays most of them out in a menu. createImpl() is the entry:
 * it makes a RoomActionsImpl, whose constructor creates the nine fixed actions with itself as
 * parent. Menus then share these same objects, while an invite action for one particular operator
 * is made anew on each request and belongs to the caller's parent.
 */
#include "room_actions/src/impl/roomactionsimpl.h"

#include "room_actions/src/impl/blockvisitorbyipaction.h"
#include "room_actions/src/impl/copylastmessageaction.h"
#include "room_actions/src/impl/copynicknameaction.h"
#include "room_actions/src/impl/inviteoperatortoroomaction.h"
#include "room_actions/src/impl/leaveroomaction.h"
#include "room_actions/src/impl/sendfiletoroomaction.h"
#include "room_actions/src/impl/sendimagefromclipboardaction.h"
#include "room_actions/src/impl/showoperatorsinvitationlist.h"
#include "room_actions/src/impl/snippingtoolaction.h"
#include "room_actions/src/impl/toggleroomimagepreviewaction.h"

#include <QMenu>

namespace room_actions_impl {

// The children get the constructor's parameters, not the members, so they don't depend on the
// order of initialisation. The action constructors read the view context at once to set their
// first state, so its model must already be in place.
RoomActionsImpl::RoomActionsImpl(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomActions(parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_copyNicknameAction(new CopyNicknameAction(roomId, viewContext, this))
    , m_copyLastMessageAction(new CopyLastMessageAction(roomId, viewContext, this))
    , m_leaveRoomAction(new LeaveRoomAction(roomId, viewContext, this))
    , m_sendFilesAction(new SendFileToRoomAction(roomId, viewContext, this))
    , m_sendImageFromClipboardAction(new SendImageFromClipboardAction(roomId, viewContext, this))
    , m_showOperatorsInvitationList(new ShowOperatorsInvitationList(roomId, viewContext, this))
    , m_snippingToolAction(new SnippingToolAction(roomId, viewContext, this))
    , m_toggleRoomImagePreviewAction(new ToggleRoomImagePreviewAction(roomId, viewContext, this))
    , m_blockVisitorByIPAction(new BlockVisitorByIPAction(roomId, viewContext, this))
{ }

// Adds eight actions in four groups. QMenu::addAction() doesn't take ownership, so several menus
// can show the same actions and follow their text and enabled state.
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
    // A new action on each call. With a null parent the caller must delete it.
    return new InviteOperatorToRoomAction(m_roomId, operatorNumber, m_viewContext, parent);
}

} // namespace room_actions_impl

// Defined here so that callers need just the abstract header. With a null parent the caller owns
// the result.
RoomActions* AbstractRoomActions::createImpl(qint64 roomId, ViewContext* viewContext, QObject* parent)
{
    return new room_actions_impl::RoomActionsImpl(roomId, viewContext, parent);
}
