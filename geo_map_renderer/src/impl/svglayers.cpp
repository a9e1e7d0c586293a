/*
 * Fills in the eight map layers. Each prepareDomDocument() clones its template, writes colours
 * from the options into elements found by id and returns the copy, so the stored templates stay as
 * they were read. The grid, time zones, shadow and clocks can be switched off and then return an
 * empty root. The shadow also gets its outline from EarthTerminator, and the clocks their texts
 * from the time in the options.
 */
#include "geo_map_renderer/src/impl/svglayers.h"

#include "geo_map_renderer/src/impl/earthterminator.h"
#include "geo_map_renderer/src/impl/resources.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace geo_map_renderer_impl {

namespace {

QDateTime layerTime(qint64 timeMsecs)
{
    return timeMsecs > 0 ? QDateTime::fromMSecsSinceEpoch(timeMsecs, Qt::UTC) : QDateTime::currentDateTimeUtc();
}

QPoint roundedPoint(double x, double y)
{
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}

} // namespace

QDomDocument OceanLayer::prepareDomDocument(const GeoMapRenderingOptions& options) const
{
    QDomDocument document = Resources::global().clone(Resources::Ocean);
    // Two colours make two stops, the first at 0% and the second at 100%.
    updateSvgLinearGradient(&document, QStringLiteral("ocean-gradient"), { options.colorScheme.oceanTop, options.colorScheme.oceanBottom });
    return document;
}

QDomDocument GridLayer::prepareDomDocument(const GeoMapRenderingOptions& options) const
{
    QDomDocument document = Resources::global().clone(Resources::Grid);
    if (!options.showGrid)
        return switchedOff(document);
    setSvgStroke(&document, QStringLiteral("grid"), options.colorScheme.gridLines, 1);
    setSvgFill(&document, QStringLiteral("numbers"), options.colorScheme.gridNumbers);
    return document;
}

QDomDocument LandLayer::prepareDomDocument(const GeoMapRenderingOptions& options) const
{
    QDomDocument document = Resources::global().clone(Resources::Land);
    setSvgFill(&document, QStringLiteral("Land"), options.colorScheme.land);
    setSvgFill(&document, QStringLiteral("Antarctica"), options.colorScheme.antarctica);
    return document;
}

QDomDocument LakesLayer::prepareDomDocument(const GeoMapRenderingOptions& options) const
{
    QDomDocument document = Resources::global().clone(Resources::Lakes);
    setSvgFill(&document, QStringLiteral("Lakes"), options.colorScheme.lakes);
    return document;
}

QDomDocument TimeZonesLayer::prepareDomDocument(const GeoMapRenderingOptions& options) const
{
    QDomDocument document = Resources::global().clone(Resources::TimeZones);
    if (!options.colorizeTimeZones)
        return switchedOff(document);
    const GeoMapColorScheme& colors = options.colorScheme;
    // The colours carry their alpha into fill-opacity, so the layers below show through the tints.
    setSvgFill(&document, QStringLiteral("timeZoneGroup1"), colors.timeZones1);
    setSvgFill(&document, QStringLiteral("timeZoneGroup2"), colors.timeZones2);
    setSvgFill(&document, QStringLiteral("timeZoneGroup3"), colors.timeZones3);
    // Spelled to match the ids in the template; a changed name would lose its colour without any
    // error.
    static const char* const specialZones[]
        = { "FrenchPolynesiaTimeZone", "VenezuelaTimeZone", "NewFoundLandTimeZone", "DanmarkshavnTimeZone", "AndamanIslandsTimeZone",
              "BurmaTimeZone", "NepalTimeZone", "IndiaTimeZone", "AfganistanTimeZone", "IranTimeZone", "AustraliaTimeZone" };
    for (const char* id : specialZones)
        setSvgFill(&document, QLatin1String(id), colors.specialTimeZones);
    return document;
}

QDomDocument CountriesLayer::prepareDomDocument(const GeoMapRenderingOptions& options) const
{
    QDomDocument document = Resources::global().clone(Resources::Countries);
    // Half a canvas unit, so the borders widen and narrow with the image.
    setSvgStroke(&document, QStringLiteral("Countries"), options.colorScheme.countryBorders, 0.5);
    return document;
}

