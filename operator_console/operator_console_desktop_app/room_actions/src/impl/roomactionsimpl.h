/*
 * Declares the concrete action set of one room. The set holds its actions as plain QAction
 * pointers, fixed at construction, and the getters hand out those same pointers each time, so
 * callers may connect to them or place them in several menus but must not delete them. The
 * concrete action classes stay out of this header and are known to the .cpp alone.
 */
#pragma once

#include "room_actions/abstractroomactions.h"

class ViewContext;

namespace room_actions_impl {

/// The actions of one room, each a child of the set.
class RoomActionsImpl : public AbstractRoomActions
{
public:
    RoomActionsImpl(qint64 roomId, ViewContext* viewContext, QObject* parent);

    qint64 roomId() const override { return m_roomId; }
    QAction* copyNicknameAction() const override { return m_copyNicknameAction; }
    QAction* copyLastMessageAction() const override { return m_copyLastMessageAction; }
    QAction* leaveRoomAction() const override { return m_leaveRoomAction; }
    QAction* sendFilesAction() const override { return m_sendFilesAction; }
    QAction* sendImageFromClipboardAction() const override { return m_sendImageFromClipboardAction; }
    QAction* showOperatorsInvitationList() const override { return m_showOperatorsInvitationList; }
    QAction* snippingToolAction() const override { return m_snippingToolAction; }
    QAction* toggleRoomImagePreviewAction() const override { return m_toggleRoomImagePreviewAction; }
    QAction* blockVisitorByIPAction() const override { return m_blockVisitorByIPAction; }
    void addActionsTo(QMenu* menu) const override;
    // Unlike the getters, this makes a new action per call, owned by the given parent and not by
    // the set.
    QAction* createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent) const override;

private:
    // Must outlive the set: it is still used after construction, when an invite action is made.
    ViewContext* const m_viewContext; // Not owned.
    const qint64 m_roomId;
    // All owned (children).
    QAction* m_copyNicknameAction;
    QAction* m_copyLastMessageAction;
    QAction* m_leaveRoomAction;
    QAction* m_sendFilesAction;
    QAction* m_sendImageFromClipboardAction;
    QAction* m_showOperatorsInvitationList;
    QAction* m_snippingToolAction;
    QAction* m_toggleRoomImagePreviewAction;
    QAction* m_blockVisitorByIPAction;
};

} // namespace room_actions_impl
