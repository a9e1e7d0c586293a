/*
 * Tests the conversions between dip, at 72 per inch, and logical pixels, along with reading
 * resolutions from a paint device. A length converts as dip * dpi / 72. The tests pin down which
 * axis's resolution each overload uses, how halves are rounded and what happens at extreme values.
 * Horizontal and vertical resolutions often differ here, so that using the wrong one changes the
 * result.
 */
#include "qtaux_gui/dpiinfo.h"

#include "test_support/testrunner.h"

#include <QImage>
#include <QTest>

#include <limits>

namespace {

// Taken during static initialisation, before the test main creates the
// application object.
const int s_estimatedDpiBeforeApplication = DpiInfo::estimatedDpi(nullptr);

} // namespace

class tst_DpiInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dipToLogicalXInt_data();
    void dipToLogicalXInt();
    void floatingConversionsUseHorizontalResolution();
    void integerConversionsUseVerticalResolution();
    void logicalToDipX_data();
    void logicalToDipX();
    void logicalSize_data();
    void logicalSize();
    void fromPaintDevice();
    void estimatedDpiBeforeApplication();
    void inequality();
};

void tst_DpiInfo::dipToLogicalXInt_data()
{
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<int>("dip");
    QTest::addColumn<int>("logical");

    // clang-format off
    QTest::newRow("72 dpi is identity") << 72 << 72 << 13 << 13;
    QTest::newRow("96 dpi, 3 -> 4.0") << 96 << 96 << 3 << 4;
    QTest::newRow("96 dpi, 1 -> 1.33") << 96 << 96 << 1 << 1;
    // 2 * 96 / 72 = 2.67, rounded to 3.
    QTest::newRow("96 dpi, 2 -> 2.67") << 96 << 96 << 2 << 3;
    QTest::newRow("96 dpi, -1 -> -1.33") << 96 << 96 << -1 << -1;
    QTest::newRow("108 dpi, 1 -> 1.5 away from zero") << 108 << 108 << 1 << 2;
    QTest::newRow("108 dpi, -1 -> -1.5 away from zero") << 108 << 108 << -1 << -2;
    // With the horizontal 144 the result would be 20.
    QTest::newRow("x uses the vertical resolution") << 144 << 72 << 10 << 10;
    // Doubling the largest int does not fit, so the result has to stop at the limit instead of
    // overflowing.
    QTest::newRow("beyond the int range saturates") << 144 << 144 << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
    QTest::newRow("below the int range saturates") << 144 << 144 << std::numeric_limits<int>::min() << std::numeric_limits<int>::min();
    // clang-format on
}

void tst_DpiInfo::dipToLogicalXInt()
{
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(int, dip);
    QFETCH(int, logical);

    // The device pixel ratio of 2 must not enter the results, which are in logical pixels.
    const DpiInfo dpiInfo(dpiX, dpiY, 2.0);
    QCOMPARE(dpiInfo.dipToLogicalX(dip), logical);
    QCOMPARE(dpiInfo.dipToLogicalY(dip), logical);
}

// The floating-point overloads scale each axis by its own resolution: here x by 144 / 72 = 2 and y
// by 96 / 72 = 4/3, so (3, 6) becomes (6, 8).
void tst_DpiInfo::floatingConversionsUseHorizontalResolution()
{
    const DpiInfo dpiInfo(144, 96, 1.0);
    QCOMPARE(dpiInfo.dipToLogicalX(10.0), 20.0);
    QCOMPARE(dpiInfo.dipToLogical(QSizeF(3, 6)), QSizeF(6, 8));
    QCOMPARE(dpiInfo.dipToLogical(QMarginsF(3, 6, 9, 12)), QMarginsF(6, 8, 18, 16));
}

