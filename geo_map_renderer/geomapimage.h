#pragma once

#include <QImage>
#include <QPoint>

/// A map background and the projection that places a place on it. The canvas
/// behind every image is 2404 x 1207 with x = 1139 + 6.614 * longitude and
/// y = 604 - 6.75 * latitude, stretched to the image in each direction.
class GeoMapImage
{
public:
    GeoMapImage() = default;
    explicit GeoMapImage(const QImage& image)
        : isNull(false)
        , image(image)
    { }

    /// No wrapping and no clamping: far west longitudes and polar latitudes
    /// land outside the image.
    QPoint positionOnImage(double latitude, double longitude) const;

    bool isNull = true;
    QImage image;
};
