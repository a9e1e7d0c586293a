#pragma once

#include "qtaux_mstyle/styledrawer.h"

namespace mstyle_impl {

/// Sliders in the desktop look: a thin rounded groove with a vertical shade,
/// the part below the handle in a blue accent, optional tick marks across the
/// groove and a white handle, round without ticks and a pill with them. The
/// groove and handle rectangles come from the proxy, so painting, layout and
/// hit testing agree.
class SliderDrawer : public StyleDrawer
{
public:
    explicit SliderDrawer(QStyle* baseStyle);
    void drawComplexControl(
        QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const override;
    void drawComplexControlMacOS(
        QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};

} // namespace mstyle_impl
