/*
 * Tests scaling, converting and stepping font sizes, and joining two fonts' family lists. Sizes
 * may be held in points or pixels, and the tests check that scaling keeps the unit it was given
 * while stepping refuses pixels. Stepping is checked against measured x-heights, not fixed point
 * sizes. The last test checks by real text layout that a combined font still draws ordinary text
 * with its first font.
 */
#include "qtaux_gui/fontutil.h"
#include "qtaux_gui/typography.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QWidget>

namespace {

// The measure stepFontSize goes by on the offscreen screen (96 dpi, below 144).
int xHeightAt(QFont font, double pointSize)
{
    // `font` is a copy, so the caller's font keeps its size.
    font.setPointSizeF(pointSize);
    return QFontMetrics(font).xHeight();
}

QFont pointFont(double pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

class tst_FontUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleFontSize_data();
    void scaleFontSize();
    void fontSizePointF();
    void pxToPt_data();
    void pxToPt();
    void stepFontSize_data();
    void stepFontSize();
    void stepFontSizeNeedsPoints();
    void stepFontSizeOfWidget();
    void combineFontFamilies();
    void combinedFontDrawsTextInTheFirst_data();
    void combinedFontDrawsTextInTheFirst();
};

void tst_FontUtil::scaleFontSize_data()
{
    QTest::addColumn<bool>("inPixels");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("scaled");

    // clang-format off
    QTest::newRow("13 px x 1.5 rounds 19.5 up") << true << 13.0 << 1.5 << 20.0;
    // Pixel sizes are whole numbers, so 11 * 0.5 = 5.5 must be rounded, and halves go up.
    QTest::newRow("11 px x 0.5 rounds 5.5 up") << true << 11.0 << 0.5 << 6.0;
    QTest::newRow("12 pt x 1.5") << false << 12.0 << 1.5 << 18.0;
    QTest::newRow("10.5 pt x 2 keeps the fraction") << false << 10.5 << 2.0 << 21.0;
    // clang-format on
}

void tst_FontUtil::scaleFontSize()
{
    QFETCH(bool, inPixels);
    QFETCH(double, size);
    QFETCH(double, factor);
    QFETCH(double, scaled);

    QFont font;
    if (inPixels)
        font.setPixelSize(int(size));
    else
        font.setPointSizeF(size);
    // The font is changed in place.
    FontUtil::scaleFontSize(factor, &font);
    if (inPixels) {
        QCOMPARE(font.pixelSize(), int(scaled));
        // QFont reports -1 for the unit not in use, so this shows that a pixel font was not turned
        // into a point font.
        QCOMPARE(font.pointSize(), -1);
    } else {
        QCOMPARE(font.pointSizeF(), scaled);
        QCOMPARE(font.pixelSize(), -1);
    }
}

void tst_FontUtil::fontSizePointF()
{
    QCOMPARE(FontUtil::fontSizePointF(pointFont(12.5)), 12.5);
    QCOMPARE(FontUtil::fontSizePointF(QFont()), QFont().pointSizeF());
    QFont pixels;
    pixels.setPixelSize(24);
    // Read from the screen because the result depends on it: at 96 dpi, 24 pixels are 24 * 72 / 96
    // = 18 points.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    QCOMPARE(FontUtil::fontSizePointF(pixels), 24 * 72 / dpi);
}

void tst_FontUtil::pxToPt_data()
{
    QTest::addColumn<int>("px");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("pt");

    // clang-format off
    QTest::newRow("72 dpi is identity") << 24 << 72.0 << 24.0;
    QTest::newRow("96 dpi") << 24 << 96.0 << 18.0;
    // 9 * 72 / 144 = 4.5: the fraction is kept.
    QTest::newRow("144 dpi") << 9 << 144.0 << 4.5;
    // clang-format on
}

void tst_FontUtil::pxToPt()
{
    QFETCH(int, px);
    QFETCH(double, dpi);
    QFETCH(double, pt);

    QCOMPARE(FontUtil::pxToPt(px, dpi), pt);
}

void tst_FontUtil::stepFontSize_data()
{
    QTest::addColumn<int>("steps");

    // clang-format off
    QTest::newRow("no step") << 0;
    QTest::newRow("one up") << 1;
    QTest::newRow("three up") << 3;
    QTest::newRow("one down") << -1;
    QTest::newRow("two down") << -2;
    // clang-format on
}

// One step means going on in half points until the x-height changes, so the resulting size depends
// on the font's metrics. The test therefore walks the same path again and counts the changes.
void tst_FontUtil::stepFontSize()
{
    QFETCH(int, steps);

    const double start = 12;
    QFont font = pointFont(start);
    FontUtil::stepFontSize(steps, &font, nullptr);
    const double end = font.pointSizeF();
    // With no steps there is no direction to walk in, and the size must be untouched.
    if (steps == 0) {
        QCOMPARE(end, start);
        return;
    }
    const double increment = steps > 0 ? 0.5 : -0.5;
    // Walking from the start in half points, the x-height changes exactly
    // |steps| times, the last time at the size the font ended with.
    int changes = 0;
    // Half points are exact in binary, so adding them up gathers no error and the walk includes
    // `end` itself. An end at 13.5 is reached through 12.5 and 13.
    for (double size = start + increment; steps > 0 ? size <= end : size >= end; size += increment) {
        // Compares with the size visited just before, in either direction.
        if (xHeightAt(font, size) != xHeightAt(font, size - increment))
            ++changes;
    }
    // Stepping too far could add changes, stopping early would miss some.
    QCOMPARE(changes, std::abs(steps));
    // The final half point must itself bring a change; otherwise the font went past the first size
    // that was enough.
    QVERIFY(xHeightAt(font, end) != xHeightAt(font, end - increment));
}

void tst_FontUtil::stepFontSizeNeedsPoints()
{
    QFont font;
    font.setPixelSize(15);
    LogCapture log;
    FontUtil::stepFontSize(2, &font, nullptr);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("The font size must be set in points.") });
    // After the error the font must be left as it was.
    QCOMPARE(font.pixelSize(), 15);
}

