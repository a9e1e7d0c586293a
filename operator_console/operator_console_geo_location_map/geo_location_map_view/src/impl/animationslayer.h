#pragma once

#include <QObject>

class QImage;

namespace geo_location_map_view_impl {

class SceneModel;

/// Pulses and pins: each draw shows the next frame of every running animation
/// and removes the finished ones.
class AnimationsLayer : public QObject
{
public:
    AnimationsLayer(SceneModel* model, QObject* parent);

    void draw(QImage* dest) const;
    bool isChangedSinceLastDraw() const;

private:
    SceneModel* m_model; // Not owned.
};

} // namespace geo_location_map_view_impl
