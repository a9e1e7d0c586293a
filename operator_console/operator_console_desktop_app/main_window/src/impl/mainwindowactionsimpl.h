/*
 * Declares the concrete set of window actions behind the MainWindowActions interface: the
 * constructor creates and connects them all, and the getters hand out the same pointers for as
 * long as the object lives.
 */
#pragma once

#include "view_context/mainwindowactions.h"

class Model;

namespace main_window_impl {

class MainWindowImpl;

/// The window's twelve actions, children of this object.
class MainWindowActionsImpl : public MainWindowActions
{
public:
    // Reads the window's view context at once, so the window must have it before it creates this
    // object.
    explicit MainWindowActionsImpl(MainWindowImpl* mainWindow);

    // The getters give out plain QAction pointers that stay owned here; callers may show or
    // trigger them but must not delete them.
    QAction* closeAction() const override { return m_close; }
    QAction* toggleMenuBarAction() const override { return m_toggleMenuBar; }
    QAction* toggleSideBarAction() const override { return m_toggleSideBar; }
    QAction* toggleStatusBarAction() const override { return m_toggleStatusBar; }
    QAction* toggleSplitModeAction() const override { return m_toggleSplitMode; }
    QAction* showCannedResponsesAction() const override { return m_showCannedResponses; }
    QAction* showAccessRestrictionsAction() const override { return m_showAccessRestrictions; }
    QAction* showFileTransferManagerAction() const override { return m_showFileTransferManager; }
    QAction* showOptionsAction() const override { return m_showOptions; }
    QAction* showAboutDialogAction() const override { return m_showAboutDialog; }
    QAction* showHideOperatorConsoleAction() const override { return m_showHideOperatorConsole; }
    QAction* showMainContextMenuAction() const override { return m_showMainContextMenu; }

private:
    /// "Blocked IPs" is enabled with the permission to block visitors only.
    void updateAccessRestrictionsPermission(Model* model);

    // Members are initialised in the order of declaration, which the constructor's list follows;
    // keep both in step when adding an action.
    MainWindowImpl* m_mainWindow; // Not owned: the parent.
    // All owned (children).
    QAction* m_showHideOperatorConsole;
    QAction* m_close;
    QAction* m_toggleMenuBar;
    QAction* m_toggleStatusBar;
    QAction* m_toggleSideBar;
    QAction* m_toggleSplitMode;
    QAction* m_showCannedResponses;
    // The one action here whose enabled state and tooltip this class changes after construction.
    QAction* m_showAccessRestrictions;
    QAction* m_showFileTransferManager;
    QAction* m_showOptions;
    QAction* m_showAboutDialog;
    QAction* m_showMainContextMenu;
};

} // namespace main_window_impl
