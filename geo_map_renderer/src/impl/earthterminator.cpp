/*
 * Works out from a time where the sun stands overhead, then traces the day-night line around that
 * point. The constructor does the astronomy once and stores the angles; curve() only reads them in
 * radians.
 */
#include "geo_map_renderer/src/impl/earthterminator.h"

#include <cmath>

namespace geo_map_renderer_impl {

namespace {

// The map's figures were tuned with these rounded constants; keep them.
constexpr double DegToRad = 0.017453292;
constexpr double SinObliquity = 0.39778833608625247;
constexpr double DegreesPerSecond = 0.004166666;

} // namespace

EarthTerminator::EarthTerminator(const QDateTime& dateTime)
    : m_dateTime(dateTime)
{
    const double s = double(dateTime.toSecsSinceEpoch());
    // Centuries of 36525 days counted from day 10957.5 of the epoch; earlier times are negative.
    const double t = (s / 86400.0 - 10957.5) / 36525.0;
    const double m = 357.5291 + 35999.0503 * t - 0.0001559 * t * t - 0.00000048 * t * t * t;
    const double mr = m * DegToRad;
    const double l0 = 280.46645 + 36000.76983 * t + 0.0003032 * t * t;
    const double c = (1.9146 - 0.004817 * t - 0.000014 * t * t) * std::sin(mr) + (0.019993 - 0.000101 * t) * std::sin(2 * mr)
        + 0.00029 * std::sin(3 * mr);
    const double lambda = (l0 + c) * DegToRad;
    const double sd = std::sin(lambda) * SinObliquity;
    // Arcsine by way of atan2; sd stays within 0.398 of zero, so the root is real.
    double declination = std::atan2(sd, std::sqrt(1 - sd * sd)) / DegToRad;
    // Folds the angle into -90 to 90 degrees: -10 becomes 170 and then -10 again.
    double f = declination / 180.0;
    f = (f - std::floor(f)) * 180.0;
    if (f > 90.0)
        f -= 180.0;
    declination = f;

    m_declinationDeg = declination;
    // Noon UTC puts the sun at longitude 0, 18:00 at about -90 and midnight at about 180.
    m_sunLongitudeDeg = (std::fmod(s, 86400.0) - 43200.0) * -DegreesPerSecond;
    m_declinationRad = m_declinationDeg * DegToRad;
    m_sunLongitudeRad = m_sunLongitudeDeg * DegToRad;
}

QList<QPointF> EarthTerminator::curve() const
{
    const double d = m_declinationRad;
    const double l = m_sunLongitudeRad;
    QList<QPointF> points;
    points.reserve(120);
    for (int t = 0; t < 360; t += 3) {
        const double tr = t * DegToRad;
        const double latitude = std::asin(std::cos(d) * std::sin(tr));
        // At t = 0 this is the sun's longitude plus 90. atan2 wraps at 180 degrees, so the points
        // do not come in longitude order.
        const double longitude = std::atan2(std::cos(l) * std::cos(tr) - std::sin(d) * std::sin(l) * std::sin(tr),
            -std::cos(l) * std::sin(d) * std::sin(tr) - std::sin(l) * std::cos(tr));
        points.append(QPointF(longitude / DegToRad, latitude / DegToRad));
    }
    return points;
}

} // namespace geo_map_renderer_impl
