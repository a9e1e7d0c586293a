#pragma once

#include "application_config_core/applicationconfig.h"
#include "qtaux_core_base/version.h"

#include <QString>

/// The console's settings registry: the one ApplicationConfig of the process,
/// with the console's version and platform id and its sections registered.
class Config : public ApplicationConfig
{
    Q_OBJECT

public:
    /// Created on first use, as a child of the application object. Whoever
    /// needs ApplicationConfig::global() calls this first.
    static Config* global();

    const Version& version() const { return m_version; }
    /// The same version, for what must not load the settings to learn it.
    static Version consoleVersion();
    /// Sent to the service and the update server.
    const QString& platformId() const { return m_platformId; }

private:
    explicit Config(QObject* parent);

    Version m_version;
    QString m_platformId;
};
