#pragma once

#include "application_config_core/configsections.h"

#include <QObject>
#include <QPointer>

class ApplicationConfig;

namespace application_config_core_impl {

/// Announces one change of the application-wide sections on the next
/// event-loop turn, then goes.
class ConfigUpdatedSignalEmitter : public QObject
{
    Q_OBJECT

public:
    static void start(ApplicationConfig* config, const ConfigSections& oldConfigSections);

private:
    ConfigUpdatedSignalEmitter(ApplicationConfig* config, const ConfigSections& oldConfigSections);
    void announce();

    QPointer<ApplicationConfig> m_config; // Not owned.
    ConfigSections m_oldConfigSections;
};

} // namespace application_config_core_impl
