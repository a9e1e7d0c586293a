#pragma once

#include "geo_location_map_view/geolocationmapviewmodel.h"
#include "geo_location_map_view/src/impl/scenecommandqueue.h"
#include "geo_location_map_view/src/impl/viewport.h"

#include <QImage>
#include <QObject>

class GeoMapImage;

namespace geo_location_map_view_impl {

class AnimationsLayer;
class SceneCommandHandler;
class SceneModel;
class Theme;
class VisitorsLayer;

/// Holds the visitor data and composes the map picture on a thread of its own.
/// The GUI thread only appends commands and reads the newest picture.
class Scene : public QObject
{
    Q_OBJECT

public:
    /// One service tick: queued commands applied, picture composed on change.
    static constexpr int ServiceIntervalMillis = 50;
    /// Ticks a second, which is also the frame rate of the animations.
    static constexpr int TicksPerSecond = 1000 / ServiceIntervalMillis;

    Scene();

    // GUI thread.
    void setGeoMapImage(const GeoMapImage& geoMapImage);
    void setTheme(const Theme& theme);
    void setVisitors(const QList<geo_location_map_view_model::VisitorItem>& visitorItems);
    void updateVisitors(const QList<geo_location_map_view_model::VisitorItem>& inserted,
        const QList<geo_location_map_view_model::VisitorItem>& updated, const QList<qint64>& deletedIds, int newMarkFrameCount);

    /// Any thread.
    QImage image() const { return m_viewport.image(); }

    // Scene thread; for tests and benchmarks.
    SceneModel* sceneModel() const { return m_sceneModel; }

public Q_SLOTS:
    void start();
    void onService();
    void updateViewportImage();

Q_SIGNALS:
    void updated();

private:
    SceneModel* m_sceneModel; // Owned (child).
    VisitorsLayer* m_visitorsLayer; // Owned (child).
    AnimationsLayer* m_animationsLayer; // Owned (child).
    Viewport m_viewport;
    SceneCommandQueue m_commandQueue;
    SceneCommandHandler* m_commandHandler; // Owned (child).
};

} // namespace geo_location_map_view_impl
