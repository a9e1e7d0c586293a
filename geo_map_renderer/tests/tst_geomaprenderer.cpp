/*
 * Drives the renderer through its public calls and watches its update signal. A request for a size
 * returns an image at once and leads to a rendering after a debounce, which geoMapImageUpdated
 * announces. Tests therefore ask, wait on the signal spy and ask again, and use svgBuildCount to
 * tell a new SVG from a mere new rasterisation. The waits also run the event loop.
 */
#include "geo_map_renderer/geomaprenderer.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Debounce, one poll and one rendering, with room for a loaded machine.
constexpr int RenderingWaitMillis = 20000;

GeoMapRenderingOptions oddColours()
{
    GeoMapRenderingOptions options;
    options.colorScheme.oceanTop = QColor(0x10, 0x20, 0x30);
    options.colorScheme.oceanBottom = QColor(0xf0, 0xe0, 0xd0);
    options.timeMsecs = 1718971200000; // fixed, so equal options stay equal
    return options;
}

// Compares red, green and blue one by one and ignores alpha.
bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

class tst_GeoMapRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRequestShowsTheGradientThenTheMap();
    void burstOfSizesRendersOnceAtTheLast();
    void equalOptionsRasteriseWithoutRebuilding();
    void sameSizeDoesNotRestartTheTimer();
    void emptyAndNegativeSizes();
    void destroyingWhileRenderingWaits();
};

void tst_GeoMapRenderer::firstRequestShowsTheGradientThenTheMap()
{
    GeoMapRenderer renderer;
    renderer.setRenderingOptions(oddColours());
    QSignalSpy updated(&renderer, &GeoMapRenderer::geoMapImageUpdated);

    const GeoMapImage first = renderer.geoMapImage(QSize(800, 400));
    QVERIFY(!first.isNull);
    QCOMPARE(first.image.size(), QSize(800, 400));
    // The edge rows lie slightly inside the gradient. Red runs from 16 to 240 over 400 rows, about
    // 0.56 a row, so a tolerance of 4 covers the offset and any rounding.
    QVERIFY(near(first.image.pixel(400, 0), qRgb(0x10, 0x20, 0x30), 4));
    QVERIFY(near(first.image.pixel(400, 399), qRgb(0xf0, 0xe0, 0xd0), 4));
    // The gradient is the return value of the request itself, so it must not be announced as an
    // update.
    QCOMPARE(updated.count(), 0);

    // wait() returns as soon as the signal comes, so the generous limit costs time only when the
    // test fails.
    QVERIFY(updated.wait(test_time::scaled(RenderingWaitMillis)));
    const GeoMapImage rendered = renderer.geoMapImage(QSize(800, 400));
    QCOMPARE(rendered.image.size(), QSize(800, 400));
    QVERIFY(rendered.image != first.image);
    // The rendering itself, not a scaled copy: asking again gives the same pixels.
    QCOMPARE(renderer.geoMapImage(QSize(800, 400)).image.cacheKey(), rendered.image.cacheKey());
    QCOMPARE(renderer.svgBuildCount(), 1);
}

void tst_GeoMapRenderer::burstOfSizesRendersOnceAtTheLast()
{
    GeoMapRenderer renderer;
    QSignalSpy updated(&renderer, &GeoMapRenderer::geoMapImageUpdated);
    QElapsedTimer timer;
    timer.start();
    // Sizes run from 300x150 to 390x195, the one asked for at the end.
    for (int i = 0; i < 10; ++i) {
        renderer.geoMapImage(QSize(300 + 10 * i, 150 + 5 * i));
        // qWait keeps the event loop running, so a debounce that was not restarted by the next
        // request could expire in the middle of the burst.
        QTest::qWait(20);
    }
    // The test means nothing if the machine was too slow to ask within 300 ms.
    if (timer.elapsed() >= 300)
        QSKIP("The requests took longer than the debounce");
    QVERIFY(updated.wait(test_time::scaled(RenderingWaitMillis)));
    // Leaves time for a second rendering to show itself before the signals are counted.
    QTest::qWait(800);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(renderer.geoMapImage(QSize(390, 195)).image.size(), QSize(390, 195));
}

