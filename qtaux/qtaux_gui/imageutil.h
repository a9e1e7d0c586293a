#pragma once

#include <QImage>
#include <QRect>

class QColor;
class QFont;

/// Image operations: crop to content, text lines as images, rounded corners, opacity.
class ImageUtil
{
public:
    static QRect tightImageRect(const QImage& image);
    static QImage cropSurroundingZeroSpace(const QImage& image);
    static QImage textLineToImageNoCrop(const QString& text, const QFont& font, const QColor& color, double scale);
    static QImage textLineToImage(const QString& text, const QFont& font, const QColor& color);
    static QImage textLineToImage(const QString& text, const QFont& font, const QColor& color, int imageHeight);
    static QImage roundedImage(const QImage& image, double radius);
    static QImage setOpacity(const QImage& image, double opacity);
    /// The image as PNG in Base64, for data URLs in rich text; empty for a
    /// null image. Documents made again and again show the same few icons and
    /// flags: each image is encoded once (GUI thread only).
    static QString pngBase64(const QImage& image);
};
