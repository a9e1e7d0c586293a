#pragma once

#include "options_gui_kit/optionswidget.h"

namespace options_dialog_impl {

/// The console's options widget: its pages in their fixed order, which is
/// the order of the tab list.
class OperatorConsoleOptionsWidget : public OptionsWidget
{
    Q_OBJECT

public:
    OperatorConsoleOptionsWidget(Profile* profile, QWidget* parent);
};

} // namespace options_dialog_impl
