/*
 * Draws emoticons as images, either from the emoji font or from SVG files in the resources, as the
 * configured source demands. render() looks in the image cache first and calls renderEmoticon() on
 * a miss, which takes its parsed document from getOrCreateRenderer(). Images are cached by name
 * and pixel size, documents by emoticon pointer, each cache under its own lock. A change of source
 * drops the images but keeps the documents.
 */
#include "impl/emoticonrendererimpl.h"

#include "emoticon.h"
#include "emoticonconfig.h"

#include "qtaux_gui/typography.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace emoticons_impl {

EmoticonRendererImpl::EmoticonRendererImpl()
{
    connect(EmoticonConfig::instance(), &EmoticonConfig::emoticonsSourceChanged, this, &EmoticonRendererImpl::onEmoticonsSourceChanged);
}

EmoticonRendererImpl::~EmoticonRendererImpl()
{
    QWriteLocker locker(&m_rendererCacheLock);
    m_rendererCache.clear();
}

QString EmoticonRendererImpl::imageKey(const Emoticon* emoticon, int pixelSize)
{
    // The key holds the name and not the pointer, so two emoticons of the same name would share
    // their images.
    return emoticon->name() + QLatin1Char('#') + QString::number(pixelSize);
}

QImage EmoticonRendererImpl::render(const Emoticon* emoticon, int pixelSize)
{
    const QString key = imageKey(emoticon, pixelSize);
    {
        QReadLocker locker(&m_imageCacheLock);
        const auto it = m_imageCache.constFind(key);
        if (it != m_imageCache.constEnd())
            return *it;
    }
    // No lock held while rendering: two callers missing the same key both
    // render, and the later store wins with an equal image.
    const QImage image = renderEmoticon(emoticon, pixelSize);
    // Failed renderings are not stored, so the next request tries again.
    if (!image.isNull()) {
        QWriteLocker locker(&m_imageCacheLock);
        m_imageCache.insert(key, image);
    }
    return image;
}

QImage EmoticonRendererImpl::renderEmoticon(const Emoticon* emoticon, int pixelSize)
{
    // Source 1 draws the character with the emoji font and needs no SVG document.
    if (EmoticonConfig::instance()->emoticonsSource() == 1)
        return Typography::emojiFromEmojiFont(emoticon->unicode(), pixelSize);

    const std::shared_ptr<QSvgRenderer> renderer = getOrCreateRenderer(emoticon);
    if (!renderer)
        return QImage();
    const QSize defaultSize = renderer->defaultSize();
    // A document without height has no proportions to keep (and would divide by zero).
    if (pixelSize <= 0 || defaultSize.height() <= 0)
        return QImage();
    // The height is fixed and the width follows the proportions: a 30 by 20 document at pixelSize
    // 40 gives 40 * 30 / 20 = 60 pixels. Multiplying first keeps the integer division from losing
    // the ratio.
    QImage image(pixelSize * defaultSize.width() / defaultSize.height(), pixelSize, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // A new QImage holds uninitialised memory; without this the transparent parts would show
    // garbage.
    image.fill(0);
    QPainter painter(&image);
    renderer->render(&painter);
    painter.end();
    return image;
}

std::shared_ptr<QSvgRenderer> EmoticonRendererImpl::getOrCreateRenderer(const Emoticon* emoticon)
{
    {
        QReadLocker locker(&m_rendererCacheLock);
        const auto it = m_rendererCache.constFind(emoticon);
        if (it != m_rendererCache.constEnd())
            return *it;
    }
    QWriteLocker locker(&m_rendererCacheLock);
    // Another thread may have stored the document between the release of the read lock and this
    // write lock, hence the second look.
    const auto it = m_rendererCache.constFind(emoticon);
    if (it != m_rendererCache.constEnd())
        return *it;
    // Failures are not kept, so every later call tries again.
    std::shared_ptr<QSvgRenderer> renderer = createRendererFromFile(QStringLiteral(":/svg_emoticons_impl/%1").arg(emoticon->file()));
    if (renderer)
        m_rendererCache.insert(emoticon, renderer);
    return renderer;
}

std::shared_ptr<QSvgRenderer> EmoticonRendererImpl::createRendererFromFile(const QString& path)
{
    if (QFile::exists(path)) {
        auto renderer = std::make_shared<QSvgRenderer>(path);
        if (renderer->isValid())
            return renderer;
    }
    qCritical().noquote() << "Failed to create valid SVG renderer from file:" << path;
    return {};
}

void EmoticonRendererImpl::onEmoticonsSourceChanged()
{
    // The cached images were drawn from the previous source, and the key does not tell sources
    // apart.
    QWriteLocker locker(&m_imageCacheLock);
    m_imageCache.clear();
}

bool EmoticonRendererImpl::hasCachedImage(const QString& key) const
{
    QReadLocker locker(&m_imageCacheLock);
    return m_imageCache.contains(key);
}

bool EmoticonRendererImpl::hasCachedRenderer(const Emoticon* emoticon) const
{
    QReadLocker locker(&m_rendererCacheLock);
    return m_rendererCache.contains(emoticon);
}

} // namespace emoticons_impl
