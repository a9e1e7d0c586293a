/*
 * Draws the map's visitor marks and animations into off-screen images and compares single pixels
 * with the theme's colours. The fixture joins a scene model, holding theme, map image and
 * visitors, to a visitors layer that reads from it; the tests change the model, draw, and look
 * around the point that positionOnImage gives. Animation items advance by one frame per draw, so
 * the number of draw calls sets the state under test.
 */
#include "geo_location_map_view/src/impl/animationslayer.h"
#include "geo_location_map_view/src/impl/scenemodel.h"
#include "geo_location_map_view/src/impl/themebuilder.h"
#include "geo_location_map_view/src/impl/visitorslayer.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QPainter>
#include <QTest>

using namespace geo_location_map_view_impl;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

namespace {

const QSize MapSize(1202, 603);

// Converting out of the premultiplied format restores the full colour of a half-transparent pixel,
// and forcing alpha to 0xff lets it equal an opaque theme colour. A fully transparent pixel
// becomes opaque black, so presence has to be tested with qAlpha on the image itself.
QRgb rgbAt(const QImage& image, const QPoint& point)
{
    return image.convertToFormat(QImage::Format_ARGB32).pixel(point) | 0xff000000;
}

// A mark's colour as a theme without a map draws it.
QRgb rgbOf(const char* name)
{
    return QColor::fromString(QLatin1String(name)).rgb();
}

// A model with the marks and a background of the map's proportions.
struct LayerFixture
{
    LayerFixture()
    {
        model.setTheme(ThemeBuilder().build());
        model.setGeoMapImage(GeoMapImage(QImage(MapSize, QImage::Format_ARGB32_Premultiplied)));
    }

    QImage layerImage()
    {
        // The image has the map's size, so points from positionOnImage fit it directly. It must be
        // filled because a new QImage has undefined pixels, which would upset the alpha checks.
        QImage image(MapSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        layer.draw(&image);
        return image;
    }

    // The model stands before the layer, which is built with its address and destroyed first.
    SceneModel model;
    VisitorsLayer layer { &model, nullptr };
};

} // namespace

class tst_VisitorsLayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksByStatusAndPresence_data();
    void marksByStatusAndPresence();
    void lastVisitorsMarkIsOnTop();
    void cacheFollowsVisitorsAndSize();
    void nullDestinationIsRefused();
};

void tst_VisitorsLayer::marksByStatusAndPresence_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("onSite");
    QTest::addColumn<bool>("dot");
    QTest::addColumn<QRgb>("mark");

    // rgbOf gives opaque colours, so 0 cannot be mistaken for one of them.
    const QRgb none = 0;
    QTest::newRow("on site, no status: only the dot") << 0 << true << true << none;
    QTest::newRow("off site, status 1: only the mark") << 1 << false << false << rgbOf(ThemeBuilder::ChattingColour);
    QTest::newRow("off site, no status: nothing") << 0 << false << false << none;
    QTest::newRow("on site, status 2: mark over the dot") << 2 << true << true << rgbOf(ThemeBuilder::NotChattingColour);
    QTest::newRow("status 3") << 3 << true << true << rgbOf(ThemeBuilder::OtherChatColour);
    QTest::newRow("unknown status 5 as 3") << 5 << false << false << rgbOf(ThemeBuilder::OtherChatColour);
}

void tst_VisitorsLayer::marksByStatusAndPresence()
{
    QFETCH(int, status);
    QFETCH(bool, onSite);
    QFETCH(bool, dot);
    QFETCH(QRgb, mark);

    LayerFixture f;
    const double latitude = 48.85;
    const double longitude = 2.35;
    f.model.setVisitorItems({ VisitorItem(1, latitude, longitude, "u", VisitorChatStatus(VisitorChatStatus::Value(status)), onSite) });
    const QImage image = f.layerImage();
    const QPoint point = f.model.geoMapImage().positionOnImage(latitude, longitude);

    // The dot's centre (hidden by a mark's hole in the middle, so look beside it).
    const bool dotShows = qAlpha(image.pixel(point + QPoint(0, 3))) > 0;
    if (mark == 0) {
        QCOMPARE(dotShows, dot);
        if (dot)
            QCOMPARE(rgbAt(image, point), rgbOf(ThemeBuilder::VisitorColour));
    } else {
        // The mark's upper left corner bracket (the 24-unit view box drawn at 40 pixels).
        QCOMPARE(rgbAt(image, point + QPoint(-15, -10)), mark);
    }
    // Nothing far from the visitor.
    QCOMPARE(qAlpha(image.pixel(point + QPoint(30, 30))), 0);
}

