/*
 * Paints a slider as a rounded groove, an accent part on the side of the minimum, optional ticks
 * and a round-ended handle. Groove and handle rectangles come from the proxy style's
 * subControlRect, and the rest is derived from them. The order of painting matters: the handle
 * comes last and hides both the join of the two groove parts and the ticks beneath it.
 */
#include "qtaux_mstyle/sliderdrawer.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QWidget>

namespace mstyle_impl {

namespace {

const QColor AccentA(0x19, 0x7F, 0xF1);
const QColor AccentB(0x1B, 0x85, 0xFB);
const QColor PressedHandle(0xF0, 0xF0, 0xF0);
constexpr int TrackAlphaA = 45;
constexpr int TrackAlphaB = 30;

// Shades across the groove, so a horizontal slider's gradient runs from top to bottom. ObjectMode
// measures in fractions of the painted shape, which lets one brush fit the full groove and either
// part of it.
QLinearGradient gradient(bool horizontal, const QColor& edge, const QColor& middle)
{
    QLinearGradient g = horizontal ? QLinearGradient(0.5, 0, 0.5, 1) : QLinearGradient(0, 0.5, 1, 0.5);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, edge);
    g.setColorAt(0.5, middle);
    g.setColorAt(1, edge);
    return g;
}

// Uses the painter's current pen, so callers need Qt::NoPen set to get a fill without an outline.
void fillRounded(QPainter* painter, const QRectF& rect, double radius, const QBrush& brush)
{
    painter->setBrush(brush);
    painter->drawRoundedRect(rect, radius, radius, Qt::AbsoluteSize);
}

} // namespace

SliderDrawer::SliderDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    duty.setCanDrawComplexControl(QStyle::CC_Slider);
}

void SliderDrawer::drawComplexControl(
    QStyle::ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    drawComplexControlMacOS(control, option, painter, widget);
}

