#pragma once

#include "room_actions/src/impl/abstractroomaction.h"

#include <QPointer>

class Model;
class Operator;

namespace room_actions_impl {

class InvitationEvents;

/// Whether a colleague can be invited into a room, and why not.
enum class Invitability
{
    /// The room is gone, not mine, or the operator is unknown.
    NotOffered,
    IsMe,
    IsOffline,
    AlreadyInRoom,
    Invitable,
};

/// The rule of the "Invite" action: only into a room I talk in, and only a
/// colleague who is not me, not offline and not an online talker of the room.
/// `room` and `anOperator` may be null.
Invitability invitability(const Model* model, const Room* room, const Operator* anOperator);

/// Invites one colleague into the room; its tooltip says why it cannot when
/// it is disabled. Made on request for the lists that offer colleagues, and
/// owned by their parent; it keeps working after its room went (disabled).
class InviteOperatorToRoomAction : public AbstractRoomAction
{
public:
    InviteOperatorToRoomAction(qint64 roomId, qint64 operatorNumber, ViewContext* viewContext, QObject* parent);
    ~InviteOperatorToRoomAction() override;

    qint64 operatorNumber() const { return m_operatorNumber; }
    /// Reads the room and the operator again.
    void adjust();

private:
    void onTriggered();

    const qint64 m_operatorNumber;
    QPointer<InvitationEvents> m_events; // Not owned; may go first.
    // What the tooltip was made from: lists re-evaluate their many actions
    // on every operator report, and most of them stay as they were.
    Invitability m_shownInvitability = Invitability::NotOffered;
    QString m_shownNickName;
    bool m_isToolTipSet = false;
};

} // namespace room_actions_impl
