#pragma once

#include "room_actions/confirmationmessagebox.h"

#include <QObject>

class QAction;
class ViewContext;

namespace room_tab_pane_impl {

/// The pane's keyboard actions on the current room and on all rooms; they
/// are in no menu. Their texts are the same in every language.
class Actions : public QObject
{
public:
    Actions(ViewContext* viewContext, QWidget* pane);

    QAction* acceptChatAction() const { return m_acceptChatAction; }
    QAction* denyChatAction() const { return m_denyChatAction; }
    QAction* switchToNextRoomAction() const { return m_switchToNextRoomAction; }
    QAction* closeCurrentChatAction() const { return m_closeCurrentChatAction; }
    QAction* closeAllChatsAction() const { return m_closeAllChatsAction; }

private:
    QAction* addAction(const QString& text, void (Actions::*handler)(), QWidget* pane);
    void onAcceptChatActionTriggered();
    void onDenyChatActionTriggered();
    void onSwitchToNextRoomActionTriggered();
    void onCloseCurrentChatActionTriggered();
    void onCloseAllChatsActionTriggered();
    void triggerCurrentRoomLeaveAction();

    ViewContext* const m_viewContext; // Not owned.
    // All owned (children).
    QAction* m_acceptChatAction;
    QAction* m_denyChatAction;
    QAction* m_switchToNextRoomAction;
    QAction* m_closeCurrentChatAction;
    QAction* m_closeAllChatsAction;
};

/// Asks before every room the operator talks in is left.
class LeaveAllRoomsConfirmationMessageBox : public ConfirmationMessageBox
{
public:
    explicit LeaveAllRoomsConfirmationMessageBox(ViewContext* viewContext);

private:
    void onYesButtonClicked();

    ViewContext* const m_viewContext; // Not owned.
};

} // namespace room_tab_pane_impl
