/*
 * Tests the way from rendering options to the joined SVG. The static SvgLayer helpers are tried
 * first on small hand-written documents, then the layers on their real templates, with elements
 * looked up by id and their attributes compared as text. The sun's position and the terminator
 * curve are checked as numbers before the shadow polygon that closes around the dark pole. Last,
 * the documents of all layers are joined and their order is read back.
 */
#include "geo_map_renderer/src/impl/earthterminator.h"
#include "geo_map_renderer/src/impl/renderer.h"
#include "geo_map_renderer/src/impl/svglayers.h"
#include "test_support/testrunner.h"

#include <QDateTime>
#include <QTest>

using namespace geo_map_renderer_impl;

namespace {

QDomDocument parse(const char* text)
{
    QDomDocument document;
    document.setContent(QByteArray(text));
    return document;
}

QDomElement byId(const QDomDocument& document, const char* id)
{
    return SvgLayer::findElementById(QLatin1String(id), document);
}

// Takes the hour as UTC, so the results do not depend on the time zone of the machine.
qint64 utcMsecs(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC).toMSecsSinceEpoch();
}

// Sets the time alone; everything else keeps its default, and the tests that use this rely on the
// layers being switched on by default.
GeoMapRenderingOptions optionsAt(qint64 timeMsecs)
{
    GeoMapRenderingOptions options;
    options.timeMsecs = timeMsecs;
    return options;
}

} // namespace

class tst_SvgLayers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findElementByIdIsDepthFirst();
    void fillAndStrokeText_data();
    void fillAndStrokeText();
    void textAndPointsOnlyOnTheirElements();
    void linearGradientGetsExactlyTheGivenStops();
    void missingIdChangesNothing();

    void landAndOcean();
    void switchedOffLayersAddNothing_data();
    void switchedOffLayersAddNothing();
    void clocksShowEachOffset();
    void sunPosition_data();
    void sunPosition();
    void shadowClosesAroundTheDarkPole_data();
    void shadowClosesAroundTheDarkPole();
    void joinedDocumentKeepsLayerOrder();
};

void tst_SvgLayers::findElementByIdIsDepthFirst()
{
    const QDomDocument document = parse("<svg><g id='a'><rect id='x' n='1'/></g><rect id='x' n='2'/><g><g><text id='deep'/></g></g></svg>");
    // The id occurs twice. Depth first, the rect nested in the first group comes before its
    // top-level namesake; a breadth-first search would return n=2.
    QCOMPARE(byId(document, "x").attribute("n"), QString("1"));
    QCOMPARE(byId(document, "deep").tagName(), QString("text"));
    // Ids are case-sensitive.
    QVERIFY(byId(document, "X").isNull());
    QVERIFY(byId(document, "none").isNull());
}

void tst_SvgLayers::fillAndStrokeText_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opacity");
    QTest::addColumn<QString>("widthText");

    QTest::newRow("opaque, 1px") << QColor(0x12, 0xAB, 0xEF) << 1.0 << "#12abef"
                                 << "1"
                                 << "1px";
    // Opacity is alpha divided by 255 with six significant digits: 32/255 gives 0.12549, 64/255
    // gives 0.25098 and 127/255 gives 0.498039.
    QTest::newRow("alpha 32, 0.5px") << QColor(0, 0, 0, 32) << 0.5 << "#000000"
                                     << "0.12549"
                                     << "0.5px";
    QTest::newRow("alpha 64") << QColor(0, 0, 0, 64) << 2.0 << "#000000"
                              << "0.25098"
                              << "2px";
    QTest::newRow("alpha 127") << QColor(255, 255, 255, 127) << 0.25 << "#ffffff"
                               << "0.498039"
                               << "0.25px";
}

void tst_SvgLayers::fillAndStrokeText()
{
    QFETCH(QColor, color);
    QFETCH(double, width);
    QFETCH(QString, name);
    QFETCH(QString, opacity);
    QFETCH(QString, widthText);

    // The path starts with a fill but no stroke, so the helpers have to replace an existing
    // attribute as well as add new ones.
    QDomDocument document = parse("<svg><path id='p' fill='#000000'/></svg>");
    SvgLayer::setSvgFill(&document, "p", color);
    SvgLayer::setSvgStroke(&document, "p", color, width);
    const QDomElement p = byId(document, "p");
    // The colour name holds no alpha, which is why opacity has to be written as an attribute of
    // its own.
    QCOMPARE(p.attribute("fill"), name);
    QCOMPARE(p.attribute("fill-opacity"), opacity);
    QCOMPARE(p.attribute("stroke"), name);
    QCOMPARE(p.attribute("stroke-opacity"), opacity);
    QCOMPARE(p.attribute("stroke-width"), widthText);
}

