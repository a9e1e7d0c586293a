/*
 * Scales lengths by the ratio of a device's logical resolution to NormalDpi. The integer
 * conversions end in dipToLogicalY(int), which rounds each length by itself, while the
 * floating-point ones keep fractions and use each axis's own resolution. The device pixel ratio
 * takes no part in these conversions; it matters to the static helpers and to code that prepares
 * images.
 */
#include "qtaux_gui/dpiinfo.h"

#include "qtaux_gui/rounding.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QScreen>

#include <algorithm>

using qtaux_gui_impl::roundHalfAwayFromZero;

namespace {

// The physical resolution assumed before any screen can be asked.
constexpr int FallbackEstimatedDpi = 96;

} // namespace

// Keeps the header's defaults, 72 dpi at ratio 1, with which every conversion returns its input
// unchanged.
DpiInfo::DpiInfo() = default;

DpiInfo::DpiInfo(int logicalDpiX, int logicalDpiY, double devicePixelRatio)
    : logicalDpiX(logicalDpiX)
    , logicalDpiY(logicalDpiY)
    , devicePixelRatio(devicePixelRatio)
{ }

// The device is read at once and not kept, so it must not be null but may be destroyed afterwards.
// A later change of its resolution needs a new DpiInfo.
DpiInfo::DpiInfo(const QPaintDevice* paintDevice)
    : logicalDpiX(paintDevice->logicalDpiX())
    , logicalDpiY(paintDevice->logicalDpiY())
    , devicePixelRatio(paintDevice->devicePixelRatio())
{ }

// Integer lengths all scale by the vertical resolution, so that a square stays
// square on devices whose two resolutions differ.
int DpiInfo::dipToLogicalX(int value) const
{
    return roundHalfAwayFromZero(double(value) * logicalDpiY / double(NormalDpi));
}

int DpiInfo::dipToLogicalY(int value) const
{
    // At 96 dpi a length of 10 becomes 13.33 and is rounded to 13. Edges rounded one by one may
    // therefore differ by a pixel from a rounded sum: 10 + 10 gives 26, but 20 gives 27.
    return roundHalfAwayFromZero(double(value) * logicalDpiY / double(NormalDpi));
}

double DpiInfo::dipToLogicalX(double value) const
{
    return value * logicalDpiX / double(NormalDpi);
}

QSize DpiInfo::dipToLogical(const QSize& size) const
{
    return QSize(dipToLogicalY(size.width()), dipToLogicalY(size.height()));
}

QSizeF DpiInfo::dipToLogical(const QSizeF& size) const
{
    return QSizeF(size.width() * logicalDpiX / double(NormalDpi), size.height() * logicalDpiY / double(NormalDpi));
}

QPoint DpiInfo::dipToLogical(const QPoint& point) const
{
    return QPoint(dipToLogicalY(point.x()), dipToLogicalY(point.y()));
}

QMargins DpiInfo::dipToLogical(const QMargins& margins) const
{
    return dipToLogicalMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

QMarginsF DpiInfo::dipToLogical(const QMarginsF& margins) const
{
    return QMarginsF(margins.left() * logicalDpiX / double(NormalDpi), margins.top() * logicalDpiY / double(NormalDpi),
        margins.right() * logicalDpiX / double(NormalDpi), margins.bottom() * logicalDpiY / double(NormalDpi));
}

QSize DpiInfo::dipToLogicalSize(int side) const
{
    return dipToLogicalSize(side, side);
}

QSize DpiInfo::dipToLogicalSize(int width, int height) const
{
    return QSize(dipToLogicalY(width), dipToLogicalY(height));
}

QMargins DpiInfo::dipToLogicalMargins(int all) const
{
    return dipToLogicalMargins(all, all, all, all);
}

QMargins DpiInfo::dipToLogicalMargins(int horizontal, int vertical) const
{
    return dipToLogicalMargins(horizontal, vertical, horizontal, vertical);
}

QMargins DpiInfo::dipToLogicalMargins(int left, int top, int right, int bottom) const
{
    return QMargins(dipToLogicalY(left), dipToLogicalY(top), dipToLogicalY(right), dipToLogicalY(bottom));
}

// A device without a resolution (a null image) leaves the length as it is.
int DpiInfo::logicalToDipX(int value) const
{
    if (logicalDpiX <= 0)
        return value;
    // At 96 dpi, 13 logical pixels give 9.75, rounded to 10.
    return roundHalfAwayFromZero(double(value) * NormalDpi / double(logicalDpiX));
}

bool DpiInfo::operator!=(const DpiInfo& other) const
{
    // The ratio is compared exactly, so even a tiny difference counts as another device setting.
    return logicalDpiX != other.logicalDpiX || logicalDpiY != other.logicalDpiY || devicePixelRatio != other.devicePixelRatio;
}

QSize DpiInfo::logicalSize(const QImage& image)
{
    // The clamp keeps a ratio near zero from blowing up the quotient. The division then truncates:
    // an image 33 pixels wide at ratio 2 is 16 wide.
    const double ratio = std::clamp(image.devicePixelRatio(), 0.1, 10.0);
    return QSize(static_cast<int>(image.width() / ratio), static_cast<int>(image.height() / ratio));
}

// Logical resolution times pixel ratio, so 96 dpi at ratio 2 gives 192. Unlike the constructor,
// this accepts a null device and then asks the primary screen.
int DpiInfo::estimatedDpi(const QPaintDevice* paintDevice)
{
    if (paintDevice)
        return roundHalfAwayFromZero(paintDevice->logicalDpiX() * paintDevice->devicePixelRatio());
    // Until the application object exists there is no screen to ask, so this test must come before
    // primaryScreen().
    if (QCoreApplication::startingUp())
        return FallbackEstimatedDpi;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return FallbackEstimatedDpi;
    return roundHalfAwayFromZero(screen->logicalDotsPerInch() * screen->devicePixelRatio());
}
