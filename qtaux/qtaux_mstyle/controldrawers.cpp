/*
 * Paints the standard input controls, group boxes, frames and empty header areas in the colours of
 * MPalette or of the widget. Each drawer's constructor enters in `duty` the elements it handles,
 * and its draw methods test the element again before they paint. A composite control is split up:
 * the drawer paints its background and asks proxyStyle() for indicators, labels and frames, so
 * that these are requested as elements of their own. Calls through `style` supply sub-control
 * geometry and the parts whose look is kept. The painter is shared along this path, and since
 * PE_Frame follows its viewport, the viewport must be right before a frame is requested and
 * restored before more is painted in the old coordinates.
 */
#include "qtaux_mstyle/controldrawers.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/painterutil.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_mstyle/resources.h"
#include "qtaux_widgets_base/mbuttonstyle.h"

#include <QAbstractSpinBox>
#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

using qtaux_gui_impl::roundHalfAwayFromZero;

namespace mstyle_impl {

namespace {

// These sizes are independent of the screen's scale and go through DpiInfo at each use; they are
// not pixel counts as they stand.
constexpr int IndicatorSideInDip = 14;
constexpr int IndicatorLabelGapInDip = 4;
constexpr int ComboArrowSideInDip = 8;
constexpr int SpinArrowWidthInDip = 7;
constexpr int SpinArrowHeightInDip = 4;

// The indicator at the left edge, vertically centred, then the label right of it.
void drawIndicatorAndLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget, const QStyle* proxy,
    QStyle::PrimitiveElement indicator, QStyle::ControlElement label)
{
    // The cast gives null for an option of another type, and then nothing is painted, neither
    // indicator nor label.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button == nullptr)
        return;
    const DpiInfo dpiInfo = widget != nullptr ? DpiInfo(widget) : DpiInfo();
    const QSize indicatorSize = dpiInfo.dipToLogical(QSize(IndicatorSideInDip, IndicatorSideInDip));
    QStyleOptionButton copy(*button);
    const QRect r = option->rect;
    // With a row 22 high and an indicator 14 high, half of the spare 8 puts the indicator 4 below
    // the top.
    copy.rect = QRect(QPoint(r.left(), r.top() + half(r.height() - indicatorSize.height())), indicatorSize);
    proxy->drawPrimitive(indicator, &copy, painter, widget);

    // Only the left edge moves, by the indicator and the gap: 14 + 4 = 18 at a scale of 1. The
    // label keeps the full height and the right edge of the option.
    copy.rect = r.adjusted(indicatorSize.width() + dpiInfo.dipToLogicalX(IndicatorLabelGapInDip), 0, 0, 0);
    copy.palette = MPalette::instance(widget)->qpalette();
    // Without a group argument setBrush() sets the brush for all colour groups, so the label comes
    // out in the disabled colour whichever group the code that draws it reads.
    if (!option->state.testFlag(QStyle::State_Enabled))
        copy.palette.setBrush(QPalette::WindowText, QBrush(copy.palette.color(QPalette::Disabled, QPalette::WindowText)));
    proxy->drawControl(label, &copy, painter, widget);
}

// A closed triangle path through the apex and the two base corners.
void fillTriangle(QPainter* painter, const QPointF& apex, const QPointF& a, const QPointF& b, const QColor& color)
{
    // fillPath() takes the colour directly and uses no pen, so the painter's own pen and brush
    // neither affect the arrow nor get changed by it.
    QPainterPath path(apex);
    path.lineTo(a);
    path.lineTo(b);
    path.lineTo(apex);
    painter->fillPath(path, color);
}

// The check mark and the radio dot: highlighted text on a selected row, else
// full-strength or faint text by enabled state.
QColor markColor(const QStyleOption* option, const MPalette* palette)
{
    // Selection is tested before the enabled state, so a disabled item on a selected row still
    // gets the highlighted text colour.
    if (option->state.testFlag(QStyle::State_Selected))
        return palette->qpalette().color(QPalette::Current, QPalette::HighlightedText);
    return option->state.testFlag(QStyle::State_Enabled) ? palette->text(0) : palette->text(2);
}

// Edges are inclusive pixel positions, as in QRect: a box from 6 to 13 is 8 wide. `apexX` is the
// column in which a triangle in this box has its tip.
struct Inset
{
    int left;
    int right;
    int top;
    int bottom;
    int apexX;
};

// The box of size `s` centred in `r`, in the integer steps the arrows use.
Inset centredIn(const QRect& r, const QSize& s)
{
    // The same offset is taken from both sides, so the box stays symmetric in `r`. For 8 x 8 in a
    // 20 x 20 rectangle at the origin, dx is 6, left is 6, right is 19 - 6 = 13 and the apex is at
    // 6 + 4 = 10. When the spare width is odd, the box ends up one pixel wider or narrower than
    // `s`.
    const int dx = half(r.width() - s.width());
    const int dy = half(r.height() - s.height());
    Inset inset { r.left() + dx, r.right() - dx, r.top() + dy, r.bottom() - dy, 0 };
    inset.apexX = inset.left + half(inset.right - inset.left + 1);
    return inset;
}

} // namespace

