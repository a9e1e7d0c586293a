/*
 * Computes the colours, fonts and sizes an MButton is drawn with. The framed look comes from three
 * static functions that work on a palette and an MButtonState; the base's virtual colour getters
 * gather that state from the button and pass it on. The light styles read the button directly and
 * override the values that differ. The styles keep no data of their own, so one global() instance
 * can serve many buttons.
 */
#include "qtaux_widgets_base/mbuttonstyle.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"

namespace {

// Qt also sets this attribute on the children of a disabled parent, so such a button counts as
// disabled too.
bool isDisabled(const MButton* button)
{
    return button->testAttribute(Qt::WA_Disabled);
}

bool isHovered(const MButton* button)
{
    return button->testAttribute(Qt::WA_UnderMouse);
}

// The values must follow the field order of MButtonState: all six are bool, so swapped ones would
// still compile.
MButtonState stateOf(const MButton* button)
{
    return MButtonState { !isDisabled(button), isHovered(button), button->isDown(), button->isChecked(), button->isDefault(),
        button->isDestructive() };
}

// Disabled text that still reads (3:1), not the faint text(5).
QColor disabledText(const MPalette* palette)
{
    return palette->qpalette().color(QPalette::Disabled, QPalette::ButtonText);
}

// Destructive wins over default: a button that is both keeps the ordinary surface and its red
// word.
bool isFilledDefault(const MButtonState& state)
{
    return state.isDefault && !state.destructive;
}

// A button's word and what lies under it keep some room above 4.5:1: the
// smoothed edges of a thin word ("Yes", "No") never reach its colour.
constexpr double ButtonTextContrast = 5.0;

// The red of destructive menu entries, readable on the button's surface.
QColor destructiveText(const MPalette* palette, const QColor& surface)
{
    const QColor red = palette->isDark() ? QColor(0xFF, 0, 0) : QColor(0xD0, 0, 0);
    return ColorUtil::withContrast(red, surface, ButtonTextContrast);
}

// The selection colour, on which white text reads.
QColor selection(const MPalette* palette)
{
    return palette->qpalette().color(QPalette::Active, QPalette::Highlight);
}

// The default button's fill: the selection colour, darkened where needed
// for its white word.
QColor defaultFill(const MPalette* palette)
{
    // The fixed white word is passed as the surface, so the fill is the colour that gets adjusted.
    return ColorUtil::withContrast(selection(palette), QColor(255, 255, 255), ButtonTextContrast);
}

} // namespace

MButtonStyleBase::MButtonStyleBase(QObject* parent)
    : QObject(parent)
{ }

MButtonStyleBase* MButtonStyleBase::global()
{
    static MButtonStyleBase style;
    return &style;
}

QColor MButtonStyleBase::iconColor(const MButton*) const
{
    return QColor();
}

bool MButtonStyleBase::isTextUnderIcon() const
{
    return false;
}

QFont MButtonStyleBase::font(const MButton* button) const
{
    return button->font();
}

// Disabled is tested before destructive, and destructive before default. The red is fitted to the
// background of the same state, so a hovered or pressed button is measured against its tinted
// surface.
QColor MButtonStyleBase::framedTextColor(const MPalette* palette, const MButtonState& state)
{
    if (!state.enabled)
        return disabledText(palette);
    if (state.destructive)
        return destructiveText(palette, framedBgColor(palette, state));
    if (state.isDefault)
        return QColor(255, 255, 255);
    return state.hovered ? palette->text(0) : palette->text(1);
}

QColor MButtonStyleBase::framedBorderColor(const MPalette* palette, const MButtonState& state)
{
    // The border takes the fill without the overlays of framedBgColor(), so it stays the same
    // while hover and press tint the inside.
    if (state.enabled && isFilledDefault(state))
        return defaultFill(palette);
    QColor color = framedTextColor(palette, state);
    // Half the text's opacity, rounded down: 255 becomes 127.
    color.setAlpha(color.alpha() / 2);
    return color;
}

