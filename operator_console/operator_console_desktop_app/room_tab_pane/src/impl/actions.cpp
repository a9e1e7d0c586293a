#include "room_tab_pane/src/impl/actions.h"

#include "application_config_core/profile.h"
#include "config/roomtabpaneconfig.h"
#include "controller/controller.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "qtaux_core_base/stringutil.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "room_tab_pane/src/impl/roomutil.h"
#include "view_context/roomactions.h"
#include "view_context/viewcontext.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>

namespace room_tab_pane_impl {

namespace {

// English in every display language, as the shortcuts they name.
const QString CloseAllRoomsQuestion = QStringLiteral("Are you sure you want to close all rooms?");

} // namespace

Actions::Actions(ViewContext* viewContext, QWidget* pane)
    : QObject(pane)
    , m_viewContext(viewContext)
    , m_acceptChatAction(addAction(QStringLiteral("Accept Chat"), &Actions::onAcceptChatActionTriggered, pane))
    , m_denyChatAction(addAction(QStringLiteral("Deny Chat"), &Actions::onDenyChatActionTriggered, pane))
    , m_switchToNextRoomAction(addAction(QStringLiteral("Switch To Next Room"), &Actions::onSwitchToNextRoomActionTriggered, pane))
    , m_closeCurrentChatAction(addAction(QStringLiteral("Close Chat"), &Actions::onCloseCurrentChatActionTriggered, pane))
    , m_closeAllChatsAction(addAction(QStringLiteral("Close All Chats"), &Actions::onCloseAllChatsActionTriggered, pane))
{
    m_acceptChatAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A"), QKeySequence::NativeText));
    m_denyChatAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+D"), QKeySequence::NativeText));
    m_switchToNextRoomAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+E"), QKeySequence::NativeText));
    m_closeCurrentChatAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+X"), QKeySequence::NativeText));
    m_closeAllChatsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Q"), QKeySequence::NativeText));
}

QAction* Actions::addAction(const QString& text, void (Actions::*handler)(), QWidget* pane)
{
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, handler);
    pane->addAction(action);
    return action;
}

void Actions::onAcceptChatActionTriggered()
{
    const Room* room = m_viewContext->currentRoom();
    if (room != nullptr && room->isAcceptVisitorCallAvailable())
        m_viewContext->controller->acceptVisitorCall(room->roomId);
}

void Actions::onDenyChatActionTriggered()
{
    const Room* room = m_viewContext->currentRoom();
    if (room != nullptr && room->isAcceptVisitorCallAvailable())
        triggerCurrentRoomLeaveAction();
}

void Actions::onSwitchToNextRoomActionTriggered()
{
    const Room* current = m_viewContext->currentRoom();
    if (current == nullptr)
        return;
    QList<Room*> rooms = m_viewContext->model->roomPool->roomsByRoomRelationType(current->roomRelationType);
    if (rooms.size() < 2)
        return;
    if (RoomTabPaneConfig::getFrom(m_viewContext->profile).m_showChatRoomsWithNewIncomingMessagesAtTheTop)
        rooms = RoomUtil::sortRoomsByNewMessages(m_viewContext, rooms);
    const qsizetype index = rooms.indexOf(current);
    m_viewContext->setCurrentRoom(rooms.at((index + 1) % rooms.size())->roomId);
}

void Actions::onCloseCurrentChatActionTriggered()
{
    if (m_viewContext->currentRoom() != nullptr)
        triggerCurrentRoomLeaveAction();
}

void Actions::onCloseAllChatsActionTriggered()
{
    if (!RoomTabPaneConfig::getFrom(m_viewContext->profile).m_askBeforeClosingRoom) {
        m_viewContext->leaveAllRooms();
        return;
    }
    // One box per profile: raised from another profile's window, a box of
    // the whole application would close that profile's rooms.
    ViewContext* viewContext = m_viewContext;
    ToolWidget::popup([viewContext] { return new LeaveAllRoomsConfirmationMessageBox(viewContext); }, viewContext->mainWindow(),
        ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(QString::fromUtf8(Q_FUNC_INFO)), viewContext->profile->profileName()));
}

void Actions::triggerCurrentRoomLeaveAction()
{
    // The room's own action: disabled where the operator only monitors, and
    // asking first when the profile says so.
    if (RoomActions* actions = m_viewContext->roomActions(m_viewContext->currentRoomId()))
        actions->leaveRoomAction()->activate(QAction::Trigger);
}

LeaveAllRoomsConfirmationMessageBox::LeaveAllRoomsConfirmationMessageBox(ViewContext* viewContext)
    : ConfirmationMessageBox(
        CloseAllRoomsQuestion, QStringLiteral("Yes"), QStringLiteral("No"), Yes::Destroys, [this] { onYesButtonClicked(); },
        viewContext->mainWindow())
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("LeaveAllRoomsConfirmationMessageBox"));
}

void LeaveAllRoomsConfirmationMessageBox::onYesButtonClicked()
{
    m_viewContext->leaveAllRooms();
}

} // namespace room_tab_pane_impl