void tst_GeoMapRenderer::equalOptionsRasteriseWithoutRebuilding()
{
    GeoMapRenderer renderer;
    renderer.setRenderingOptions(oddColours());
    QSignalSpy updated(&renderer, &GeoMapRenderer::geoMapImageUpdated);
    renderer.geoMapImage(QSize(200, 100));
    QVERIFY(updated.wait(test_time::scaled(RenderingWaitMillis)));
    QCOMPARE(renderer.svgBuildCount(), 1);

    // Equal options still lead to an update, but the SVG built before is used again, so the count
    // stays at 1.
    renderer.setRenderingOptions(oddColours());
    QVERIFY(updated.wait(test_time::scaled(RenderingWaitMillis)));
    QCOMPARE(renderer.svgBuildCount(), 1);

    // A new size needs new pixels only; the SVG does not depend on it.
    renderer.geoMapImage(QSize(240, 120));
    QVERIFY(updated.wait(test_time::scaled(RenderingWaitMillis)));
    QCOMPARE(renderer.svgBuildCount(), 1);

    // One changed switch makes the options unequal, and only then is the SVG built a second time.
    GeoMapRenderingOptions other = oddColours();
    other.showGrid = false;
    renderer.setRenderingOptions(other);
    QVERIFY(updated.wait(test_time::scaled(RenderingWaitMillis)));
    QCOMPARE(renderer.svgBuildCount(), 2);
}

void tst_GeoMapRenderer::sameSizeDoesNotRestartTheTimer()
{
    GeoMapRenderer renderer;
    QSignalSpy updated(&renderer, &GeoMapRenderer::geoMapImageUpdated);
    renderer.geoMapImage(QSize(200, 100));
    QVERIFY(updated.wait(test_time::scaled(RenderingWaitMillis)));
    // The key identifies the shared pixel data, so an unchanged key means that the very same image
    // is returned and not an equal new one.
    const qint64 key = renderer.geoMapImage(QSize(200, 100)).image.cacheKey();
    QTest::qWait(600);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(renderer.geoMapImage(QSize(200, 100)).image.cacheKey(), key);
}

void tst_GeoMapRenderer::emptyAndNegativeSizes()
{
    {
        // Options before any request are only stored.
        GeoMapRenderer renderer;
        QSignalSpy updated(&renderer, &GeoMapRenderer::geoMapImageUpdated);
        renderer.setRenderingOptions(oddColours());
        // Before any real size has been asked for, an empty request gets the default image, whose
        // isNull is set.
        QVERIFY(renderer.geoMapImage(QSize(0, 0)).isNull);
        QTest::qWait(600);
        QCOMPARE(updated.count(), 0);

        QVERIFY(updated.wait(100) == false);
        renderer.geoMapImage(QSize(100, 50));
        // The empty size follows before the event loop can run, and the 100x50 request must then
        // end without a rendering. The result now wraps a null QImage, so the two null states
        // differ here.
        const GeoMapImage empty = renderer.geoMapImage(QSize(0, 0));
        QVERIFY(!empty.isNull);
        QVERIFY(empty.image.isNull());
        QTest::qWait(800);
        QCOMPARE(updated.count(), 0);
    }
    {
        // Declared before the renderer, so it is destroyed after it and also catches messages from
        // the renderer's destructor.
        const LogCapture log;
        GeoMapRenderer renderer;
        QSignalSpy updated(&renderer, &GeoMapRenderer::geoMapImageUpdated);
        renderer.geoMapImage(QSize(-5, 10));
        QTest::qWait(800);
        // Exactly one critical message is expected for the one bad request.
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Invalid m_imageSize" });
        QCOMPARE(updated.count(), 0);
    }
}

// Has no check of its own: it passes when the destructor returns without a crash or a hang. The
// waits of 350, 390 and 430 ms let the 300 ms debounce expire first and end at different moments
// of the work that follows.
void tst_GeoMapRenderer::destroyingWhileRenderingWaits()
{
    for (int i = 0; i < 3; ++i) {
        GeoMapRenderer renderer;
        renderer.geoMapImage(QSize(1200, 600));
        QTest::qWait(350 + 40 * i);
    }
}

TALVORA_TEST_CLASS(tst_GeoMapRenderer)
#include "tst_geomaprenderer.moc"
