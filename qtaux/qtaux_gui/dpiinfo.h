/*
 * Declares a small value type that holds two resolutions and a pixel ratio, with no link back to
 * the device they came from. Its conversions only read these fields.
 */
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

class QImage;
class QPaintDevice;

/// Converts lengths in device-independent pixels (1/72 inch) into the logical
/// pixels of one paint device, and carries the device pixel ratio for images.
class DpiInfo
{
public:
    static constexpr int NormalDpi = 72;

    DpiInfo();
    DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio);
    explicit DpiInfo(const QPaintDevice* paintDevice);

    int dipToLogicalX(int value) const;
    int dipToLogicalY(int value) const;
    // The argument's type picks the overload: an int is scaled by logicalDpiY and rounded, a
    // double by logicalDpiX and left unrounded.
    double dipToLogicalX(double value) const;
    QSize dipToLogical(const QSize& size) const;
    QSizeF dipToLogical(const QSizeF& size) const;
    QPoint dipToLogical(const QPoint& point) const;
    QMargins dipToLogical(const QMargins& margins) const;
    QMarginsF dipToLogical(const QMarginsF& margins) const;
    QSize dipToLogicalSize(int side) const;
    QSize dipToLogicalSize(int width, int height) const;
    QMargins dipToLogicalMargins(int all) const;
    QMargins dipToLogicalMargins(int horizontal, int vertical) const;
    QMargins dipToLogicalMargins(int left, int top, int right, int bottom) const;
    int logicalToDipX(int value) const;

    bool operator!=(const DpiInfo& other) const;

    static QSize logicalSize(const QImage& image);
    static int estimatedDpi(const QPaintDevice* paintDevice);

    // The default constructor relies on these initialisers. ImageResource uses all three fields as
    // its cache key.
    int logicalDpiX = NormalDpi;
    int logicalDpiY = NormalDpi;
    double devicePixelRatio = 1.0;
};
