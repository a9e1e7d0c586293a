#pragma once

#include "system_tray_icon/systemtrayicon.h"

class ModelEvent;
class ViewContext;
struct NetworkEvent;

namespace system_tray_icon_impl {

class ContextMenu;

/// The profile's tray icon: it follows the connection, the model, the
/// profile's settings and the displayed status by itself, blinks while the
/// console connects, and offers the main window's actions in its menu.
class SystemTrayIconImpl : public SystemTrayIcon
{
    Q_OBJECT

public:
    SystemTrayIconImpl(ViewContext* viewContext, QObject* parent, bool isFullDiagnosticsEnabled);
    ~SystemTrayIconImpl() override;

    QString createToolTip() const;
    ContextMenu* menu() const { return m_contextMenu; }

public Q_SLOTS:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void onNetworkEvent(const NetworkEvent& event);
    void onModelEvent(const ModelEvent& event);
    void refresh();

private:
    void setTwinkTimerConnected(bool connected);
    /// Redraws once at the end of this turn of the event loop, however many
    /// changes of the visitor count the turn brings.
    void refreshAtEndOfTurn();

    ViewContext* m_viewContext; // Not owned.
    ContextMenu* m_contextMenu; // Owned.
    bool m_isFullDiagnosticsEnabled;
    int m_onSiteVisitorCount = 0;
    bool m_isTwinkTimerConnected = false;
    bool m_isRefreshQueued = false;
};

} // namespace system_tray_icon_impl
