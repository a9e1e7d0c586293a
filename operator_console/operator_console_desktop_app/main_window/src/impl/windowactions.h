#pragma once

#include "config/viewconfig.h"

#include <QAction>

class ModelEvent;
class ProfileUpdatedEvent;
class QWidget;
class ViewContext;

namespace main_window_impl {

class MainWindowImpl;

/// Brings the window's files transfer dialog to the front.
class ShowFileTransferManagerAction : public QAction
{
public:
    ShowFileTransferManagerAction(MainWindowImpl* mainWindow, QObject* parent);

private:
    void onTriggered();

    MainWindowImpl* m_mainWindow; // Not owned.
};

/// Hides the window to the tray, or shows it again; its text follows the
/// window however it was shown or hidden.
class ShowHideMainWindowAction : public QAction
{
public:
    ShowHideMainWindowAction(QWidget* window, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isWindowShown() const;
    void adjust();
    void onTriggered();

    QWidget* m_window; // Not owned.
};

/// A check mark mirroring one switch of the profile's view settings; the
/// window and its splitters apply the settings.
class ToggleViewConfigAction : public QAction
{
public:
    ToggleViewConfigAction(ViewContext* viewContext, bool ViewConfig::*key, const QString& text, QObject* parent);

private:
    void onToggled(bool checked);
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    ViewContext* m_viewContext; // Not owned.
    bool ViewConfig::*m_key;
};

/// Ctrl+Shift+S: online becomes away and away online; offline stays.
class ToggleOnlineAwayStateAction : public QAction
{
public:
    ToggleOnlineAwayStateAction(ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();

    ViewContext* m_viewContext; // Not owned.
};

} // namespace main_window_impl
