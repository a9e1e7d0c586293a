#pragma once

class QFont;
class QPaintDevice;
class QWidget;

/// Font size arithmetic: scaling, stepping by visible increments, points and pixels.
class FontUtil
{
public:
    static void scaleFontSize(double factor, QFont* font);
    static void stepFontSize(int steps, QFont* font, const QPaintDevice* paintDevice);
    static void stepFontSize(int steps, QWidget* widget);
    static double fontSizePointF(const QFont& font);
    static double pxToPt(int px, double dpi);
    /// The first font with the second's families after its own, so that the second
    /// font draws only what the first cannot (emoji after a text font).
    static QFont combineFontFamilies(const QFont& first, const QFont& second);
};
