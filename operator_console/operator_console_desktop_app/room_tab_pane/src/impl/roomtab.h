#pragma once

#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QWidget>

class ViewContext;

namespace room_tab_pane_impl {

class AcceptCallButton;
class LastMessageTextLabel;
class LastMessageTimeLabel;
class LeaveRoomButton;
class NewMessagesIndicator;
class RoomNameLabel;
class TypingIndicatorWidget;

/// The context menu of a tab: the room's actions.
class RoomTabContextMenu : public ContextMenuBase
{
public:
    RoomTabContextMenu(qint64 roomId, ViewContext* viewContext, QWidget* parent);
};

/// The entry of one room in a tab list: its name, the time and text of its
/// last message, the unread bubble, the typing animation, the leave button
/// and the accept button. A press makes its room current.
class RoomTab : public QWidget
{
    Q_OBJECT

public:
    RoomTab(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    qint64 roomId() const { return m_roomId; }

public Q_SLOTS:
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const qint64 m_roomId;
    ViewContext* const m_viewContext; // Not owned.
    bool m_hovered = false;
};

} // namespace room_tab_pane_impl