QColor MButtonStyleBase::framedBgColor(const MPalette* palette, const MButtonState& state)
{
    const bool dark = palette->isDark();
    // Returning here keeps the overlays off a disabled button, so it looks the same checked or
    // unchecked.
    if (!state.enabled)
        return dark ? palette->bg(2) : palette->bg(1);
    const QColor overlay = dark ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16);
    QColor color = isFilledDefault(state) ? defaultFill(palette) : dark ? palette->bg(3) : palette->bg(2);
    // The overlays add up: a checked button that is hovered and pressed is tinted three times,
    // each time at 16/255, about 6 %.
    for (bool on : { state.checked, state.hovered, state.down }) {
        if (on)
            color = ColorUtil::combineColors(color, overlay);
    }
    return color;
}

QColor MButtonStyleBase::textColor(const MButton* button) const
{
    return framedTextColor(MPalette::instance(button), stateOf(button));
}

QColor MButtonStyleBase::borderColor(const MButton* button) const
{
    return framedBorderColor(MPalette::instance(button), stateOf(button));
}

QColor MButtonStyleBase::bgColor(const MButton* button) const
{
    return framedBgColor(MPalette::instance(button), stateOf(button));
}

QSize MButtonStyleBase::iconSizeInDip() const
{
    return QSize(16, 16);
}

QMargins MButtonStyleBase::paddingInDip() const
{
    return QMargins(12, 6, 12, 6);
}

double MButtonStyleBase::borderWidthInDip() const
{
    // Two thirds of a DIP make one physical pixel at a scale of 150 %.
    return 2.0 / 3.0;
}

double MButtonStyleBase::borderRadiusInDip() const
{
    return 6;
}

MButtonStyleLight::MButtonStyleLight(QObject* parent)
    : MButtonStyleBase(parent)
{ }

MButtonStyleLight* MButtonStyleLight::global()
{
    static MButtonStyleLight style;
    return &style;
}

QColor MButtonStyleLight::textColor(const MButton* button) const
{
    const MPalette* palette = MPalette::instance(button);
    if (isDisabled(button))
        return disabledText(palette);
    // White goes with the selection colour that bgColor() gives a checked button at rest.
    if (button->isChecked())
        return QColor(255, 255, 255);
    return isHovered(button) ? palette->text(0) : palette->text(1);
}

QColor MButtonStyleLight::bgColor(const MButton* button) const
{
    const MPalette* palette = MPalette::instance(button);
    // Press is tested before the checked state, so an enabled button shows the same fill while
    // held down, checked or not.
    if (!isDisabled(button) && button->isDown())
        return palette->text(5);
    if (!button->isChecked())
        return QColor(Qt::transparent);
    // darker(110) divides the brightness by 1.1: 220 becomes 200.
    return isHovered(button) ? selection(palette).darker(110) : selection(palette);
}

QMargins MButtonStyleLight::paddingInDip() const
{
    return QMargins(4, 4, 4, 4);
}

double MButtonStyleLight::borderWidthInDip() const
{
    return 0;
}

// This class has no global() of its own: calling it here reaches the inherited one, which returns
// the plain light style.
MButtonStyleLightSmall::MButtonStyleLightSmall(QObject* parent)
    : MButtonStyleLight(parent)
{ }

QFont MButtonStyleLightSmall::font(const MButton* button) const
{
    // A fresh copy each time, so the button's own font keeps its size and repeated calls do not
    // shrink it further.
    QFont font = button->font();
    FontUtil::stepFontSize(-2, &font, button);
    return font;
}

QSize MButtonStyleLightSmall::iconSizeInDip() const
{
    return QSize(10, 10);
}

QMargins MButtonStyleLightSmall::paddingInDip() const
{
    return QMargins(3, 3, 3, 3);
}

MButtonStyleTitleBar::MButtonStyleTitleBar(QObject* parent)
    : MButtonStyleLight(parent)
{ }

MButtonStyleTitleBar* MButtonStyleTitleBar::global()
{
    static MButtonStyleTitleBar style;
    return &style;
}

QSize MButtonStyleTitleBar::iconSizeInDip() const
{
    // With the inherited padding of 4 on each side, an icon takes up 32 by 32 DIP.
    return QSize(24, 24);
}

double MButtonStyleTitleBar::borderRadiusInDip() const
{
    return 0;
}
