/*
 * Builds the actions that a profile's menus and tool bars share, and keeps their enabled and
 * checked states in step with the network, the model and the profile. The stateful actions follow
 * one pattern: set the state once in the constructor, then again on each relevant event. User
 * clicks arrive through triggered, which setChecked and setEnabled do not emit, so refreshing a
 * state never starts the command behind it. CoreActionsImpl creates the actions as its children
 * and joins the two presence actions in an exclusive group.
 */
#include "core_actions/src/impl/coreactionsimpl.h"

#include "application_config_core/profile.h"
#include "config/diagnosticsconfig.h"
#include "config/loginconfig.h"
#include "controller/controller.h"
#include "core_actions/src/impl/loginlogoutaction.h"
#include "core_actions/src/impl/msg.h"
#include "error_report/errorreportdialog.h"
#include "live_update/liveupdate.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_events/modelevent.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "network_gui/networkdiagnosticswidget.h"
#include "palette_settings/paletteconfig.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "service_urls/serviceurls.h"
#include "view_context/viewcontext.h"

#include <QActionGroup>
#include <QDebug>
#include <QMainWindow>

namespace core_actions_impl {

PresenceStatusAction::PresenceStatusAction(ViewContext* viewContext, bool away, QObject* parent)
    : QAction(away ? Msg::away() : Msg::online(), parent)
    , m_viewContext(viewContext)
    , m_away(away)
{
    setCheckable(true);
    // Sets the initial state; the subscriptions below report only later changes.
    adjust();
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPresenceStatusChangedModelEvent }, &PresenceStatusAction::adjust);
    connect(viewContext->network, &Network::networkEvent, this, &PresenceStatusAction::onNetworkEvent);
    // Connected to triggered, not toggled: adjust calls setChecked, and with toggled a presence
    // change coming from the model would be sent back to the controller.
    connect(this, &QAction::triggered, this, &PresenceStatusAction::onTriggered);
}

void PresenceStatusAction::adjust()
{
    const bool enabled = m_viewContext->network->networkState().isOnline();
    const bool isAway = m_viewContext->model->myOperatorPresenceStatus == OperatorPresenceStatus::Away;
    setEnabled(enabled);
    // Of the two actions at most one ends up checked. Online with the model at Away, the Away
    // action compares true with true and is checked, while the Online action compares true with
    // false and is not. Without a connection both are unchecked, as the presence is then not in
    // effect.
    setChecked(enabled && isAway == m_away);
}

void PresenceStatusAction::onNetworkEvent(const NetworkEvent& event)
{
    // The other network events leave the connection state alone; presence changes come through the
    // model's dispatcher instead.
    if (event.type == NetworkEventType::NetworkStateChanged)
        adjust();
}

void PresenceStatusAction::onTriggered()
{
    qDebug().noquote() << "Changing operator presence status to:" << (m_away ? "Away" : "Online");
    // Both actions use this one call: Away passes true, and Online passes false to lift the forced
    // status.
    m_viewContext->controller->setForceAwayStatus(m_away);
}

SendErrorReportAction::SendErrorReportAction(ViewContext* viewContext, QObject* parent)
    : QAction(Msg::send_error_report_to_talvora(), parent)
    , m_viewContext(viewContext)
{
    connect(this, &QAction::triggered, this, &SendErrorReportAction::onTriggered);
}

QString SendErrorReportAction::initialText(const QString& companyLogin, const QString& operatorLogin)
{
    // For account acme and operator jane this gives "Account Name: acme", "Operator Login: jane"
    // and an empty line, each ended by CR LF, so that the user's own text starts below.
    return QStringLiteral("Account Name: ") + companyLogin + QStringLiteral("\r\nOperator Login: ") + operatorLogin
        + QStringLiteral("\r\n\r\n");
}

QUrl SendErrorReportAction::submitUrl()
{
    QUrl url = ServiceUrls::errorReportUrl();
    // Replaces only the path; scheme and host stay those of the configured address.
    url.setPath(QStringLiteral("/cgi-bin/windows-operator-console.cgi"));
    return url;
}

