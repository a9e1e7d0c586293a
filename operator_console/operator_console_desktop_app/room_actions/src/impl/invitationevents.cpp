/*
 * Listens to the model and has the "Invite" actions that a change may touch evaluate themselves
 * again. Actions enter themselves with follow() and leave with unfollow(). Each sits in two
 * indexes, by room id and by operator number, and the event's type decides which index is read.
 * The signal goes out last, after those actions were adjusted.
 */
#include "room_actions/src/impl/invitationevents.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_events/operatorpoolupdatedmodelevent.h"
#include "room_actions/src/impl/inviteoperatortoroomaction.h"
#include "view_context/viewcontext.h"

namespace room_actions_impl {

InvitationEvents* InvitationEvents::of(ViewContext* viewContext)
{
    if (auto* made = viewContext->findChild<InvitationEvents*>(QString(), Qt::FindDirectChildrenOnly))
        return made;
    // The constructor makes viewContext the parent, so the next call finds this object above.
    return new InvitationEvents(viewContext);
}

InvitationEvents::InvitationEvents(ViewContext* viewContext)
    : QObject(viewContext)
{
    // The kinds that can change what invitations a room offers.
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::OperatorPoolUpdatedModelEvent, ModelEventType::RoomDeletedModelEvent, ModelEventType::RoomCreatedModelEvent,
            ModelEventType::RoomRelationTypeChangedModelEvent, ModelEventType::RoomStatusChangedModelEvent,
            ModelEventType::TalkersUpdatedModelEvent },
        &InvitationEvents::onModelEvent);
}

void InvitationEvents::follow(InviteOperatorToRoomAction* action)
{
    // unfollow() asks the action for the same two keys, so they must not change in between.
    m_byRoomId[action->roomId()].append(action);
    m_byOperatorNumber[action->operatorNumber()].append(action);
}

void InvitationEvents::unfollow(InviteOperatorToRoomAction* action)
{
    const auto take = [action](QHash<qint64, QList<InviteOperatorToRoomAction*>>& index, qint64 key) {
        auto found = index.find(key);
        if (found == index.end())
            return;
        found->removeOne(action);
        // Dropping empty lists keeps the index from growing with rooms and operators that came and
        // went.
        if (found->isEmpty())
            index.erase(found);
    };
    take(m_byRoomId, action->roomId());
    take(m_byOperatorNumber, action->operatorNumber());
}

void InvitationEvents::onModelEvent(const ModelEvent& event)
{
    // A verdict reads only its room and its operator (and who I am, which
    // changes only with a new operator list): the others stay as they are.
    if (event.type() == ModelEventType::OperatorPoolUpdatedModelEvent) {
        const auto& update = static_cast<const OperatorPoolUpdatedModelEvent&>(event);
        for (qint64 number : update.m_createdOperatorNumbers)
            adjustAll(m_byOperatorNumber.value(number));
        for (qint64 number : update.m_deletedOperatorNumbers)
            adjustAll(m_byOperatorNumber.value(number));
        // The old entries serve only for their number: adjust() reads the operator from the pool
        // again.
        for (const Operator& old : update.m_oldUpdatedOperators)
            adjustAll(m_byOperatorNumber.value(old.m_operatorNumber));
    } else {
        adjustAll(m_byRoomId.value(ModelEventKey::roomIdOf(event)));
    }
    Q_EMIT invitationsMayHaveChanged();
}

void InvitationEvents::adjustAll(const QList<InviteOperatorToRoomAction*>& actions)
{
    // A copy: an action may go while the others are adjusted.
    for (InviteOperatorToRoomAction* action : actions)
        action->adjust();
}

} // namespace room_actions_impl
