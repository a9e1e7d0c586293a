/*
 * Checks how ImageResource picks between a 1x and a 2x file, scales the pick to the device, caches
 * the result and reports failures. The fixtures differ in colour as well as size, so the colour of
 * a scaled image tells which file it came from. The remaining tests count log lines through a
 * LogCapture, which has to exist before the call whose messages it should catch.
 */
#include "qtaux_gui/imageresource.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

namespace {

// The 1x fixture is 16 x 16 red, the "-@2x" one 32 x 32 blue.
const QString SampleFile = QStringLiteral(":/qtaux_gui_tests/sample.png");

} // namespace

class tst_ImageResource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chosenVariant_data();
    void chosenVariant();
    void repeatedCallsGiveTheCachedImage();
    void nameWithoutExtension();
    void missingFileIsSilentUntilNothingLoaded();
    void nothingLoadedLogsOnce();
};

// The needed percentage is the larger dpi / 72 * ratio * 100, and the final side is 16 * needed /
// 100 pixels. For 96 dpi at ratio 1 that is 133 % and 21 pixels.
void tst_ImageResource::chosenVariant_data()
{
    QTest::addColumn<int>("dpiX");
    QTest::addColumn<int>("dpiY");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("needed");
    QTest::addColumn<int>("actual");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");

    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    // clang-format off
    QTest::newRow("ratio 1 takes 1x") << 72 << 72 << 1.0 << 100 << 100 << QSize(16, 16) << red;
    QTest::newRow("ratio 1.25 scales 1x up") << 72 << 72 << 1.25 << 125 << 100 << QSize(20, 20) << red;
    // The 2x file takes over somewhere above 133 % and no later than 150 %; below that the 1x file
    // is enlarged instead.
    QTest::newRow("ratio 1.5 scales 2x down") << 72 << 72 << 1.5 << 150 << 200 << QSize(24, 24) << blue;
    QTest::newRow("ratio 1.75 scales 2x down") << 72 << 72 << 1.75 << 175 << 200 << QSize(28, 28) << blue;
    QTest::newRow("ratio 2 takes 2x") << 72 << 72 << 2.0 << 200 << 200 << QSize(32, 32) << blue;
    QTest::newRow("ratio 3 scales the largest up") << 72 << 72 << 3.0 << 300 << 200 << QSize(48, 48) << blue;
    QTest::newRow("96 dpi scales 1x to 133 %") << 96 << 96 << 1.0 << 133 << 100 << QSize(21, 21) << red;
    QTest::newRow("the larger resolution counts") << 72 << 144 << 1.0 << 200 << 200 << QSize(32, 32) << blue;
    // clang-format on
}

void tst_ImageResource::chosenVariant()
{
    QFETCH(int, dpiX);
    QFETCH(int, dpiY);
    QFETCH(double, ratio);
    QFETCH(int, needed);
    QFETCH(int, actual);
    QFETCH(QSize, size);
    QFETCH(QColor, color);

    ImageResource resource;
    QVERIFY(resource.load(SampleFile));
    const DpiInfo dpiInfo(dpiX, dpiY, ratio);

    QImage best;
    int actualPercent = 0;
    int neededPercent = 0;
    // Reports the choice before scaling: the percentage of the file picked and the percentage the
    // device asks for. The image() call below returns the scaled result.
    QVERIFY(resource.choseBestFittingImage(dpiInfo, &best, &actualPercent, &neededPercent));
    QCOMPARE(neededPercent, needed);
    QCOMPARE(actualPercent, actual);

    const QImage& image = resource.image(dpiInfo);
    QCOMPARE(image.size(), size);
    // The image carries the device's ratio, not needed / 100: the 96 dpi row gives 21 pixels at
    // ratio 1.0.
    QCOMPARE(image.devicePixelRatio(), ratio);
    const QColor centre = image.pixelColor(size.width() / 2, size.height() / 2);
    QCOMPARE(centre.rgb(), color.rgb());
}

// Callers may hold on to the reference that image() returns, so a cached entry must keep its
// address while others are added. A cache that relocates its elements as it grows would leave
// first dangling.
void tst_ImageResource::repeatedCallsGiveTheCachedImage()
{
    ImageResource resource;
    QVERIFY(resource.load(SampleFile));
    const DpiInfo retina(72, 72, 2.0);
    const QImage& first = resource.image(retina);
    // Taken before the cache grows, so that a picture redrawn at the same address would show up as
    // a different key.
    const qint64 key = first.cacheKey();
    // Filling the cache for many other devices must not move the first entry.
    for (int dpi = 73; dpi < 140; ++dpi)
        resource.image(DpiInfo(dpi, dpi, 1.0));
    const QImage& again = resource.image(retina);
    QCOMPARE(&again, &first);
    QCOMPARE(again.cacheKey(), key);
}

void tst_ImageResource::nameWithoutExtension()
{
    LogCapture log;
    ImageResource resource;
    QVERIFY(!resource.load(QStringLiteral(":/qtaux_gui_tests/sample")));

    const QStringList critical = log.texts(QtCriticalMsg);
    // Six identical complaints about the missing extension come first, and one summary line closes
    // the list.
    QCOMPARE(critical.size(), 7);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(critical.at(i), QStringLiteral("Wrong image fileName (file extension expected): :/qtaux_gui_tests/sample"));
    QCOMPARE(critical.at(6), QStringLiteral("No images found by fileName: :/qtaux_gui_tests/sample"));
    QVERIFY(resource.image(DpiInfo()).isNull());
}

void tst_ImageResource::missingFileIsSilentUntilNothingLoaded()
{
    LogCapture log;
    ImageResource resource;
    QVERIFY(!resource.load(QStringLiteral(":/qtaux_gui_tests/missing.png")));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("No images found by fileName: :/qtaux_gui_tests/missing.png") });
    QCOMPARE(log.count(), 1);
}

// Both calls return a null image but only the first logs, so something is remembered between them.
// nameWithoutExtension() has already asked an empty resource for the same DpiInfo, so a memory
// shared by the whole process would leave this test without its line.
void tst_ImageResource::nothingLoadedLogsOnce()
{
    const ImageResource resource;
    LogCapture log;
    QVERIFY(resource.image(DpiInfo()).isNull());
    QVERIFY(resource.image(DpiInfo()).isNull());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Image not found") });
    QCOMPARE(log.count(), 1);
}

TALVORA_TEST_CLASS(tst_ImageResource)
#include "tst_imageresource.moc"
