#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>

namespace test_support {

/// The contrast of the best-covered pixel of a drawing (a figure, a mark,
/// a line of text) with the surface it stands on: a smoothed mark reads as
/// well as its strongest pixel, however faint its edges. `ratio` is the
/// console's contrast function, which draws a translucent pixel over the
/// surface first; an empty area means the whole image.
inline double strongestContrast(const QImage& image, const QColor& surface, double (*ratio)(const QColor&, const QColor&),
    const QRect& area = QRect())
{
    const QRect within = area.isNull() ? image.rect() : area.intersected(image.rect());
    double best = 1.0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            best = std::max(best, ratio(image.pixelColor(x, y), surface));
    }
    return best;
}

} // namespace test_support
