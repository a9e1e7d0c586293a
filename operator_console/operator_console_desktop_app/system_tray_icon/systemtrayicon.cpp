/*
 * Builds the tray icon and keeps its picture and tool tip current. Changes of the network, the
 * presence, the profile and the displayed status lead straight to refresh(), which makes both anew
 * from the context, so its callers need not say what changed. A new visitor count asks for the
 * same refresh at the end of the turn. During the three connecting states the shared blink clock
 * calls refresh() as well.
 */
#include "system_tray_icon/systemtrayicon.h"

#include "application_config_core/profile.h"
#include "config/config.h"
#include "config/diagnosticsconfig.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/visitorpool.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "system_tray_icon/src/impl/contextmenu.h"
#include "system_tray_icon/src/impl/icondrawer.h"
#include "system_tray_icon/src/impl/msg.h"
#include "system_tray_icon/src/impl/systemtrayiconimpl.h"
#include "system_tray_icon/src/impl/twinktimer.h"
#include "view_commons/mydisplaypresencestatuswatcher.h"
#include "view_context/viewcontext.h"

#include <QGuiApplication>

// Full diagnostics is read once, here: an icon keeps the setting it was created with.
SystemTrayIcon* SystemTrayIcon::createImpl(ViewContext* viewContext, QObject* parent)
{
    return new system_tray_icon_impl::SystemTrayIconImpl(viewContext, parent, DiagnosticsConfig::isFullDiagnosticsEnabled());
}

namespace system_tray_icon_impl {

SystemTrayIconImpl::SystemTrayIconImpl(ViewContext* viewContext, QObject* parent, bool isFullDiagnosticsEnabled)
    : SystemTrayIcon(parent)
    , m_viewContext(viewContext)
    , m_contextMenu(new ContextMenu(viewContext))
    , m_isFullDiagnosticsEnabled(isFullDiagnosticsEnabled)
    , m_refreshAtEndOfTurn(this, [this] { refresh(); })
{
    // The tray icon does not take ownership of the menu, which is why the destructor deletes it.
    setContextMenu(m_contextMenu);
    connect(this, &QSystemTrayIcon::activated, this, &SystemTrayIconImpl::onActivated);
    connect(viewContext->network, &Network::networkEvent, this, &SystemTrayIconImpl::onNetworkEvent);
    viewContext->model->modelEventDispatcher->subscribe(this,
        { ModelEventType::MyOperatorPresenceStatusChangedModelEvent, ModelEventType::VisitorMonitoringChangedModelEvent,
            ModelEventType::VisitorPoolUpdatedModelEvent },
        &SystemTrayIconImpl::onModelEvent);
    connect(viewContext->profile, &Profile::profileUpdated, this, &SystemTrayIconImpl::refresh);
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext), &MyDisplayPresenceStatusWatcher::changed, this,
        &SystemTrayIconImpl::refresh);
    // The connections above report later changes, so the first picture is drawn here, before the
    // icon is shown: Qt warns when a tray icon without a picture is made visible.
    refresh();
    // Without a window system (the offscreen and minimal platforms) there is no tray to show it in.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        setVisible(true);
}

SystemTrayIconImpl::~SystemTrayIconImpl()
{
    // A menu has no parent object here: the tray icon is no widget.
    delete m_contextMenu;
}

QString SystemTrayIconImpl::createToolTip() const
{
    // Gives four lines, the last being for example "Status: Away (Secured)".
    const LoginConfig& login = LoginConfig::getFrom(m_viewContext->profile);
    QString status = Msg::status_colon() + QLatin1Char(' ')
        + MyDisplayPresenceStatusWatcher::instance(m_viewContext)->displayPresenceStatus.displayName();
    if (m_viewContext->network->isSsl())
        status += QLatin1Char(' ') + Msg::ssl_secured();
    return QStringList {
        QStringLiteral("Talvora Console ") + Config::global()->version().toMajorMinorPatchString(),
        Msg::account_name_colon() + QLatin1Char(' ') + login.companyLogin(),
        Msg::operator_login_colon() + QLatin1Char(' ') + login.operatorLogin(),
        status,
    }
        .join(QStringLiteral("\r\n"));
}

void SystemTrayIconImpl::onActivated(QSystemTrayIcon::ActivationReason)
{
    // The menu is the only interaction.
}

void SystemTrayIconImpl::onNetworkEvent(const NetworkEvent& event)
{
    // A channel change is let through because the diagnostics tag can change while the network
    // state stays the same.
    if (event.type != NetworkEventType::NetworkStateChanged && event.type != NetworkEventType::ChannelStateChanged)
        return;
    refresh();
    // The network state alone decides about the blinking, so a channel change leaves the clock's
    // connection as it is.
    if (event.type != NetworkEventType::NetworkStateChanged)
        return;
    switch (m_viewContext->network->networkState().value()) {
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
        setTwinkTimerConnected(true);
        break;
    default:
        setTwinkTimerConnected(false);
        break;
    }
}

void SystemTrayIconImpl::onModelEvent(const ModelEvent& event)
{
    switch (event.type().m_value) {
    case ModelEventType::MyOperatorPresenceStatusChangedModelEvent:
    case ModelEventType::VisitorMonitoringChangedModelEvent:
        refresh();
        return;
    case ModelEventType::VisitorPoolUpdatedModelEvent: {
        const int count = m_viewContext->model->visitorPool->onSiteVisitorCount();
        // A pool update can leave the number as it was, for example when a known visitor is
        // updated.
        if (count == m_onSiteVisitorCount)
            return;
        // Remembered with the option off too. Turning the option on redraws through
        // profileUpdated, so no count is lost by skipping the request below.
        m_onSiteVisitorCount = count;
        if (GeneralConfig::getFrom(m_viewContext->profile).m_showNumberOfVisitorsInSystemTrayIcon)
            m_refreshAtEndOfTurn.request();
        return;
    }
    default:
        return;
    }
}

void SystemTrayIconImpl::refresh()
{
    m_refreshAtEndOfTurn.cancel();
    setIcon(IconDrawer(m_viewContext, m_isFullDiagnosticsEnabled).draw());
    setToolTip(createToolTip());
}

void SystemTrayIconImpl::setTwinkTimerConnected(bool connected)
{
    // Keeps it to one connection. Passing through GettingChatWebConfig, Connecting and
    // Authenticating calls this three times with true, and without the check each beat would then
    // redraw three times.
    if (connected == m_isTwinkTimerConnected)
        return;
    if (connected)
        connect(TwinkTimer::global(), &TwinkTimer::timeout, this, &SystemTrayIconImpl::refresh);
    else
        disconnect(TwinkTimer::global(), &TwinkTimer::timeout, this, &SystemTrayIconImpl::refresh);
    m_isTwinkTimerConnected = connected;
}

} // namespace system_tray_icon_impl
