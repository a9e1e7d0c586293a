/*
 * Creates the actions of the main window and connects them to what they open or switch. Most are
 * simple: a trigger calls the window or shows a dialog, and the view toggles each work on one flag
 * of ViewConfig. The action for blocked addresses also follows the operator's permissions through
 * a model event. Four actions are added to the window itself, so that their shortcuts do not
 * depend on a menu.
 */
#include "main_window/src/impl/mainwindowactionsimpl.h"

#include "access_restrictions_view/accessrestrictionsdialog.h"
#include "application_config_core/profile.h"
#include "canned_responses_dialog/cannedresponsesdialog.h"
#include "main_menu/mainmenu.h"
#include "main_window/src/impl/aboutdialog.h"
#include "main_window/src/impl/mainwindowimpl.h"
#include "main_window/src/impl/msg.h"
#include "main_window/src/impl/windowactions.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/myoperatorpermissions.h"
#include "options_gui_kit/optionsaction.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "view_context/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QAction>

namespace main_window_impl {

// The window's view context, with its profile and model, must be ready before this runs: the
// initialisers and the body already read them.
MainWindowActionsImpl::MainWindowActionsImpl(MainWindowImpl* mainWindow)
    : MainWindowActions(mainWindow)
    , m_mainWindow(mainWindow)
    , m_showHideOperatorConsole(new ShowHideMainWindowAction(mainWindow, this))
    , m_close(new QAction(Msg::close(), this))
    , m_toggleMenuBar(new ToggleViewConfigAction(mainWindow->viewContext(), &ViewConfig::m_isMenuBarVisible, Msg::menu_bar(), this))
    , m_toggleStatusBar(new ToggleViewConfigAction(mainWindow->viewContext(), &ViewConfig::m_isStatusBarVisible, Msg::status_bar(), this))
    , m_toggleSideBar(new ToggleViewConfigAction(mainWindow->viewContext(), &ViewConfig::m_isSideBarVisible, Msg::side_bar(), this))
    , m_toggleSplitMode(new ToggleViewConfigAction(mainWindow->viewContext(), &ViewConfig::m_isSplitModeEnabled, Msg::split_mode(), this))
    , m_showCannedResponses(new QAction(Msg::canned_responses(), this))
    , m_showAccessRestrictions(new QAction(Msg::blocked_ips(), this))
    , m_showFileTransferManager(new ShowFileTransferManagerAction(mainWindow, this))
    , m_showOptions(new OptionsAction(mainWindow->viewContext()->profile->profileName(), this))
    , m_showAboutDialog(new QAction(Msg::about_live_chat(), this))
    , m_showMainContextMenu(new QAction(this))
{
    connect(m_close, &QAction::triggered, mainWindow, &MainWindowImpl::startGentleDeletion);
    // On macOS this role moves the entry into the application menu.
    m_showAboutDialog->setMenuRole(QAction::AboutRole);
    connect(m_showAboutDialog, &QAction::triggered, mainWindow, [mainWindow] { AboutDialog::popup(mainWindow); });
    m_showMainContextMenu->setText(Msg::main_menu());
    // Each trigger makes a new menu with the window as its parent.
    connect(m_showMainContextMenu, &QAction::triggered, mainWindow,
        [mainWindow] { (new MainContextMenu(mainWindow->viewContext(), mainWindow))->popup(); });

    // The dialog is asked for at the trigger, not here, so this constructor needs no finished
    // dialog.
    connect(m_showCannedResponses, &QAction::triggered, mainWindow,
        [mainWindow] { WidgetUtil::showRaiseActivate(mainWindow->cannedResponsesDialog()); });
    m_showAccessRestrictions->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    connect(m_showAccessRestrictions, &QAction::triggered, mainWindow,
        [mainWindow] { WidgetUtil::showRaiseActivate(mainWindow->accessRestrictionsDialog()); });
    Model* model = mainWindow->viewContext()->model;
    model->modelEventDispatcher->subscribe(this, { ModelEventType::MyOperatorPermissionsChangedModelEvent },
        [this, model](const ModelEvent&) { updateAccessRestrictionsPermission(model); });
    // The event reports later changes only; this call sets the state that holds now.
    updateAccessRestrictionsPermission(model);
    // Their shortcuts work while the window is active, whatever menus show them.
    mainWindow->addAction(m_showCannedResponses);
    mainWindow->addAction(m_showAccessRestrictions);
    mainWindow->addAction(m_showFileTransferManager);
    // Not kept in a member and returned by no getter: the window's action list and this parent are
    // what hold it.
    mainWindow->addAction(new ToggleOnlineAwayStateAction(mainWindow->viewContext(), this));
}

void MainWindowActionsImpl::updateAccessRestrictionsPermission(Model* model)
{
    // Qt does not fire the shortcut of a disabled action, so this blocks Ctrl+B as well as the
    // menu entry.
    const bool granted = model->myOperatorPermissions->m_blockVisitorsPermissionGranted;
    m_showAccessRestrictions->setEnabled(granted);
    // With an empty tooltip QAction falls back to its own text, so granting the permission also
    // removes the explanation.
    m_showAccessRestrictions->setToolTip(granted ? QString() : view_context_impl::Msg::this_option_is_currently_disabled_for_you());
}

} // namespace main_window_impl