void tst_SvgLayers::textAndPointsOnlyOnTheirElements()
{
    QDomDocument document = parse("<svg><text id='t'>00.00<tspan>x</tspan></text><rect id='r'>keep</rect>"
                                  "<polygon id='poly' points=''/><path id='path' points='old'/></svg>");
    SvgLayer::setSvgText(&document, "t", "12:34");
    SvgLayer::setSvgText(&document, "r", "12:34");
    QCOMPARE(byId(document, "t").text(), QString("12:34"));
    // text() also gathers the text of nested elements, so the child count is checked too: the old
    // text and the tspan must both be gone, leaving one text node.
    QCOMPARE(byId(document, "t").childNodes().size(), 1);
    // The rect has a matching id but is no text element, so its content must stay.
    QCOMPARE(byId(document, "r").text(), QString("keep"));

    SvgLayer::setSvgPolygonPoints(&document, "poly", { QPoint(46, 159), QPoint(92, 165) });
    SvgLayer::setSvgPolygonPoints(&document, "path", { QPoint(1, 2) });
    // Each point is written as x,y and a space, so the list ends with a space; the shadow test
    // below relies on this as well.
    QCOMPARE(byId(document, "poly").attribute("points"), QString("46,159 92,165 "));
    QCOMPARE(byId(document, "path").attribute("points"), QString("old"));
}

void tst_SvgLayers::linearGradientGetsExactlyTheGivenStops()
{
    // Starts with more stops than there are colours, so the result shows that old stops are
    // removed and not just recoloured.
    QDomDocument document = parse("<svg><linearGradient id='g'><stop offset='0%'/><stop offset='50%'/><stop offset='100%'/>"
                                  "</linearGradient></svg>");
    SvgLayer::updateSvgLinearGradient(&document, "g", { QColor(1, 2, 3), QColor(4, 5, 6, 32) });
    const QDomNodeList stops = byId(document, "g").childNodes();
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.at(0).toElement().attribute("offset"), QString("0%"));
    QCOMPARE(stops.at(0).toElement().attribute("stop-color"), QString("#010203"));
    QCOMPARE(stops.at(0).toElement().attribute("stop-opacity"), QString("1"));
    // Offsets come from the position in the colour list, not from the old stops: the second of two
    // colours lands on 100%, although the second old stop stood at 50%.
    QCOMPARE(stops.at(1).toElement().attribute("offset"), QString("100%"));
    QCOMPARE(stops.at(1).toElement().attribute("stop-color"), QString("#040506"));
    QCOMPARE(stops.at(1).toElement().attribute("stop-opacity"), QString("0.12549"));
}

void tst_SvgLayers::missingIdChangesNothing()
{
    QDomDocument document = parse("<svg><path id='p' fill='#000000'/></svg>");
    // The whole document is compared as text, so a stray attribute or a new element anywhere in it
    // would show.
    const QString before = document.toString();
    SvgLayer::setSvgFill(&document, "q", Qt::red);
    SvgLayer::setSvgStroke(&document, "q", Qt::red, 1);
    SvgLayer::setSvgText(&document, "q", "x");
    SvgLayer::setSvgPolygonPoints(&document, "q", { QPoint(1, 1) });
    SvgLayer::updateSvgLinearGradient(&document, "q", { Qt::red, Qt::blue });
    QCOMPARE(document.toString(), before);
}

void tst_SvgLayers::landAndOcean()
{
    const GeoMapRenderingOptions options;
    const QDomDocument land = LandLayer().prepareDomDocument(options);
    QCOMPARE(byId(land, "Land").attribute("fill"), options.colorScheme.land.name());
    QCOMPARE(byId(land, "Land").attribute("fill-opacity"), QString("1"));
    // Antarctica takes the land colour at alpha 127, and 127/255 is 0.498039.
    QCOMPARE(byId(land, "Antarctica").attribute("fill-opacity"), QString("0.498039"));

    const QDomDocument ocean = OceanLayer().prepareDomDocument(options);
    const QDomNodeList stops = byId(ocean, "ocean-gradient").childNodes();
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.at(0).toElement().attribute("stop-color"), options.colorScheme.oceanTop.name());
    QCOMPARE(stops.at(1).toElement().attribute("stop-color"), options.colorScheme.oceanBottom.name());

    const QDomDocument countries = CountriesLayer().prepareDomDocument(options);
    QCOMPARE(byId(countries, "Countries").attribute("stroke-width"), QString("0.5px"));
    const QDomDocument grid = GridLayer().prepareDomDocument(options);
    QCOMPARE(byId(grid, "grid").attribute("stroke-width"), QString("1px"));
    QCOMPARE(byId(grid, "grid").attribute("stroke"), options.colorScheme.gridLines.name());
}

