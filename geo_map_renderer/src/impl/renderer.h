#pragma once

#include "geo_map_renderer/src/impl/renderingtask.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSvgRenderer>

#include <atomic>

namespace geo_map_renderer_impl {

class SvgLayer;

/// Joins the layers into one SVG document and rasterises it; the document is
/// rebuilt only when the options change, a new size only paints it again.
/// Used by the rendering thread alone after construction.
class Renderer
{
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static QByteArray buildSvg(const QList<SvgLayer*>& layers, const GeoMapRenderingOptions& options);
    QImage render(const RenderingTask& task);

    /// The eight layers, bottom first.
    const QList<SvgLayer*>& layers() const { return m_layers; }

    /// How many times the document was built; for tests and benchmarks.
    int buildCount() const { return m_buildCount.load(); }

private:
    QList<SvgLayer*> m_layers; // Owned.
    GeoMapRenderingOptions m_lastOptions;
    QSvgRenderer m_svgRenderer;
    std::atomic<int> m_buildCount { 0 };
};

} // namespace geo_map_renderer_impl
