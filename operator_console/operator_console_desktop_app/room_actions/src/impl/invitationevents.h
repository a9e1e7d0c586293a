#pragma once

#include <QHash>
#include <QList>
#include <QObject>

class ModelEvent;
class ViewContext;

namespace room_actions_impl {

class InviteOperatorToRoomAction;

/// Passes the model's events that can change invitations on to the actions
/// they concern. Lists may keep an "Invite" action for every colleague in
/// every room: each reading every model event would hold up the event loop
/// on a busy account, so an "Invite" action hears only of changes of its
/// room and of its operator. One per view context.
class InvitationEvents : public QObject
{
    Q_OBJECT

public:
    /// Made on first use as a child of the view context.
    static InvitationEvents* of(ViewContext* viewContext);

    void follow(InviteOperatorToRoomAction* action);
    void unfollow(InviteOperatorToRoomAction* action);

Q_SIGNALS:
    /// Any change that can concern invitations, for the actions that look at all rooms' colleagues.
    void invitationsMayHaveChanged();

private:
    explicit InvitationEvents(ViewContext* viewContext);

    void onModelEvent(const ModelEvent& event);
    void adjustAll(const QList<InviteOperatorToRoomAction*>& actions);

    // Not owned: each action takes itself out when it goes.
    QHash<qint64, QList<InviteOperatorToRoomAction*>> m_byRoomId;
    QHash<qint64, QList<InviteOperatorToRoomAction*>> m_byOperatorNumber;
};

} // namespace room_actions_impl
