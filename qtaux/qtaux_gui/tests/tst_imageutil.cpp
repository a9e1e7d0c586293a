/*
 * Checks the ImageUtil helpers that find and crop the drawn part of an image, round its corners,
 * fade it and turn a line of text into an image. The pixel tests paint a few known pixels and
 * compare exact rectangles or alphas; the text tests check sizes and the presence of ink, since
 * glyph shapes depend on the installed fonts. The last test makes sure that drawing a text image
 * does not disturb fonts and painters already in use.
 */
#include "qtaux_gui/imageutil.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

namespace {

// The fill is needed because a new QImage has uninitialised pixels. A format without alpha ends up
// black rather than transparent, which is why the RGB32 case below is filled again.
QImage transparentImage(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(width, height, format);
    image.fill(Qt::transparent);
    return image;
}

// Looks for one fully opaque pixel of the exact colour. Antialiased glyph edges are partly
// transparent and are passed over, so a match means solid ink.
bool hasPixelOf(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255 && pixel.rgb() == color.rgb())
                return true;
        }
    }
    return false;
}

} // namespace

class tst_ImageUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tightImageRect_data();
    void tightImageRect();
    void cropSurroundingZeroSpace();
    void roundedImage_data();
    void roundedImage();
    void setOpacity();
    void textLineToImageHeight_data();
    void textLineToImageHeight();
    void textLineToImageNegativeHeight();
    void textLineToImageNoCropScale();
    void fontsInUseDrawAsBeforeAndKeepTheirEngines();
};

void tst_ImageUtil::tightImageRect_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QRect>("rect");

    QImage onePixel = transparentImage(10, 8);
    // Alpha 4 is so low that the premultiplied channels round to 0 (3 * 4 / 255). Only the alpha
    // is left, and the pixel still has to count as drawn.
    onePixel.setPixelColor(3, 4, QColor(1, 2, 3, 4));
    QImage twoPixels = onePixel;
    twoPixels.setPixelColor(7, 1, Qt::black);
    QImage rgb32 = transparentImage(10, 8, QImage::Format_RGB32);
    rgb32.fill(Qt::white);
    QImage argb32 = transparentImage(10, 8, QImage::Format_ARGB32);
    argb32.setPixelColor(3, 4, Qt::black);

    // clang-format off
    QTest::newRow("all zero") << transparentImage(10, 8) << QRect();
    QTest::newRow("one pixel") << onePixel << QRect(3, 4, 1, 1);
    // Each pixel supplies two of the edges: x runs from 3 to 7, which is 5 columns, and y from 1
    // to 4, which is 4 rows.
    QTest::newRow("two pixels span the rectangle") << twoPixels << QRect(3, 1, 5, 4);
    // A wholly white image still gives an empty rectangle: only premultiplied ARGB32 is examined,
    // so other formats have to be converted before the call.
    QTest::newRow("RGB32 is not looked at") << rgb32 << QRect();
    QTest::newRow("non-premultiplied ARGB32 is not looked at") << argb32 << QRect();
    QTest::newRow("null image") << QImage() << QRect();
    // clang-format on
}

void tst_ImageUtil::tightImageRect()
{
    QFETCH(QImage, image);
    QFETCH(QRect, rect);

    QCOMPARE(ImageUtil::tightImageRect(image), rect);
}

void tst_ImageUtil::cropSurroundingZeroSpace()
{
    QVERIFY(ImageUtil::cropSurroundingZeroSpace(transparentImage(10, 8)).isNull());
    QImage rgb32(10, 8, QImage::Format_RGB32);
    rgb32.fill(Qt::white);
    // An unsupported format gives a null image, the same answer as for an image with nothing
    // drawn, and not a copy of the input.
    QVERIFY(ImageUtil::cropSurroundingZeroSpace(rgb32).isNull());

    QImage image = transparentImage(10, 8);
    image.setPixelColor(2, 5, Qt::red);
    image.setPixelColor(4, 6, Qt::blue);
    const QImage cropped = ImageUtil::cropSurroundingZeroSpace(image);
    // Columns 2 to 4 and rows 5 to 6 remain, so the pixel at (4, 6) moves to (2, 1).
    QCOMPARE(cropped.size(), QSize(3, 2));
    QCOMPARE(cropped.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(cropped.pixelColor(2, 1), QColor(Qt::blue));
}

void tst_ImageUtil::roundedImage_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("cornerKept");
    QTest::addColumn<bool>("nearCornerKept");

    // 40 x 20: half the smaller side is 10, so a larger radius makes a stadium
    // whose round ends reach the middle of the left side.
    // clang-format off
    QTest::newRow("negative radius gives square corners") << -5.0 << true << true;
    QTest::newRow("zero radius gives square corners") << 0.0 << true << true;
    // With radius 4 the arc's centre is (4, 4). Pixel (2, 2) lies within about 2.8 of it and
    // stays, while the outer tip of pixel (0, 0) is about 5.7 away and is cut.
    QTest::newRow("small radius cuts the corner only") << 4.0 << false << true;
    QTest::newRow("radius of half the height is a stadium") << 10.0 << false << false;
    QTest::newRow("huge radius is limited to a stadium") << 100.0 << false << false;
    // clang-format on
}

