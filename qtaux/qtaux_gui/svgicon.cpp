#include "qtaux_gui/svgicon.h"

#include "qtaux_core_middle/fileutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/rounding.h"
#include "qtaux_gui/svgiconengine.h"

#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

SvgIcon SvgIcon::fromData(const QByteArray& data)
{
    if (!QSvgRenderer(data).isValid()) {
        qCritical() << "Invaid svg data";
        return SvgIcon();
    }
    SvgIcon icon;
    icon.m_data = data;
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
    m_data = loaded.m_data;
    return true;
}

QImage SvgIcon::toImage(const QSize& size, Qt::AspectRatioMode mode) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QSvgRenderer renderer(m_data);
    if (!renderer.isValid()) {
        qCritical() << "Cannot render svg. Blank QImage will be returned.";
        return image;
    }
    renderer.setAspectRatioMode(mode);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage SvgIcon::toImage(const QSizeF& sizeInDip, const DpiInfo& dpiInfo, Qt::AspectRatioMode mode) const
{
    const QSizeF logical = dpiInfo.dipToLogical(sizeInDip);
    const QSize pixels(qtaux_gui_impl::roundHalfAwayFromZero(logical.width() * dpiInfo.devicePixelRatio),
        qtaux_gui_impl::roundHalfAwayFromZero(logical.height() * dpiInfo.devicePixelRatio));
    QImage image = toImage(pixels, mode);
    image.setDevicePixelRatio(dpiInfo.devicePixelRatio);
    return image;
}

QIcon SvgIcon::toIcon(MPalette* palette) const
{
    if (isNull())
        return QIcon();
    return QIcon(new SvgIconEngine(m_data, palette));
}

bool SvgIcon::operator!=(const SvgIcon& other) const
{
    return m_data.size() != other.m_data.size() || m_data != other.m_data;
}
