#pragma once

#include "application_logger_core/applicationloggerconfig.h"

#include <QObject>

class ConfigUpdatedEvent;

namespace operator_console_app_impl {

class MainWindowRegistry;

/// Gives the application log its configuration at start and whenever the
/// diagnostics settings change; a fresh installation stores the default.
class DiagnosticsConfigurator : public QObject
{
public:
    explicit DiagnosticsConfigurator(QObject* parent);

    void configure();
    /// Console and file output off, everything down to debug, 10 files of 1 MiB.
    static ApplicationLoggerConfig defaultLoggerConfig();

private:
    void onConfigUpdated(const ConfigUpdatedEvent& event);
};

/// Sets the proxy of all network access at start and whenever the proxy
/// settings change; a change reconnects the windows that sign in by themselves.
class NetworkProxyConfigurator : public QObject
{
public:
    NetworkProxyConfigurator(MainWindowRegistry* registry, QObject* parent);

    void configure();
    void reconnectMainWindows();

private:
    void onConfigUpdated(const ConfigUpdatedEvent& event);

    MainWindowRegistry* m_mainWindowRegistry; // Not owned.
};

} // namespace operator_console_app_impl
