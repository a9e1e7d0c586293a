#pragma once

#include "options_gui_kit/optionspage.h"

class MCheckBox;

namespace options_dialog_impl {

/// "View": the main window's bars and split mode, in the profile's "view" section.
class ViewOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit ViewOptionsPage(OptionsWidget* widget);

    void load(bool useDefaults) override;
    void save() override;

private:
    MCheckBox* m_menuBarCheckBox; // Owned through the parent chain.
    MCheckBox* m_statusBarCheckBox;
    MCheckBox* m_sideBarCheckBox;
    MCheckBox* m_splitModeCheckBox;
};

} // namespace options_dialog_impl