// The integer overloads scale both axes by the vertical resolution, here 4/3. The 3 in x becomes
// 4, where the horizontal 144 would give 6.
void tst_DpiInfo::integerConversionsUseVerticalResolution()
{
    const DpiInfo dpiInfo(144, 96, 1.0);
    QCOMPARE(dpiInfo.dipToLogicalX(3), 4);
    QCOMPARE(dpiInfo.dipToLogical(QSize(3, 6)), QSize(4, 8));
    QCOMPARE(dpiInfo.dipToLogical(QPoint(3, -3)), QPoint(4, -4));
    QCOMPARE(dpiInfo.dipToLogical(QMargins(3, 6, 9, 12)), QMargins(4, 8, 12, 16));
    QCOMPARE(dpiInfo.dipToLogicalSize(3), QSize(4, 4));
    QCOMPARE(dpiInfo.dipToLogicalSize(3, 6), QSize(4, 8));
    QCOMPARE(dpiInfo.dipToLogicalMargins(3), QMargins(4, 4, 4, 4));
    // With two arguments the first is for left and right, the second for top and bottom.
    QCOMPARE(dpiInfo.dipToLogicalMargins(3, 6), QMargins(4, 8, 4, 8));
    QCOMPARE(dpiInfo.dipToLogicalMargins(3, 6, 9, 12), QMargins(4, 8, 12, 16));
    // A default DpiInfo has 72 dpi, so lengths stay as they are.
    QCOMPARE(DpiInfo().dipToLogical(QSize(16, 16)), QSize(16, 16));
}

void tst_DpiInfo::logicalToDipX_data()
{
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("logical");
    QTest::addColumn<int>("dip");

    // clang-format off
    QTest::newRow("144 dpi") << 144 << 20 << 10;
    // 2 * 72 / 96 = 1.5, rounded to 2.
    QTest::newRow("96 dpi, 2 -> 1.5 away from zero") << 96 << 2 << 2;
    QTest::newRow("96 dpi, -2 -> -1.5 away from zero") << 96 << -2 << -2;
    // Dividing by a resolution of 0 has to be avoided.
    QTest::newRow("no resolution (a null image) leaves the length") << 0 << 20 << 20;
    // clang-format on
}

void tst_DpiInfo::logicalToDipX()
{
    QFETCH(int, dpiX);
    QFETCH(int, logical);
    QFETCH(int, dip);

    // Unlike the integer dipToLogicalX(), this direction goes by the horizontal resolution: 20 at
    // 144 dpi gives 10, while the vertical 72 would leave 20.
    QCOMPARE(DpiInfo(dpiX, 72, 1.0).logicalToDipX(logical), dip);
}

void tst_DpiInfo::logicalSize_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");

    // clang-format off
    QTest::newRow("ratio 2") << 2.0 << QSize(32, 16);
    // 64 / 3 = 21.33 and 32 / 3 = 10.67; rounding would make the height 11.
    QTest::newRow("ratio 3 truncates") << 3.0 << QSize(21, 10);
    // The 64x32 image is divided by 0.1 instead of by zero.
    QTest::newRow("ratio 0 clamped to 0.1") << 0.0 << QSize(640, 320);
    // 64 / 10 = 6.4 and 32 / 10 = 3.2, both cut to whole numbers.
    QTest::newRow("ratio 100 clamped to 10") << 100.0 << QSize(6, 3);
    // clang-format on
}

void tst_DpiInfo::logicalSize()
{
    QFETCH(double, ratio);
    QFETCH(QSize, size);

    QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QCOMPARE(DpiInfo::logicalSize(image), size);
}

void tst_DpiInfo::fromPaintDevice()
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    // QImage stores dots per metre: 5669 * 0.0254 is 143.99, read back as 144.
    image.setDotsPerMeterX(5669); // 144 dpi
    image.setDotsPerMeterY(3780); // 96 dpi
    image.setDevicePixelRatio(2.0);

    const DpiInfo dpiInfo(&image);
    QCOMPARE(dpiInfo.logicalDpiX, 144);
    QCOMPARE(dpiInfo.logicalDpiY, 96);
    QCOMPARE(dpiInfo.devicePixelRatio, 2.0);
    // The horizontal 144 times the ratio of 2.
    QCOMPARE(DpiInfo::estimatedDpi(&image), 288);
}

void tst_DpiInfo::estimatedDpiBeforeApplication()
{
    // The application exists by the time this runs, so the value had to be captured earlier.
    QCOMPARE(s_estimatedDpiBeforeApplication, 96);
}

void tst_DpiInfo::inequality()
{
    // Equality is tested through !=. The three lines below each change a single field, so leaving
    // one out of the comparison would show.
    QVERIFY(!(DpiInfo() != DpiInfo(72, 72, 1.0)));
    QVERIFY(DpiInfo(72, 72, 1.0) != DpiInfo(72, 72, 2.0));
    QVERIFY(DpiInfo(72, 72, 1.0) != DpiInfo(96, 72, 1.0));
    QVERIFY(DpiInfo(72, 72, 1.0) != DpiInfo(72, 96, 1.0));
}

TALVORA_TEST_CLASS(tst_DpiInfo)
#include "tst_dpiinfo.moc"
