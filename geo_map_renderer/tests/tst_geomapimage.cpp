/*
 * Checks how latitude and longitude become a pixel on map images of several sizes, and how a
 * default image differs from one made of a null QImage. Points beyond the canvas are expected to
 * come out beyond the image, not clamped to its edge.
 */
#include "geo_map_renderer/geomapimage.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_GeoMapImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void positionOnImage_data();
    void positionOnImage();
    void defaultAndNullImages();
};

void tst_GeoMapImage::positionOnImage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("origin, canvas size") << QSize(2404, 1207) << 0.0 << 0.0 << QPoint(1139, 604);
    // Scaling 1139,604 by 1202/2404 and 603/1207 gives 569.5 and 301.75, so this step has to
    // round, not truncate.
    QTest::newRow("origin, half size") << QSize(1202, 603) << 0.0 << 0.0 << QPoint(570, 302);
    QTest::newRow("London") << QSize(1000, 500) << 51.5 << -0.13 << QPoint(473, 106);
    QTest::newRow("north-east corner, off the top") << QSize(2404, 1207) << 90.0 << 180.0 << QPoint(2329, -3);
    // Truncation toward zero of the canvas point, not toward minus infinity.
    QTest::newRow("south-west corner, off the left and bottom") << QSize(2404, 1207) << -90.0 << -180.0 << QPoint(-51, 1211);
}

void tst_GeoMapImage::positionOnImage()
{
    QFETCH(QSize, size);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QPoint, expected);

    // The pixels stay uninitialised; the expected position depends on the size alone.
    const GeoMapImage image(QImage(size, QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(image.positionOnImage(latitude, longitude), expected);
}

void tst_GeoMapImage::defaultAndNullImages()
{
    QVERIFY(GeoMapImage().isNull);
    // Braces are needed: with parentheses this would declare a function.
    const GeoMapImage fromNullImage { QImage() };
    // The two null states are separate: the wrapper counts as set even though the QImage inside is
    // null.
    QVERIFY(!fromNullImage.isNull);
    QVERIFY(fromNullImage.image.isNull());
    QCOMPARE(fromNullImage.positionOnImage(10, 10), QPoint(0, 0));
}

TALVORA_TEST_CLASS(tst_GeoMapImage)
#include "tst_geomapimage.moc"
