#pragma once

#include "emoticonrenderer.h"

#include <QHash>
#include <QReadWriteLock>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace emoticons_impl {

class EmoticonRendererImpl : public EmoticonRenderer
{
    Q_OBJECT

public:
    EmoticonRendererImpl();
    ~EmoticonRendererImpl() override;

    QImage render(const Emoticon* emoticon, int pixelSize) override;

    /// Renders without consulting the image cache.
    QImage renderEmoticon(const Emoticon* emoticon, int pixelSize);
    std::shared_ptr<QSvgRenderer> getOrCreateRenderer(const Emoticon* emoticon);
    static std::shared_ptr<QSvgRenderer> createRendererFromFile(const QString& path);

    void onEmoticonsSourceChanged();

    // For tests: whether an image is cached under its key ("name#size"), and
    // whether a parsed document is kept for the emoticon.
    bool hasCachedImage(const QString& key) const;
    bool hasCachedRenderer(const Emoticon* emoticon) const;

private:
    static QString imageKey(const Emoticon* emoticon, int pixelSize);

    QHash<const Emoticon*, std::shared_ptr<QSvgRenderer>> m_rendererCache;
    QHash<QString, QImage> m_imageCache;
    mutable QReadWriteLock m_imageCacheLock;
    mutable QReadWriteLock m_rendererCacheLock;
};

} // namespace emoticons_impl
