#pragma once

#include <QDateTime>
#include <QList>
#include <QPointF>

namespace geo_map_renderer_impl {

/// Where the sun stands overhead at an instant, and the day-night boundary.
class EarthTerminator
{
public:
    explicit EarthTerminator(const QDateTime& dateTime);

    /// 120 points (x longitude, y latitude, degrees) of the great circle 90
    /// degrees from the subsolar point, from the equator 90 degrees east of it.
    QList<QPointF> curve() const;

    double declinationDeg() const { return m_declinationDeg; }
    double sunLongitudeDeg() const { return m_sunLongitudeDeg; }

private:
    QDateTime m_dateTime;
    double m_declinationDeg = 0.0;
    double m_sunLongitudeDeg = 0.0;
    double m_declinationRad = 0.0;
    double m_sunLongitudeRad = 0.0;
};

} // namespace geo_map_renderer_impl
