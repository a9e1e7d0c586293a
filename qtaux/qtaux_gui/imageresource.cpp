/*
 * Loads whichever resolution variants of a bitmap exist and serves each device an image made from
 * one of them. load() fills the map of variants; image() looks in the cache and, on a miss, has a
 * variant chosen and scaled to the device's percentage. That percentage combines resolution and
 * pixel ratio, with 100 standing for 72 dpi at ratio 1.
 */
#include "qtaux_gui/imageresource.h"

#include "qtaux_gui/rounding.h"

#include <QDebug>
#include <QHashFunctions>
#include <QLocale>
#include <QResource>

#include <algorithm>
#include <cmath>

namespace {

struct Variant
{
    // Serves as the key in m_imagesByScalePercent and is compared with the percentage a device
    // needs.
    int scalePercent;
    const char* suffix;
};

// The bundles hold 1x and "-@2x" files; the other variants are looked for in
// case an image needs them.
constexpr Variant Variants[] = {
    { 100, "" },
    { 125, "-@1.25x" },
    { 150, "-@1.5x" },
    { 175, "-@1.75x" },
    { 200, "-@2x" },
    { 250, "-@2.5x" },
};

constexpr int MinScalePercent = 100;
constexpr int MaxScalePercent = 1000;

} // namespace

size_t ImageResource::CacheKeyHash::operator()(const CacheKey& key) const
{
    return qHashMulti(0, key.logicalDpiX, key.logicalDpiY, key.devicePixelRatio);
}

// One variant is enough for success. A further call adds to the variants already held and replaces
// those of the same percentage. Success empties the cache, so references obtained from image()
// before it must no longer be used.
bool ImageResource::load(const QString& fileName)
{
    bool loaded = false;
    for (const Variant& variant : Variants) {
        const QImage image = loadImage(fileName, QString::fromLatin1(variant.suffix));
        if (image.isNull())
            continue;
        m_imagesByScalePercent.insert(variant.scalePercent, image);
        loaded = true;
    }
    if (!loaded) {
        qCritical().noquote() << "No images found by fileName: " + fileName;
        return false;
    }
    // Images prepared from the earlier variants would no longer be the best fit.
    m_cache.clear();
    return true;
}

// A failed choice is cached too, as a null image, until the next successful load(). The method is
// const but writes to m_cache without a lock, so calls on one object must not run in parallel.
const QImage& ImageResource::image(const DpiInfo& dpiInfo) const
{
    const CacheKey key { dpiInfo.logicalDpiX, dpiInfo.logicalDpiY, dpiInfo.devicePixelRatio };
    auto it = m_cache.find(key);
    if (it == m_cache.end())
        it = m_cache.emplace(key, choseAndScaleImage(dpiInfo)).first;
    return it->second;
}

QImage ImageResource::choseAndScaleImage(const DpiInfo& dpiInfo) const
{
    QImage image;
    int actual = 0;
    int needed = 0;
    if (!choseBestFittingImage(dpiInfo, &image, &actual, &needed))
        return QImage();
    if (actual == needed)
        return image;
    // With 133 needed and the 100 variant chosen, a 24 pixel side becomes 31.92, rounded to 32.
    const double factor = double(needed) / double(actual);
    const QSize size(
        qtaux_gui_impl::roundHalfAwayFromZero(image.width() * factor), qtaux_gui_impl::roundHalfAwayFromZero(image.height() * factor));
    QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpiInfo.devicePixelRatio);
    return scaled;
}

bool ImageResource::choseBestFittingImage(const DpiInfo& dpiInfo, QImage* image, int* actualScalePercent, int* neededScalePercent) const
{
    // The larger of the two resolutions decides. Fractions are dropped before the ratio is applied
    // as well as after: 96 dpi gives 133, and at ratio 2 the need is 266.
    const double dpiPercent = std::max(
        std::trunc(dpiInfo.logicalDpiX * 100.0 / DpiInfo::NormalDpi), std::trunc(dpiInfo.logicalDpiY * 100.0 / DpiInfo::NormalDpi));
    const int needed = static_cast<int>(std::trunc(dpiPercent * dpiInfo.devicePixelRatio));
    int actual = MinScalePercent;
    const QImage* best = nullptr;
    // QMap iterates in ascending key order, which the early exits rely on. With variants 100 and
    // 200, a need of 133 leaves 33 against 67 and stays with 100; a need of 175 leaves 75 against
    // 25 and takes 200.
    for (auto it = m_imagesByScalePercent.cbegin(); it != m_imagesByScalePercent.cend(); ++it) {
        const int percent = it.key();
        // A larger variant is taken only when scaling it down leaves less
        // remainder than scaling the smaller one up.
        if (best && percent > needed && needed % actual < percent % needed)
            break;
        best = &it.value();
        actual = percent;
        if (percent >= needed)
            break;
    }
    if (!best) {
        qCritical() << "Image not found";
        return false;
    }
    if (actual < MinScalePercent || actual > MaxScalePercent) {
        qCritical().noquote() << "Wrong actualScalePercent: " + QString::number(actual);
        return false;
    }
    *image = *best;
    // Only the caller's copy changes; QImage detaches it from the stored variant.
    image->setDevicePixelRatio(dpiInfo.devicePixelRatio);
    *actualScalePercent = actual;
    *neededScalePercent = needed;
    return true;
}

QImage ImageResource::loadImage(const QString& fileName, const QString& suffix)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        qCritical().noquote() << "Wrong image fileName (file extension expected): " + fileName;
        return QImage();
    }
    // The suffix goes before the extension: "icon.png" with "-@2x" becomes "icon-@2x.png".
    const QString path = fileName.left(dot) + suffix + fileName.mid(dot);
    // Only the bundles are searched: a missing variant is normal and silent.
    if (QResource(path, QLocale()).size() <= 0)
        return QImage();
    // A bundled file that can't be decoded gives a null image as well, which load() skips like a
    // missing variant.
    return QImage(path);
}