QUrl SendErrorReportAction::supportChatUrl(const QString& companyLogin, const QString& operatorLogin)
{
    // Encoded by hand: a query item keeps "+", which the server reads as a blank.
    const auto encoded = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    QUrl url = ServiceUrls::supportChatUrl();
    // A company "a+b" goes in as "a%2Bb", and an ampersand as "%26", so a value can neither lose
    // its plus sign nor start a new parameter.
    url.setQuery(
        QStringLiteral("source=error_report&company=") + encoded(companyLogin) + QStringLiteral("&operator=") + encoded(operatorLogin));
    return url;
}

void SendErrorReportAction::onTriggered()
{
    // Read at each click rather than in the constructor, so the dialog gets the login data the
    // profile holds at that moment.
    const LoginConfig& login = LoginConfig::getFrom(m_viewContext->profile);
    ErrorReportDialog::createInstance(submitUrl(), supportChatUrl(login.companyLogin(), login.operatorLogin()),
        initialText(login.companyLogin(), login.operatorLogin()), m_viewContext->mainWindow())
        ->exec();
}

ToggleDarkModeAction::ToggleDarkModeAction(Profile* profile, QObject* parent)
    : QAction(Msg::dark_mode(), parent)
    , m_profile(profile)
{
    setCheckable(true);
    adjust();
    // The signal is not narrowed to the palette section, so adjust also runs when something else
    // in the profile changed; setting the same state again has no effect.
    connect(profile, &Profile::profileUpdated, this, &ToggleDarkModeAction::adjust);
    connect(this, &QAction::triggered, this, &ToggleDarkModeAction::onTriggered);
}

void ToggleDarkModeAction::adjust()
{
    setChecked(PaletteConfig::getFrom(m_profile).m_isDarkMode);
}

void ToggleDarkModeAction::onTriggered(bool checked)
{
    // A copy is edited and then saved as a whole, so the palette's other settings are kept. The
    // system mode is switched off in the same save, or the manual choice would not be the one in
    // force.
    PaletteConfig config = PaletteConfig::getFrom(m_profile);
    config.m_useSystemMode = false;
    config.m_isDarkMode = checked;
    config.saveTo(m_profile);
}

NetworkDiagnosticsAction::NetworkDiagnosticsAction(ViewContext* viewContext, QObject* parent)
    : QAction(QStringLiteral("Network Diagnostics"), parent)
    , m_viewContext(viewContext)
{
    setCheckable(true);
    // Decided once, when the action is built; a later change of the diagnostics mode does not show
    // or hide it.
    setVisible(DiagnosticsConfig::isFullDiagnosticsEnabled());
    connect(this, &QAction::triggered, this, &NetworkDiagnosticsAction::onTriggered);
}

void NetworkDiagnosticsAction::onTriggered(bool checked)
{
    QMainWindow* window = m_viewContext->mainWindow();
    // The window is looked up by type and object name instead of being remembered, so no pointer
    // is left behind when it deletes itself on closing.
    NetworkDiagnosticsWidget* existing = window->findChild<NetworkDiagnosticsWidget*>(WidgetObjectName);
    if (checked && existing == nullptr) {
        NetworkDiagnosticsWidget* widget = NetworkDiagnosticsWidget::createImpl(m_viewContext->profile, m_viewContext->network, window);
        widget->setObjectName(WidgetObjectName);
        // Makes it a top-level window of its own although it is given the main window as parent.
        widget->setWindowFlag(Qt::Dialog);
        // Closing has to destroy the widget, not just hide it: destroyed is what unchecks the
        // action, whether the window was closed with Escape, its title bar or the action itself.
        widget->setAttribute(Qt::WA_DeleteOnClose);
        WidgetUtil::closeOnEscape(widget);
        setChecked(true);
        connect(widget, &QObject::destroyed, this, &NetworkDiagnosticsAction::onNetworkDiagnosticsWidgetDestroyed);
        widget->show();
        return;
    }
    // Unchecking closes the window, and the deletion that follows reaches the slot below. If the
    // window is already in the wanted state, neither branch runs.
    if (!checked && existing != nullptr)
        existing->close();
}