void tst_FontUtil::stepFontSizeOfWidget()
{
    QWidget widget;
    widget.setFont(pointFont(12));
    // This overload reads the widget's font and sets the stepped one on the widget.
    FontUtil::stepFontSize(1, &widget);
    QVERIFY(widget.font().pointSizeF() > 12);
    QVERIFY(xHeightAt(widget.font(), widget.font().pointSizeF()) > xHeightAt(widget.font(), 12));
}

void tst_FontUtil::combineFontFamilies()
{
    QFont first;
    // Two families, to show that the whole list is carried over and not just its first entry.
    first.setFamilies({ QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans") });
    first.setPointSize(17);
    const QFont second(QStringLiteral("DejaVu Sans Mono"));

    const QFont combined = FontUtil::combineFontFamilies(first, second);
    QCOMPARE(combined.families(),
        QStringList({ QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono") }));
    // Size comes from the first argument; the second adds its families at the end.
    QCOMPARE(combined.pointSize(), 17);
    QCOMPARE(FontUtil::combineFontFamilies(second, first).families(),
        QStringList({ QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans") }));
}

void tst_FontUtil::combinedFontDrawsTextInTheFirst_data()
{
    QTest::addColumn<QString>("family");
    // The platform's aliases, which only the platform resolves, and a real family.
    QTest::newRow("the application font") << QGuiApplication::font().family();
    QTest::newRow("sans-serif") << "sans-serif";
    QTest::newRow("monospace") << "monospace";
    QTest::newRow("a real family") << "DejaVu Sans";
}

void tst_FontUtil::combinedFontDrawsTextInTheFirst()
{
    QFETCH(QString, family);
    QFont first = QGuiApplication::font();
    first.setFamily(family);
    const QFont combined = FontUtil::combineFontFamilies(first, Typography::global()->emojiFont());
    // QFontInfo gives the family actually matched, so an alias must resolve to the same font with
    // and without the emoji family behind it.
    QCOMPARE(QFontInfo(combined).family(), QFontInfo(first).family());
    const QFontMetricsF plain(first);
    const QFontMetricsF mixed(combined);
    // Equal advances show that spaces and asterisks are not taken from the emoji font, whose
    // glyphs would be expected to differ in width.
    for (const QString& text : { QStringLiteral(" "), QStringLiteral("*"), QStringLiteral("Wide spaces * here") })
        QCOMPARE(mixed.horizontalAdvance(text), plain.horizontalAdvance(text));
    // An emoji the text font lacks still comes from the second font.
    QTextLayout layout(QStringLiteral("a\U0001F680"), combined);
    // The layout has no glyph runs until a line has been created.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList drawnWith;
    // One entry per run: the letter and the emoji come from different fonts, so the check below
    // looks for the emoji family among several.
    for (const QGlyphRun& run : layout.glyphRuns())
        drawnWith << run.rawFont().familyName();
    QVERIFY2(drawnWith.contains(Typography::global()->emojiFont().family()), qPrintable(drawnWith.join(QLatin1String(", "))));
}

TALVORA_TEST_CLASS(tst_FontUtil)
#include "tst_fontutil.moc"
