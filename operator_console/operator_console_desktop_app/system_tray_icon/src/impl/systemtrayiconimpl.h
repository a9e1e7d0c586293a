#pragma once

#include "qtaux_core_base/endofturncall.h"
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

    ViewContext* m_viewContext; // Not owned.
    ContextMenu* m_contextMenu; // Owned.
    bool m_isFullDiagnosticsEnabled;
    int m_onSiteVisitorCount = 0;
    bool m_isTwinkTimerConnected = false;
    // A loading visitor list changes the count with every visitor the
    // service sends: drawing the number for each of them would hold the turn
    // that brings a hundred for longer than a frame. A refresh meanwhile
    // makes the queued one unneeded.
    EndOfTurnCall m_refreshAtEndOfTurn;
};

} // namespace system_tray_icon_impl
