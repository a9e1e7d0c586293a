/*
 * Declares the proxy style that joins the drawers to Qt: the overrides are the entry points, and
 * m_drawers holds what does the painting. The drawers in turn ask the proxy style for subcontrol
 * rectangles and nested elements, so the geometry answered here decides where they paint. A change
 * to a metric or rectangle therefore has to fit the drawer that uses it. The paint and geometry
 * overrides are const and work from the option and widget they are given.
 */
#pragma once

#include "qtaux_mstyle/mstyle.h"
#include "qtaux_mstyle/styledrawer.h"

namespace mstyle_impl {

/// The style's implementation: hands each paint request to the first drawer
/// that declares the element and answers the metrics, sizes, rectangles and
/// hints of the flat look itself; the rest is the platform style's.
class MStyleImpl : public MStyle
{
    Q_OBJECT

public:
    explicit MStyleImpl(QStyle* base);
    ~MStyleImpl() override;

    // Overriding one polish overload hides the others by C++ name lookup, so the using line below
    // has to stay with it.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    void drawComplexControl(
        ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const override;
    SubControl hitTestComplexControl(
        ComplexControl control, const QStyleOptionComplex* option, const QPoint& point, const QWidget* widget) const override;
    QRect subControlRect(
        ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const override;

    // Lends a reference that is good only while the style lives.
    const StyleDrawers& drawers() const { return m_drawers; }

private:
    void drawArrow(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    QRect sliderSubControlRect(const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const;

    StyleDrawers m_drawers;
    QObject* m_messageBoxGlyphs; // Owned by the style.
};

} // namespace mstyle_impl
