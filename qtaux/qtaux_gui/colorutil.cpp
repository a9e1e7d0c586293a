/*
 * Stateless colour arithmetic: blending, averaging, inverting, and measuring or adjusting
 * contrast. Contrast is measured on the colour as seen, so the foreground is first blended over
 * its background and then reduced to a relative luminance. The contrast adjustment repeats that
 * measurement after each lightness step.
 */
#include "qtaux_gui/colorutil.h"

#include "qtaux_gui/hslfilter.h"

#include <algorithm>
#include <cmath>

namespace {

double relativeLuminance(const QColor& color)
{
    // Undoes the sRGB transfer curve, because the weights below apply to linear light. They add up
    // to 1, so white gives 1 and black 0.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

QColor ColorUtil::disabledColor(const QColor& color, bool dark)
{
    const QColor grey = HslFilter(0, -100, dark ? -60 : 60).apply(color);
    return HslFilter(0, 0, dark ? 20 : -20).apply(grey);
}

QColor ColorUtil::combineColors(const QColor& bottom, const QColor& top)
{
    const double topAlpha = top.alphaF();
    if (topAlpha <= 0)
        return bottom;
    if (topAlpha >= 1)
        return top;
    const double bottomAlpha = bottom.alphaF();
    const double alpha = bottomAlpha * (1 - topAlpha) + topAlpha;
    if (alpha <= 0)
        return QColor(0, 0, 0, 0);
    // Channels are not premultiplied, hence the division by the combined alpha. With both alphas
    // 0.5, alpha is 0.75 and the top colour weighs 0.5 / 0.75, about two thirds.
    const auto mix = [&](double t, double b) { return (t * topAlpha + b * bottomAlpha * (1 - topAlpha)) / alpha; };
    return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())), float(mix(top.greenF(), bottom.greenF())),
        float(mix(top.blueF(), bottom.blueF())), float(alpha));
}

QColor ColorUtil::combineColors(const QList<QColor>& colors)
{
    if (colors.isEmpty())
        return QColor();
    // The list runs from the bottom layer to the top one.
    QColor result = colors.first();
    for (qsizetype i = 1; i < colors.size(); ++i)
        result = combineColors(result, colors.at(i));
    return result;
}

QColor ColorUtil::arithmeticMean(const QList<QColor>& colors)
{
    if (colors.isEmpty())
        return QColor();
    int red = 0;
    int green = 0;
    int blue = 0;
    for (const QColor& color : colors) {
        red += color.red();
        green += color.green();
        blue += color.blue();
    }
    const int count = int(colors.size());
    // Integer division rounds down, so 0 and 255 average to 127. Alpha is ignored and the result
    // is opaque.
    return QColor(red / count, green / count, blue / count);
}

QColor ColorUtil::inverted(const QColor& color)
{
    if (!color.isValid())
        return QColor();
    return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue(), color.alpha());
}

bool ColorUtil::isBright(const QColor& color)
{
    static const HslFilter grey(0, -100, 0);
    // A grey has equal channels, so red alone stands for the brightness.
    return grey.apply(color).red() > 128;
}

double ColorUtil::contrastRatio(const QColor& foreground, const QColor& background)
{
    const double a = relativeLuminance(combineColors(background, foreground));
    const double b = relativeLuminance(background);
    // The order of the two luminances does not matter. The ratio runs from 1 for equal ones to
    // 1.05 / 0.05 = 21 for black on white.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ColorUtil::withContrast(const QColor& color, const QColor& background, double ratio)
{
    if (contrastRatio(color, background) >= ratio)
        return color;
    // Near 0.18 black and white contrast equally well: 0.23 / 0.05 = 4.6 against 1.05 / 0.23,
    // about 4.57. Above it, black offers more.
    const bool darken = relativeLuminance(background) > 0.18;
    const QColor hsl = color.toHsl();
    int lightness = hsl.lightness();
    // Each step measured as it will be drawn, in 8-bit channels.
    QColor result = color;
    while (contrastRatio(result, background) < ratio && lightness > 0 && lightness < 255) {
        lightness += darken ? -1 : 1;
        result = QColor::fromRgba(QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha()).rgba());
    }
    return result;
}
