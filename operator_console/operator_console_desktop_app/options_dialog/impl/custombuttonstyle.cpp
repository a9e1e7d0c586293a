#include "options_dialog/impl/custombuttonstyle.h"

namespace options_dialog_impl {

CustomButtonStyle* CustomButtonStyle::global()
{
    static CustomButtonStyle* const style = new CustomButtonStyle();
    return style;
}

QMargins CustomButtonStyle::paddingInDip() const
{
    return QMargins(8, 4, 8, 4);
}

double CustomButtonStyle::borderWidthInDip() const
{
    return 2.0 / 3.0;
}

double CustomButtonStyle::borderRadiusInDip() const
{
    return 6;
}

} // namespace options_dialog_impl