// Both visitors share one position, so the bracket pixel shows the mark painted last. Finding the
// second one's colour there proves that later list entries cover earlier ones.
void tst_VisitorsLayer::lastVisitorsMarkIsOnTop()
{
    LayerFixture f;
    f.model.setVisitorItems({ VisitorItem(1, 10, 10, "u", VisitorChatStatus::ChattingInMyCurrentRoom, true),
        VisitorItem(2, 10, 10, "u", VisitorChatStatus::ChattingWithOtherOperator, true) });
    const QPoint point = f.model.geoMapImage().positionOnImage(10, 10);
    QCOMPARE(rgbAt(f.layerImage(), point + QPoint(-15, -10)), rgbOf(ThemeBuilder::OtherChatColour));
}

void tst_VisitorsLayer::cacheFollowsVisitorsAndSize()
{
    LayerFixture f;
    QVERIFY(f.layer.isChangedSinceLastDraw());
    QImage empty = f.layerImage();
    QVERIFY(!f.layer.isChangedSinceLastDraw());
    for (int y = 0; y < empty.height(); y += 7) {
        for (int x = 0; x < empty.width(); x += 7)
            QCOMPARE(qAlpha(empty.pixel(x, y)), 0);
    }

    // A new theme alone keeps the cached marks.
    QImage blueDot(12, 12, QImage::Format_ARGB32_Premultiplied);
    blueDot.fill(Qt::blue);
    const Theme marks = ThemeBuilder().build();
    // Just the dot differs from the fixture's theme, so the colour at the visitor's point tells
    // which theme the marks were composed with.
    const Theme blue(
        blueDot, marks.chattingMark1, marks.chattingMark3, marks.chattingMark2, marks.newVisitorMark, marks.navigationAnimation);
    f.model.setVisitorItems({ VisitorItem(1, 0, 0, "u", VisitorChatStatus::NoStatus, true) });
    QVERIFY(f.layer.isChangedSinceLastDraw());
    const QPoint point = f.model.geoMapImage().positionOnImage(0, 0);
    QCOMPARE(rgbAt(f.layerImage(), point), rgbOf(ThemeBuilder::VisitorColour));
    f.model.setTheme(blue);
    QVERIFY(!f.layer.isChangedSinceLastDraw());
    QCOMPARE(rgbAt(f.layerImage(), point), rgbOf(ThemeBuilder::VisitorColour));

    // Another size composes again, with the new theme; the dot keeps its pixel size.
    QImage small(601, 301, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    f.model.setGeoMapImage(GeoMapImage(small));
    f.layer.draw(&small);
    const QPoint smallPoint = f.model.geoMapImage().positionOnImage(0, 0);
    QCOMPARE(rgbAt(small, smallPoint), qRgb(0x00, 0x00, 0xff));
    // The dot is 12 pixels wide and reaches about 6 from its centre: offset 4 is covered, offset 7
    // is clear. Had it shrunk with the halved map, it would reach 3 and leave offset 4 empty.
    QVERIFY(qAlpha(small.pixel(smallPoint + QPoint(4, 0))) > 0);
    QCOMPARE(qAlpha(small.pixel(smallPoint + QPoint(7, 0))), 0);
}

// A refused draw logs its failed condition and does not count as a draw, so the visitors layer
// still reports a change. The capture has to exist before the two calls to receive their messages.
void tst_VisitorsLayer::nullDestinationIsRefused()
{
    LayerFixture f;
    const AnimationsLayer animations(&f.model, nullptr);
    QImage null;
    const LogCapture log;
    f.layer.draw(&null);
    animations.draw(&null);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList({ "dest->isNull()", "dest->isNull()" }));
    QVERIFY(f.layer.isChangedSinceLastDraw());
}

class tst_AnimationsLayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pinFadesOverItsLastFrames_data();
    void pinFadesOverItsLastFrames();
    void finishedItemsLeaveOneDrawLater();
    void pinsAreDrawnAbovePulses();
};

// The expected opacity is the number of frames left, the current one included, divided by 20 and
// capped at 1: 600 - 590 = 10 gives 0.5, 600 - 599 = 1 gives 0.05. A pin of 10 frames never has 20
// left and so starts at 0.5.
void tst_AnimationsLayer::pinFadesOverItsLastFrames_data()
{
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("frameIndex");
    QTest::addColumn<double>("opacity");
    QTest::newRow("30 s, first") << 600 << 0 << 1.0;
    QTest::newRow("30 s, last opaque") << 600 << 580 << 1.0;
    QTest::newRow("30 s, fading") << 600 << 590 << 0.5;
    QTest::newRow("30 s, last") << 600 << 599 << 0.05;
    QTest::newRow("10 frames start at half") << 10 << 0 << 0.5;
}

