#pragma once

#include "config/configsectiontemplate.h"

#include <QString>
#include <QStringList>

class ApplicationConfig;

/// Application-wide: the diagnostic tools and the application log's settings,
/// kept here as the logger settings record's hexadecimal text.
class DiagnosticsConfig : public config_impl::ConfigSectionTemplate<DiagnosticsConfig>
{
public:
    static const QString ClassName;

    DiagnosticsConfig();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;
    bool onSubclassEquals(const ConfigSection& other) const override;

    using ConfigSectionTemplate::getFrom;
    static const DiagnosticsConfig& getFrom(const ApplicationConfig* config);

    bool operator==(const DiagnosticsConfig& other) const;
    bool operator!=(const DiagnosticsConfig& other) const { return !(*this == other); }

    /// Whether the process was started with the exact argument "--diagnostics".
    static bool isFullDiagnosticsEnabled();
    /// The same over the given arguments, the program path first.
    static bool isFullDiagnosticsEnabled(const QStringList& arguments);

    bool m_isDiagnosticToolsEnabled = false;
    QString m_applicationLoggerConfig;
};
