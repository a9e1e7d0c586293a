#pragma once

#include <QList>
#include <QMenu>
#include <QPointer>

class ConfigUpdatedEvent;
class DiagnosticsConfig;
class QMenuBar;
class ViewContext;

namespace main_menu_impl {

/// The six menus of a window, built anew each time from the shared actions.
class MainMenuBuilder
{
public:
    static QList<QMenu*> buildTopLevelMenus(ViewContext* viewContext, QWidget* parent);
    static void build(ViewContext* viewContext, QMenu* menu);
    static void build(ViewContext* viewContext, QMenuBar* menuBar);
};

class FileMenu : public QMenu
{
    Q_OBJECT

public:
    FileMenu(ViewContext* viewContext, QWidget* parent);
};

class ViewMenu : public QMenu
{
    Q_OBJECT

public:
    ViewMenu(ViewContext* viewContext, QWidget* parent);
};

/// The current room's actions, following the current room.
class RoomMenu : public QMenu
{
    Q_OBJECT

public:
    RoomMenu(ViewContext* viewContext, QWidget* parent);

public Q_SLOTS:
    void adjust();

private:
    ViewContext* m_viewContext; // Not owned.
};

/// Explains the disabled "Blocked IPs" entry in a tool tip.
class ToolsMenu : public QMenu
{
    Q_OBJECT

public:
    ToolsMenu(ViewContext* viewContext, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    // Guarded: the menu hears of the window's actions while they are destroyed.
    QPointer<QAction> m_blockedIps; // Not owned.
};

class HelpMenu : public QMenu
{
    Q_OBJECT

public:
    HelpMenu(ViewContext* viewContext, QWidget* parent, bool isAppStore);
};

/// Shown while the diagnostic tools are on or the process runs with full
/// diagnostics.
class DiagnosticsMenu : public QMenu
{
    Q_OBJECT

public:
    DiagnosticsMenu(ViewContext* viewContext, QWidget* parent);

    static bool isShown(const DiagnosticsConfig& config, bool fullDiagnostics);

private Q_SLOTS:
    void onConfigUpdated(const ConfigUpdatedEvent& event);

private:
    void refresh();
};

} // namespace main_menu_impl
