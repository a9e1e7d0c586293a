/*
 * Draws into in-memory images and reads the pixels back to check the painter helpers. The edge
 * test compares the whole image with a rule worked out from the data row, while the text tests
 * look only at the bounding rectangle of the ink, so they do not depend on exact glyph shapes.
 * Each image starts out transparent, so whatever has colour afterwards was put there by the
 * helper. The painter has to be finished before its image is examined.
 */
#include "qtaux_gui/painterutil.h"

#include "qtaux_gui/imageutil.h"

#include "test_support/testrunner.h"

#include <QPainter>
#include <QTest>

class tst_PainterUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onePhysicalPixelEdges_data();
    void onePhysicalPixelEdges();
    void responsiveTextTooSmallDrawsNothing();
    void responsiveTextFitsTheRectangle_data();
    void responsiveTextFitsTheRectangle();
};

void tst_PainterUtil::onePhysicalPixelEdges_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("edges");
    QTest::addColumn<QRect>("viewport");
    QTest::addColumn<QRect>("frame");

    const int all = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    // The image is 60 x 30 device pixels; viewports are logical, as in a widget.
    // clang-format off
    QTest::newRow("ratio 2, all edges") << 2.0 << all << QRect(0, 0, 30, 15) << QRect(0, 0, 60, 30);
    QTest::newRow("ratio 2, top only") << 2.0 << int(Qt::TopEdge) << QRect(0, 0, 30, 15) << QRect(0, 0, 60, 30);
    QTest::newRow("ratio 2, left and bottom") << 2.0 << int(Qt::LeftEdge | Qt::BottomEdge) << QRect(0, 0, 30, 15) << QRect(0, 0, 60, 30);
    QTest::newRow("ratio 1, right only") << 1.0 << int(Qt::RightEdge) << QRect(0, 0, 60, 30) << QRect(0, 0, 60, 30);
    QTest::newRow("ratio 3, all edges") << 3.0 << all << QRect(0, 0, 20, 10) << QRect(0, 0, 60, 30);
    // The frame is the viewport times the ratio: (5, 4, 10, 6) at ratio 2 becomes (10, 8, 20, 12).
    // Lines placed at the image border instead of the viewport border fail here.
    QTest::newRow("ratio 2, a viewport inside") << 2.0 << all << QRect(5, 4, 10, 6) << QRect(10, 8, 20, 12);
    // clang-format on
}

void tst_PainterUtil::onePhysicalPixelEdges()
{
    QFETCH(double, ratio);
    QFETCH(int, edges);
    QFETCH(QRect, viewport);
    QFETCH(QRect, frame);

    const int width = 60;
    const int height = 30;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The ratio must be set before the painter is opened on the image, because the painter takes
    // its logical size from it: 60 x 30 device pixels at ratio 2 are 30 x 15 logical ones.
    image.setDevicePixelRatio(ratio);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        // Antialiasing and a green pen are set on purpose: the lines must come out sharp and red
        // in spite of them, and the checks after the call need a state that differs from the
        // defaults.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::green);
        painter.setViewport(viewport);
        PainterUtil::drawOnePhysicalPixelEdges(Qt::red, Qt::Edges(edges), &painter);
        // The painter's state comes back as it was.
        QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
        QCOMPARE(painter.pen().color(), QColor(Qt::green));
    }

    // QRect::right() and bottom() name the last pixel inside, so the frame (10, 8, 20, 12) has its
    // right line at x = 29 and its bottom line at y = 19.
    auto expected = [&](int x, int y) {
        const bool alongX = x >= frame.left() && x <= frame.right();
        const bool alongY = y >= frame.top() && y <= frame.bottom();
        return ((edges & Qt::TopEdge) && y == frame.top() && alongX) || ((edges & Qt::BottomEdge) && y == frame.bottom() && alongX)
            || ((edges & Qt::LeftEdge) && x == frame.left() && alongY) || ((edges & Qt::RightEdge) && x == frame.right() && alongY);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const QColor wanted = expected(x, y) ? QColor(Qt::red) : QColor(Qt::transparent);
            // The match is exact, so a half-covered pixel or a line two pixels thick fails. The
            // first mismatch ends the row.
            if (pixel != wanted)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(pixel.name(QColor::HexArgb))));
        }
    }
}

void tst_PainterUtil::responsiveTextTooSmallDrawsNothing()
{
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // One side is 9 and the other 100 in both calls, so a single short side has to be enough to
    // suppress the text.
    PainterUtil::drawResponsiveText(QRect(5, 5, 9, 100), Qt::AlignCenter, QStringLiteral("Hello"), &painter);
    PainterUtil::drawResponsiveText(QRect(5, 5, 100, 9), Qt::AlignCenter, QStringLiteral("Hello"), &painter);
    painter.end();
    // An invalid rectangle means that no ink was found.
    QVERIFY(!ImageUtil::tightImageRect(image).isValid());
}

void tst_PainterUtil::responsiveTextFitsTheRectangle_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("short text in a strip") << QRect(20, 30, 100, 20) << "42";
    // The rectangle is that of the row before, so only the length of the text changes the size
    // that fits.
    QTest::newRow("long text is shrunk") << QRect(20, 30, 100, 20) << "A considerably longer caption";
    QTest::newRow("tall box") << QRect(10, 10, 60, 100) << "Hi";
    // clang-format on
}

void tst_PainterUtil::responsiveTextFitsTheRectangle()
{
    QFETCH(QRect, rect);
    QFETCH(QString, text);

    QImage image(160, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // Fitting the text calls for another font size, so the caller's font is kept here to check
    // that it is put back.
    const QFont before = painter.font();
    PainterUtil::drawResponsiveText(rect, Qt::AlignCenter, text, &painter);
    QCOMPARE(painter.font(), before);
    painter.end();

    const QRect ink = ImageUtil::tightImageRect(image);
    QVERIFY(ink.isValid());
    QVERIFY2(
        rect.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    // The largest size that fits: the text fills the rectangle in one direction.
    QVERIFY(ink.width() > rect.width() / 2 || ink.height() > rect.height() / 2);
}

TALVORA_TEST_CLASS(tst_PainterUtil)
#include "tst_painterutil.moc"
