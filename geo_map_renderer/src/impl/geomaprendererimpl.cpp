/*
 * Keeps two images: a source, which is the last true rendering or at first a gradient, and the
 * current one handed out, which may be a scaled copy of it. A new size or new options start the
 * debounce timer; when it fires, the request goes to the thread, whose finished image replaces
 * both.
 */
#include "geo_map_renderer/src/impl/geomaprendererimpl.h"

#include "geo_map_renderer/src/impl/rendererthread.h"
#include "geo_map_renderer/src/impl/resources.h"

#include <QDebug>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace geo_map_renderer_impl {

GeoMapRendererImpl::GeoMapRendererImpl(QObject* parent)
    : QObject(parent)
{
    // The templates are parsed once, on the GUI thread, before any rendering.
    Resources::global();
    m_thread = new RendererThread(this);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(DebounceMillis);
    connect(m_timer, &QTimer::timeout, this, &GeoMapRendererImpl::render);
    connect(m_thread, &RendererThread::renderingDone, this, &GeoMapRendererImpl::onRenderingDone);
}

const GeoMapImage& GeoMapRendererImpl::geoMapImage(const QSize& size)
{
    if (size != m_currentImage.image.size()) {
        if (m_sourceImage.isNull)
            m_sourceImage = GeoMapImage(generateStartupImage());
        // Scaled from the source, not from the last scaled copy, so that repeated resizing does
        // not add up blur.
        m_currentImage = GeoMapImage(m_sourceImage.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_imageSize = size;
        // Starting a running timer restarts it, so a quick run of sizes ends in one rendering, of
        // the last size.
        m_timer->start();
    }
    if (!m_thread->isRunning())
        m_thread->start(QThread::InheritPriority);
    return m_currentImage;
}

void GeoMapRendererImpl::setRenderingOptions(const GeoMapRenderingOptions& options)
{
    m_options = options;
    // Before the first request there is no size to render; the options then wait for
    // geoMapImage().
    if (m_imageSize.width() >= 0 && m_imageSize.height() >= 0)
        m_timer->start();
}

QImage GeoMapRendererImpl::generateStartupImage() const
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient gradient(0, 0, 0, 256);
    gradient.setColorAt(0, m_options.colorScheme.oceanTop);
    gradient.setColorAt(1, m_options.colorScheme.oceanBottom);
    QPainter painter(&image);
    // The new image holds uninitialised pixels; Source mode overwrites them instead of blending
    // with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), gradient);
    return image;
}

int GeoMapRendererImpl::svgBuildCount() const
{
    return m_thread->renderer().buildCount();
}

void GeoMapRendererImpl::render()
{
    if (m_imageSize.width() < 0 || m_imageSize.height() < 0) {
        qCritical() << "Invalid m_imageSize";
        return;
    }
    m_thread->enqueueTask(RenderingTask(m_imageSize, m_options));
}

void GeoMapRendererImpl::onRenderingDone()
{
    const QList<QImage> images = m_thread->takeImages();
    // One call takes all waiting images, so a later signal may find none.
    if (images.isEmpty())
        return;
    m_currentImage = GeoMapImage(images.last());
    m_sourceImage = m_currentImage;
    Q_EMIT geoMapImageUpdated();
}

} // namespace geo_map_renderer_impl
