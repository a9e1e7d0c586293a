/*
 * Creates one set of shared actions and sends all their triggers through a single handler, which
 * recognises an action by comparing its pointer with the accessors. The accessors are fixed
 * positions in one array, so the order there is what gives each action its meaning. Texts are set
 * apart from creation, which lets a language change relabel the same objects wherever they are in
 * use. Quit and the profile manager are passed on to the application object; the other actions are
 * carried out here. A change of the diagnostics settings decides whether the diagnostic tools are
 * visible.
 */
#include "operator_console_app/src/impl/globalactionsimpl.h"

#include "application_config_core/configupdatedevent.h"
#include "application_logger_gui/logviewerwindow.h"
#include "config/commonconfig.h"
#include "config/config.h"
#include "live_update/liveupdate.h"
#include "operator_console_app/src/impl/application.h"
#include "operator_console_app/src/impl/displaylanguagemanager.h"
#include "operator_console_app/src/impl/msg.h"
#include "operator_console_app/src/impl/resources.h"
#include "qtaux_widgets_middle/mmenu/contextmenubase.h"
#include "service_urls/serviceurls.h"

#include <QAction>
#include <QDebug>
#include <QDesktopServices>
#include <QMenu>

namespace operator_console_app_impl {

namespace {

void openWebPage(QUrl site, const QString& path)
{
    // setPath() replaces the whole path, so the site's own path is put in front: "/x" with
    // "/prices/index.html" becomes "/x/prices/index.html". The URL is taken by value, which leaves
    // the caller's unchanged.
    site.setPath(site.path() + path);
    QDesktopServices::openUrl(site);
}

} // namespace

GlobalActionsImpl::GlobalActionsImpl(Application* application, bool isFullDiagnosticsEnabled)
    : GlobalActions(application)
    , m_application(application)
    , m_isFullDiagnosticsEnabled(isFullDiagnosticsEnabled)
{
    // The reference lets the loop fill the array itself. This has to come first: until then every
    // accessor returns null, and the lines below use them at once.
    for (QAction*& action : m_actions)
        action = new QAction(this);
    updateActionsText();
    Resources::global();
    exitAction()->setShortcut(QKeySequence::Quit);
    // On macOS this role moves the entry into the application menu, where users expect it.
    exitAction()->setMenuRole(QAction::QuitRole);
    showProfileManagerAction()->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    // An update that needs the console to quit goes the way of the user's quit.
    connect(LiveUpdate::globalInstance(), &LiveUpdate::applicationQuitRequired, exitAction(), &QAction::trigger);
    // The action is captured by value because the loop variable is gone by the time a trigger
    // arrives. The quit asked for by an update passes through this connection as well.
    for (QAction* action : m_actions)
        connect(action, &QAction::triggered, this, [this, action] { onActionTriggered(action); });
    connect(Config::global(), &ApplicationConfig::configUpdated, this, &GlobalActionsImpl::onConfigUpdated);
}

QMenu* GlobalActionsImpl::createSwitchDisplayLanguageMenu(QWidget* parent) const
{
    auto* menu = new QMenu(Msg::switch_display_language(), parent);
    // The group need not be kept: it is the menu's child, fills the menu while being constructed
    // and is deleted with it.
    new SwitchDisplayLanguageActionGroup(menu);
    return menu;
}

void GlobalActionsImpl::onDisplayLanguageChanged()
{
    updateActionsText();
}

// Serves both the constructor and a later language change. An action added to the array needs a
// line here, or it stays without a text.
void GlobalActionsImpl::updateActionsText()
{
    exitAction()->setText(Msg::exit());
    showProfileManagerAction()->setText(Msg::profile_manager());
    switchDisplayLanguageAction()->setText(Msg::switch_display_language());
    simulateDivisionByZeroAction()->setText(Msg::simulate_division_by_zero());
    simulateAssertFailureAction()->setText(Msg::simulate_assert_failure());
    simulateFatalErrorAction()->setText(Msg::simulate_fatal_error());
    showLogViewerAction()->setText(Msg::open_log_viewer());
    openOnlineHelpAction()->setText(Msg::online_help());
    openFaqPageAction()->setText(Msg::faq());
    openShortcutsFaqPageAction()->setText(Msg::faq_shortcuts());
    openHomePageAction()->setText(Msg::home_page());
    openPricesPageAction()->setText(Msg::prices());
}

// An action that matches no branch is ignored without a message, so a new one needs its own branch
// here.
void GlobalActionsImpl::onActionTriggered(QAction* action)
{
    if (action == exitAction()) {
        if (m_application != nullptr)
            m_application->quitOperatorConsole();
    } else if (action == showProfileManagerAction()) {
        if (m_application != nullptr)
            m_application->showProfileManager();
    } else if (action == switchDisplayLanguageAction()) {
        // The menu is built anew for each trigger and filled before it pops up, so its check mark
        // shows the language stored at that moment.
        auto* menu = new ContextMenuBase();
        new SwitchDisplayLanguageActionGroup(menu);
        menu->popup();
    } else if (action == simulateDivisionByZeroAction()) {
        // Only a log line: a real division by zero would be undefined behaviour.
        const int zero = 0;
        qDebug() << zero;
    } else if (action == simulateAssertFailureAction()) {
        // Assertions are compiled out of the builds operators run: nothing to simulate.
    } else if (action == simulateFatalErrorAction()) {
        // Unlike the two simulations above, this one is real: qFatal() logs the message and by
        // default aborts the process.
        qFatal("SimulateFatalErrorAction triggered");
    } else if (action == showLogViewerAction()) {
        LogViewerWindow::global()->popup();
    } else if (action == openOnlineHelpAction()) {
        openWebPage(ServiceUrls::webSiteUrl(), QStringLiteral("/manual/index.html"));
    } else if (action == openFaqPageAction()) {
        openWebPage(ServiceUrls::webSiteUrl(), QStringLiteral("/home/faq.html"));
    } else if (action == openShortcutsFaqPageAction()) {
        // Goes by the stored language, not the one in use, so the Chinese page can open while the
        // console still waits for its restart. That page has its own site as well as its own file.
        if (CommonConfig::getFrom(Config::global()).m_displayLanguage == Tr::Chinese)
            openWebPage(ServiceUrls::chineseWebSiteUrl(), QStringLiteral("/manual/shortcuts-cn.htm"));
        else
            openWebPage(ServiceUrls::webSiteUrl(), QStringLiteral("/manual/shortcuts.htm"));
    } else if (action == openHomePageAction()) {
        openWebPage(ServiceUrls::webSiteUrl(), QString());
    } else if (action == openPricesPageAction()) {
        openWebPage(ServiceUrls::webSiteUrl(), QStringLiteral("/prices/index.html"));
    }
}

void GlobalActionsImpl::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    if (DiagnosticsConfig::getFrom(event.oldConfigSections()) == DiagnosticsConfig::getFrom(event.newConfigSections()))
        return;
    // Full diagnostics was fixed at construction and overrides the setting: with the setting off
    // and full diagnostics on the tools stay visible, and only with both off are they hidden.
    const bool visible = DiagnosticsConfig::getFrom(Config::global()).m_isDiagnosticToolsEnabled || m_isFullDiagnosticsEnabled;
    for (QAction* action :
        { showLogViewerAction(), simulateDivisionByZeroAction(), simulateAssertFailureAction(), simulateFatalErrorAction() })
        action->setVisible(visible);
}

} // namespace operator_console_app_impl