CheckBoxDrawer::CheckBoxDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    // These entries must match the element tests in the draw methods below: an element entered
    // here without a branch there would paint nothing.
    duty.setCanDrawControl(QStyle::CE_CheckBox);
    duty.setCanDrawPrimitive(QStyle::PE_IndicatorCheckBox);
}

void CheckBoxDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // The indicator requested here is PE_IndicatorCheckBox, which drawPrimitive() below handles,
    // so a check box in a window and a bare indicator share one look.
    if (element == QStyle::CE_CheckBox)
        drawIndicatorAndLabel(option, painter, widget, proxyStyle(), QStyle::PE_IndicatorCheckBox, QStyle::CE_CheckBoxLabel);
}

void CheckBoxDrawer::drawPrimitive(
    QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != QStyle::PE_IndicatorCheckBox)
        return;
    const QRect r = option->rect;
    const MPalette* palette = paletteOf(widget);
    // In a menu only the mark shows.
    if (!isInMenu(widget)) {
        painter->fillRect(r, hoverOrBaseFill(option, widget));
        painter->save();
        // PE_Frame is drawn along the viewport, so it is narrowed to the box for that one call.
        // Without the restore, the mark below would be mapped into the small viewport as well and
        // come out shrunk and displaced.
        painter->setViewport(r);
        proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
        painter->restore();
    }
    const QColor color = markColor(option, palette);
    // Tested before State_On and left by a return, so a partly checked box gets the dash and never
    // a check mark on top of it.
    if (option->state.testFlag(QStyle::State_NoChange)) {
        // Partly checked: a dash across the middle.
        const QRectF box(r);
        // An eighth of the height but at least 1.5: a box 14 high gets a dash 1.75 thick, one of
        // 12 or less gets 1.5. The line runs from a quarter to three quarters of the width, 3.5 to
        // 10.5 in a box 14 wide, and the round caps add half the thickness at each end.
        painter->setPen(QPen(color, std::max(1.5, box.height() / 8), Qt::SolidLine, Qt::RoundCap));
        const double y = box.center().y();
        painter->drawLine(QPointF(box.left() + box.width() / 4, y), QPointF(box.right() - box.width() / 4, y));
        return;
    }
    if (!option->state.testFlag(QStyle::State_On))
        return;
    const double ratio = dpiInfoOf(widget).devicePixelRatio;
    // The mark is requested in device pixels so that it stays sharp on scaled screens: a side of
    // 14 at a ratio of 1.25 is 17.5 and rounds to 18.
    const QSize deviceSize(roundHalfAwayFromZero(r.width() * ratio), roundHalfAwayFromZero(r.height() * ratio));
    painter->drawImage(r.topLeft(), Resources::global()->tintedCheckMark(deviceSize, ratio, color, Resources::Tint::Recolour));
}

