#pragma once

#include "qtaux_gui/dpiinfo.h"

#include <QImage>
#include <QMap>
#include <QString>

#include <unordered_map>

/// A bitmap from the resource bundles in several resolution variants; for a
/// device it picks the best fitting variant, scales it if needed and caches it.
class ImageResource
{
public:
    bool load(const QString& fileName);
    const QImage& image(const DpiInfo& dpiInfo) const;

    QImage choseAndScaleImage(const DpiInfo& dpiInfo) const;
    bool choseBestFittingImage(const DpiInfo& dpiInfo, QImage* image, int* actualScalePercent, int* neededScalePercent) const;
    static QImage loadImage(const QString& fileName, const QString& suffix);

private:
    struct CacheKey
    {
        int logicalDpiX;
        int logicalDpiY;
        double devicePixelRatio;
        bool operator==(const CacheKey&) const = default;
    };
    struct CacheKeyHash
    {
        size_t operator()(const CacheKey& key) const;
    };

    QMap<int, QImage> m_imagesByScalePercent;
    // Node-based, so the references handed out by image() stay valid while
    // other devices' images are added.
    mutable std::unordered_map<CacheKey, QImage, CacheKeyHash> m_cache;
};
