/*
 * Keeps the scale variants of one icon and produces a picture for given screen metrics. load()
 * fills a map keyed by percent and must succeed before image() has anything to give. image() turns
 * the metrics into a wanted percent, picks the nearest variant that is not smaller, and resizes it
 * when the percent differs.
 */
#include "user_agent_http_header_parser/impl/imageresource.h"

#include <QFileInfo>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace user_agent_http_header_parser {

DpiInfo::DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio)
    : m_logicalDpiX(logicalDpiX)
    , m_logicalDpiY(logicalDpiY)
    , m_devicePixelRatio(devicePixelRatio)
{ }

int DpiInfo::wantedScalePercent() const
{
    int const dpi = std::max(m_logicalDpiX, m_logicalDpiY);
    // 96 dots per inch at ratio 1.25 give 166.67, rounded to 167. The floor of 1 keeps the later
    // scaling factor positive.
    return std::max(1, int(std::lround(dpi * m_devicePixelRatio * 100.0 / 72.0)));
}

bool ImageResource::load(QString const& fileName)
{
    qsizetype const dot = fileName.lastIndexOf(u'.');
    if (dot < 0) {
        qCritical() << "Wrong image fileName (file extension expected): " << fileName;
        return false;
    }
    static struct
    {
        char16_t const* suffix;
        int scale;
    } const variants[]
        = { { u"", 100 }, { u"-@1.25x", 125 }, { u"-@1.5x", 150 }, { u"-@1.75x", 175 }, { u"-@2x", 200 }, { u"-@2.5x", 250 } };
    QString const stem = fileName.left(dot);
    QString const extension = fileName.mid(dot);
    for (auto const& variant : variants) {
        QString const path = stem + QString::fromUtf16(variant.suffix) + extension;
        QFileInfo const info(path);
        // Missing variants are skipped, so a single usable one is enough for load() to succeed.
        if (!path.startsWith(u':') || !info.exists() || info.size() == 0)
            continue;
        QImage image(path);
        if (!image.isNull())
            m_images.insert(variant.scale, image);
    }
    if (m_images.isEmpty()) {
        qCritical() << "No images found by fileName: " << fileName;
        return false;
    }
    return true;
}

QImage ImageResource::image(DpiInfo const& dpiInfo) const
{
    if (m_images.isEmpty()) {
        qCritical() << "Image not found";
        return QImage();
    }
    int const wanted = dpiInfo.wantedScalePercent();
    auto it = m_images.lowerBound(wanted);
    // Nothing is as large as wanted, so the largest variant is enlarged. Stepping back is valid
    // because the map is not empty here.
    if (it == m_images.cend())
        --it;
    QImage result = it.value();
    if (it.key() != wanted) {
        // A 72 pixel image of the 150 variant, wanted at 133, becomes 63.84, rounded to 64 pixels.
        QSize const size = (QSizeF(result.size()) * wanted / it.key()).toSize().expandedTo(QSize(1, 1));
        result = result.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    result.setDevicePixelRatio(dpiInfo.devicePixelRatio());
    return result;
}

} // namespace user_agent_http_header_parser