void tst_SvgLayers::switchedOffLayersAddNothing_data()
{
    QTest::addColumn<int>("which");
    // The numbers index the two parallel arrays in the test, so rows, layers and switches must
    // keep the same order.
    QTest::newRow("grid") << 0;
    QTest::newRow("night shadow") << 1;
    QTest::newRow("time zones") << 2;
    QTest::newRow("clocks") << 3;
}

void tst_SvgLayers::switchedOffLayersAddNothing()
{
    QFETCH(int, which);
    GeoMapRenderingOptions options;
    const GridLayer grid;
    const ShadowLayer shadow;
    const TimeZonesLayer timeZones;
    const ClocksLayer clocks;
    const SvgLayer* layers[] = { &grid, &shadow, &timeZones, &clocks };
    // Pointers to the fields of the local options, so that a row can clear its own switch and
    // leave the others on.
    bool* switches[] = { &options.showGrid, &options.showDayNightShadow, &options.colorizeTimeZones, &options.showClocks };

    // Proves that the layer draws something while its switch is on; without this an always empty
    // layer would pass.
    QVERIFY(layers[which]->prepareDomDocument(options).documentElement().hasChildNodes());
    *switches[which] = false;
    const QDomElement root = layers[which]->prepareDomDocument(options).documentElement();
    // A layer that is off still returns a valid svg root, only without children, so the code that
    // joins the documents needs no special case.
    QCOMPARE(root.tagName(), QString("svg"));
    QVERIFY(!root.hasChildNodes());
}

void tst_SvgLayers::clocksShowEachOffset()
{
    const QDomDocument clocks = ClocksLayer().prepareDomDocument(optionsAt(utcMsecs(2024, 6, 21, 12)));
    // Each clock shows UTC plus its offset: 12 - 11 gives 01:00.
    QCOMPARE(byId(clocks, "UTC-11").text(), QString("01:00"));
    QCOMPARE(byId(clocks, "UTC-1").text(), QString("11:00"));
    QCOMPARE(byId(clocks, "UTC+0").text(), QString("12:00"));
    QCOMPARE(byId(clocks, "UTC+5").text(), QString("17:00"));
    // 12 + 12 is 24, which wraps to midnight and has to read 00:00, not 24:00.
    QCOMPARE(byId(clocks, "UTC+12").text(), QString("00:00"));
    for (int offset = -11; offset <= 12; ++offset) {
        const QString id = QStringLiteral("UTC%1%2").arg(offset < 0 ? "-" : "+").arg(qAbs(offset));
        // The placeholder is written with a dot, so it cannot be confused with a real midnight,
        // which has a colon.
        QVERIFY2(byId(clocks, id.toLatin1().constData()).text() != "00.00", qPrintable(id));
    }
}

void tst_SvgLayers::sunPosition_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<double>("declination");
    QTest::addColumn<double>("sunLongitude");

    // The sun stands over longitude 0 at 12:00 UTC and moves 15 degrees west an hour: at 18:00 it
    // is at 6 * -15 = -90. Midnight has to come out as 180 and not as -180, since the test
    // compares plain numbers.
    QTest::newRow("June solstice, noon") << utcMsecs(2024, 6, 21, 12) << 23.44 << 0.0;
    QTest::newRow("December solstice, noon") << utcMsecs(2024, 12, 21, 12) << -23.44 << 0.0;
    QTest::newRow("June solstice, midnight") << utcMsecs(2024, 6, 21, 0) << 23.44 << 180.0;
    QTest::newRow("March equinox, 18:00") << utcMsecs(2024, 3, 20, 18) << 0.0 << -90.0;
}

void tst_SvgLayers::sunPosition()
{
    QFETCH(qint64, time);
    QFETCH(double, declination);
    QFETCH(double, sunLongitude);

    const EarthTerminator terminator(QDateTime::fromMSecsSinceEpoch(time, Qt::UTC));
    // The limit of 0.3 degrees also covers the March row: by 18:00 the equinox is some hours past
    // and the sun stands about a quarter of a degree north, while the row says 0.
    QVERIFY2(qAbs(terminator.declinationDeg() - declination) < 0.3, qPrintable(QString::number(terminator.declinationDeg())));
    // The narrow limit ties the longitude to clock time alone: the equation of time, which shifts
    // the true sun by almost 2 degrees in late March, would not fit in it.
    QVERIFY2(qAbs(terminator.sunLongitudeDeg() - sunLongitude) < 0.01, qPrintable(QString::number(terminator.sunLongitudeDeg())));

    const QList<QPointF> curve = terminator.curve();
    QCOMPARE(curve.size(), 120);
    // Every point lies 90 degrees from the subsolar point.
    const double d = qDegreesToRadians(terminator.declinationDeg());
    const double l = qDegreesToRadians(terminator.sunLongitudeDeg());
    for (const QPointF& p : curve) {
        const double lat = qDegreesToRadians(p.y());
        const double lon = qDegreesToRadians(p.x());
        // Cosine of the angle between the point and the subsolar point, by the spherical law of
        // cosines. It is 0 at 90 degrees, and the limit of 1e-3 allows an error of about 0.06
        // degrees.
        const double cosAngle = std::sin(lat) * std::sin(d) + std::cos(lat) * std::cos(d) * std::cos(lon - l);
        QVERIFY(qAbs(cosAngle) < 1e-3);
        // Longitudes must be wrapped into one turn, with both ends allowed.
        QVERIFY(p.x() >= -180 && p.x() <= 180);
    }
}

