#include "qtaux_gui/painterutil.h"

#include "qtaux_gui/fontutil.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr int MinimalSide = 10;
constexpr int ExtraHeightPx = 8;
constexpr int MaxShrinkSteps = 10;
constexpr double ShrinkStepPt = 0.5;

} // namespace

void PainterUtil::drawResponsiveText(const QRect& rect, int flags, const QString& text, QPainter* painter)
{
    if (rect.width() < MinimalSide || rect.height() < MinimalSide)
        return;
    QFont font = painter->font();
    const QPaintDevice* device = painter->device();
    font.setPointSizeF(FontUtil::pxToPt(rect.height() + ExtraHeightPx, QFontMetricsF(font, device).fontDpi()));
    auto measure = [&] { return QFontMetricsF(font, device).boundingRect(QRectF(rect), flags, text); };
    QRectF bounds = measure();
    const double ratio = std::max(std::max(1.0, bounds.width() / rect.width()), std::max(1.0, bounds.height() / rect.height()));
    font.setPointSizeF(font.pointSizeF() / ratio);
    bounds = measure();
    for (int i = 0; i < MaxShrinkSteps; ++i) {
        if (bounds.width() <= rect.width() && bounds.height() <= rect.height())
            break;
        if (font.pointSizeF() - ShrinkStepPt <= 0)
            break;
        font.setPointSizeF(font.pointSizeF() - ShrinkStepPt);
        bounds = measure();
    }
    const QFont previous = painter->font();
    painter->setFont(font);
    painter->drawText(rect, flags, text);
    painter->setFont(previous);
}

void PainterUtil::drawOnePhysicalPixelEdges(const QColor& color, Qt::Edges edges, QPainter* painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setViewTransformEnabled(false);
    const double ratio = painter->device()->devicePixelRatio();
    QPen pen(color);
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(1.0 / ratio);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter->setPen(pen);
    const QRectF viewport = painter->viewport();
    // On the centres of the outermost physical pixels.
    const double a = 0.5 / ratio;
    const double left = viewport.x() + a;
    const double top = viewport.y() + a;
    const double right = viewport.x() + viewport.width() - a;
    const double bottom = viewport.y() + viewport.height() - a;
    if (edges & Qt::TopEdge)
        painter->drawLine(QPointF(left, top), QPointF(right, top));
    if (edges & Qt::LeftEdge)
        painter->drawLine(QPointF(left, top), QPointF(left, bottom));
    if (edges & Qt::RightEdge)
        painter->drawLine(QPointF(right, top), QPointF(right, bottom));
    if (edges & Qt::BottomEdge)
        painter->drawLine(QPointF(left, bottom), QPointF(right, bottom));
    painter->restore();
}

void PainterUtil::drawOnePhysicalPixelEdges(const QColor& color, QPainter* painter)
{
    drawOnePhysicalPixelEdges(color, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge, painter);
}
