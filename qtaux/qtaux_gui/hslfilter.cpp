/*
 * Works on one ARGB pixel at a time; the colour and image overloads all lead to apply(quint32*).
 * The steps run in a fixed order, each on the result of the one before: recolouring, hue,
 * lightness, saturation. Changing the order changes the colours.
 */
#include "qtaux_gui/hslfilter.h"

#include <QImage>

#include <algorithm>

// The values are stored as given and limited to their ranges in apply(), which also covers later
// changes to the public fields.
HslFilter::HslFilter(int hue, int saturation, int lightness, const QColor& color)
    : hue(hue)
    , saturation(saturation)
    , lightness(lightness)
    , color(color)
{ }

void HslFilter::apply(quint32* argb) const
{
    int a = qAlpha(*argb);
    int r = qRed(*argb);
    int g = qGreen(*argb);
    int b = qBlue(*argb);

    if (color.isValid()) {
        r = color.red();
        g = color.green();
        b = color.blue();
        // Divided by 256: an opaque pixel under an opaque colour keeps alpha 254,
        // as every recoloured icon has always been drawn.
        a = color.alpha() * a / 256;
    }

    // Greys are skipped: QColor reports their hue as -1, and a negative shift would take that out
    // of the range fromHsvF() accepts.
    if (std::min({ r, g, b }) < std::max({ r, g, b })) {
        float h = 0;
        float s = 0;
        float v = 0;
        QColor::fromRgb(r, g, b).getHsvF(&h, &s, &v);
        // The shift is at most half a turn, so a single wrap brings the hue back into 0 to 1.
        h += float(std::clamp(hue, -180, 180)) / 360.0f;
        if (h < 0)
            h += 1;
        else if (h > 1)
            h -= 1;
        const QColor shifted = QColor::fromHsvF(h, s, v);
        r = shifted.red();
        g = shifted.green();
        b = shifted.blue();
    }

    const int l = std::clamp(lightness, -100, 100);
    if (l > 0) {
        // Moves each channel by a share of its distance to white: at 50, a channel of 100 gains 77
        // and becomes 177. The negative branch moves it towards black in the same way.
        r += (255 - r) * l / 100;
        g += (255 - g) * l / 100;
        b += (255 - b) * l / 100;
    } else if (l < 0) {
        r += r * l / 100;
        g += g * l / 100;
        b += b * l / 100;
    }

    const int s = std::clamp(saturation, -100, 100);
    if (s < 0) {
        const int avg = (r + g + b) / 3;
        // Pulls each channel towards the mean. At -50, (200, 100, 60) with mean 120 becomes (160,
        // 110, 90).
        r += (r - avg) * s / 100;
        g += (g - avg) * s / 100;
        b += (b - avg) * s / 100;
    } else if (s > 0 && !(r == g && g == b)) {
        int* channels[] = { &r, &g, &b };
        const int maxValue = std::max({ r, g, b });
        const int minValue = std::min({ r, g, b });
        // The spread is limited by the room left at both ends, so no channel overflows. For (200,
        // 100, 60) at 50 the room is 55 and d is 27, giving (227, 100, 33). Two channels tied at
        // one end take half each, which roughly keeps the sum.
        const int p = std::min(minValue, 255 - maxValue) * s;
        const int d = p / 100;
        const int d2 = p / 200;
        const int maxCount = int(r == maxValue) + int(g == maxValue) + int(b == maxValue);
        const int minCount = int(r == minValue) + int(g == minValue) + int(b == minValue);
        for (int* c : channels) {
            if (*c == maxValue)
                *c += maxCount == 1 ? d : d2;
            else if (*c == minValue)
                *c -= minCount == 1 ? d : d2;
        }
    }

    *argb = qRgba(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), std::clamp(a, 0, 255));
}

QColor HslFilter::apply(const QColor& color) const
{
    QRgb argb = color.rgba();
    apply(&argb);
    return QColor::fromRgba(argb);
}

void HslFilter::apply(QColor* color) const
{
    *color = apply(*color);
}

QImage HslFilter::apply(const QImage& image) const
{
    // The arithmetic needs plain channels in 32-bit pixels; premultiplied ones are already scaled
    // by alpha and would shift wrongly. The source image stays untouched, and the result is ARGB32
    // whatever format came in.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    result.setDevicePixelRatio(image.devicePixelRatio());
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            apply(&line[x]);
    }
    return result;
}

void HslFilter::apply(QImage* image) const
{
    *image = apply(*image);
}
