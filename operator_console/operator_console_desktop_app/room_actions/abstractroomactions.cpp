/*
 * Gives a room a complete set of actions that can be shown but are all disabled. createImpl makes
 * a new set on each call, the constructor fills a fixed array with the actions, and each getter
 * hands out its own slot, so a getter called twice returns the same action.
 */
#include "room_actions/abstractroomactions.h"

#include <QAction>

#include <array>

namespace room_actions_impl {

// Stands in until the room's actions are built: every action is there and
// disabled.
class RoomActionsImpl : public AbstractRoomActions
{
public:
    RoomActionsImpl(qint64 roomId, QObject* parent)
        : AbstractRoomActions(parent)
        , m_roomId(roomId)
    {
        // Bound by reference so that the new pointer lands in the array and not in a loop copy.
        for (QAction*& action : m_actions) {
            action = new QAction(this);
            action->setEnabled(false);
        }
    }

    qint64 roomId() const override { return m_roomId; }
    QAction* copyNicknameAction() const override { return m_actions[0]; }
    QAction* copyLastMessageAction() const override { return m_actions[1]; }
    QAction* leaveRoomAction() const override { return m_actions[2]; }
    QAction* sendFilesAction() const override { return m_actions[3]; }
    QAction* sendImageFromClipboardAction() const override { return m_actions[4]; }
    QAction* showOperatorsInvitationList() const override { return m_actions[5]; }
    QAction* snippingToolAction() const override { return m_actions[6]; }
    QAction* toggleRoomImagePreviewAction() const override { return m_actions[7]; }
    QAction* blockVisitorByIPAction() const override { return m_actions[8]; }
    // Adds nothing: a menu passed in stays as it was.
    void addActionsTo(QMenu*) const override { }
    QAction* createInviteOperatorToRoomAction(qint64, QObject* parent) const override
    {
        // Made anew on each call and owned by the caller's parent, not by the set, so it can
        // outlive the set.
        auto* action = new QAction(parent);
        action->setEnabled(false);
        return action;
    }

private:
    qint64 m_roomId;
    std::array<QAction*, 9> m_actions {}; // Owned (children).
};

} // namespace room_actions_impl

RoomActions* AbstractRoomActions::createImpl(qint64 roomId, ViewContext*, QObject* parent)
{
    return new room_actions_impl::RoomActionsImpl(roomId, parent);
}
