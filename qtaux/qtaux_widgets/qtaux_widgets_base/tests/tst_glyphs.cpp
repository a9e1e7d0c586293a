/*
 * Checks the glyph set through its public accessors: every embedded file must load, draw something
 * and have the expected colouring, without logging. Further cases cover the sharing of icons,
 * lookup by name and the failure path, where a null icon comes with a log line.
 */
#include "qtaux_widgets_base/glyphs.h"

#include "qtaux_gui/mpalette.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QDir>
#include <QTest>

class tst_Glyphs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyGlyphRendersAsALineIcon();
    void accessorsShareOneIcon();
    void anyGlyphByName();
    void unknownNameGivesANullIcon();
};

void tst_Glyphs::everyGlyphRendersAsALineIcon()
{
    // The returned icon is dropped; the call is made before the resource folder is listed and
    // before log capture starts.
    Glyphs::createIcon(QStringLiteral("plus"));
    const QStringList files = QDir(QStringLiteral(":/qtaux_glyphs_impl")).entryList(QDir::Files);
    // A fixed count keeps the loop from passing on an empty folder; it must change whenever a
    // glyph is added or removed.
    QCOMPARE(files.size(), 156);
    LogCapture log;
    for (const QString& file : files) {
        // Cuts off ".svg", so "plus.svg" is looked up as "plus".
        const SvgIcon icon = Glyphs::createIcon(file.chopped(4));
        QVERIFY2(!icon.isNull(), qPrintable(file));
        const QImage image = icon.toImage(QSize(32, 32));
        QVERIFY2(!image.isNull(), qPrintable(file));
        // Something is drawn, and only the red one is not grey.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) != 0;
        }
        QVERIFY2(drawn, qPrintable(file));
        // Compares two booleans, so the one exception must really contain colour.
        QCOMPARE(image.isGrayscale(), file != QLatin1String("snippingTool.svg"));
    }
    QCOMPARE(log.count(), 0);
}

void tst_Glyphs::accessorsShareOneIcon()
{
    // Addresses are compared here: repeated calls must return the same object. Below, a separately
    // created icon need only compare equal.
    QCOMPARE(&Glyphs::windowClose(), &Glyphs::windowClose());
    QVERIFY(&Glyphs::windowClose() != &Glyphs::windowUndock());
    QVERIFY(Glyphs::windowClose() == Glyphs::createIcon(QStringLiteral("windowClose")));
    QVERIFY(!Glyphs::snippingTool().isNull());
    QVERIFY(!Glyphs::information().isNull());
}

void tst_Glyphs::anyGlyphByName()
{
    const SvgIcon volume = Glyphs::createIcon(QStringLiteral("volume2"));
    QVERIFY(!volume.isNull());
    QVERIFY(!volume.toIcon(MPalette::global()).isNull());
    QVERIFY(!Glyphs::createIcon(QStringLiteral("osIconLinux")).isNull());
}

void tst_Glyphs::unknownNameGivesANullIcon()
{
    LogCapture log;
    QVERIFY(Glyphs::createIcon(QStringLiteral("noSuchGlyph")).isNull());
    QVERIFY(log.anyLineContains(QStringLiteral("Cannot read svg file:")));
}

TALVORA_TEST_CLASS(tst_Glyphs)

#include "tst_glyphs.moc"
