#include "qtaux_widgets_base/mcheckboxicondrawer.h"

#include "qtaux_gui/colorutil.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/rounding.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {

/// The image and a painter scaled from the figure's design box to its size.
class Canvas
{
public:
    Canvas(const MCheckBoxIconDrawer& drawer, double boxWidth, double boxHeight)
        : image(qtaux_gui_impl::roundHalfAwayFromZero(drawer.size.width() * drawer.devicePixelRatio),
            qtaux_gui_impl::roundHalfAwayFromZero(drawer.size.height() * drawer.devicePixelRatio), QImage::Format_ARGB32_Premultiplied)
    {
        image.setDevicePixelRatio(drawer.devicePixelRatio);
        image.fill(0);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(drawer.size.width() / boxWidth, drawer.size.height() / boxHeight);
    }

    QImage take()
    {
        painter.end();
        return image;
    }

    QImage image;
    QPainter painter;
};

QPen pen(const QColor& color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    return QPen(QBrush(color), width, Qt::SolidLine, cap, join);
}

// An empty box, disc or triangle takes the surface of text fields (white in
// light mode, the dark surface in dark mode, never black) and a switch's knob
// is white in both modes, so each stands out from its track and background;
// the "on" state takes the selection colour, on which white reads. A disabled
// figure is drawn in the disabled grey, which reads at 3:1 like disabled text,
// around the greyed fill of a disabled box: its state still shows, and it
// still looks unlike an enabled one.
struct Colours
{
    explicit Colours(const MCheckBoxIconDrawer& drawer)
        : dark(drawer.palette->isDark())
        , borderGrey(dark ? QColor(0xB4, 0xB4, 0xB4) : QColor(0x75, 0x75, 0x75))
        , paper(drawer.palette->qpalette().color(QPalette::Active, QPalette::Base))
        , ink(dark ? QColor(255, 255, 255) : QColor(0, 0, 0))
        , on(drawer.palette->qpalette().color(QPalette::Active, QPalette::Highlight))
        , disabled(drawer.palette->qpalette().color(QPalette::Disabled, QPalette::WindowText))
        , disabledFill(ColorUtil::arithmeticMean({ drawer.palette->gray4, drawer.palette->gray5 }))
        , enabled(drawer.enabled)
    { }

    // The outline of an empty figure, and its fill.
    QColor emptyBorder() const { return enabled ? borderGrey : disabled; }
    QColor emptyFill() const { return enabled ? paper : disabledFill; }

    bool dark;
    QColor borderGrey;
    QColor paper;
    QColor ink;
    QColor on;
    QColor disabled;
    QColor disabledFill;
    QColor knob { 255, 255, 255 };
    QColor middleGrey { 0x80, 0x80, 0x80 };
    bool enabled;
};

// How far a disabled switch's colours move towards the window colour.
constexpr double DisabledSwitchFading = 0.35;

} // namespace

MCheckBoxIconDrawer::MCheckBoxIconDrawer()
    : palette(MPalette::global())
{ }

QImage MCheckBoxIconDrawer::drawCheckBox() const
{
    const Colours colours(*this);
    Canvas canvas(*this, 16, 16);
    const bool filled = enabled && checked;
    const QColor fill = filled ? colours.on : colours.emptyFill();
    const QColor border = filled ? colours.on : colours.emptyBorder();
    canvas.painter.setBrush(fill);
    canvas.painter.setPen(pen(border, 1.0, Qt::SquareCap, Qt::RoundJoin));
    canvas.painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.0, 2.0, Qt::AbsoluteSize);
    if (checked) {
        // Disabled, the tick is still told from the empty box: 3:1 on the fill.
        const QColor ink = enabled ? QColor(255, 255, 255) : ColorUtil::withContrast(border, fill, 3.0);
        canvas.painter.setPen(pen(ink, 2.0, Qt::RoundCap, Qt::RoundJoin));
        canvas.painter.setBrush(Qt::NoBrush);
        const QPointF tick[] = { { 13, 5 }, { 6.5, 11.5 }, { 3.5, 8.5 } };
        canvas.painter.drawPolyline(tick, 3);
    }
    return canvas.take();
}

