#pragma once

#include "options_gui_kit/optionspage.h"

class MCheckBox;
class SelectDisplayLanguageWidget;

namespace options_dialog_impl {

/// "Regional": the console's display language, common to all profiles, and
/// the profile's direction of typed text.
class RegionalOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit RegionalOptionsPage(OptionsWidget* widget);

    void load(bool useDefaults) override;
    void save() override;

private:
    SelectDisplayLanguageWidget* m_languageWidget; // Owned through the parent chain.
    MCheckBox* m_leftToRightRadioButton;
    MCheckBox* m_rightToLeftRadioButton;
};

} // namespace options_dialog_impl
