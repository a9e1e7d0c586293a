/*
 * Gathers the layers' elements under the wrapper's root, loads the text into the SVG renderer and
 * paints it into an image of the task's size. The loaded document and the options it was built
 * from are kept as a pair and must change together.
 */
#include "geo_map_renderer/src/impl/renderer.h"

#include "geo_map_renderer/src/impl/resources.h"
#include "geo_map_renderer/src/impl/svglayers.h"

#include <QPainter>

namespace geo_map_renderer_impl {

// List order is paint order: the clocks come last, so the night shadow does not darken them.
Renderer::Renderer()
    : m_layers { new OceanLayer, new GridLayer, new LandLayer, new LakesLayer, new TimeZonesLayer, new CountriesLayer, new ShadowLayer,
        new ClocksLayer }
{ }

Renderer::~Renderer()
{
    qDeleteAll(m_layers);
}

QByteArray Renderer::buildSvg(const QList<SvgLayer*>& layers, const GeoMapRenderingOptions& options)
{
    QDomDocument result = Resources::global().clone(Resources::Wrapper);
    QDomElement root = result.documentElement();
    for (const SvgLayer* layer : layers) {
        const QDomDocument document = layer->prepareDomDocument(options);
        const QDomElement layerRoot = document.documentElement();
        // importNode() makes a copy that belongs to the result, so the walk over the layer's own
        // children is not disturbed.
        for (QDomNode child = layerRoot.firstChild(); !child.isNull(); child = child.nextSibling())
            root.appendChild(result.importNode(child, true));
    }
    return result.toByteArray(1);
}

QImage Renderer::render(const RenderingTask& task)
{
    if (!m_svgRenderer.isValid() || task.options != m_lastOptions) {
        m_svgRenderer.load(buildSvg(m_layers, task.options));
        m_lastOptions = task.options;
        ++m_buildCount;
    }
    QImage image(task.size, QImage::Format_ARGB32_Premultiplied);
    // Null for an empty size or when memory runs out; the thread drops such an image.
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The canvas has no view box: it is stretched to the image in each direction.
    m_svgRenderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(task.size)));
    return image;
}

} // namespace geo_map_renderer_impl