void tst_SvgLayers::shadowClosesAroundTheDarkPole_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("poleY");
    // The pole corners lie 100 pixels outside the canvas: 1207 + 100 below the south edge, or -100
    // above the north edge.
    QTest::newRow("June: the south is dark") << utcMsecs(2024, 6, 21, 12) << 1307;
    QTest::newRow("December: the north is dark") << utcMsecs(2024, 12, 21, 12) << -100;
}

void tst_SvgLayers::shadowClosesAroundTheDarkPole()
{
    QFETCH(qint64, time);
    QFETCH(int, poleY);

    const QList<QPoint> points = ShadowLayer::shadowPolygon(QDateTime::fromMSecsSinceEpoch(time, Qt::UTC));
    // 120 points of the terminator curve followed by four that close the shape: right end, right
    // pole corner, left pole corner, left end. In that order the outline runs once around the dark
    // side without crossing itself.
    QCOMPARE(points.size(), 124);
    QCOMPARE(points[121], QPoint(2504, poleY));
    QCOMPARE(points[122], QPoint(-100, poleY));
    // The curve must run from left to right; points out of order would fold the outline back over
    // itself.
    for (int i = 1; i < 120; ++i)
        QVERIFY(points[i - 1].x() <= points[i].x());
    // The ends are stretched far beyond the canvas.
    QVERIFY(points[123].x() < 0);
    QVERIFY(points[120].x() > 2404);

    const QDomDocument shadow = ShadowLayer().prepareDomDocument(optionsAt(time));
    const QString text = byId(shadow, "shadow").attribute("points");
    QVERIFY(text.endsWith(' '));
    // arg() replaces both %1 markers at once, so the two corners are checked with the same y. The
    // spaces around the text make sure that whole numbers match.
    QVERIFY(text.contains(QStringLiteral(" 2504,%1 -100,%1 ").arg(poleY)));
    // The default scheme is light, so the shadow has alpha 32, and 32/255 is 0.12549.
    QCOMPARE(byId(shadow, "shadow").attribute("fill-opacity"), QString("0.12549"));
}

void tst_SvgLayers::joinedDocumentKeepsLayerOrder()
{
    const Renderer renderer;
    const QList<SvgLayer*>& layers = renderer.layers();

    GeoMapRenderingOptions options = optionsAt(utcMsecs(2024, 6, 21, 12));
    QDomDocument all;
    // Parsing the joined bytes again also proves that they form one well-formed document.
    QVERIFY(all.setContent(Renderer::buildSvg(layers, options)));
    QStringList ids;
    // Visits top-level elements only. SVG paints in document order, so this list is the stacking
    // order from bottom to top.
    for (QDomElement e = all.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The ocean's defs and rect have no id and are passed over here; the second half lists
        // them by tag name.
        if (e.hasAttribute("id"))
            ids << e.attribute("id");
    }
    QCOMPARE(ids,
        QStringList({ "grid", "numbers", "Land", "Antarctica", "Lakes", "timeZoneGroup1", "timeZoneGroup2", "timeZoneGroup3",
            "timeZoneGroup4", "Countries", "shadow", "clocksBar", "clocksOddCells", "clocksNumbers" }));

    options.showGrid = options.showDayNightShadow = options.colorizeTimeZones = options.showClocks = false;
    QDomDocument bare;
    QVERIFY(bare.setContent(Renderer::buildSvg(layers, options)));
    ids.clear();
    for (QDomElement e = bare.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ids << (e.hasAttribute("id") ? e.attribute("id") : e.tagName());
    // With the four switches off, ocean, land, lakes and countries remain, in the same order as
    // before.
    QCOMPARE(ids, QStringList({ "defs", "rect", "Land", "Antarctica", "Lakes", "Countries" }));
}

TALVORA_TEST_CLASS(tst_SvgLayers)
#include "tst_svglayers.moc"
