#pragma once

#include <QColor>
#include <QList>

/// Colour arithmetic of the palette: compositing, means, inversion, brightness, contrast.
class ColorUtil
{
public:
    static QColor disabledColor(const QColor& color, bool dark);
    /// `top` drawn over `bottom`.
    static QColor combineColors(const QColor& bottom, const QColor& top);
    /// Each colour drawn over the result so far; an empty list gives an invalid colour.
    static QColor combineColors(const QList<QColor>& colors);
    /// The opaque mean of red, green and blue; an empty list gives an invalid colour.
    static QColor arithmeticMean(const QList<QColor>& colors);
    static QColor inverted(const QColor& color);
    static bool isBright(const QColor& color);
    /// The contrast ratio (1 to 21) of a colour drawn over an opaque background,
    /// as the Web Content Accessibility Guidelines define it.
    static double contrastRatio(const QColor& foreground, const QColor& background);
    /// The colour, its hue and saturation kept, darkened over a bright
    /// background or lightened over a dark one until it reaches the ratio.
    static QColor withContrast(const QColor& color, const QColor& background, double ratio);
};