void tst_ImageUtil::roundedImage()
{
    QFETCH(double, radius);
    QFETCH(bool, cornerKept);
    QFETCH(bool, nearCornerKept);

    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setDevicePixelRatio(2.0);

    const QImage rounded = ImageUtil::roundedImage(image, radius);
    // The RGB32 source has no room for transparent corners, so the result has to change format.
    QCOMPARE(rounded.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(rounded.size(), image.size());
    QCOMPARE(rounded.devicePixelRatio(), 2.0);
    // Only full opacity counts as kept; a pixel that the antialiased arc covers in part counts as
    // cut.
    QCOMPARE(rounded.pixelColor(0, 0).alpha() == 255, cornerKept);
    QCOMPARE(rounded.pixelColor(2, 2).alpha() == 255, nearCornerKept);
    // Even for the stadium this pixel lies wholly inside: its farthest corner is about 9.1 from
    // the arc's centre at (10, 10), against a radius of 10.
    QCOMPARE(rounded.pixelColor(1, 10).alpha(), 255);
    QCOMPARE(rounded.pixelColor(20, 0).alpha(), 255);
    QCOMPARE(rounded.pixelColor(20, 10), QColor(Qt::red));
}

void tst_ImageUtil::setOpacity()
{
    QVERIFY(ImageUtil::roundedImage(QImage(), 3).isNull());

    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setDevicePixelRatio(1.5);

    const QImage faded = ImageUtil::setOpacity(image, 0.5);
    QCOMPARE(faded.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(faded.size(), image.size());
    QCOMPARE(faded.devicePixelRatio(), 1.5);
    // Half of 255 is 127.5, so the tolerance admits either way of rounding it.
    QVERIFY(qAbs(faded.pixelColor(2, 1).alpha() - 128) <= 1);
    // Fading must not darken the colour. Pure red has a premultiplied red equal to its alpha, so
    // converting back gives 255 exactly.
    QCOMPARE(faded.pixelColor(2, 1).red(), 255);
}

void tst_ImageUtil::textLineToImageHeight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");

    // clang-format off
    QTest::newRow("digit") << "7" << 34;
    QTest::newRow("word with descender") << "Typography" << 20;
    QTest::newRow("tiny") << "42" << 5;
    // clang-format on
}

void tst_ImageUtil::textLineToImageHeight()
{
    QFETCH(QString, text);
    QFETCH(int, height);

    const QImage image = ImageUtil::textLineToImage(text, QFont(), Qt::black, height);
    QCOMPARE(image.height(), height);
    QVERIFY(image.width() > 0);
    // This also pins the format, as tightImageRect() gives an empty rectangle for anything but
    // premultiplied ARGB32.
    QVERIFY(ImageUtil::tightImageRect(image).isValid());
}

void tst_ImageUtil::textLineToImageNegativeHeight()
{
    LogCapture log;
    QVERIFY(ImageUtil::textLineToImage(QStringLiteral("7"), QFont(), Qt::black, -1).isNull());
    QCOMPARE(log.texts(QtWarningMsg), QStringList { QStringLiteral("Wrong imageHeight: -1") });
}

void tst_ImageUtil::textLineToImageNoCropScale()
{
    QFont font;
    font.setPixelSize(20);
    const QImage image = ImageUtil::textLineToImageNoCrop(QStringLiteral("Hg"), font, Qt::blue, 2.0);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    // Drawn with a 40-pixel font: taller than the 20-pixel line.
    QVERIFY(image.height() > 30);
    QVERIFY(hasPixelOf(image, Qt::blue));
    // Empty text gives a null image, so callers have to expect one.
    QVERIFY(ImageUtil::textLineToImageNoCrop(QString(), font, Qt::blue, 1.0).isNull());
}

// A text image drawn while the caller's fonts, laid-out text and painters
// stay alive: they draw as before and keep their font engines, which a
// cleared font cache would have them look up through the font configuration
// again.
void tst_ImageUtil::fontsInUseDrawAsBeforeAndKeepTheirEngines()
{
    // An accented Latin letter, an emoji beyond the 16-bit range and a Cyrillic letter, so that
    // one string spans several scripts.
    const QString text = QString::fromUtf16(u"Caf\u00E9 \U0001F60A \u042F");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(13);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine().setLineWidth(300);
    layout.endLayout();
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);
    // QRawFont equality compares the underlying font engine, so this serves as a marker for the
    // engine in use before the text image is drawn.
    const QRawFont engine = QRawFont::fromFont(font);

    auto render = [&](QPainter* painter) {
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(QPoint(5, 20), text);
        layout.draw(painter, QPointF(5, 40));
    };
    QImage before(320, 70, QImage::Format_ARGB32_Premultiplied);
    before.fill(Qt::transparent);
    QImage after = before;
    {
        QPainter painter(&before);
        render(&painter);
    }
    {
        QPainter painter(&after);
        painter.setFont(font);
        painter.drawText(QPoint(5, 60), text);
        // Called while a painter is active on another image and after that painter has already
        // drawn with the same font.
        QVERIFY(!ImageUtil::textLineToImage(text, font, Qt::red, 12).isNull());
        // Source mode overwrites the pixels. Under the usual SourceOver a transparent fill would
        // change nothing, and the first text would remain and spoil the comparison.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(after.rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        render(&painter);
    }
    QCOMPARE(after, before);
    // The metrics object made before the call and a new one made after it must agree on the width.
    QCOMPARE(metrics.horizontalAdvance(text), advance);
    QCOMPARE(QFontMetrics(font).horizontalAdvance(text), advance);
    QVERIFY(QRawFont::fromFont(font) == engine);
}

TALVORA_TEST_CLASS(tst_ImageUtil)
#include "tst_imageutil.moc"
