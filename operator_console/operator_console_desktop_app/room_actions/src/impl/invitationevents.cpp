#include "room_actions/src/impl/invitationevents.h"

#include "model_core/model.h"
#include "model_events/operatorpoolupdatedmodelevent.h"
#include "model_events/roomcreatedmodelevent.h"
#include "model_events/roomdeletedmodelevent.h"
#include "model_events/roomrelationtypechangedmodelevent.h"
#include "model_events/roomstatuschangedmodelevent.h"
#include "model_events/talkersupdatedmodelevent.h"
#include "room_actions/src/impl/inviteoperatortoroomaction.h"
#include "view_context/viewcontext.h"

namespace room_actions_impl {

namespace {

/// The room the event is about; -1 for an event of no single room.
qint64 roomIdOf(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::RoomDeletedModelEvent:
        return static_cast<const RoomDeletedModelEvent&>(event).m_roomId;
    case ModelEventType::RoomCreatedModelEvent:
        return static_cast<const RoomCreatedModelEvent&>(event).m_roomId;
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        return static_cast<const RoomRelationTypeChangedModelEvent&>(event).m_roomId;
    case ModelEventType::RoomStatusChangedModelEvent:
        return static_cast<const RoomStatusChangedModelEvent&>(event).m_roomId;
    case ModelEventType::TalkersUpdatedModelEvent:
        return static_cast<const TalkersUpdatedModelEvent&>(event).m_roomId;
    default:
        return -1;
    }
}

} // namespace

bool affectsInvitations(const ModelEvent& event)
{
    return event.type() == ModelEventType::OperatorPoolUpdatedModelEvent || roomIdOf(event) != -1;
}

InvitationEvents* InvitationEvents::of(ViewContext* viewContext)
{
    if (auto* made = viewContext->findChild<InvitationEvents*>(QString(), Qt::FindDirectChildrenOnly))
        return made;
    return new InvitationEvents(viewContext);
}

InvitationEvents::InvitationEvents(ViewContext* viewContext)
    : QObject(viewContext)
{
    connect(viewContext->model, &Model::modelEvent, this, &InvitationEvents::onModelEvent);
}

void InvitationEvents::follow(InviteOperatorToRoomAction* action)
{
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
        if (found->isEmpty())
            index.erase(found);
    };
    take(m_byRoomId, action->roomId());
    take(m_byOperatorNumber, action->operatorNumber());
}

void InvitationEvents::onModelEvent(const ModelEvent& event)
{
    if (!affectsInvitations(event))
        return;
    // A verdict reads only its room and its operator (and who I am, which
    // changes only with a new operator list): the others stay as they are.
    if (event.type() == ModelEventType::OperatorPoolUpdatedModelEvent) {
        const auto& update = static_cast<const OperatorPoolUpdatedModelEvent&>(event);
        for (qint64 number : update.m_createdOperatorNumbers)
            adjustAll(m_byOperatorNumber.value(number));
        for (qint64 number : update.m_deletedOperatorNumbers)
            adjustAll(m_byOperatorNumber.value(number));
        for (const Operator& old : update.m_oldUpdatedOperators)
            adjustAll(m_byOperatorNumber.value(old.m_operatorNumber));
    } else {
        adjustAll(m_byRoomId.value(roomIdOf(event)));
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
