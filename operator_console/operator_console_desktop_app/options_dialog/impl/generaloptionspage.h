#pragma once

#include "options_gui_kit/optionspage.h"

class MCheckBox;
class QSpinBox;

namespace options_dialog_impl {

/// "General": start-up, the automatic away status and the tray, in the
/// profile's "general" section, plus starting at login for the application.
class GeneralOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit GeneralOptionsPage(OptionsWidget* widget);

    void adjustControls() override;
    void load(bool useDefaults) override;
    void save() override;

private:
    void layoutControls();

    MCheckBox* m_launchCheckBox; // Owned through the parent chain; hidden.
    MCheckBox* m_openProfileCheckBox;
    MCheckBox* m_autoLoginCheckBox;
    MCheckBox* m_hideAtStartCheckBox;
    MCheckBox* m_awayWhenInactiveCheckBox;
    QSpinBox* m_minutesSpinBox;
    MCheckBox* m_awayAtLoginCheckBox;
    MCheckBox* m_visitorsInIconCheckBox;
    MCheckBox* m_awayWithScreenSaverCheckBox;
    MCheckBox* m_hideWhenMinimizedCheckBox; // Hidden.
    MCheckBox* m_hideWhenClosedCheckBox;
    MCheckBox* m_awayWhenLockedCheckBox; // Hidden.
};

} // namespace options_dialog_impl
