#pragma once

#include <QImage>
#include <QMutex>

namespace geo_location_map_view_impl {

/// The newest composed picture, handed from the scene thread to the GUI thread.
class Viewport
{
public:
    QImage image() const;
    void setImage(const QImage& image);

private:
    mutable QMutex m_mutex;
    QImage m_image;
};

} // namespace geo_location_map_view_impl
