#include "main_window/src/impl/mainwindowactionsimpl.h"

#include "application_config_core/profile.h"
#include "main_window/src/impl/aboutdialog.h"
#include "main_window/src/impl/mainwindowimpl.h"
#include "main_window/src/impl/msg.h"
#include "options_dialog/optionsaction.h"
#include "view_context/viewcontext.h"

#include <QAction>

namespace main_window_impl {

namespace {

// An action whose component is still to come: there, and disabled.
QAction* comingAction(QObject* parent)
{
    auto* action = new QAction(parent);
    action->setEnabled(false);
    return action;
}

} // namespace

MainWindowActionsImpl::MainWindowActionsImpl(MainWindowImpl* mainWindow)
    : MainWindowActions(mainWindow)
    , m_mainWindow(mainWindow)
    , m_showHideOperatorConsole(comingAction(this))
    , m_close(new QAction(Msg::close(), this))
    , m_toggleMenuBar(comingAction(this))
    , m_toggleStatusBar(comingAction(this))
    , m_toggleSideBar(comingAction(this))
    , m_toggleSplitMode(comingAction(this))
    , m_showCannedResponses(comingAction(this))
    , m_showAccessRestrictions(comingAction(this))
    , m_showFileTransferManager(comingAction(this))
    , m_showOptions(new OptionsAction(mainWindow->viewContext()->profile->profileName(), this))
    , m_showAboutDialog(new QAction(Msg::about_live_chat(), this))
    , m_showMainContextMenu(comingAction(this))
{
    connect(m_close, &QAction::triggered, mainWindow, &MainWindowImpl::startGentleDeletion);
    m_showAboutDialog->setMenuRole(QAction::AboutRole);
    connect(m_showAboutDialog, &QAction::triggered, mainWindow, [mainWindow] { AboutDialog::popup(mainWindow); });
    m_showMainContextMenu->setText(Msg::main_menu());
}

} // namespace main_window_impl
