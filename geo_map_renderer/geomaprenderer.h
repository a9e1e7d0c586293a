#pragma once

#include "geo_map_renderer/geomapimage.h"
#include "geo_map_renderer/geomaprenderingoptions.h"

#include <QObject>

namespace geo_map_renderer_impl {
class GeoMapRendererImpl;
}

/// The world map background, rendered on a thread of its own. Every request is
/// answered at once (the newest rendering scaled, or a gradient before the
/// first); `geoMapImageUpdated` says that the exact one is ready. GUI thread only.
class GeoMapRenderer : public QObject
{
    Q_OBJECT

public:
    explicit GeoMapRenderer(QObject* parent = nullptr);

    /// `size` in device pixels. The reference stays valid until the next call
    /// or the next rendering taken over.
    const GeoMapImage& geoMapImage(const QSize& size);
    const GeoMapRenderingOptions& renderingOptions() const;
    void setRenderingOptions(const GeoMapRenderingOptions& options);

    /// For tests and benchmarks: how many times the SVG document was built.
    int svgBuildCount() const;

Q_SIGNALS:
    void geoMapImageUpdated();

private:
    geo_map_renderer_impl::GeoMapRendererImpl* m_impl; // Owned (child).
};
