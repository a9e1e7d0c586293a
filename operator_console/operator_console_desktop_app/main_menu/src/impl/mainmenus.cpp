/*
 * Fills the window's six menus with actions taken from the action sets of a ViewContext. The menu
 * bar and the pop-up both go through MainMenuBuilder, which makes new QMenu objects for each
 * target while the actions stay shared. Apart from RoomMenu, the menus choose their entries once,
 * in the constructor, so the action sets must be in the context before a menu is built. Afterwards
 * RoomMenu refills itself when the current room changes, and DiagnosticsMenu shows or hides itself
 * when its settings change.
 */
#include "main_menu/src/impl/mainmenus.h"

#include "application_config_core/configupdatedevent.h"
#include "config/config.h"
#include "config/diagnosticsconfig.h"
#include "config/viewconfig.h"
#include "main_menu/mainmenu.h"
#include "main_menu/src/impl/msg.h"
#include "qtaux_core_middle/distributionchannel.h"
#include "view_context/coreactions.h"
#include "view_context/globalactions.h"
#include "view_context/mainwindowactions.h"
#include "view_context/roomactions.h"
#include "view_context/viewcontext.h"

#include <QHelpEvent>
#include <QMenuBar>
#include <QToolTip>

MainMenuBar::MainMenuBar(ViewContext* viewContext, QWidget* parent)
    : QMenuBar(parent)
{
    setObjectName(QStringLiteral("mainMenuBar"));
    // Unlike NoContextMenu, this policy does not pass a right click on to the parent widget, so
    // the parent's own context menu does not open over the bar.
    setContextMenuPolicy(Qt::PreventContextMenu);
    main_menu_impl::MainMenuBuilder::build(viewContext, this);
}

