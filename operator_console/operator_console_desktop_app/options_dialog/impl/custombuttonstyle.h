#pragma once

#include "qtaux_widgets_base/mbuttonstyle.h"

namespace options_dialog_impl {

/// The small framed look of the Notifications page's browse buttons.
class CustomButtonStyle : public MButtonStyleBase
{
    Q_OBJECT

public:
    /// One instance for the process, made on the first call.
    static CustomButtonStyle* global();

    QMargins paddingInDip() const override;
    double borderWidthInDip() const override;
    double borderRadiusInDip() const override;

private:
    CustomButtonStyle() = default;
};

} // namespace options_dialog_impl
