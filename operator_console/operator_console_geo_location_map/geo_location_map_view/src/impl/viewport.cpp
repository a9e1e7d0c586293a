/*
 * The mutex covers just the assignment or copy of an implicitly shared QImage, so neither side
 * waits for pixels to be copied.
 */
#include "geo_location_map_view/src/impl/viewport.h"

#include <QMutexLocker>

namespace geo_location_map_view_impl {

QImage Viewport::image() const
{
    QMutexLocker locker(&m_mutex);
    return m_image;
}

void Viewport::setImage(const QImage& image)
{
    QMutexLocker locker(&m_mutex);
    m_image = image;
}

} // namespace geo_location_map_view_impl
