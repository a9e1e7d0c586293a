/*
 * Checks the map page from outside: a fake view model hands it visitors and events, the page turns
 * them into commands, and its scene applies these on a thread of its own. What the page asks of
 * the view model can be compared right after an event, because it asks while the event is emitted.
 * Scene state follows later, so the tests poll for it with a timeout. The placement of the map in
 * the widget is plain arithmetic and is tested without a page.
 */
#include "application_config_core/applicationconfig.h"
#include "fakeviewmodel.h"
#include "geo_location_map_view/geolocationmapconfig.h"
#include "geo_location_map_view/src/impl/geolocationmapviewimpl.h"
#include "geo_location_map_view/src/impl/scene.h"
#include "geo_location_map_view/src/impl/scenemodel.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace geo_location_map_view_impl;
using geo_location_map_view_model::VisitorChatStatus;
using geo_location_map_view_model::VisitorItem;

namespace {

// The scene applies commands every 50 ms on its own thread; allow for a loaded machine.
constexpr int SceneWaitMillis = 10000;

VisitorItem mapVisitor(qint64 id, double latitude, double longitude, const QString& url = "https://a.test/")
{
    return VisitorItem(id, latitude, longitude, url, VisitorChatStatus::NoStatus, true);
}

// Reads the scene's state on the scene's own thread.
template <typename Result> Result onSceneThread(Scene* scene, const std::function<Result(SceneModel*)>& read)
{
    Result result {};
    // The lambda may capture locals by reference because the caller waits here until it has run.
    // Called from the scene's own thread, this would deadlock.
    QMetaObject::invokeMethod(
        scene, [&] { result = read(scene->sceneModel()); }, Qt::BlockingQueuedConnection);
    return result;
}

QList<qint64> visitorIds(Scene* scene)
{
    return onSceneThread<QList<qint64>>(scene, [](SceneModel* model) {
        QList<qint64> ids;
        for (const VisitorItem& item : model->visitorItems())
            ids << item.visitorId;
        return ids;
    });
}

QList<int> pinFrameCounts(Scene* scene)
{
    return onSceneThread<QList<int>>(scene, [](SceneModel* model) {
        QList<int> counts;
        for (const NewMarkItem& item : model->newMarkItems())
            counts << item.frameCount();
        return counts;
    });
}

// Each fixture has a profile of its own: the settings store outlives it.
int mapViewProfiles = 0;

struct MapViewFixture
{
    MapViewFixture()
        : config(nullptr)
        , profile(config.getOrCreateProfile(QStringLiteral("map%1").arg(++mapViewProfiles)))
    { }

    GeoLocationMapViewImpl* createPage()
    {
        auto* page = new GeoLocationMapViewImpl(profile, &viewModel, &parent);
        page->resize(1202, 603);
        // A hidden widget gets its resize event, and so its first background, when shown.
        parent.show();
        page->show();
        return page;
    }

    // Order matters: the profile comes from the config, and the parent, declared last, is
    // destroyed first, so a page still in it goes while the profile and the view model exist.
    ApplicationConfig config;
    Profile* profile;
    FakeViewModel viewModel;
    QWidget parent;
};

} // namespace

class tst_GeoLocationMapView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapAreaAndPicturePosition_data();
    void mapAreaAndPicturePosition();
    void initialVisitorsAreReadOnce();
    void pinsFollowLoadingAndInterval();
    void visitorOfUnknownLocationAppearsWhenPlaced();
    void createAndDestroyWithQueuedCommands();
};

void tst_GeoLocationMapView::mapAreaAndPicturePosition_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QPoint>("origin");

    QTest::newRow("2:1") << QSize(1000, 500) << 1.0 << QSize(1000, 500) << QPoint(0, 0);
    QTest::newRow("wide") << QSize(2000, 500) << 1.0 << QSize(1000, 500) << QPoint(500, 0);
    QTest::newRow("a little wide") << QSize(1000, 400) << 1.0 << QSize(800, 400) << QPoint(100, 0);
    QTest::newRow("tall") << QSize(400, 1000) << 1.0 << QSize(400, 200) << QPoint(0, 400);
    QTest::newRow("odd width") << QSize(801, 600) << 1.0 << QSize(801, 400) << QPoint(0, 100);
    // Half of 1 gives a height of 0, an empty area, for which the test asks no origin.
    QTest::newRow("one pixel") << QSize(1, 1) << 1.0 << QSize(1, 0) << QPoint(0, 0);
    // The area is in device pixels, the origin in widget coordinates: 400 x 2 = 800 high and 1600
    // wide, which is 800 in the widget, so (1000 - 800) / 2 = 100.
    QTest::newRow("ratio 2") << QSize(1000, 400) << 2.0 << QSize(1600, 800) << QPoint(100, 0);
    // 333 x 1.5 = 499.5 becomes 500, while the width is twice the unrounded height, 999. In the
    // widget that is 666 wide, and the margin of 166.5 is cut to 166.
    QTest::newRow("ratio 1.5, half rounds up") << QSize(999, 333) << 1.5 << QSize(999, 500) << QPoint(166, 0);
}

