#pragma once

class QPainter;

namespace geo_location_map_view_impl {

class SceneModel;

/// The pin of an arriving visitor: opaque, then fading out over its last 20 frames.
class NewMarkItem
{
public:
    static constexpr int FadeFrames = 20;

    NewMarkItem(double latitude, double longitude, int frameCount, SceneModel* model);

    bool hasNextFrame() const;
    void drawNextFrame(QPainter* painter);

    int frameCount() const { return m_frameCount; }
    int frameIndex() const { return m_frameIndex; }
    /// The painter opacity of the next frame.
    float nextFrameOpacity() const;

private:
    double m_latitude;
    double m_longitude;
    int m_frameCount;
    SceneModel* m_model; // Not owned.
    int m_frameIndex = 0;
};

} // namespace geo_location_map_view_impl
