#pragma once

#include "room_tab_pane/roomtabpane.h"

class QVBoxLayout;

namespace room_tab_pane_impl {

class Actions;

/// One list of the operator's chats, or, for an operator who may monitor
/// chats, the "My Chats" and "Monitored Chats" sections; rebuilt whenever the
/// operator's permissions change.
class RoomTabPaneImpl : public RoomTabPane
{
public:
    RoomTabPaneImpl(ViewContext* viewContext, QWidget* parent);

    QWidget* currentViewWidget() const { return m_currentViewWidget; }
    Actions* roomTabActions() const { return m_actions; }

private:
    void recreateCurrentViewWidget();

    ViewContext* const m_viewContext; // Not owned.
    QWidget* m_currentViewWidget = nullptr; // Owned (child).
    QVBoxLayout* m_layout; // Owned (the widget's layout).
    Actions* m_actions; // Owned (child).
};

} // namespace room_tab_pane_impl