void tst_GeoLocationMapView::mapAreaAndPicturePosition()
{
    QFETCH(QSize, widget);
    QFETCH(qreal, ratio);
    QFETCH(QSize, area);
    QFETCH(QPoint, origin);
    QCOMPARE(GeoLocationMapViewImpl::mapAreaSize(widget, ratio), area);
    if (!area.isEmpty())
        QCOMPARE(GeoLocationMapViewImpl::pictureOrigin(widget, area, ratio), origin);
}

void tst_GeoLocationMapView::initialVisitorsAreReadOnce()
{
    MapViewFixture f;
    // Set before the page exists, since it reads the list while being created. Visitor 1 at 0, 0
    // stays in this list, though an event would hold it back.
    f.viewModel.initialVisitors = { mapVisitor(1, 0.0, 0.0), mapVisitor(2, 10, 10) };
    GeoLocationMapViewImpl* page = f.createPage();
    QCOMPARE(f.viewModel.visitorsCalls, 1);
    QTRY_COMPARE_WITH_TIMEOUT(visitorIds(page->scene()), QList<qint64>({ 1, 2 }), SceneWaitMillis);
    QVERIFY(pinFrameCounts(page->scene()).isEmpty());
    QCOMPARE(f.viewModel.isLoadingCalls, 0);
}

void tst_GeoLocationMapView::pinsFollowLoadingAndInterval()
{
    MapViewFixture f;
    GeoLocationMapViewImpl* page = f.createPage();
    f.viewModel.loading = true;
    f.viewModel.emitEvent({ mapVisitor(1, 10, 10) });
    QCOMPARE(f.viewModel.isLoadingCalls, 1);
    f.viewModel.loading = false;
    f.viewModel.emitEvent({ mapVisitor(2, 20, 20) });
    QTRY_COMPARE_WITH_TIMEOUT(visitorIds(page->scene()), QList<qint64>({ 1, 2 }), SceneWaitMillis);
    // Only visitor 2 has a pin: visitor 1 came while loading. 600 frames of 50 ms are 30 seconds.
    QCOMPARE(pinFrameCounts(page->scene()), QList<int> { 600 });

    GeoLocationMapConfig section = GeoLocationMapConfig::getFrom(f.profile);
    section.m_showNewVisitorToolTipIntervalSec = 2;
    section.saveTo(f.profile);
    // The saved interval takes effect with the next event, on the same page: 2 s / 50 ms = 40
    // frames. The earlier pin may still be there, hence the check with contains().
    f.viewModel.emitEvent({ mapVisitor(3, 30, 30) });
    QTRY_COMPARE_WITH_TIMEOUT(visitorIds(page->scene()), QList<qint64>({ 1, 2, 3 }), SceneWaitMillis);
    QVERIFY(pinFrameCounts(page->scene()).contains(40));
}

void tst_GeoLocationMapView::visitorOfUnknownLocationAppearsWhenPlaced()
{
    MapViewFixture f;
    GeoLocationMapViewImpl* page = f.createPage();
    f.viewModel.emitEvent({ mapVisitor(7, 0.0, 0.0) });
    f.viewModel.emitEvent({ mapVisitor(8, -33.9, 18.4) });
    QTRY_COMPARE_WITH_TIMEOUT(visitorIds(page->scene()), QList<qint64> { 8 }, SceneWaitMillis);

    f.viewModel.emitEvent({}, { mapVisitor(7, 52.52, 13.405) });
    QTRY_COMPARE_WITH_TIMEOUT(visitorIds(page->scene()), QList<qint64>({ 8, 7 }), SceneWaitMillis);
    // Its dot is on the picture, in the visitors' red.
    QTRY_VERIFY_WITH_TIMEOUT(!page->scene()->image().isNull(), SceneWaitMillis);
    const QImage picture = page->scene()->image();
    const QPoint point = GeoMapImage(picture).positionOnImage(52.52, 13.405);
    const auto red = [&] {
        // Fetched anew on each try, as the first picture may have been composed before the dot was
        // drawn. The point stays valid as long as the picture keeps its size.
        const QColor dot = page->scene()->image().pixelColor(point);
        return dot.red() > 150 && dot.green() < 100 && dot.blue() < 100;
    };
    QTRY_VERIFY_WITH_TIMEOUT(red(), SceneWaitMillis);

    f.viewModel.emitEvent({}, {}, { 7 });
    QTRY_COMPARE_WITH_TIMEOUT(visitorIds(page->scene()), QList<qint64> { 8 }, SceneWaitMillis);
}

void tst_GeoLocationMapView::createAndDestroyWithQueuedCommands()
{
    MapViewFixture f;
    for (int i = 0; i < 100; ++i) {
        GeoLocationMapViewImpl* page = f.createPage();
        for (int j = 0; j < 5; ++j)
            f.viewModel.emitEvent({ mapVisitor(j, j, j) });
        // 60 ms is longer than a scene tick, so on every tenth round commands get a chance to run;
        // on the others the page can go with commands still queued. Nothing is compared: the test
        // passes if no round crashes or hangs.
        if (i % 10 == 0)
            QTest::qWait(60);
        delete page;
    }
}

TALVORA_TEST_CLASS(tst_GeoLocationMapView)
#include "tst_geolocationmapview.moc"
