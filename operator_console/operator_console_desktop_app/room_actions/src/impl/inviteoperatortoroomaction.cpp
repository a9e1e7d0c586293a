/*
 * Decides whether a colleague can be invited into a room, keeps the action's enabled state and
 * tooltip in line with that verdict, and sends the invitation when triggered. invitability() holds
 * the rule; adjust() applies it, first from the constructor and later when InvitationEvents passes
 * on a change. The action stores the operator's number and looks the operator up each time, so the
 * session id it sends is the one in the pool at the click.
 */
#include "room_actions/src/impl/inviteoperatortoroomaction.h"

#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_entities/operator.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/tooltiptext.h"
#include "room_actions/src/impl/invitationevents.h"
#include "room_actions/src/impl/msg.h"
#include "view_context/viewcontext.h"

namespace room_actions_impl {

Invitability invitability(const Model* model, const Room* room, const Operator* anOperator)
{
    // Has to come first, as the tests below dereference both pointers. Any other verdict therefore
    // implies a known operator, and adjust() relies on that when it reads the nickname.
    if (room == nullptr || room->roomRelationType != RoomRelationType::Talker || anOperator == nullptr)
        return Invitability::NotOffered;
    // Tested before presence and membership: my own entry gives IsMe even when it is offline or
    // already among the talkers.
    if (anOperator->m_operatorSessionId == model->m_myOperatorSessionId)
        return Invitability::IsMe;
    if (anOperator->m_presenceStatus == OperatorPresenceStatus::Offline)
        return Invitability::IsOffline;
    // One who left the room stays among its talkers, marked offline, and can be invited again.
    const RoomTalker talker = room->onlineTalkers.findBySessionId(anOperator->m_operatorSessionId);
    if (!talker.m_isNull && talker.m_isOnline)
        return Invitability::AlreadyInRoom;
    return Invitability::Invitable;
}

InviteOperatorToRoomAction::InviteOperatorToRoomAction(qint64 roomId, qint64 operatorNumber, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, Msg::invite(), parent)
    , m_operatorNumber(operatorNumber)
    , m_events(InvitationEvents::of(viewContext))
{
    connect(this, &QAction::triggered, this, &InviteOperatorToRoomAction::onTriggered);
    m_events->follow(this);
    adjust();
}

InviteOperatorToRoomAction::~InviteOperatorToRoomAction()
{
    // Null once the InvitationEvents object was destroyed; its indexes went with it, so there is
    // nothing to leave.
    if (m_events)
        m_events->unfollow(this);
}

void InviteOperatorToRoomAction::onTriggered()
{
    const Operator* anOperator = m_viewContext->model->operatorPool->findOperatorByOperatorNumber(m_operatorNumber);
    if (anOperator == nullptr) {
        qCritical().noquote() << "Operator not found by operatorNumber: " + QString::number(m_operatorNumber);
        return;
    }
    m_viewContext->controller->sendInvitation(anOperator->m_operatorSessionId, m_roomId);
}

void InviteOperatorToRoomAction::adjust()
{
    const Model* model = m_viewContext->model;
    const Operator* anOperator = model->operatorPool->findOperatorByOperatorNumber(m_operatorNumber);
    const Invitability verdict = invitability(model, findRoom(), anOperator);
    setEnabled(verdict == Invitability::Invitable);
    const QString nickName = verdict == Invitability::NotOffered ? QString() : anOperator->m_nickName;
    // The flag is needed for the first call: a first verdict of NotOffered with no nickname equals
    // the members' initial values and would otherwise get no tooltip.
    if (m_isToolTipSet && verdict == m_shownInvitability && nickName == m_shownNickName)
        return;
    m_isToolTipSet = true;
    m_shownInvitability = verdict;
    m_shownNickName = nickName;
    const QString* reason = nullptr;
    switch (verdict) {
    case Invitability::NotOffered:
        setToolTip(Msg::invite_operator_to_current_room());
        return;
    case Invitability::IsMe:
        reason = &Msg::cannot_invite_because_is_you();
        break;
    case Invitability::IsOffline:
        reason = &Msg::cannot_invite_because_is_offline();
        break;
    case Invitability::AlreadyInRoom:
        reason = &Msg::cannot_invite_because_is_already_in_room();
        break;
    case Invitability::Invitable:
        reason = &Msg::invite_operator_n_to_current_room();
        break;
    }
    // The nickname is a colleague's own text: in an isolate, so that its
    // letters do not turn the sentence around it, and as plain text, which a
    // tooltip would otherwise take for markup.
    setToolTip(ToolTipText::plain(reason->arg(OutsideText::isolated(nickName)), OutsideText::LongestLine));
}

} // namespace room_actions_impl
