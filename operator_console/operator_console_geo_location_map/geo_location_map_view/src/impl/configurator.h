#pragma once

#include <QObject>

#include <functional>

class ProfileUpdatedEvent;
class QTimer;

namespace geo_location_map_view_impl {

class GeoLocationMapViewImpl;

/// Turns the map settings and the palette into rendering options and marks,
/// and keeps the clocks and the night shadow on the current minute.
class Configurator : public QObject
{
public:
    /// Milliseconds since the epoch, UTC.
    using Clock = std::function<qint64()>;
    /// How often the minute is checked while clocks or shadow are shown.
    static constexpr int TimeCheckIntervalMillis = 1000;

    /// Without a clock, the system's.
    explicit Configurator(GeoLocationMapViewImpl* page, Clock clock = {});

    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void applyConfig();
    void updateGeoMapTime();
    void adjustGeoMapTimeTimer();

    /// Null while neither clocks nor shadow are shown.
    QTimer* minuteTimer() const { return m_minuteTimer; }

private:
    GeoLocationMapViewImpl* m_page; // Not owned (parent).
    QTimer* m_minuteTimer = nullptr; // Owned (child).
    Clock m_clock;
};

} // namespace geo_location_map_view_impl
