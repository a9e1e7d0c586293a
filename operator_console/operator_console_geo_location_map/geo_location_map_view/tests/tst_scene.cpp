/*
 * Drives a scene without its thread: the setters queue commands, and a call to onService applies
 * them and composes a picture if something changed or a pin is still running. The tests then look
 * at the image, the updated signal and the model. Because the tick runs on the test thread, its
 * results can be read directly after the call, with no waiting.
 */
#include "geo_location_map_view/src/impl/scene.h"
#include "geo_location_map_view/src/impl/scenemodel.h"
#include "geo_location_map_view/src/impl/themebuilder.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

using namespace geo_location_map_view_impl;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

namespace {

GeoMapImage background(const QSize& size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return GeoMapImage(image);
}

} // namespace

// The scene is driven on the test thread: its service tick is called by hand.
class tst_Scene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingButNullPicturesBeforeABackground();
    void composesMarksOverACopyOfTheBackground();
    void idleTickComposesNothing();
    void newBackgroundAdvancesAnimationsTwice();
};

void tst_Scene::nothingButNullPicturesBeforeABackground()
{
    Scene scene;
    QSignalSpy updated(&scene, &Scene::updated);
    scene.setTheme(ThemeBuilder().build());
    scene.setVisitors({ VisitorItem(1, 10, 10, "u", VisitorChatStatus::NoStatus, true) });
    scene.onService();
    scene.onService();
    QVERIFY(scene.image().isNull());
    // Updates are signalled even while there is no background, so a receiver has to cope with a
    // null image.
    QCOMPARE(updated.count(), 2);
}

void tst_Scene::composesMarksOverACopyOfTheBackground()
{
    Scene scene;
    QSignalSpy updated(&scene, &Scene::updated);
    scene.setTheme(ThemeBuilder().build());
    scene.setVisitors({ VisitorItem(1, 10, 10, "u", VisitorChatStatus::NoStatus, true) });
    const GeoMapImage map = background(QSize(1202, 603), qRgb(0, 0, 255));
    scene.setGeoMapImage(map);
    scene.onService();

    const QImage picture = scene.image();
    QCOMPARE(picture.size(), QSize(1202, 603));
    const QPoint point = map.positionOnImage(10, 10);
    QCOMPARE(picture.pixel(point), QColor::fromString(QLatin1String(ThemeBuilder::VisitorColour)).rgb());
    QCOMPARE(picture.pixel(0, 0), qRgb(0, 0, 255));
    // The background itself is untouched.
    QCOMPARE(scene.sceneModel()->geoMapImage().image.pixel(point), qRgb(0, 0, 255));
    // At least one, not exactly one: a new background is composed at once, and the end of the same
    // tick may compose again.
    QVERIFY(updated.count() >= 1);
}

void tst_Scene::idleTickComposesNothing()
{
    Scene scene;
    scene.setTheme(ThemeBuilder().build());
    scene.setGeoMapImage(background(QSize(200, 100), qRgb(0, 0, 255)));
    scene.onService();
    // The spy starts after the tick that applies theme and background, whose own updates would
    // otherwise count.
    QSignalSpy updated(&scene, &Scene::updated);
    scene.onService();
    scene.onService();
    QCOMPARE(updated.count(), 0);

    // An empty event is applied and changes nothing.
    scene.updateVisitors({}, {}, {}, 600);
    scene.onService();
    QCOMPARE(updated.count(), 0);
}

void tst_Scene::newBackgroundAdvancesAnimationsTwice()
{
    Scene scene;
    scene.setTheme(ThemeBuilder().build());
    scene.setGeoMapImage(background(QSize(400, 200), qRgb(0, 0, 255)));
    scene.updateVisitors({ VisitorItem(1, 10, 10, "u", VisitorChatStatus::NoStatus, true) }, {}, {}, 600);
    // The background is queued ahead of the visitor, so it composes before the pin exists and only
    // the tick's end advances the pin, to frame 1.
    scene.onService();
    // A reference into the model, so the later checks see the same pin move on.
    const QList<NewMarkItem>& pins = scene.sceneModel()->newMarkItems();
    QCOMPARE(pins.size(), 1);
    QCOMPARE(pins.first().frameIndex(), 1);
    scene.onService();
    QCOMPARE(pins.first().frameIndex(), 2);
    // The new background composes at once, the tick's end once more.
    scene.setGeoMapImage(background(QSize(500, 250), qRgb(0, 0, 255)));
    scene.onService();
    // From 2, the composition for the background makes it 3 and the one ending the tick 4.
    QCOMPARE(pins.first().frameIndex(), 4);
}

TALVORA_TEST_CLASS(tst_Scene)
#include "tst_scene.moc"