RadioButtonDrawer::RadioButtonDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawControl(QStyle::CE_RadioButton);
    duty.setCanDrawPrimitive(QStyle::PE_IndicatorRadioButton);
}

void RadioButtonDrawer::drawControl(
    QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == QStyle::CE_RadioButton)
        drawIndicatorAndLabel(option, painter, widget, proxyStyle(), QStyle::PE_IndicatorRadioButton, QStyle::CE_RadioButtonLabel);
}

void RadioButtonDrawer::drawPrimitive(
    QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != QStyle::PE_IndicatorRadioButton)
        return;
    const MPalette* palette = paletteOf(widget);
    // One physical pixel in logical units, for example 0.5 at a device pixel ratio of 2.
    const double p = 1.0 / painter->device()->devicePixelRatio();
    const QRect& r = option->rect;
    // The ring is a physical pixel and a half wide: a round line of one pixel
    // covers no pixel whole and fades under the outline's 3:1.
    const double ring = 1.5 * p;
    // A pen is centred on its path, so the ellipse is pulled in to keep the ring inside the option
    // rectangle. For a side of 14 at a ratio of 1, the ellipse is 11 wide and starts at 1.5, and
    // the ring's outer edge lies at 0.75.
    const QRectF e = QRectF(r.x(), r.y(), r.right() - r.left() + 1, r.height()).adjusted(ring, ring, -ring, -ring);
    if (!isInMenu(widget)) {
        painter->setPen(QPen(palette->outline(), ring));
        // The surface of fields, not bg(0): that is black in dark mode.
        painter->setBrush(palette->qpalette().color(groupByEnabledState(option), QPalette::Base));
        painter->drawEllipse(e);
        // Hover is a second ellipse over the base fill, with a transparent pen so that the ring is
        // not stroked again.
        if (option->state.testFlag(QStyle::State_MouseOver)) {
            painter->setPen(QPen(QColor(Qt::transparent), p));
            painter->setBrush(palette->highlightHover);
            painter->drawEllipse(e);
        }
    }
    if (!option->state.testFlag(QStyle::State_On))
        return;
    QColor color;
    if (option->state.testFlag(QStyle::State_Selected))
        color = palette->qpalette().color(QPalette::Current, QPalette::HighlightedText);
    else
        color = option->state.testFlag(QStyle::State_Enabled) ? palette->text(0) : palette->text(2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    // A quarter is taken off each side, which leaves a dot half as wide as the ring's ellipse: 5.5
    // within 11. It is measured from `e`, so it stays concentric with the ring at any scale.
    painter->drawEllipse(e.adjusted(e.width() / 4, e.height() / 4, -e.width() / 4, -e.height() / 4));
}

ComboBoxDrawer::ComboBoxDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawComplexControl(QStyle::CC_ComboBox);
    duty.setCanDrawControl(QStyle::CE_ComboBoxLabel);
}

void ComboBoxDrawer::drawComplexControl(
    QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (control != QStyle::CC_ComboBox)
        return;
    // The fill comes first, as it would cover a frame drawn before it. The viewport is left as the
    // caller set it, so the frame runs around that whole area.
    painter->fillRect(option->rect, hoverOrBaseFill(option, widget));
    proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
    const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxArrow, widget);
    const QSize s = dpiInfoOf(widget).dipToLogicalSize(ComboArrowSideInDip);
    const Inset i = centredIn(arrow, s);
    // y grows downwards, so an apex on the bottom edge under a base on the top edge makes the
    // arrow point down.
    fillTriangle(painter, QPointF(i.apexX, i.bottom), QPointF(i.left, i.top), QPointF(i.right, i.top), paletteOf(widget)->text(2));
}

void ComboBoxDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != QStyle::CE_ComboBoxLabel)
        return;
    // The current text and icon are the platform's, never with a focus look.
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
        QStyleOptionComboBox copy(*combo);
        // The option is const and belongs to the caller, so the focus flag is cleared on a copy.
        copy.state.setFlag(QStyle::State_HasFocus, false);
        // A box narrower than its text ends it in an ellipsis rather than
        // cutting a letter at the arrow; the list shows it whole.
        if (!combo->editable) {
            // An editable box shows its text in a line edit of its own, so only the others are
            // shortened. With a field 100 wide and an icon of 16, the text gets 100 - 2 - 16 - 4 =
            // 78. In a very narrow box the result can go below zero, hence the lower bound of 0
            // when eliding.
            int room = style->subControlRect(QStyle::CC_ComboBox, combo, QStyle::SC_ComboBoxEditField, widget).width() - 2;
            if (!combo->currentIcon.isNull())
                room -= combo->iconSize.width() + 4;
            copy.currentText = combo->fontMetrics.elidedText(combo->currentText, Qt::ElideRight, std::max(room, 0));
        }
        style->drawControl(element, &copy, painter, widget);
        return;
    }
    // Reached when the option is not a combo box option. This copy holds just the fields common to
    // all options, which is enough to clear the focus flag.
    QStyleOption copy(*option);
    copy.state.setFlag(QStyle::State_HasFocus, false);
    style->drawControl(element, &copy, painter, widget);
}

FrameDrawer::FrameDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawPrimitive(QStyle::PE_Frame);
}

// Along the painter's viewport, not the option rectangle: callers set the
// viewport to what they want framed.
void FrameDrawer::drawPrimitive(
    QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != QStyle::PE_Frame)
        return;
    const MPalette* palette = paletteOf(widget);
    // A read-only widget can have the focus too, but keeps its idle edge. For the others, focus
    // takes precedence over the choice between outline() and frame() on the next line.
    const bool focused = option->state.testFlag(QStyle::State_HasFocus) && !option->state.testFlag(QStyle::State_ReadOnly);
    const QColor outline = takesInput(widget) ? palette->outline() : palette->frame();
    // The translucent hover colour would frame a focused field fainter than
    // an idle one: focus takes the selection colour at a boundary's contrast.
    PainterUtil::drawOnePhysicalPixelEdges(focused ? palette->focusOutline() : outline, painter);
}

GroupBoxDrawer::GroupBoxDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawComplexControl(QStyle::CC_GroupBox);
    duty.setCanDrawPrimitive(QStyle::PE_FrameGroupBox);
}

void GroupBoxDrawer::drawComplexControl(
    QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* groupBox = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != QStyle::CC_GroupBox || groupBox == nullptr)
        return;
    // Only the title colour is replaced, in a copy; `style` then draws the group box from that
    // copy.
    QStyleOptionGroupBox copy(*groupBox);
    copy.textColor = paletteOf(widget)->qpalette().color(groupByEnabledState(option), QPalette::Text);
    style->drawComplexControl(control, &copy, painter, widget);
}

void GroupBoxDrawer::drawPrimitive(
    QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != QStyle::PE_FrameGroupBox)
        return;
    // Has to come before the frame is requested: PE_Frame does not look at the option's rectangle,
    // so without this the frame would follow whatever viewport was set last.
    painter->setViewport(option->rect);
    proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
}

HeaderDrawer::HeaderDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawControl(QStyle::CE_HeaderEmptyArea);
}

void HeaderDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget*) const
{
    // The stretch beyond the last section takes the Base colour, which item views also use as
    // their background, so the header's end blends in with the view. Other header elements are not
    // handled here.
    if (element == QStyle::CE_HeaderEmptyArea)
        painter->fillRect(option->rect, option->palette.brush(QPalette::Current, QPalette::Base));
}

LineEditDrawer::LineEditDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawPrimitive(QStyle::PE_PanelLineEdit);
    duty.setCanDrawPrimitive(QStyle::PE_FrameLineEdit);
}

