#include "qtaux_gui/colorutil.h"

#include "qtaux_gui/hslfilter.h"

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
    const auto mix = [&](double t, double b) { return (t * topAlpha + b * bottomAlpha * (1 - topAlpha)) / alpha; };
    return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())), float(mix(top.greenF(), bottom.greenF())),
        float(mix(top.blueF(), bottom.blueF())), float(alpha));
}

QColor ColorUtil::combineColors(const QList<QColor>& colors)
{
    if (colors.isEmpty())
        return QColor();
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
    return grey.apply(color).red() > 128;
}
