#pragma once

class QPainter;

namespace geo_location_map_view_impl {

class SceneModel;

/// The growing, fading circle shown where a known visitor opened another page.
class NavigationItem
{
public:
    NavigationItem(double latitude, double longitude, SceneModel* model);

    bool hasNextFrame() const;
    void drawNextFrame(QPainter* painter);

    int frameIndex() const { return m_frameIndex; }

private:
    double m_latitude;
    double m_longitude;
    int m_frameIndex = 0;
    SceneModel* m_model; // Not owned.
};

} // namespace geo_location_map_view_impl
