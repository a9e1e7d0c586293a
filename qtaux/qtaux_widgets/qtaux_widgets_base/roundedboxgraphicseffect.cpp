/*
 * Each draw refreshes the visible part of a cached surface in a fixed order: background, widget,
 * mask, border. The result is then copied to the real painter. The surface is remade when its
 * pixel size changes, the mask only when the DPI does, so a subclass's radius and border width
 * must stay constant in between. Coordinates are logical throughout, except for image sizes and
 * source rectangles, which are multiplied by the device pixel ratio.
 */
#include "qtaux_widgets_base/roundedboxgraphicseffect.h"

#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

#include <cmath>

namespace {

constexpr double NoBorder = 1e-12;
// The mask is a small rounded square stretched over the widget by nine-patch.
constexpr int MaskExtra = 64;

} // namespace

RoundedBoxGraphicsEffect::RoundedBoxGraphicsEffect(QWidget* target)
    : QGraphicsEffect(target)
    , m_target(target)
{
    // The widget takes ownership here and deletes an effect installed on it before.
    target->setGraphicsEffect(this);
}

double RoundedBoxGraphicsEffect::borderRadiusInDip() const
{
    return 10.0;
}

QColor RoundedBoxGraphicsEffect::borderColor() const
{
    return QColor();
}

double RoundedBoxGraphicsEffect::borderWidth() const
{
    return 0.0;
}

QColor RoundedBoxGraphicsEffect::backgroundColor() const
{
    return QColor(Qt::transparent);
}

void RoundedBoxGraphicsEffect::renderTarget(QPainter* painter, const QRegion& region) const
{
    // render() puts the region's top-left corner at the given offset. Passing that same corner
    // keeps a partly visible widget in place: a region starting at (10, 0) lands at (10, 0), not
    // at the origin.
    m_target->render(painter, region.boundingRect().topLeft(), region, QWidget::DrawChildren | QWidget::IgnoreMask);
}

void RoundedBoxGraphicsEffect::drawRoundedRect(
    QPainter* painter, const QRectF& rect, qreal radius, const QColor& penColor, qreal penWidth, const QColor& brushColor)
{
    const QPen previousPen = painter->pen();
    const QBrush previousBrush = painter->brush();
    // A stroke is centred on its path, so half its width is taken off each side to keep it within
    // the rectangle.
    const qreal inset = penWidth / 2;
    QPen pen(QBrush(penColor), penWidth, penColor.isValid() ? Qt::SolidLine : Qt::NoPen, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(brushColor.isValid() ? QBrush(brushColor) : QBrush());
    painter->drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius, Qt::AbsoluteSize);
    painter->setPen(previousPen);
    painter->setBrush(previousBrush);
}

// Where the widget shows: its own rectangle cut by each ancestor up to its window.
QRegion RoundedBoxGraphicsEffect::visibleRegion() const
{
    QRect visible = m_target->rect();
    if (m_target->isWindow())
        return visible;
    for (const QWidget* ancestor = m_target->parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        // The ancestor's rectangle in the target's coordinates. A 100 x 50 target at x = -10 in a
        // parent of the same size maps it to (10, 0, 100, 50), which leaves (10, 0, 90, 50)
        // visible.
        visible &= QRect(m_target->mapFrom(ancestor, QPoint(0, 0)), ancestor->size());
        if (ancestor->isWindow())
            break;
    }
    return visible;
}

void RoundedBoxGraphicsEffect::draw(QPainter* painter)
{
    const DpiInfo dpiInfo(m_target);
    if (dpiInfo != m_dpiInfo) {
        // Moved to a screen of another density: sharp corners need new pixels.
        m_dpiInfo = dpiInfo;
        m_surface = QImage();
        m_mask = QPixmap();
    }
    const double d = dpiInfo.devicePixelRatio;
    // Rounded up so that a fractional last pixel has room: 101 at ratio 1.25 is 126.25, giving
    // 127.
    const QSize surfaceSize(int(std::ceil(m_target->width() * d)), int(std::ceil(m_target->height() * d)));
    if (m_surface.size() != surfaceSize) {
        m_surface = QImage(surfaceSize, QImage::Format_ARGB32_Premultiplied);
        m_surface.fill(Qt::transparent);
    }
    m_surface.setDevicePixelRatio(d);

    const double radius = dpiInfo.dipToLogicalX(borderRadiusInDip());
    if (m_mask.isNull()) {
        // Two corners and a solid middle: radius 10 gives 84 logical pixels, or 126 device pixels
        // at ratio 1.5.
        const double side = 2 * radius + MaskExtra;
        const int deviceSide = int(std::ceil(side * d));
        m_mask = QPixmap(deviceSide, deviceSide);
        m_mask.fill(Qt::transparent);
        m_mask.setDevicePixelRatio(d);
        QPainter maskPainter(&m_mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setCompositionMode(QPainter::CompositionMode_Source);
        drawRoundedRect(&maskPainter, QRectF(0, 0, side, side), radius, QColor(), borderWidth() / d, QColor(Qt::black));
    }

    const QRegion visible = visibleRegion();
    {
        QPainter surface(&m_surface);
        surface.setRenderHint(QPainter::Antialiasing);
        surface.setClipRegion(visible);
        // Source mode replaces the previous frame's pixels; blending would let them show through a
        // transparent background.
        surface.setCompositionMode(QPainter::CompositionMode_Source);
        const QColor background = backgroundColor().isValid() ? backgroundColor() : QColor(Qt::transparent);
        for (const QRect& rect : visible)
            surface.fillRect(rect, background);
        surface.setCompositionMode(QPainter::CompositionMode_SourceOver);
        renderTarget(&surface, visible);

        surface.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // One pixel more than the radius, as the mask's shape is inset by half the border. With
        // radius 6 and border 1.5 at ratio 1 the arc ends at 6.75, inside the corner of 7.
        const int m = int(std::ceil(radius)) + 1;
        const int sourceMargin = int(std::lround(m * d));
        qDrawBorderPixmap(&surface, m_target->rect(), QMargins(m, m, m, m), m_mask, m_mask.rect(),
            QMargins(sourceMargin, sourceMargin, sourceMargin, sourceMargin), QTileRules(Qt::RepeatTile));

        // Drawn after the mask, so that the outline is not cut by it.
        if (std::abs(borderWidth()) > NoBorder) {
            surface.setCompositionMode(QPainter::CompositionMode_SourceOver);
            drawRoundedRect(
                &surface, QRectF(0, 0, m_target->width(), m_target->height()), radius, borderColor(), borderWidth() / d, QColor());
        }
    }

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QRect& rect : visible)
        painter->drawImage(rect, m_surface, QRectF(rect.x() * d, rect.y() * d, rect.width() * d, rect.height() * d));
    painter->restore();
}
