/*
 * Asks for the list of colleagues to invite, and enables itself when at least one of them could be
 * invited to the room. The trigger is just passed on with the room id through the view context.
 * The enabled state is worked out afresh at construction and whenever InvitationEvents reports
 * that invitations may have changed.
 */
#include "room_actions/src/impl/showoperatorsinvitationlist.h"

#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_entities/operator.h"
#include "room_actions/src/impl/invitationevents.h"
#include "room_actions/src/impl/inviteoperatortoroomaction.h"
#include "room_actions/src/impl/msg.h"
#include "view_context/viewcontext.h"

namespace room_actions_impl {

ShowOperatorsInvitationList::ShowOperatorsInvitationList(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, Msg::invite_operator_to_current_room(), parent)
{
    connect(this, &QAction::triggered, this, &ShowOperatorsInvitationList::onTriggered);
    // After construction this signal is the sole caller of adjust(), so a change of the room's
    // relation type must reach the action through it too.
    connect(InvitationEvents::of(viewContext), &InvitationEvents::invitationsMayHaveChanged, this, &ShowOperatorsInvitationList::adjust);
    adjust();
}

void ShowOperatorsInvitationList::onTriggered()
{
    Q_EMIT m_viewContext->chooseAndInviteOperatorToRoom(m_roomId);
}

// Goes from cheap to costly checks: room and relation, then the head count, then each operator.
// With me online and one colleague away the count is 1 + 1 = 2 and the search goes on; with me
// alone it is 1 and the action stays disabled.
void ShowOperatorsInvitationList::adjust()
{
    setEnabled(false);
    const Room* room = findRoom();
    if (room == nullptr || room->roomRelationType != RoomRelationType::Talker)
        return;
    const Model* model = m_viewContext->model;
    const OperatorPool* pool = model->operatorPool;
    // I count among them: alone there is nobody to invite.
    if (pool->countOperatorsBy(OperatorPresenceStatus::Online) + pool->countOperatorsBy(OperatorPresenceStatus::Away) < 2)
        return;
    // The "Invite" action's own rule, asked directly instead of through a
    // throw-away action per colleague.
    for (const Operator* anOperator : pool->operators) {
        if (invitability(model, room, anOperator) == Invitability::Invitable) {
            setEnabled(true);
            return;
        }
    }
}

} // namespace room_actions_impl
