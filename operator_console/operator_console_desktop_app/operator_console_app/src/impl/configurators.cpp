/*
 * Carries two groups of stored settings over to process-wide objects: the diagnostics settings to
 * the application log, the proxy settings to Qt's network defaults. Each configurator applies its
 * settings once while it is constructed and then listens to the same configUpdated signal,
 * comparing its own section before and after so that unrelated changes do nothing. A proxy change
 * has a second step, which walks the registry's windows and reconnects those with automatic login.
 */
#include "operator_console_app/src/impl/configurators.h"

#include "application_config_core/configupdatedevent.h"
#include "application_logger_core/applicationlogger.h"
#include "config/config.h"
#include "config/diagnosticsconfig.h"
#include "config/generalconfig.h"
#include "config/networkproxyconfig.h"
#include "main_window/mainwindow.h"
#include "network_core/network.h"
#include "operator_console_app/src/impl/mainwindowregistry.h"
#include "view_context/viewcontext.h"

#include <QDebug>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>

namespace operator_console_app_impl {

DiagnosticsConfigurator::DiagnosticsConfigurator(QObject* parent)
    : QObject(parent)
{
    connect(Config::global(), &ApplicationConfig::configUpdated, this, &DiagnosticsConfigurator::onConfigUpdated);
    configure();
}

ApplicationLoggerConfig DiagnosticsConfigurator::defaultLoggerConfig()
{
    return ApplicationLoggerConfig(false, false, LogSeverity::Debug, 1048576, 10, false, QString(), QString());
}

void DiagnosticsConfigurator::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    if (DiagnosticsConfig::getFrom(event.oldConfigSections()) != DiagnosticsConfig::getFrom(event.newConfigSections()))
        configure();
}

void DiagnosticsConfigurator::configure()
{
    DiagnosticsConfig diagnostics = DiagnosticsConfig::getFrom(Config::global());
    ApplicationLoggerConfig loggerConfig = ApplicationLoggerConfig::fromHex(diagnostics.m_applicationLoggerConfig);
    // A null result means the stored text gave no usable configuration. The default is then saved
    // as well as used, so a later pass, including one set off by this save, finds a configuration
    // and does not come back here.
    if (loggerConfig.isNull()) {
        loggerConfig = defaultLoggerConfig();
        diagnostics.m_applicationLoggerConfig = loggerConfig.toHex();
        diagnostics.saveTo(Config::global());
    }
    ApplicationLogger::global()->setConfig(loggerConfig);
}

NetworkProxyConfigurator::NetworkProxyConfigurator(MainWindowRegistry* registry, QObject* parent)
    : QObject(parent)
    , m_mainWindowRegistry(registry)
{
    connect(Config::global(), &ApplicationConfig::configUpdated, this, &NetworkProxyConfigurator::onConfigUpdated);
    configure();
}

void NetworkProxyConfigurator::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    if (NetworkProxyConfig::getFrom(event.oldConfigSections()) == NetworkProxyConfig::getFrom(event.newConfigSections()))
        return;
    // The new proxy must be in place before the windows reconnect, or their new connections would
    // start with the old one.
    configure();
    reconnectMainWindows();
}

void NetworkProxyConfigurator::configure()
{
    const NetworkProxyConfig& config = NetworkProxyConfig::getFrom(Config::global());
    switch (config.m_accessType.value()) {
    case NetworkProxySettingsSource::SystemSettings:
        // The order matters: setting an application proxy switches Qt's use of the system
        // configuration off, so that is switched on last.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        return;
    case NetworkProxySettingsSource::DirectConnection:
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        return;
    case NetworkProxySettingsSource::CustomProxyServer:
        // The port is narrowed to 16 bits, so the stored number has to lie between 0 and 65535.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, config.m_proxyServerAddress,
            quint16(config.m_proxyServerPort), config.m_proxyUserName, config.m_proxyUserPasswd));
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        return;
    }
    // Reached only by a value outside the three cases above; the proxy set before then stays in
    // force.
    qCritical() << "Unhandled case:" << int(config.m_accessType.value());
}

void NetworkProxyConfigurator::reconnectMainWindows()
{
    const QList<MainWindow*> windows = m_mainWindowRegistry->mainWindows();
    for (MainWindow* window : windows) {
        ViewContext* context = window->viewContext();
        // Without automatic login the window is left as it is: an open connection is not cut and a
        // closed one is not opened.
        if (!GeneralConfig::getFrom(context->profile).m_bAutologin)
            continue;
        context->network->disconnectFromChatServer();
        context->network->connectToChatServer();
    }
}

} // namespace operator_console_app_impl
