#pragma once

#include <Qt>

class QColor;
class QPainter;
class QRect;
class QString;

/// Painting helpers: text at the largest size that fits, and lines exactly one
/// physical pixel wide along the painter's edges.
///
/// The edges follow the painter's viewport, which is in logical pixels on a
/// widget; on a QImage or QPixmap with a device pixel ratio Qt gives it in
/// device pixels, so such a painter needs its viewport set to the logical rectangle.
class PainterUtil
{
public:
    static void drawResponsiveText(const QRect& rect, int flags, const QString& text, QPainter* painter);
    static void drawOnePhysicalPixelEdges(const QColor& color, Qt::Edges edges, QPainter* painter);
    static void drawOnePhysicalPixelEdges(const QColor& color, QPainter* painter);
};