QImage MCheckBoxIconDrawer::drawRadioButton() const
{
    const Colours colours(*this);
    Canvas canvas(*this, 16, 16);
    // A checked disc in the selection colour, or in the disabled grey.
    const QColor disc = enabled ? colours.on : colours.disabled;
    canvas.painter.setBrush(checked ? disc : colours.emptyFill());
    // The empty ring in the check box's border grey and a little thicker: a
    // round line loses more to smoothing than a square one, and must still
    // read at 3:1 on the window.
    const double ring = checked ? 1.0 : 1.5;
    canvas.painter.setPen(pen(checked ? disc : colours.emptyBorder(), ring, Qt::SquareCap, Qt::BevelJoin));
    canvas.painter.drawEllipse(QRectF(ring / 2, ring / 2, 16 - ring, 16 - ring));
    if (checked) {
        // White on the selection; disabled, the field's surface, at 3:1 on
        // the grey disc, so a chosen option that cannot be changed still
        // shows its dot.
        canvas.painter.setPen(Qt::NoPen);
        canvas.painter.setBrush(enabled ? QColor(255, 255, 255) : ColorUtil::withContrast(colours.paper, disc, 3.0));
        canvas.painter.drawEllipse(QRectF(4, 4, 8, 8));
    }
    return canvas.take();
}

QImage MCheckBoxIconDrawer::drawRotarySwitch() const
{
    const Colours colours(*this);
    Canvas canvas(*this, 16, 16);
    // Turned, the triangle is filled with the selection colour as a mark
    // (3:1 on the surface, unlike the selection itself in dark mode), or with
    // the disabled grey; unturned it is empty, its outline as thick as the
    // radio button's ring.
    const QColor turned = enabled ? palette->highlightMark : colours.disabled;
    canvas.painter.setPen(
        checked ? pen(turned, 1.0, Qt::SquareCap, Qt::MiterJoin) : pen(colours.emptyBorder(), 1.5, Qt::SquareCap, Qt::MiterJoin));
    canvas.painter.setBrush(checked ? turned : colours.emptyFill());
    const QPolygonF triangle = checked ? QPolygonF({ { 4, 12 }, { 12, 4 }, { 12, 12 } }) : QPolygonF({ { 5, 14 }, { 5, 2 }, { 11, 8 } });
    canvas.painter.drawPolygon(triangle, Qt::OddEvenFill);
    return canvas.take();
}

QImage MCheckBoxIconDrawer::drawUpDownSwitch() const
{
    const Colours colours(*this);
    Canvas canvas(*this, 1, 1);
    canvas.painter.resetTransform();
    const QSizeF fitted = QSizeF(18, 10).scaled(QSizeF(size), Qt::KeepAspectRatio);
    canvas.painter.translate((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2);
    canvas.painter.scale(fitted.width() / 18, fitted.height() / 10);
    // The line is never thinner than a pixel and a half: a thinner slanting
    // line covers no pixel whole, and the disabled grey would fade under 3:1.
    const double line = std::max(1.0, 1.5 * 18 / fitted.width());
    canvas.painter.setPen(pen(enabled ? colours.ink : colours.disabled, line, Qt::SquareCap, Qt::MiterJoin));
    canvas.painter.setBrush(Qt::NoBrush);
    const QPointF up[] = { { 4, 8 }, { 9, 2 }, { 14, 8 } };
    const QPointF down[] = { { 4, 2 }, { 9, 8 }, { 14, 2 } };
    canvas.painter.drawPolyline(checked ? down : up, 3);
    return canvas.take();
}

QImage MCheckBoxIconDrawer::drawToggleSwitch() const
{
    const Colours colours(*this);
    Canvas canvas(*this, 32, 16);
    // Disabled, the switch fades towards the window but keeps its colours: an
    // "on" that cannot be turned off is still blue and its knob still light,
    // never a darker track than "off" (as darkening it would make it in dark mode).
    const QColor window = palette->qpalette().color(QPalette::Active, QPalette::Window);
    const auto faded = [&](const QColor& color) { return enabled ? color : colorForTransition(color, window, DisabledSwitchFading); };
    const QColor track = faded(colorForTransition(colours.middleGrey, colours.on, switchPosition));
    canvas.painter.setBrush(track);
    canvas.painter.setPen(pen(track, 1.0, Qt::SquareCap, Qt::BevelJoin));
    canvas.painter.drawRoundedRect(QRectF(0.5, 2.5, 31, 11), 5.5, 5.5, Qt::AbsoluteSize);
    canvas.painter.setBrush(faded(colours.knob));
    canvas.painter.drawEllipse(QRectF(0.5 + 16 * switchPosition, 0.5, 15, 15));
    return canvas.take();
}

QColor MCheckBoxIconDrawer::colorForTransition(const QColor& from, const QColor& to, double progress)
{
    const auto mix = [progress](int a, int b) { return a + int((b - a) * progress); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()), mix(from.alpha(), to.alpha()));
}