// Builds the night side as one polygon: the boundary curve in canvas units from left to right,
// drawn out past both ends, then closed around the pole that lies in the dark.
QList<QPoint> ShadowLayer::shadowPolygon(const QDateTime& time)
{
    const EarthTerminator terminator(time);
    const QList<QPointF> curve = terminator.curve();
    QList<QPoint> points;
    points.reserve(curve.size() + 4);
    for (const QPointF& p : curve) {
        // Same projection as GeoMapImage::positionOnImage(); the two must change together or the
        // shadow slips against the places.
        double x = p.x() * 6.614 + 1139.0;
        const double y = p.y() * -6.75 + 604.0;
        // The canvas starts at about 172.2 W; what lies west of it is drawn at
        // the right edge, which shows the far east a second time.
        if (x < 0)
            x += 2379;
        points.append(QPoint(int(x), int(y)));
    }
    // The curve starts east of the sun and wraps round the map, so its points must be put in order
    // before the ends are taken and the outline is drawn.
    std::sort(points.begin(), points.end(), xLessThan);

    const QPoint p0 = points[0];
    const QPoint p1 = points[1];
    const QPoint q0 = points[points.size() - 2];
    const QPoint q1 = points[points.size() - 1];
    // Carries the line through the two leftmost points on by 100 of their steps: (10, 300) and
    // (30, 304) give (-1970, -96). The right end is treated the same way.
    const QPoint start = roundedPoint(p1.x() + 100.0 * (p0.x() - p1.x()), p1.y() + 100.0 * (p0.y() - p1.y()));
    const QPoint end = roundedPoint(q0.x() + 100.0 * (q1.x() - q0.x()), q0.y() + 100.0 * (q1.y() - q0.y()));

    const int w = BaseSize.width();
    const int h = BaseSize.height();
    // With the sun south of the equator the north pole is dark, so the polygon closes above the
    // canvas at -100; otherwise it closes below, at 1207 + 100 = 1307.
    const int poleY = terminator.declinationDeg() < 0 ? -100 : h + 100;
    // This order goes on from the curve's right end, along the dark side and back to its left end;
    // another would make the outline cross itself.
    points << end << QPoint(w + 100, poleY) << QPoint(-100, poleY) << start;
    return points;
}

QDomDocument ShadowLayer::prepareDomDocument(const GeoMapRenderingOptions& options) const
{
    QDomDocument document = Resources::global().clone(Resources::Shadow);
    if (!options.showDayNightShadow)
        return switchedOff(document);
    setSvgFill(&document, QStringLiteral("shadow"), options.colorScheme.nightShadow);
    setSvgPolygonPoints(&document, QStringLiteral("shadow"), shadowPolygon(layerTime(options.timeMsecs)));
    return document;
}

QDomDocument ClocksLayer::prepareDomDocument(const GeoMapRenderingOptions& options) const
{
    QDomDocument document = Resources::global().clone(Resources::Clocks);
    if (!options.showClocks)
        return switchedOff(document);
    const GeoMapColorScheme& colors = options.colorScheme;
    setSvgFill(&document, QStringLiteral("clocksBar"), colors.clockBar);
    setSvgFill(&document, QStringLiteral("clocksOddCells"), colors.clockOddCells);
    setSvgFill(&document, QStringLiteral("clocksNumbers"), colors.clockNumbers);
    // Standard time of each offset: the bar ignores daylight saving time.
    const QDateTime time
        = options.timeMsecs != 0 ? QDateTime::fromMSecsSinceEpoch(options.timeMsecs, Qt::UTC) : QDateTime::currentDateTimeUtc();
    // One text for each whole-hour offset; the ids run from UTC-11 through UTC+0 to UTC+12.
    for (int offset = -11; offset <= 12; ++offset) {
        const QString id = QStringLiteral("UTC%1%2").arg(offset < 0 ? QStringLiteral("-") : QStringLiteral("+")).arg(std::abs(offset));
        // Only the time of day is shown, so passing midnight needs no extra step: 14:30 UTC gives
        // 02:30 at +12.
        setSvgText(&document, id, time.addSecs(offset * 3600).toString(QStringLiteral("hh:mm")));
    }
    return document;
}

} // namespace geo_map_renderer_impl
