/*
 * Parses SVG bytes once, renders them to images on demand and keeps the recent results. Loading
 * goes from file to bytes to a validated renderer, and a failure at either step gives a null icon.
 * Values that hold the same shared state also share its renderer and renderings. The QIcon path
 * bypasses these: it hands the bytes to a separate engine.
 */
#include "qtaux_gui/svgicon.h"

#include "qtaux_core_middle/fileutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/recentvalues.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_gui/svgiconengine.h"

#include <QDebug>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// An icon is usually drawn at a few sizes (a button, a menu row, a second
// screen's pixel ratio); more renderings would only hold memory.
constexpr int MaxRenderingsPerIcon = 8;

} // namespace

struct SvgIcon::Shared
{
    struct Request
    {
        QSize size;
        Qt::AspectRatioMode mode;
        bool operator==(const Request&) const = default;
    };

    QByteArray data;
    // Icons are values that may travel to another thread; the renderer and
    // the renderings are used under this lock.
    QMutex mutex;
    std::unique_ptr<QSvgRenderer> renderer;
    RecentValues<Request, QImage, MaxRenderingsPerIcon> renderings;
};

SvgIcon SvgIcon::fromData(const QByteArray& data)
{
    auto renderer = std::make_unique<QSvgRenderer>(data);
    if (!renderer->isValid()) {
        qCritical() << "Invaid svg data";
        return SvgIcon();
    }
    SvgIcon icon;
    icon.m_shared = std::make_shared<Shared>();
    icon.m_shared->data = data;
    icon.m_shared->renderer = std::move(renderer);
    return icon;
}

SvgIcon SvgIcon::fromFile(const QString& path)
{
    QByteArray data;
    if (!FileUtil::readAll(path, &data)) {
        qCritical().noquote() << "Cannot read svg file:" << path;
        return SvgIcon();
    }
    return fromData(data);
}

bool SvgIcon::load(const QString& path)
{
    const SvgIcon loaded = fromFile(path);
    if (loaded.isNull())
        return false;
    // Replaced only after success, so a failed load leaves the current icon as it was.
    m_shared = loaded.m_shared;
    return true;
}

const QByteArray& SvgIcon::data() const
{
    static const QByteArray none;
    return m_shared ? m_shared->data : none;
}

QImage SvgIcon::toImage(const QSize& size, Qt::AspectRatioMode mode) const
{
    if (!m_shared) {
        qCritical() << "Cannot render svg. Blank QImage will be returned.";
        QImage blank(size, QImage::Format_ARGB32_Premultiplied);
        blank.fill(0);
        return blank;
    }
    const QMutexLocker locker(&m_shared->mutex);
    const Shared::Request request { size, mode };
    if (const QImage* rendered = m_shared->renderings.find(request))
        return *rendered;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    // The mode is state of the shared renderer, left over from the previous rendering, so it is
    // set before each one.
    m_shared->renderer->setAspectRatioMode(mode);
    {
        // The painter must end before the image is stored: copying a QImage that is still being
        // painted on makes a deep copy.
        QPainter painter(&image);
        m_shared->renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // The insert does not check for duplicates; the failed lookup under the same lock guarantees
    // the key is new.
    m_shared->renderings.insert(request, image);
    return image;
}

QImage SvgIcon::toImage(const QSizeF& sizeInDip, const DpiInfo& dpiInfo, Qt::AspectRatioMode mode) const
{
    const QSizeF logical = dpiInfo.dipToLogical(sizeInDip);
    const QSize pixels(qtaux_gui_impl::roundHalfAwayFromZero(logical.width() * dpiInfo.devicePixelRatio),
        qtaux_gui_impl::roundHalfAwayFromZero(logical.height() * dpiInfo.devicePixelRatio));
    // The cache knows pixels only: a logical width of 16 at ratio 2 asks for 32 pixels, the same
    // entry as a direct request for 32. Setting the ratio detaches this copy, so the cached image
    // stays unchanged.
    QImage image = toImage(pixels, mode);
    image.setDevicePixelRatio(dpiInfo.devicePixelRatio);
    return image;
}

QIcon SvgIcon::toIcon(MPalette* palette) const
{
    if (isNull())
        return QIcon();
    return QIcon(new SvgIconEngine(m_shared->data, palette));
}

bool SvgIcon::operator!=(const SvgIcon& other) const
{
    // Shared state, or two null icons, compares equal without reading bytes; otherwise content
    // decides, so separate loads of identical data are equal.
    if (m_shared == other.m_shared)
        return false;
    return data().size() != other.data().size() || data() != other.data();
}
