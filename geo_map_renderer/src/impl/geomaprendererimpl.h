#pragma once

#include "geo_map_renderer/geomapimage.h"
#include "geo_map_renderer/geomaprenderingoptions.h"

#include <QObject>
#include <QSize>

class QTimer;

namespace geo_map_renderer_impl {

class RendererThread;

/// Answers every request at once with the best image it has and renders the
/// exact one on its thread, 300 ms after the last change.
class GeoMapRendererImpl : public QObject
{
    Q_OBJECT

public:
    static constexpr int DebounceMillis = 300;

    explicit GeoMapRendererImpl(QObject* parent = nullptr);

    const GeoMapImage& geoMapImage(const QSize& size);
    const GeoMapRenderingOptions& renderingOptions() const { return m_options; }
    void setRenderingOptions(const GeoMapRenderingOptions& options);

    QImage generateStartupImage() const;
    /// For tests and benchmarks: how many times the SVG document was built.
    int svgBuildCount() const;

Q_SIGNALS:
    void geoMapImageUpdated();

private Q_SLOTS:
    void render();
    void onRenderingDone();

private:
    GeoMapImage m_sourceImage;
    GeoMapImage m_currentImage;
    RendererThread* m_thread; // Owned (child).
    QSize m_imageSize { -1, -1 };
    GeoMapRenderingOptions m_options;
    QTimer* m_timer; // Owned (child).
};

} // namespace geo_map_renderer_impl
