#pragma once

#include "options_gui_kit/optionspage.h"

class MButton;
class MCheckBox;
class PaletteConfig;

namespace palette_settings_impl {
class DisplayModeSettingsGroupBox;
}

/// The "Palette" page of a profile's options: light, dark or the system's
/// appearance, and each mode's tint, saturation and lightness. Every change
/// is saved at once, so the console's colours follow while the operator picks.
class PaletteOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit PaletteOptionsPage(OptionsWidget* optionsWidget);

    void load(bool useDefaults) override;
    void save() override;

    MCheckBox* lightRadioButton() const { return m_lightRadioButton; }
    MCheckBox* darkRadioButton() const { return m_darkRadioButton; }
    MCheckBox* systemRadioButton() const { return m_systemRadioButton; }
    palette_settings_impl::DisplayModeSettingsGroupBox* lightBox() const { return m_lightBox; }
    palette_settings_impl::DisplayModeSettingsGroupBox* darkBox() const { return m_darkBox; }
    MButton* defaultButton() const { return m_defaultButton; }

private:
    void layoutControls();
    /// Whether the page edits the profile's section, or else the application-wide one.
    bool editsProfile() const;
    const PaletteConfig& storedConfig() const;
    void showBoxValues(const PaletteConfig& config);
    void onDefaultButtonClicked();

    MCheckBox* m_lightRadioButton; // Owned (children), all of them.
    MCheckBox* m_darkRadioButton;
    MCheckBox* m_systemRadioButton;
    palette_settings_impl::DisplayModeSettingsGroupBox* m_lightBox;
    palette_settings_impl::DisplayModeSettingsGroupBox* m_darkBox;
    MButton* m_defaultButton;
};
