#pragma once

#include "options_gui_kit/optionspage.h"

#include <array>

class MCheckBox;

namespace operator_list_view_impl {

class OperatorListViewConfig;

/// The "Operators" page of a profile's options: the eight switches of the
/// "operatorTable" section, each change saved at once.
class OperatorListViewOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit OperatorListViewOptionsPage(OptionsWidget* optionsWidget);

    void load(bool useDefaults) override;
    void save() override;

    /// In the section's key order.
    std::array<MCheckBox*, 8> checkBoxes {}; // Owned (children).
};

} // namespace operator_list_view_impl