void LineEditDrawer::drawPrimitive(
    QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == QStyle::PE_PanelLineEdit) {
        // The widget's own palette: text fields tint their editors through it.
        const QPalette& palette = widget != nullptr ? widget->palette() : option->palette;
        // Filled before the frame is requested, as the fill covers the whole rectangle including
        // the edge.
        painter->fillRect(option->rect, palette.color(groupByEnabledState(option), QPalette::Base));
        proxyStyle()->drawPrimitive(QStyle::PE_FrameLineEdit, option, painter, widget);
    } else if (element == QStyle::PE_FrameLineEdit) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // A line edit whose frame is switched off passes a line width of 0, and then only its
        // background is painted. An option of another type gets no frame either.
        if (frame != nullptr && frame->lineWidth > 0)
            proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
    }
}

PushButtonDrawer::PushButtonDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawControl(QStyle::CE_PushButton);
}

// Push buttons the toolkit did not make (those of message boxes and button
// boxes) look like its own: framed and rounded, the default one filled with
// the selection colour.
void PushButtonDrawer::drawControl(
    QStyle::ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Flat buttons, and calls whose option is not a button's, go on to `style` unchanged; what
    // follows can rely on `button` being set.
    if (element != QStyle::CE_PushButton || button == nullptr || button->features.testFlag(QStyleOptionButton::Flat)) {
        style->drawControl(element, option, painter, widget);
        return;
    }
    const MPalette* palette = paletteOf(widget);
    const QStyle::State state = option->state;
    // The flags are passed by position: enabled, hovered, pressed, checked, default. The
    // background, border and text colours are all chosen from this one value, so they cannot
    // disagree about the button's state.
    const MButtonState look { state.testFlag(QStyle::State_Enabled), state.testFlag(QStyle::State_MouseOver),
        state.testFlag(QStyle::State_Sunken), state.testFlag(QStyle::State_On),
        button->features.testFlag(QStyleOptionButton::DefaultButton) };
    const DpiInfo dpiInfo = dpiInfoOf(widget);
    const MButtonStyleBase* framed = MButtonStyleBase::global();
    // Never thinner than one physical pixel, which is 0.5 logical at a ratio of 2; a thinner line
    // would be blended into its surroundings.
    const double border = std::max(dpiInfo.dipToLogicalX(framed->borderWidthInDip()), 1.0 / dpiInfo.devicePixelRatio);
    const bool focused = look.enabled && state.testFlag(QStyle::State_HasFocus);
    // Focus widens the border to at least 2, while a border that is already thicker keeps its
    // width. A disabled button never gets the focus look, even if the option carries the flag.
    const double width = focused ? std::max(2.0, border) : border;
    QPen pen(
        focused ? palette->qpalette().color(QPalette::Active, QPalette::Highlight) : MButtonStyleBase::framedBorderColor(palette, look),
        width);
    painter->setPen(pen);
    painter->setBrush(MButtonStyleBase::framedBgColor(palette, look));
    // Half the pen's width comes off each side, so the outer edge of the border falls on the edge
    // of the option's rectangle instead of being clipped.
    const QRectF r = QRectF(option->rect).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    // Capped at half the shorter side so that opposite corners cannot overlap: a button of 80 x 20
    // with a border of 2 leaves 78 x 18, which allows a radius of at most 9.
    const double radius = std::min(dpiInfo.dipToLogicalX(framed->borderRadiusInDip()), std::min(r.width(), r.height()) / 2);
    painter->drawRoundedRect(r, radius, radius, Qt::AbsoluteSize);

    QStyleOptionButton label(*button);
    label.palette.setColor(QPalette::ButtonText, MButtonStyleBase::framedTextColor(palette, look));
    // The contents rectangle is worked out from the original option, which still describes the
    // whole button. The label is drawn last, as the background would cover it.
    label.rect = proxyStyle()->subElementRect(QStyle::SE_PushButtonContents, button, widget);
    proxyStyle()->drawControl(QStyle::CE_PushButtonLabel, &label, painter, widget);
}

SpinBoxDrawer::SpinBoxDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawComplexControl(QStyle::CC_SpinBox);
    duty.setCanDrawPrimitive(QStyle::PE_IndicatorSpinUp);
    duty.setCanDrawPrimitive(QStyle::PE_IndicatorSpinDown);
}

