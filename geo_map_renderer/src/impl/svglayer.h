#pragma once

#include "geo_map_renderer/geomaprenderingoptions.h"

#include <QColor>
#include <QDomDocument>
#include <QList>
#include <QPoint>
#include <QSize>

namespace geo_map_renderer_impl {

/// One layer of the map background: a copy of its template with a few elements,
/// found by id, coloured or filled in for the options.
class SvgLayer
{
public:
    static const QSize BaseSize;

    virtual ~SvgLayer() = default;
    /// A layer that is switched off returns a document with an empty root.
    virtual QDomDocument prepareDomDocument(const GeoMapRenderingOptions& options) const = 0;

    /// Depth first, in document order, from `node` on; null when none matches.
    static QDomElement findElementById(const QString& id, const QDomNode& node);
    static void setSvgFill(QDomDocument* document, const QString& id, const QColor& color);
    static void setSvgStroke(QDomDocument* document, const QString& id, const QColor& color, double width);
    /// Only for a "text" element.
    static void setSvgText(QDomDocument* document, const QString& id, const QString& text);
    /// Only for a "polygon" element.
    static void setSvgPolygonPoints(QDomDocument* document, const QString& id, const QList<QPoint>& points);
    static void updateSvgLinearGradient(QDomDocument* document, const QString& id, const QList<QColor>& colors);

protected:
    static QDomDocument cloneOf(const QDomDocument& source);
    static QDomDocument switchedOff(QDomDocument document);
};

} // namespace geo_map_renderer_impl
