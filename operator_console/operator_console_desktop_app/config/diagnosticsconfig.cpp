/*
 * Stores the diagnostic tools switch and the logger settings text in a common section, and
 * separately answers whether the process was started for full diagnostics. That answer comes from
 * the command line alone and is neither read from nor written to the section.
 */
#include "config/diagnosticsconfig.h"

#include "application_config_core/applicationconfig.h"

#include <QCoreApplication>

namespace {

const QString DiagnosticToolsKey = QStringLiteral("m_isDiagnosticToolsEnabled");
const QString LoggerConfigKey = QStringLiteral("m_applicationLoggerConfig");

} // namespace

const QString DiagnosticsConfig::ClassName = QStringLiteral("DiagnosticsConfig");

DiagnosticsConfig::DiagnosticsConfig()
    : ConfigSectionTemplate(QStringLiteral("diagnostics"))
{
    // Reading an empty Opts sets the same defaults that missing keys get later.
    fromOpts(Opts());
}

Opts DiagnosticsConfig::toOpts() const
{
    Opts opts;
    opts.putBool(DiagnosticToolsKey, m_isDiagnosticToolsEnabled);
    opts.putString(LoggerConfigKey, m_applicationLoggerConfig);
    return opts;
}

void DiagnosticsConfig::fromOpts(const Opts& opts)
{
    m_isDiagnosticToolsEnabled = opts.getBool(DiagnosticToolsKey, false);
    m_applicationLoggerConfig = opts.getString(LoggerConfigKey, QString());
}

bool DiagnosticsConfig::onSubclassEquals(const ConfigSection& other) const
{
    return *this == static_cast<const DiagnosticsConfig&>(other);
}

bool DiagnosticsConfig::operator==(const DiagnosticsConfig& other) const
{
    // A new field has to be added here as well as in toOpts and fromOpts, or a change to it would
    // go unnoticed by comparisons.
    return m_isDiagnosticToolsEnabled == other.m_isDiagnosticToolsEnabled && m_applicationLoggerConfig == other.m_applicationLoggerConfig;
}

const DiagnosticsConfig& DiagnosticsConfig::getFrom(const ApplicationConfig* config)
{
    return getFrom(config->commonConfigSections());
}

bool DiagnosticsConfig::isFullDiagnosticsEnabled()
{
    return isFullDiagnosticsEnabled(QCoreApplication::arguments());
}

bool DiagnosticsConfig::isFullDiagnosticsEnabled(const QStringList& arguments)
{
    // The whole argument must match: "--Diagnostics" and "--diagnostics=1" do not count.
    return arguments.contains(QStringLiteral("--diagnostics"), Qt::CaseSensitive);
}
