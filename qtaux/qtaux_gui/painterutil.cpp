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
    const QRectF viewport = painter->viewport();
    // The outermost physical pixels, filled as rectangles one physical pixel
    // thick: the raster engine fills a rectangle a hundred times faster than
    // it strokes a line, and views draw these edges for every row they paint.
    // Where two edges meet, the corner is filled twice, as two lines with
    // square caps cover it twice.
    const double pixel = 1.0 / ratio;
    if (edges & Qt::TopEdge)
        painter->fillRect(QRectF(viewport.x(), viewport.y(), viewport.width(), pixel), color);
    if (edges & Qt::LeftEdge)
        painter->fillRect(QRectF(viewport.x(), viewport.y(), pixel, viewport.height()), color);
    if (edges & Qt::RightEdge)
        painter->fillRect(QRectF(viewport.x() + viewport.width() - pixel, viewport.y(), pixel, viewport.height()), color);
    if (edges & Qt::BottomEdge)
        painter->fillRect(QRectF(viewport.x(), viewport.y() + viewport.height() - pixel, viewport.width(), pixel), color);
    painter->restore();
}

void PainterUtil::drawOnePhysicalPixelEdges(const QColor& color, QPainter* painter)
{
    drawOnePhysicalPixelEdges(color, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge, painter);
}
