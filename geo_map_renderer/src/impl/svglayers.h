/*
 * Turns one set of rendering options into a separate SVG document for each layer, so that a layer
 * can be built on its own and the results joined in order afterwards. The classes declare no
 * fields: prepareDomDocument is const and receives the options on each call. The night shadow
 * alone adds static helpers, which can be called without a layer object.
 */
#pragma once

#include "geo_map_renderer/src/impl/svglayer.h"

namespace geo_map_renderer_impl {

// The eight layers of the map background, bottom first.

class OceanLayer : public SvgLayer
{
public:
    QDomDocument prepareDomDocument(const GeoMapRenderingOptions& options) const override;
};

class GridLayer : public SvgLayer
{
public:
    QDomDocument prepareDomDocument(const GeoMapRenderingOptions& options) const override;
};

class LandLayer : public SvgLayer
{
public:
    QDomDocument prepareDomDocument(const GeoMapRenderingOptions& options) const override;
};

class LakesLayer : public SvgLayer
{
public:
    QDomDocument prepareDomDocument(const GeoMapRenderingOptions& options) const override;
};

class TimeZonesLayer : public SvgLayer
{
public:
    QDomDocument prepareDomDocument(const GeoMapRenderingOptions& options) const override;
};

class CountriesLayer : public SvgLayer
{
public:
    QDomDocument prepareDomDocument(const GeoMapRenderingOptions& options) const override;
};

class ShadowLayer : public SvgLayer
{
public:
    QDomDocument prepareDomDocument(const GeoMapRenderingOptions& options) const override;

    // Compares x alone: points with the same x count as equivalent whatever their y.
    static bool xLessThan(const QPoint& a, const QPoint& b) { return a.x() < b.x(); }
    /// The night side as a polygon on the canvas, closed around the dark pole.
    static QList<QPoint> shadowPolygon(const QDateTime& time);
};

class ClocksLayer : public SvgLayer
{
public:
    QDomDocument prepareDomDocument(const GeoMapRenderingOptions& options) const override;
};

} // namespace geo_map_renderer_impl