void SpinBoxDrawer::drawComplexControl(
    QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (control != QStyle::CC_SpinBox || spinBox == nullptr)
        return;
    const MPalette* palette = paletteOf(widget);
    QStyleOptionSpinBox copy(*spinBox);
    painter->setPen(Qt::NoPen);
    // Covers the whole control, so it has to precede the frame, the buttons and the dividing line.
    painter->fillRect(option->rect, palette->qpalette().color(groupByEnabledState(option), QPalette::Base));
    if (spinBox->frame) {
        // The viewport is narrowed for the frame alone; the buttons below are placed in the
        // coordinates that the restore brings back.
        painter->save();
        painter->setViewport(style->subControlRect(QStyle::CC_SpinBox, &copy, QStyle::SC_SpinBoxFrame, widget));
        proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
        painter->restore();
    }
    // Without buttons there is nothing left to draw, and the dividing line is skipped along with
    // them.
    if (spinBox->buttonSymbols == QAbstractSpinBox::NoButtons)
        return;
    const bool plusMinus = spinBox->buttonSymbols == QAbstractSpinBox::PlusMinus;
    // Both button rectangles are worked out before `copy.rect` is changed. Assigning the up
    // button's rectangle first would make the down button be computed from it instead of from the
    // whole control.
    const QRect up = style->subControlRect(QStyle::CC_SpinBox, &copy, QStyle::SC_SpinBoxUp, widget);
    const QRect down = style->subControlRect(QStyle::CC_SpinBox, &copy, QStyle::SC_SpinBoxDown, widget);
    copy.rect = up;
    proxyStyle()->drawPrimitive(plusMinus ? QStyle::PE_IndicatorSpinPlus : QStyle::PE_IndicatorSpinUp, &copy, painter, widget);
    copy.rect = down;
    proxyStyle()->drawPrimitive(plusMinus ? QStyle::PE_IndicatorSpinMinus : QStyle::PE_IndicatorSpinDown, &copy, painter, widget);
    painter->save();
    // Spans from the left edge of the buttons to the right edge of the control over its full
    // height. With only the left edge drawn, this gives one line between the field and both
    // buttons.
    painter->setViewport(QRect(QPoint(up.left(), option->rect.top()), QPoint(option->rect.right(), option->rect.bottom())));
    PainterUtil::drawOnePhysicalPixelEdges(palette->outline(), Qt::LeftEdge, painter);
    painter->restore();
}

void SpinBoxDrawer::drawPrimitive(
    QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != QStyle::PE_IndicatorSpinUp && element != QStyle::PE_IndicatorSpinDown)
        return;
    const MPalette* palette = paletteOf(widget);
    const QRect& r = option->rect;
    // The live pointer, not the option state: each button lights on its own.
    const bool hovered = widget != nullptr && r.contains(widget->mapFromGlobal(QCursor::pos()));
    painter->fillRect(r, hovered ? palette->highlightHover : palette->qpalette().color(groupByEnabledState(option), QPalette::Base));
    const DpiInfo dpiInfo = dpiInfoOf(widget);
    // At a scale of 1 the arrow is 7 x 4. In a button of 17 x 10 at the origin the offsets are 5
    // and 3, so the box runs from 5 to 11 across and from 3 to 6 down.
    const Inset i = centredIn(r, QSize(dpiInfo.dipToLogicalX(SpinArrowWidthInDip), dpiInfo.dipToLogicalY(SpinArrowHeightInDip)));
    // Both directions use the same box; only the edges holding the apex and the base are swapped,
    // so the two arrows mirror each other.
    if (element == QStyle::PE_IndicatorSpinUp)
        fillTriangle(painter, QPointF(i.apexX, i.top), QPointF(i.left, i.bottom), QPointF(i.right, i.bottom), palette->text(1));
    else
        fillTriangle(painter, QPointF(i.apexX, i.bottom), QPointF(i.left, i.top), QPointF(i.right, i.top), palette->text(1));
}

} // namespace mstyle_impl
