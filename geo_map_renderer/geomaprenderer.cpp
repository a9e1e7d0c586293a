/*
 * Passes each call straight to one implementation object, which keeps the images, the options and
 * the rendering thread.
 */
#include "geo_map_renderer/geomaprenderer.h"

#include "geo_map_renderer/src/impl/geomaprendererimpl.h"

GeoMapRenderer::GeoMapRenderer(QObject* parent)
    : QObject(parent)
    , m_impl(new geo_map_renderer_impl::GeoMapRendererImpl(this))
{
    // Signal to signal, so listeners need only this object; by then the new image is already in
    // place.
    connect(m_impl, &geo_map_renderer_impl::GeoMapRendererImpl::geoMapImageUpdated, this, &GeoMapRenderer::geoMapImageUpdated);
}

const GeoMapImage& GeoMapRenderer::geoMapImage(const QSize& size)
{
    return m_impl->geoMapImage(size);
}

const GeoMapRenderingOptions& GeoMapRenderer::renderingOptions() const
{
    return m_impl->renderingOptions();
}

void GeoMapRenderer::setRenderingOptions(const GeoMapRenderingOptions& options)
{
    m_impl->setRenderingOptions(options);
}

int GeoMapRenderer::svgBuildCount() const
{
    return m_impl->svgBuildCount();
}
