#pragma once

#include <QColor>

class QImage;

/// Shifts hue, saturation and lightness of colours and images, optionally
/// recolouring them first; the palette and the icons are built on it.
class HslFilter
{
public:
    // An invalid colour keeps each pixel's own colour.
    HslFilter(int hue, int saturation, int lightness, const QColor& color = QColor());

    void apply(quint32* argb) const;
    QColor apply(const QColor& color) const;
    void apply(QColor* color) const;
    QImage apply(const QImage& image) const;
    void apply(QImage* image) const;

    int hue = 0;
    int saturation = 0;
    int lightness = 0;
    QColor color;
};