MainContextMenu::MainContextMenu(ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
{
    setObjectName(QStringLiteral("mainContextMenu"));
    main_menu_impl::MainMenuBuilder::build(viewContext, this);
}

namespace main_menu_impl {

namespace {

// Views without their actions yet (a window still being built, a test) get
// the menus without those entries.
void addIfAny(QMenu* menu, QAction* action)
{
    if (action != nullptr)
        menu->addAction(action);
}

} // namespace

// The list order is the order on screen. Each menu gets the target as its parent, which is what
// frees it, since the caller keeps no list.
QList<QMenu*> MainMenuBuilder::buildTopLevelMenus(ViewContext* viewContext, QWidget* parent)
{
    // The distribution channel is asked here and handed in, so HelpMenu itself can be built for
    // either channel.
    return { new FileMenu(viewContext, parent), new ViewMenu(viewContext, parent), new RoomMenu(viewContext, parent),
        new ToolsMenu(viewContext, parent), new HelpMenu(viewContext, parent, DistributionChannel::isAppStore()),
        new DiagnosticsMenu(viewContext, parent) };
}

void MainMenuBuilder::build(ViewContext* viewContext, QMenu* menu)
{
    // QMenu::addMenu() does not take ownership of the child; the parent given at construction
    // does.
    for (QMenu* child : buildTopLevelMenus(viewContext, menu))
        menu->addMenu(child);
}

void MainMenuBuilder::build(ViewContext* viewContext, QMenuBar* menuBar)
{
    for (QMenu* child : buildTopLevelMenus(viewContext, menuBar))
        menuBar->addMenu(child);
}

FileMenu::FileMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(Msg::file(), parent)
{
    setObjectName(QStringLiteral("fileMenu"));
    CoreActions* core = viewContext->coreActions();
    MainWindowActions* window = viewContext->mainWindowActions();
    GlobalActions* global = viewContext->globalActions();
    // The separators and the status submenu belong to the core group, so a missing group leaves no
    // stray lines. With only global actions set, the menu is just the exit entry.
    if (core != nullptr) {
        addIfAny(this, core->loginLogoutAction());
        addIfAny(this, core->forceLogoutAction());
        addSeparator();
        // addMenu() with a title creates the submenu as a child of this menu, so it goes away with
        // it.
        QMenu* status = addMenu(Msg::my_status());
        status->setObjectName(QStringLiteral("myStatusMenu"));
        addIfAny(status, core->setPresenceStatusToOnlineAction());
        addIfAny(status, core->setPresenceStatusToAwayAction());
        addSeparator();
    }
    if (window != nullptr) {
        addIfAny(this, window->showHideOperatorConsoleAction());
        addIfAny(this, window->closeAction());
        addSeparator();
    }
    if (global != nullptr)
        addIfAny(this, global->exitAction());
}

ViewMenu::ViewMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(Msg::view(), parent)
{
    setObjectName(QStringLiteral("viewMenu"));
    if (MainWindowActions* window = viewContext->mainWindowActions()) {
        // Read once while the menu is built. When the bar is fixed in place, the entry is left out
        // rather than disabled.
        if (!ViewConfig::isMenuBarAlwaysVisible())
            addIfAny(this, window->toggleMenuBarAction());
        addIfAny(this, window->toggleSideBarAction());
        addIfAny(this, window->toggleStatusBarAction());
        addIfAny(this, window->toggleSplitModeAction());
    }
    // Added without a check: QMenu by default hides separators that lead, trail or follow one
    // another, so a missing group does not show as a bare line.
    addSeparator();
    if (CoreActions* core = viewContext->coreActions())
        addIfAny(this, core->toggleDarkModeAction());
}

RoomMenu::RoomMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(Msg::room(), parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("roomMenu"));
    // Having this menu as the receiver ends the connection when the menu is destroyed, which
    // matters for a pop-up that lives shorter than the context.
    connect(viewContext, &ViewContext::currentRoomChanged, this, &RoomMenu::adjust);
    // The signal reports changes only, so the room that is current already has to be filled in
    // here.
    adjust();
}

// Empties the menu and refills it from the current room's action set. If the context has no set
// for that room, the menu stays empty.
void RoomMenu::adjust()
{
    // actions() returns a copy of the list, so removing while looping is sound. removeAction()
    // only detaches an action, whereas QMenu::clear() may also delete actions the menu owns.
    for (QAction* action : actions())
        removeAction(action);
    if (RoomActions* roomActions = m_viewContext->roomActions(m_viewContext->currentRoomId()))
        roomActions->addActionsTo(this);
}

ToolsMenu::ToolsMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(Msg::tools(), parent)
{
    setObjectName(QStringLiteral("toolsMenu"));
    MainWindowActions* window = viewContext->mainWindowActions();
    GlobalActions* global = viewContext->globalActions();
    if (window != nullptr) {
        // Remembered for event(). Without window actions the pointer stays null and event() leaves
        // everything to QMenu.
        m_blockedIps = window->showAccessRestrictionsAction();
        addIfAny(this, window->showCannedResponsesAction());
        addIfAny(this, window->showAccessRestrictionsAction());
        addIfAny(this, window->showFileTransferManagerAction());
    }
    addSeparator();
    if (global != nullptr)
        addIfAny(this, global->showProfileManagerAction());
    if (window != nullptr)
        addIfAny(this, window->showOptionsAction());
    addSeparator();
    // The language menu is made anew for this menu, with this menu passed as its parent, since
    // addMenu() would not take ownership.
    if (global != nullptr)
        addMenu(global->createSwitchDisplayLanguageMenu(this));
}

// QMenu shows no action tool tips unless toolTipsVisible is set, so the tip for this single entry
// is shown by hand. It appears only while the entry is disabled and is taken down once the mouse
// is over something else.
bool ToolsMenu::event(QEvent* event)
{
    QAction* blockedIps = m_blockedIps.data();
    if (event->type() == QEvent::ToolTip && blockedIps != nullptr) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // actionAt() needs the position within the menu, while showText() below needs the screen
        // position.
        if (actionAt(help->pos()) == blockedIps && !blockedIps->isEnabled()) {
            QToolTip::showText(help->globalPos(), blockedIps->toolTip(), this);
            // Ends the handling here, so QMenu does not process the same tool tip event again.
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && blockedIps != nullptr && QToolTip::isVisible()) {
        // An empty text makes QToolTip hide the current tip. The move still goes on to
        // QMenu::event(), which needs it to highlight entries.
        const auto* move = static_cast<QMouseEvent*>(event);
        if (actionAt(move->position().toPoint()) != blockedIps)
            QToolTip::showText(move->globalPosition().toPoint(), QString(), this);
    }
    return QMenu::event(event);
}

// For the app store two entries drop out, the prices page and the check for a new version; the
// rest and its order stay the same.
HelpMenu::HelpMenu(ViewContext* viewContext, QWidget* parent, bool isAppStore)
    : QMenu(Msg::help(), parent)
{
    setObjectName(QStringLiteral("helpMenu"));
    if (GlobalActions* global = viewContext->globalActions()) {
        addIfAny(this, global->openOnlineHelpAction());
        addIfAny(this, global->openHomePageAction());
        addIfAny(this, global->openFaqPageAction());
        addIfAny(this, global->openShortcutsFaqPageAction());
        if (!isAppStore)
            addIfAny(this, global->openPricesPageAction());
    }
    addSeparator();
    if (CoreActions* core = viewContext->coreActions()) {
        addIfAny(this, core->sendErrorReportAction());
        if (!isAppStore)
            addIfAny(this, core->checkForNewVersionAction());
    }
    addSeparator();
    if (MainWindowActions* window = viewContext->mainWindowActions())
        addIfAny(this, window->showAboutDialogAction());
}

DiagnosticsMenu::DiagnosticsMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(Msg::diagnostics(), parent)
{
    setObjectName(QStringLiteral("diagnosticsMenu"));
    // Kept in a variable because the global actions stand on both sides of the core one.
    GlobalActions* global = viewContext->globalActions();
    if (global != nullptr)
        addIfAny(this, global->showLogViewerAction());
    if (CoreActions* core = viewContext->coreActions())
        addIfAny(this, core->networkDiagnosticsAction());
    addSeparator();
    if (global != nullptr) {
        addIfAny(this, global->simulateDivisionByZeroAction());
        addIfAny(this, global->simulateAssertFailureAction());
        addIfAny(this, global->simulateFatalErrorAction());
    }
    connect(Config::global(), &ApplicationConfig::configUpdated, this, &DiagnosticsMenu::onConfigUpdated);
    refresh();
}

// Takes both inputs as arguments and reads no global state, so each combination can be checked
// without a menu. Either one being true is enough.
bool DiagnosticsMenu::isShown(const DiagnosticsConfig& config, bool fullDiagnostics)
{
    return config.m_isDiagnosticToolsEnabled || fullDiagnostics;
}

void DiagnosticsMenu::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    // The event arrives for changes in other sections too; comparing the old and new values skips
    // those.
    if (DiagnosticsConfig::getFrom(event.oldConfigSections()) != DiagnosticsConfig::getFrom(event.newConfigSections()))
        refresh();
}

void DiagnosticsMenu::refresh()
{
    // The menuAction() is the entry that stands for this menu in the bar or pop-up, so hiding it
    // hides the whole menu. The entries inside are built either way, and showing it again needs no
    // rebuild.
    menuAction()->setVisible(isShown(DiagnosticsConfig::getFrom(Config::global()), DiagnosticsConfig::isFullDiagnosticsEnabled()));
}

} // namespace main_menu_impl