void tst_AnimationsLayer::pinFadesOverItsLastFrames()
{
    QFETCH(int, frameCount);
    QFETCH(int, frameIndex);
    QFETCH(double, opacity);

    LayerFixture f;
    QImage image(MapSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    NewMarkItem pin(10, 10, frameCount, &f.model);
    for (int i = 0; i < frameIndex; ++i)
        pin.drawNextFrame(&painter);
    QVERIFY(pin.hasNextFrame());
    // The painter keeps the opacity of the frame just drawn, so the fade can be read from it
    // without looking at pixels.
    pin.drawNextFrame(&painter);
    QVERIFY(qAbs(painter.opacity() - opacity) < 1e-5);
}

// Three draws use up the pin's 3 frames, yet the item stays in the model and the layer still
// reports a change. The fourth draw removes it, so a view that follows the reports gets one last
// picture without the pin.
void tst_AnimationsLayer::finishedItemsLeaveOneDrawLater()
{
    LayerFixture f;
    f.model.insertVisitors({ VisitorItem(1, 10, 10, "a", VisitorChatStatus::NoStatus, true) }, 3);
    f.model.updateVisitors({ VisitorItem(1, 10, 10, "b", VisitorChatStatus::NoStatus, true) });
    const AnimationsLayer layer(&f.model, nullptr);
    QImage image(MapSize, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 3; ++i)
        layer.draw(&image);
    QCOMPARE(f.model.newMarkItems().size(), 1);
    QVERIFY(!f.model.newMarkItems().first().hasNextFrame());
    QVERIFY(layer.isChangedSinceLastDraw());
    layer.draw(&image);
    QVERIFY(f.model.newMarkItems().isEmpty());
    QCOMPARE(f.model.navigationItems().first().frameIndex(), 4);
    // With the 4 draws above this makes 40, after which the layer still reports a change; the 41st
    // draw ends the reports.
    for (int i = 0; i < 36; ++i)
        layer.draw(&image);
    QVERIFY(layer.isChangedSinceLastDraw());
    layer.draw(&image);
    QVERIFY(!layer.isChangedSinceLastDraw());

    const LogCapture log;
    // The item is created under the full theme and asked after an empty one is set, so its frames
    // depend on the model's current theme.
    NavigationItem done(0, 0, &f.model);
    f.model.setTheme(Theme());
    QVERIFY(!done.hasNextFrame());
    QPainter painter(&image);
    done.drawNextFrame(&painter);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "No more frames" });
}

void tst_AnimationsLayer::pinsAreDrawnAbovePulses()
{
    LayerFixture f;
    f.model.insertVisitors({ VisitorItem(1, 10, 10, "a", VisitorChatStatus::NoStatus, true) }, 600);
    f.model.updateVisitors({ VisitorItem(1, 10, 10, "b", VisitorChatStatus::NoStatus, true) });
    const AnimationsLayer layer(&f.model, nullptr);
    QImage image(MapSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // After 20 of its 600 frames the pin is still opaque, as its fade begins after frame 580, so
    // it hides what lies beneath.
    for (int i = 0; i < 20; ++i)
        layer.draw(&image);
    // Just above its tip the pin hides the pulse's disc; beside the tip the disc shows.
    const QPoint point = f.model.geoMapImage().positionOnImage(10, 10);
    QVERIFY(rgbAt(image, point + QPoint(0, -10)) != rgbOf(ThemeBuilder::ChattingColour));
    // A transparent pixel would differ from the disc's colour too; this check proves that the pin
    // was painted there.
    QVERIFY(qAlpha(image.pixel(point + QPoint(0, -10))) > 0);
    // (Composited over earlier frames: within the rounding of premultiplied channels.)
    const QRgb disc = rgbAt(image, point + QPoint(15, 0));
    const QRgb green = rgbOf(ThemeBuilder::ChattingColour);
    QVERIFY(qAbs(qRed(disc) - qRed(green)) <= 2 && qAbs(qGreen(disc) - qGreen(green)) <= 2 && qAbs(qBlue(disc) - qBlue(green)) <= 2);
}

// Classes with Q_OBJECT in a .cpp file need their moc output included after the declarations, as
// done below.
TALVORA_TEST_CLASS(tst_VisitorsLayer)
TALVORA_TEST_CLASS(tst_AnimationsLayer)
#include "tst_visitorslayer.moc"
