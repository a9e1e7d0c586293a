#include "qtaux_gui/imageutil.h"

#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/rounding.h"

#include <QBuffer>
#include <QCache>
#include <QColor>
#include <QDebug>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using qtaux_gui_impl::roundHalfAwayFromZero;

QRect ImageUtil::tightImageRect(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return QRect();
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage ImageUtil::cropSurroundingZeroSpace(const QImage& image)
{
    const QRect rect = tightImageRect(image);
    if (rect.isEmpty())
        return QImage();
    return image.copy(rect);
}

QImage ImageUtil::textLineToImageNoCrop(const QString& text, const QFont& font, const QColor& color, double scale)
{
    QFont scaledFont = font;
    FontUtil::scaleFontSize(scale, &scaledFont);
    const QRect bounds = QFontMetrics(scaledFont).boundingRect(text);
    const int fullHeight = bounds.bottom() + 1 - bounds.top();
    // The top tenth of the bounding rectangle is empty for every script we draw
    // (it is room for accents), so it is cut to centre the text optically.
    const int cut = roundHalfAwayFromZero(fullHeight * 0.1);
    QImage image(bounds.right() - bounds.left() + 1, fullHeight - cut, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(scaledFont);
        painter.setPen(color);
        painter.drawText(QPoint(-bounds.left(), -(bounds.top() + cut)), text);
    }
    image.setDevicePixelRatio(scale);
    return image;
}

QImage ImageUtil::textLineToImage(const QString& text, const QFont& font, const QColor& color)
{
    return cropSurroundingZeroSpace(textLineToImageNoCrop(text, font, color, 1.0));
}

QImage ImageUtil::textLineToImage(const QString& text, const QFont& font, const QColor& color, int imageHeight)
{
    if (imageHeight < 0) {
        qWarning() << "Wrong imageHeight:" << imageHeight;
        return QImage();
    }
    if (imageHeight == 0)
        return QImage();
    // Rendered four times larger and scaled down: small text keeps its shape
    // better than when the font engine hints it at the small size.
    QFont bigFont = font;
    bigFont.setPixelSize(4 * imageHeight);
    // The thread's font cache is left as it is: cleared, every font of the
    // application would find its font engines, and their fallback fonts,
    // through the font configuration again. The big glyphs go with the
    // cache's own clean-up of engines no font uses.
    const QImage big = textLineToImage(text, bigFont, color);
    return big.scaledToHeight(imageHeight, Qt::SmoothTransformation);
}

QImage ImageUtil::roundedImage(const QImage& image, double radius)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return QImage();
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(1.0);
    QImage mask(result.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    const double limitedRadius = std::clamp(radius, 0.0, std::min(result.width(), result.height()) / 2.0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::transparent);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(mask.rect()), limitedRadius, limitedRadius);
    }
    {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

QImage ImageUtil::setOpacity(const QImage& image, double opacity)
{
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(image.devicePixelRatio());
    if (result.isNull())
        return result;
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, image);
    return result;
}

QString ImageUtil::pngBase64(const QImage& image)
{
    if (image.isNull())
        return QString();
    // Keyed by the image's data: copies of one icon share it; a changed image gets a new key.
    static QCache<qint64, QString> encoded(256);
    if (const QString* cached = encoded.object(image.cacheKey()))
        return *cached;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* text = new QString(QString::fromLatin1(bytes.toBase64()));
    const QString result = *text;
    encoded.insert(image.cacheKey(), text);
    return result;
}
