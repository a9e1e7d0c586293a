#pragma once

#include "options_gui_kit/optionspage.h"

class ApplicationLoggerSettingsWidget;
class MCheckBox;
class QLabel;

namespace options_dialog_impl {

/// "Diagnostics": the application log's settings and the diagnostic tools of
/// the main menu and tool bar, common to all profiles. Started with
/// "--diagnostics", the tools are on whatever is stored, and the page says so
/// instead of offering the switch.
class DiagnosticsOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit DiagnosticsOptionsPage(OptionsWidget* widget);
    /// `fullDiagnostics`: whether the process was started with "--diagnostics".
    DiagnosticsOptionsPage(OptionsWidget* widget, bool fullDiagnostics);

    void adjustControls() override;
    void load(bool useDefaults) override;
    void save() override;

private:
    const bool m_fullDiagnostics;
    ApplicationLoggerSettingsWidget* m_loggerWidget; // Owned through the parent chain.
    MCheckBox* m_toolsCheckBox;
    QLabel* m_toolsByArgumentLabel;
};

} // namespace options_dialog_impl
