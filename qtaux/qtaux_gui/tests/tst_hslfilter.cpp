/*
 * Checks HslFilter on single pixels, on colours and on whole images. A table drives one pixel at a
 * time through the saturation, lightness, hue and recolour arithmetic, including settings outside
 * their range. The colour and image tests reuse one figure from that table, full desaturation of a
 * primary to (85, 85, 85), and look at what surrounds the arithmetic: alpha, image format, device
 * pixel ratio and a source that stays unchanged.
 */
#include "qtaux_gui/hslfilter.h"

#include "test_support/testrunner.h"

#include <QImage>
#include <QTest>

class tst_HslFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void applyToPixel_data();
    void applyToPixel();
    void applyToColorKeepsAlpha();
    void applyToImage();
};

void tst_HslFilter::applyToPixel_data()
{
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("lightness");
    QTest::addColumn<QColor>("recolor");
    QTest::addColumn<QColor>("input");
    QTest::addColumn<QColor>("expected");

    // A default-constructed QColor is invalid, and the filter takes it as "do not recolour"; the
    // input's alpha then passes through unchanged.
    const QColor none;
    // clang-format off
    QTest::newRow("saturate, one max one min") << 0 << 100 << 0 << none << QColor(200, 100, 50) << QColor(250, 100, 0);
    // The channel sum is kept: the minimum falls by 50 to 0, and the two maxima share that 50 as
    // 25 each. With a single maximum, as in the row above, it takes the whole 50 and the middle
    // channel stays.
    QTest::newRow("saturate, two share the max") << 0 << 100 << 0 << none << QColor(200, 200, 50) << QColor(225, 225, 0);
    QTest::newRow("saturate, two share the min") << 0 << 100 << 0 << none << QColor(50, 50, 200) << QColor(25, 25, 250);
    QTest::newRow("saturate grey stays grey") << 0 << 100 << 0 << none << QColor(128, 128, 128) << QColor(128, 128, 128);
    QTest::newRow("saturation above 100 counts as 100") << 0 << 500 << 0 << none << QColor(200, 100, 50) << QColor(250, 100, 0);
    QTest::newRow("desaturate fully is the plain mean") << 0 << -100 << 0 << none << QColor(255, 0, 0) << QColor(85, 85, 85);
    // Halfway from each channel to the mean of 85: 255 becomes 170, and 0 becomes 42.5, cut to 42.
    QTest::newRow("desaturate half") << 0 << -50 << 0 << none << QColor(255, 0, 0) << QColor(170, 42, 42);
    // Half of the remaining way to 255: 100 + 155 / 2 = 177.5, cut to 177. Darkening instead
    // scales the channels towards 0.
    QTest::newRow("lighten half") << 0 << 0 << 50 << none << QColor(100, 100, 100) << QColor(177, 177, 177);
    QTest::newRow("darken half") << 0 << 0 << -50 << none << QColor(100, 200, 50) << QColor(50, 100, 25);
    QTest::newRow("lightness above 100 is white") << 0 << 0 << 150 << none << QColor(10, 20, 30) << QColor(255, 255, 255);
    QTest::newRow("lightness below -100 is black") << 0 << 0 << -200 << none << QColor(10, 20, 30) << QColor(0, 0, 0);
    QTest::newRow("hue +120 turns red green") << 120 << 0 << 0 << none << QColor(255, 0, 0) << QColor(0, 255, 0);
    QTest::newRow("hue -120 turns red blue") << -120 << 0 << 0 << none << QColor(255, 0, 0) << QColor(0, 0, 255);
    // Clamping and wrapping differ here: 400 wrapped round the wheel would be 40 and give an
    // orange, while 180 gives cyan.
    QTest::newRow("hue clamped to 180") << 400 << 0 << 0 << none << QColor(255, 0, 0) << QColor(0, 255, 255);
    QTest::newRow("hue leaves grey alone") << 90 << 0 << 0 << none << QColor(60, 60, 60) << QColor(60, 60, 60);
    // Recolouring replaces the input's RGB and multiplies the two alphas. The expected values fit
    // a product divided by 256 and cut: 255 * 255 / 256 gives 254, and 255 * 128 / 256 gives 127
    // further down.
    QTest::newRow("recolour opaque white with red") << 0 << 0 << 0 << QColor(255, 0, 0) << QColor(255, 255, 255) << QColor(255, 0, 0, 254);
    QTest::newRow("recolour transparent stays transparent") << 0 << 0 << 0 << QColor(255, 0, 0) << QColor(255, 255, 255, 0) << QColor(255, 0, 0, 0);
    QTest::newRow("recolour with half-transparent colour") << 0 << 0 << 0 << QColor(0, 0, 255, 128) << QColor(0, 0, 0) << QColor(0, 0, 255, 127);
    // Pins the order: black is put in first and then lightened to 127. Lightening first would
    // leave plain black.
    QTest::newRow("recolour then lighten") << 0 << 0 << 50 << QColor(0, 0, 0) << QColor(255, 255, 255) << QColor(127, 127, 127, 254);
    // clang-format on
}

void tst_HslFilter::applyToPixel()
{
    QFETCH(int, hue);
    QFETCH(int, saturation);
    QFETCH(int, lightness);
    QFETCH(QColor, recolor);
    QFETCH(QColor, input);
    QFETCH(QColor, expected);

    QRgb pixel = input.rgba();
    HslFilter(hue, saturation, lightness, recolor).apply(&pixel);
    QCOMPARE(QColor::fromRgba(pixel), expected);
}

void tst_HslFilter::applyToColorKeepsAlpha()
{
    QColor color(255, 0, 0, 100);
    HslFilter(0, -100, 0).apply(&color);
    QCOMPARE(color, QColor(85, 85, 85, 100));
    QCOMPARE(HslFilter(0, 0, -100).apply(QColor(10, 20, 30, 40)), QColor(0, 0, 0, 40));
}

void tst_HslFilter::applyToImage()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    // The last column of the last row, so a loop that stops one pixel early is noticed.
    image.setPixelColor(2, 1, QColor(0, 0, 255));
    image.setDevicePixelRatio(2.0);

    const QImage filtered = HslFilter(0, -100, 0).apply(image);
    QCOMPARE(filtered.format(), QImage::Format_ARGB32);
    QCOMPARE(filtered.devicePixelRatio(), 2.0);
    QCOMPARE(filtered.size(), QSize(3, 2));
    QCOMPARE(filtered.pixelColor(0, 0), QColor(85, 85, 85));
    QCOMPARE(filtered.pixelColor(2, 1), QColor(85, 85, 85));
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 0, 0));

    QImage inPlace = image;
    HslFilter(0, 0, 0, QColor(0, 255, 0)).apply(&inPlace);
    // An RGB32 image would report alpha 255, so reading 254 shows that the in-place call also
    // leaves an image with an alpha channel.
    QCOMPARE(inPlace.pixelColor(1, 1), QColor(0, 255, 0, 254));
}

TALVORA_TEST_CLASS(tst_HslFilter)
#include "tst_hslfilter.moc"
