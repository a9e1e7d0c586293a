/*
 * Places a latitude and longitude on the stored image by way of the fixed canvas.
 */
#include "geo_map_renderer/geomapimage.h"

#include "geo_map_renderer/src/impl/svglayer.h"

#include <cmath>

QPoint GeoMapImage::positionOnImage(double latitude, double longitude) const
{
    const QSize base = geo_map_renderer_impl::SvgLayer::BaseSize;
    const double sx = image.width() / double(base.width());
    const double sy = image.height() / double(base.height());
    // Cut to whole canvas units before scaling: longitude 10 gives 1205, which is pixel 603 on an
    // image 1202 wide.
    const int cx = int(6.614 * longitude + 1139.0);
    const int cy = int(-6.75 * latitude + 604.0);
    return QPoint(int(std::lround(cx * sx)), int(std::lround(cy * sy)));
}
