/*
 * Loads an image with its scale variants and resizes the best-fitting one for a screen. load()
 * fills a map sorted by scale percent, which image() then searches, so image() gives a null image
 * until a load has succeeded.
 */
#include "imageresource.h"

#include <QDebug>

namespace referrer_http_header_parser_impl {

namespace {
struct Variant
{
    const char* suffix;
    int scalePercent;
};
constexpr Variant Variants[]
    = { { "", 100 }, { "-@1.25x", 125 }, { "-@1.5x", 150 }, { "-@1.75x", 175 }, { "-@2x", 200 }, { "-@2.5x", 250 } };
} // namespace

bool ImageResource::load(const QString& fileName)
{
    m_imageByScalePercent.clear();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The suffix goes before the extension: "a.png" is tried as "a.png", "a-@1.25x.png" and so on.
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    for (const Variant& variant : Variants) {
        QImage image(base + QLatin1String(variant.suffix) + extension);
        if (!image.isNull())
            m_imageByScalePercent.insert(variant.scalePercent, image);
    }
    if (m_imageByScalePercent.isEmpty()) {
        qCritical().noquote() << "No images found by fileName:" << fileName;
        return false;
    }
    return true;
}

QImage ImageResource::image(const DpiInfo& dpiInfo) const
{
    if (m_imageByScalePercent.isEmpty()) {
        qCritical() << "Image not found";
        return QImage();
    }
    const int wanted = dpiInfo.scalePercent();
    // The smallest variant at or above the wanted scale loses least when scaled;
    // failing that, the largest one.
    auto it = m_imageByScalePercent.lowerBound(wanted);
    // The map is not empty here, so stepping back is valid: a wanted 267 lands on 250 if that
    // variant was loaded.
    if (it == m_imageByScalePercent.end())
        --it;
    QImage image = it.value();
    if (it.key() != wanted) {
        // A 24 pixel side at 150 becomes 21 for a wanted 133. The minimum of 1 keeps a tiny image
        // from rounding to an empty size.
        const QSize size(qMax(1, int(qRound(qreal(image.width()) * wanted / it.key()))),
            qMax(1, int(qRound(qreal(image.height()) * wanted / it.key()))));
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(dpiInfo.devicePixelRatio());
    return image;
}

} // namespace referrer_http_header_parser_impl