void SliderDrawer::drawComplexControlMacOS(
    QStyle::ComplexControl, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (slider == nullptr)
        return;
    const bool horizontal = slider->orientation == Qt::Horizontal;
    const QRect g = proxyStyle()->subControlRect(QStyle::CC_Slider, option, QStyle::SC_SliderGroove, widget);
    const QRect h = proxyStyle()->subControlRect(QStyle::CC_Slider, option, QStyle::SC_SliderHandle, widget);
    const QRect groove = horizontal ? g.adjusted(2, 0, -2, 0) : g.adjusted(0, 2, 0, -2);
    const double r = (horizontal ? groove.height() : groove.width()) * 0.5;

    const MPalette* palette = paletteOf(widget);
    const bool dark = palette->isDark();
    const bool enabled = option->state.testFlag(QStyle::State_Enabled);
    // The track follows the window's dark mode, while accent and handle pass false because their
    // colours are the same in both modes.
    const auto forState
        = [enabled](const QColor& color, bool darkMode) { return enabled ? color : ColorUtil::disabledColor(color, darkMode); };
    QColor trackBase = dark ? QColor(Qt::white) : QColor(Qt::black);
    trackBase.setAlpha(TrackAlphaA);
    QColor trackLight = trackBase;
    trackLight.setAlpha(TrackAlphaB);
    const QColor trackA = forState(trackBase, dark);
    const QColor trackB = forState(trackLight, dark);
    const QColor accentA = forState(AccentA, false);
    const QColor accentB = forState(AccentB, false);
    const bool pressed = slider->activeSubControls.testFlag(QStyle::SC_SliderHandle) && option->state.testFlag(QStyle::State_Sunken);
    const QColor handle = enabled ? (pressed ? PressedHandle : QColor(Qt::white)) : ColorUtil::disabledColor(Qt::white, false);
    // A white handle keeps an edge that reads on a light window.
    const QColor outline = palette->outline();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    const QBrush track(gradient(horizontal, trackA, trackB));
    const QBrush accent(gradient(horizontal, accentA, accentB));
    const bool ticks = slider->tickPosition != QSlider::NoTicks;
    // A slider with ticks, or one at its minimum, has no accent part: the whole groove is plain
    // track.
    if (ticks || slider->sliderPosition == slider->minimum) {
        fillRounded(painter, groove, r, track);
    } else {
        // The centre of the handle, where track and accent meet.
        const int c = horizontal ? h.left() + half(h.width()) : h.top() + half(h.height());
        // Both parts rounded at both ends; the handle covers the join.
        QRect start = groove;
        QRect end = groove;
        if (horizontal) {
            start.setRight(c);
            end.setLeft(c);
        } else {
            start.setBottom(c);
            end.setTop(c);
        }
        // Upside down means the minimum lies at the right or bottom, so the accent runs from the
        // handle to that end.
        const QRect& accentPart = slider->upsideDown ? end : start;
        const QRect& trackPart = slider->upsideDown ? start : end;
        fillRounded(painter, trackPart, r, track);
        fillRounded(painter, accentPart, r, accent);
    }

    if (ticks) {
        const bool mini = widget != nullptr && widget->testAttribute(Qt::WA_MacMiniSize);
        const DpiInfo dpiInfo = dpiInfoOf(widget);
        const double penWidth = dpiInfo.dipToLogicalX(mini ? 1.0 : 2.0);
        const double length = dpiInfo.dipToLogicalX(mini ? 7.0 : 8.0);
        const int handleLength = horizontal ? h.width() : h.height();
        // The distance the handle can travel; its centre starts half a handle in, which is why
        // inner ticks add handleLength * 0.5.
        const double span = (horizontal ? g.width() : g.height()) - handleLength;
        const int diff = slider->maximum - slider->minimum;
        const int interval = slider->tickInterval;
        int count = 1;
        double step = span;
        double offset = 0;
        // An interval of 0 leaves just the two end ticks; the test on diff also keeps the
        // divisions below from dividing by zero.
        if (interval != 0 && diff >= 2) {
            count = diff / interval;
            if (count < 2)
                count = 1;
            step = double(interval) * span / diff;
            // Half of what the interval leaves over goes before the inner ticks. With a range of
            // 10, an interval of 3 and a span of 100, count is 3, step 30 and offset 5, so the
            // inner ticks stand at 35 and 65 of the span.
            offset = (diff % interval) * (span / diff) * 0.5;
        }
        painter->setPen(QPen(QBrush(trackA), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        const double acrossStart
            = horizontal ? groove.top() + (groove.height() - length) * 0.5 : groove.left() + (groove.width() - length) * 0.5;
        const int from = int(acrossStart);
        const int to = int(acrossStart + length);
        const int grooveStart = horizontal ? groove.left() : groove.top();
        const int grooveEnd = horizontal ? groove.right() : groove.bottom();
        const auto tick = [&](double along) {
            const int at = int(along);
            if (horizontal)
                painter->drawLine(at, from, at, to);
            else
                painter->drawLine(from, at, to, at);
        };
        for (int k = 1; k < count; ++k)
            tick(grooveStart + handleLength * 0.5 + offset + k * step);
        // The end ticks are moved in by half the pen's width to stay within the groove; the 1
        // makes up for QRect's inclusive right and bottom edges.
        tick(grooveStart + penWidth * 0.5);
        tick(grooveEnd + 1 - penWidth * 0.5);
        // Without this the handle would be outlined with the tick pen.
        painter->setPen(Qt::NoPen);
    }

    const double rh = (horizontal ? h.width() : h.height()) * 0.5;
    // The outline is a full shape under the handle, which is then drawn one physical pixel smaller
    // on each side, 0.5 logical units at a ratio of 2. The ring left showing is the edge.
    fillRounded(painter, h, rh, outline);
    const double p = 1.0 / painter->device()->devicePixelRatio();
    fillRounded(painter, QRectF(h).adjusted(p, p, -p, -p), rh, handle);
    painter->restore();
}

} // namespace mstyle_impl
