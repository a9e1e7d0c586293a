#include "options_dialog/impl/diagnosticsoptionspage.h"

#include "application_config_core/applicationconfig.h"
#include "application_logger_gui/applicationloggersettingswidget.h"
#include "config/diagnosticsconfig.h"
#include "options_dialog/impl/msg.h"
#include "options_dialog/impl/pagelayout.h"
#include "options_dialog/impl/resources.h"
#include "qtaux_widgets_base/mcheckbox.h"
#include "qtaux_widgets_base/mlabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace options_dialog_impl {

namespace {

/// The stored logger settings; none stored yet are the logger's defaults, not
/// the empty record's near-silent log.
ApplicationLoggerConfig loggerConfigOf(const DiagnosticsConfig& config)
{
    if (config.m_applicationLoggerConfig.isEmpty())
        return ApplicationLoggerConfig::defaultConfiguration();
    return ApplicationLoggerConfig::fromHex(config.m_applicationLoggerConfig);
}

} // namespace

DiagnosticsOptionsPage::DiagnosticsOptionsPage(OptionsWidget* widget)
    : DiagnosticsOptionsPage(widget, DiagnosticsConfig::isFullDiagnosticsEnabled())
{ }

DiagnosticsOptionsPage::DiagnosticsOptionsPage(OptionsWidget* widget, bool fullDiagnostics)
    : OptionsPage(widget)
    , m_fullDiagnostics(fullDiagnostics)
    , m_loggerWidget(new ApplicationLoggerSettingsWidget(this))
    , m_toolsCheckBox(new MCheckBox(Msg::enable_diagnostics_tools(), this))
    , m_toolsByArgumentLabel(new QLabel(Msg::diagnostics_tools_enabled_by(), this))
{
    m_loggerWidget->setObjectName(QStringLiteral("applicationLogger"));
    m_toolsCheckBox->setObjectName(QStringLiteral("diagnosticTools"));
    m_toolsByArgumentLabel->setObjectName(QStringLiteral("diagnosticToolsByArgument"));
    m_toolsByArgumentLabel->setTextFormat(Qt::RichText);
    setTitle(Msg::diagnostics());
    setIcon(Resources::global().icon(Resources::DiagnosticsIcon));

    auto* note = new MLabel(Msg::settings_on_this_option_page_are_common(), this);
    note->setWordWrapEnabled(true);
    QVBoxLayout* page = createPageLayout(this);
    page->addWidget(note);
    page->addWidget(m_loggerWidget);
    page->addWidget(m_toolsCheckBox);
    page->addWidget(m_toolsByArgumentLabel);
    // Started with the argument, the page has no final stretch: the logger
    // takes the height and the explaining label stands at the page's foot.
    if (!m_fullDiagnostics)
        page->addStretch(1);

    connect(m_loggerWidget, &ApplicationLoggerSettingsWidget::changed, this, &DiagnosticsOptionsPage::onOptionChanged);
    watchForChange(m_toolsCheckBox);
    adjustControls();
}

void DiagnosticsOptionsPage::adjustControls()
{
    m_toolsCheckBox->setVisible(!m_fullDiagnostics);
    m_toolsByArgumentLabel->setVisible(m_fullDiagnostics);
}

void DiagnosticsOptionsPage::load(bool useDefaults)
{
    const DiagnosticsConfig& config = useDefaults ? DiagnosticsConfig::getDefault() : DiagnosticsConfig::getFrom(ApplicationConfig::global());
    m_loggerWidget->loadFromConfig(loggerConfigOf(config));
    m_toolsCheckBox->setChecked(config.m_isDiagnosticToolsEnabled);
}

void DiagnosticsOptionsPage::save()
{
    DiagnosticsConfig config;
    config.m_applicationLoggerConfig = m_loggerWidget->toConfig().toHex();
    config.m_isDiagnosticToolsEnabled = m_toolsCheckBox->isChecked();
    config.saveTo(ApplicationConfig::global());
}

} // namespace options_dialog_impl