void NetworkDiagnosticsAction::onNetworkDiagnosticsWidgetDestroyed()
{
    // Does not emit triggered, so onTriggered is not entered again.
    setChecked(false);
}

ForceLogoutAction::ForceLogoutAction(ViewContext* viewContext, QObject* parent)
    : QAction(Msg::logout_on_all_devices(), parent)
    , m_viewContext(viewContext)
{
    // Stricter than the presence actions, which stay enabled while reconnecting: here only
    // LoggedIn itself counts.
    setEnabled(viewContext->network->networkState() == NetworkState::LoggedIn);
    connect(viewContext->network, &Network::networkEvent, this, &ForceLogoutAction::onNetworkEvent);
    connect(this, &QAction::triggered, this, &ForceLogoutAction::onTriggered);
}

void ForceLogoutAction::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type == NetworkEventType::NetworkStateChanged)
        setEnabled(m_viewContext->network->networkState() == NetworkState::LoggedIn);
}

void ForceLogoutAction::onTriggered()
{
    m_viewContext->network->forceLogout();
}

// Each action gets this set as its parent and is deleted with it. They are created in the order in
// which the header declares the members, whatever the order written here.
CoreActionsImpl::CoreActionsImpl(ViewContext* viewContext, QObject* parent)
    : AbstractCoreActions(parent)
    , m_setPresenceStatusToOnlineAction(new SetPresenceStatusToOnlineAction(viewContext, this))
    , m_setPresenceStatusToAwayAction(new SetPresenceStatusToAwayAction(viewContext, this))
    , m_presenceStatusGroup(new QActionGroup(this))
    , m_sendErrorReportAction(new SendErrorReportAction(viewContext, this))
    , m_checkForNewVersionAction(new QAction(Msg::check_for_new_version(), this))
    , m_toggleDarkModeAction(new ToggleDarkModeAction(viewContext->profile, this))
    , m_networkDiagnosticsAction(new NetworkDiagnosticsAction(viewContext, this))
    , m_loginLogoutAction(new LoginLogoutAction(viewContext, this))
    , m_forceLogoutAction(new ForceLogoutAction(viewContext, this))
{
    // Lets the user switch between the two but not click the checked one off. adjust can still
    // uncheck both from code when the connection is gone.
    m_presenceStatusGroup->setExclusive(true);
    m_presenceStatusGroup->addAction(m_setPresenceStatusToOnlineAction);
    m_presenceStatusGroup->addAction(m_setPresenceStatusToAwayAction);
    // The update checker is a global instance, so the actions of several profiles all lead to the
    // same one.
    connect(m_checkForNewVersionAction, &QAction::triggered, LiveUpdate::globalInstance(), &LiveUpdate::checkForNewVersion);
}

QAction* CoreActionsImpl::setPresenceStatusToOnlineAction() const
{
    return m_setPresenceStatusToOnlineAction;
}
QAction* CoreActionsImpl::setPresenceStatusToAwayAction() const
{
    return m_setPresenceStatusToAwayAction;
}
QAction* CoreActionsImpl::sendErrorReportAction() const
{
    return m_sendErrorReportAction;
}
QAction* CoreActionsImpl::checkForNewVersionAction() const
{
    return m_checkForNewVersionAction;
}
QAction* CoreActionsImpl::toggleDarkModeAction() const
{
    return m_toggleDarkModeAction;
}
QAction* CoreActionsImpl::networkDiagnosticsAction() const
{
    return m_networkDiagnosticsAction;
}
QAction* CoreActionsImpl::loginLogoutAction() const
{
    return m_loginLogoutAction;
}
QAction* CoreActionsImpl::forceLogoutAction() const
{
    return m_forceLogoutAction;
}

} // namespace core_actions_impl

CoreActions* AbstractCoreActions::createImpl(ViewContext* viewContext, QObject* parent)
{
    // The caller gets a plain pointer; deletion is left to the parent, or to the caller if the
    // parent is null.
    return new core_actions_impl::CoreActionsImpl(viewContext, parent);
}
