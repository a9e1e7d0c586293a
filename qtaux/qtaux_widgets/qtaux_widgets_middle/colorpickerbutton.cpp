/*
 * Paints a round swatch from a fixed base colour. The two setters only store a shift and ask for a
 * repaint; each paint works the colour out afresh from the shifts and the mouse state, so no
 * derived colour has to be kept in step.
 */
#include "qtaux_widgets_middle/colorpickerbutton.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/hslfilter.h"

#include <QPainter>

namespace {

constexpr int SideInDip = 20;

QColor ringColor(const QColor& color, const QColor& surface)
{
    return ColorUtil::withContrast(color.darker(140), surface, 3.0);
}

} // namespace

ColorPickerButton::ColorPickerButton(const QColor& color, QWidget* parent)
    : QPushButton(parent)
    , m_color(color)
{
    setFixedSize(DpiInfo(this).dipToLogicalSize(SideInDip));
    setCheckable(true);
    setAutoExclusive(true);
    // Repaints on enter and leave, which the underMouse() test in shownColor() relies on.
    setAttribute(Qt::WA_Hover);
}

void ColorPickerButton::setSaturation(int saturation)
{
    m_saturation = saturation;
    update();
}

void ColorPickerButton::setLightness(int lightness)
{
    m_lightness = lightness;
    update();
}

QColor ColorPickerButton::shownColor() const
{
    QColor color = HslFilter(0, m_saturation, m_lightness, QColor()).apply(m_color);
    if (underMouse())
        color = color.darker(110);
    // Adds to the hover step: pressed under the mouse, the colour is darkened twice.
    if (isDown())
        color = color.darker(110);
    return color;
}

void ColorPickerButton::paintEvent(QPaintEvent*)
{
    const QColor color = shownColor();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The rim tells the swatch from the page at 3:1, whatever the swatch: a
    // dark mode's dark tint on a dark page too.
    painter.setPen(QPen(ringColor(color, palette().color(QPalette::Window)), 2));
    painter.setBrush(color);
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
    if (isChecked()) {
        // At a width of 20 the inset is 5, which leaves a dot 10 wide.
        const int inset = width() / 4;
        painter.setBrush(Qt::white);
        painter.drawEllipse(rect().adjusted(inset, inset, -inset, -inset));
    }
}
