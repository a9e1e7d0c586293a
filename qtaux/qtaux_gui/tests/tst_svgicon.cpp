/*
 * Tests SVG icons on three levels: the data holder that loads and renders, the QIcon made from it,
 * and the icon engine behind such icons. Small inline drawings with known geometry let single
 * pixels tell whether scaling and recolouring are right. Caching is tested from outside: an object
 * that has served many requests must give the same image as a new one. Error cases capture the log
 * before the call and compare the messages as well as the result.
 */
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/svgicon.h"
#include "qtaux_gui/svgiconengine.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QDataStream>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A black square with a transparent border, and the same in two colours.
const QByteArray BlackSvg = QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\"><rect x=\"4\" y=\"4\" "
                                              "width=\"8\" height=\"8\" fill=\"#000000\"/></svg>");
// The left half is red and the right half blue, so pixel (3, 8) of a 16 x 16 rendering is red.
const QByteArray ColouredSvg = QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\">"
                                                 "<rect x=\"0\" y=\"0\" width=\"8\" height=\"16\" fill=\"#FF0000\"/>"
                                                 "<rect x=\"8\" y=\"0\" width=\"8\" height=\"16\" fill=\"#0000FF\"/></svg>");
// Twice as wide as high.
const QByteArray WideSvg = QByteArrayLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 16\"><rect width=\"32\" height=\"16\" fill=\"#000000\"/></svg>");

// Returns the whole 16 x 16 rendering, from which callers pick pixels or which they compare as a
// whole. The conversion gives all callers the same unpremultiplied format.
QImage centrePixelImage(const QIcon& icon, QIcon::Mode mode)
{
    return icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_SvgIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void invalidDataGivesANullIcon_data();
    void invalidDataGivesANullIcon();
    void fileAndLoad();
    void toImageSizesAndAspect();
    void toImageInDip();
    void renderingsAreReusedUnchanged();
    void greyIconTakesThePaletteColourByMode_data();
    void greyIconTakesThePaletteColourByMode();
    void colouredIconIsTheSameInEveryMode();
    void iconFollowsAPaletteUntilItIsGone();
    void pixmapsMatchAFreshEngine();
    void keysAndEngineDetails();
    void comparison();
};

void tst_SvgIcon::invalidDataGivesANullIcon_data()
{
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArrayLiteral("hello");
    QTest::newRow("png signature") << QByteArrayLiteral("\x89PNG\r\n\x1a\n");
}

void tst_SvgIcon::invalidDataGivesANullIcon()
{
    QFETCH(QByteArray, data);

    LogCapture log;
    const SvgIcon icon = SvgIcon::fromData(data);
    QVERIFY(icon.isNull());
    // The whole list is compared, so the message must come exactly once and with exactly this
    // text.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Invaid svg data") });
    QVERIFY(icon.toIcon(nullptr).isNull());
}

void tst_SvgIcon::fileAndLoad()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(BlackSvg);
    // Closing flushes the data to disk before the file is read back through its path.
    file.close();

    QCOMPARE(SvgIcon::fromFile(path).data(), BlackSvg);

    SvgIcon icon = SvgIcon::fromData(ColouredSvg);
    LogCapture log;
    // A failed load must leave the earlier drawing in place, which is why the icon starts with
    // other data than the file holds. Only the later, successful load replaces it.
    QVERIFY(!icon.load(dir.filePath(QStringLiteral("missing.svg"))));
    QCOMPARE(icon.data(), ColouredSvg);
    QVERIFY(log.anyLineContains(QStringLiteral("Cannot read svg file:")));
    QVERIFY(icon.load(path));
    QCOMPARE(icon.data(), BlackSvg);
}

void tst_SvgIcon::toImageSizesAndAspect()
{
    const SvgIcon wide = SvgIcon::fromData(WideSvg);
    // Fitted into 20 x 20, the 32 x 16 drawing becomes 20 x 10. Centred, it covers rows 5 to 14,
    // so row 1 is clear and row 10 is opaque; placed at the top it would cover row 1.
    const QImage kept = wide.toImage(QSize(20, 20), Qt::KeepAspectRatio);
    QCOMPARE(kept.size(), QSize(20, 20));
    QCOMPARE(kept.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(kept.pixelColor(10, 1).alpha(), 0);
    QCOMPARE(kept.pixelColor(10, 10).alpha(), 255);
    // Without the aspect ratio the drawing fills the full height, so row 1 is covered too.
    const QImage stretched = wide.toImage(QSize(20, 20), Qt::IgnoreAspectRatio);
    QCOMPARE(stretched.pixelColor(10, 1).alpha(), 255);

    LogCapture log;
    // An icon without data still gives an image of the requested size, not a null one, and its
    // pixels are zero in all four channels.
    const QImage blank = SvgIcon().toImage(QSize(5, 6));
    QCOMPARE(blank.size(), QSize(5, 6));
    QCOMPARE(blank.pixel(2, 2), 0u);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Cannot render svg. Blank QImage will be returned.") });
}

void tst_SvgIcon::toImageInDip()
{
    const QImage image = SvgIcon::fromData(BlackSvg).toImage(QSizeF(16, 16), DpiInfo(96, 96, 2.0));
    // 16 dip are 21.33 logical pixels at 96 DPI, 42.67 device pixels at ratio 2.
    QCOMPARE(image.size(), QSize(43, 43));
    // The image carries the ratio, so a painter lays its 43 device pixels out as 21.5 logical
    // ones.
    QCOMPARE(image.devicePixelRatio(), 2.0);
}

void tst_SvgIcon::renderingsAreReusedUnchanged()
{
    const SvgIcon icon = SvgIcon::fromData(WideSvg);
    // The reference comes from a separate SvgIcon and is taken before anything is painted over.
    const QImage fresh = SvgIcon::fromData(WideSvg).toImage(QSize(20, 20), Qt::KeepAspectRatio);
    // A caller that paints over its image does not paint over the next caller's.
    QImage first = icon.toImage(QSize(20, 20), Qt::KeepAspectRatio);
    // QImage shares its pixels implicitly, so fill() must detach from a copy that is held
    // elsewhere.
    first.fill(Qt::red);
    const SvgIcon copy = icon;
    QCOMPARE(copy.toImage(QSize(20, 20), Qt::KeepAspectRatio), fresh);
    // More sizes than are kept, then the first again.
    for (int side = 1; side <= 20; ++side)
        QCOMPARE(icon.toImage(QSize(side, side), Qt::IgnoreAspectRatio).size(), QSize(side, side));
    // The loop has just rendered side 20 stretched. The aspect mode must therefore count as well
    // as the size when a kept rendering is looked up, or the stretched image would come back here.
    QCOMPARE(icon.toImage(QSize(20, 20), Qt::KeepAspectRatio), fresh);
    QVERIFY(icon.toImage(QSize(20, 20), Qt::IgnoreAspectRatio) != fresh);
}

void tst_SvgIcon::greyIconTakesThePaletteColourByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("dark");

    QTest::newRow("normal, light") << int(QIcon::Normal) << false;
    QTest::newRow("active, dark") << int(QIcon::Active) << true;
    QTest::newRow("disabled, light") << int(QIcon::Disabled) << false;
    QTest::newRow("disabled, dark") << int(QIcon::Disabled) << true;
    QTest::newRow("selected, light") << int(QIcon::Selected) << false;
}

void tst_SvgIcon::greyIconTakesThePaletteColourByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, dark);

    // Light rows use the palette as it is constructed; only dark rows change it.
    MPalette palette;
    if (dark)
        palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    // Normal and Active share the first text colour, Disabled takes the third, and Selected is
    // white whichever palette is set.
    QColor colour = palette.text(0);
    if (mode == QIcon::Disabled)
        colour = palette.text(2);
    else if (mode == QIcon::Selected)
        colour = QColor(255, 255, 255);

    const QImage image = centrePixelImage(SvgIcon::fromData(BlackSvg).toIcon(&palette), QIcon::Mode(mode));
    // The black square covers pixels 4 to 11 in both directions, so (8, 8) lies inside it and (1,
    // 1) in the clear border. For an opaque colour the expected alpha is 255 * 255 / 256 = 254 in
    // integer arithmetic.
    const QColor pixel = image.pixelColor(8, 8);
    QCOMPARE(pixel.red(), colour.red());
    QCOMPARE(pixel.green(), colour.green());
    // The recolouring divides by 256: an opaque pixel keeps one less than the colour's alpha.
    QCOMPARE(pixel.alpha(), colour.alpha() * 255 / 256);
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
}

void tst_SvgIcon::colouredIconIsTheSameInEveryMode()
{
    const QIcon icon = SvgIcon::fromData(ColouredSvg).toIcon(nullptr);
    const QImage normal = centrePixelImage(icon, QIcon::Normal);
    QCOMPARE(normal.pixelColor(3, 8), QColor(255, 0, 0));
    // Disabled matters most here, since Qt's own pixmap engine would grey the icon in that mode.
    for (QIcon::Mode mode : { QIcon::Active, QIcon::Disabled, QIcon::Selected })
        QCOMPARE(centrePixelImage(icon, mode), normal);
}

void tst_SvgIcon::iconFollowsAPaletteUntilItIsGone()
{
    // The palette lives on the heap because it has to die before the icon does.
    auto* palette = new MPalette;
    palette->setDarkColors(QColor(0x80, 0x80, 0x80));
    const QIcon icon = SvgIcon::fromData(BlackSvg).toIcon(palette);
    QCOMPARE(centrePixelImage(icon, QIcon::Normal).pixelColor(8, 8).red(), 255);
    // The same QIcon is asked again after the change, so a pixmap kept from the dark palette must
    // not be returned.
    palette->setLightColors(QColor(0x80, 0x80, 0x80));
    QCOMPARE(centrePixelImage(icon, QIcon::Normal).pixelColor(8, 8).red(), 0);
    // Going back to dark before the deletion keeps the last check meaningful: a remembered dark
    // colour would give red 255, the fallback gives 0.
    palette->setDarkColors(QColor(0x80, 0x80, 0x80));
    delete palette;
    // The application-wide palette is light.
    QCOMPARE(centrePixelImage(icon, QIcon::Normal).pixelColor(8, 8).red(), 0);
}

void tst_SvgIcon::pixmapsMatchAFreshEngine()
{
    struct Request
    {
        int side;
        QIcon::Mode mode;
        qreal scale;
        bool dark;
    };
    MPalette palette;
    // These two engines serve all the requests in turn, so anything they keep from one request
    // could show up in a later one.
    SvgIconEngine grey(BlackSvg, &palette);
    SvgIconEngine coloured(ColouredSvg, &palette);
    // The list repeats 16 pixels in Normal mode while scale and palette change, and ends by
    // returning to light. At scale 1.5 a side of 16 gives 24 device pixels, the same as the next
    // request at scale 1, so device size alone cannot tell them apart.
    QList<Request> requests = { { 16, QIcon::Normal, 1.0, false }, { 16, QIcon::Disabled, 1.0, false }, { 16, QIcon::Normal, 2.0, false },
        { 16, QIcon::Normal, 1.5, false }, { 24, QIcon::Selected, 1.0, false }, { 16, QIcon::Normal, 1.0, true },
        { 16, QIcon::Disabled, 1.0, true }, { 16, QIcon::Normal, 1.0, false } };
    // More than are kept, then the first again.
    for (int side = 1; side <= 20; ++side)
        requests.append({ side, QIcon::Active, 1.0, false });
    requests.append({ 16, QIcon::Normal, 1.0, false });

    for (const Request& request : std::as_const(requests)) {
        // The palette is touched only when the wanted darkness differs from the current one.
        if (request.dark != palette.isDark()) {
            if (request.dark)
                palette.setDarkColors(QColor(0x80, 0x80, 0x80));
            else
                palette.setLightColors(QColor(0x80, 0x80, 0x80));
        }
        for (const auto& [used, data] : { std::pair { &grey, BlackSvg }, std::pair { &coloured, ColouredSvg } }) {
            SvgIconEngine fresh(data, &palette);
            const QSize size(request.side, request.side);
            const QImage expected = fresh.scaledPixmap(size, request.mode, QIcon::Off, request.scale).toImage();
            // The used engine is asked for state On and the fresh one for Off, so the state must
            // make no difference.
            QCOMPARE(used->scaledPixmap(size, request.mode, QIcon::On, request.scale).toImage(), expected);
        }
    }
}

void tst_SvgIcon::keysAndEngineDetails()
{
    SvgIconEngine first(BlackSvg, nullptr);
    // The key depends on the drawing and not on the palette, so these two engines must agree.
    SvgIconEngine second(BlackSvg, MPalette::global());
    SvgIconEngine other(ColouredSvg, nullptr);
    QCOMPARE(first.key(), second.key());
    QCOMPARE(first.key().size(), 16);
    QVERIFY(first.key() != other.key());
    // clone() hands over a raw pointer that the caller owns.
    std::unique_ptr<QIconEngine> clone(first.clone());
    QCOMPARE(clone->key(), first.key());

    SvgIconEngine invalid(QByteArrayLiteral("nonsense"), nullptr);
    QCOMPARE(invalid.key(), QStringLiteral("NULL"));
    QVERIFY(invalid.isNull());
    QVERIFY(invalid.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).isNull());
    // With no drawing to take proportions from, the requested size comes back unchanged.
    QCOMPARE(invalid.actualSize(QSize(7, 9), QIcon::Normal, QIcon::Off), QSize(7, 9));

    QVERIFY(!first.isNull());
    QCOMPARE(first.iconName(), QString());
    QVERIFY(first.availableSizes(QIcon::Normal, QIcon::Off).isEmpty());
    // A square drawing is limited by the shorter side, so 32 x 20 gives 20 x 20. The 2:1 drawing
    // in 32 x 32 gives 32 x 16.
    QCOMPARE(first.actualSize(QSize(32, 20), QIcon::Normal, QIcon::Off), QSize(20, 20));
    QCOMPARE(SvgIconEngine(WideSvg, nullptr).actualSize(QSize(32, 32), QIcon::Normal, QIcon::Off), QSize(32, 16));

    // The size is logical: 16 at scale 2 gives 32 device pixels, and the pixmap is marked with
    // ratio 2.
    const QPixmap pixmap = first.scaledPixmap(QSize(16, 16), QIcon::Normal, QIcon::Off, 2.0);
    QCOMPARE(pixmap.size(), QSize(32, 32));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);

    LogCapture log;
    first.addPixmap(QPixmap(4, 4), QIcon::Normal, QIcon::Off);
    first.addFile(QStringLiteral("x.png"), QSize(), QIcon::Normal, QIcon::Off);
    QDataStream stream;
    QVERIFY(!first.read(stream));
    QVERIFY(!first.write(stream));
    // The messages are compared in order, so this list must follow the order of the calls above.
    QCOMPARE(log.texts(QtCriticalMsg),
        QStringList(
            { QStringLiteral("SvgIconEngine::addPixmap is not supported"), QStringLiteral("SvgIconEngine::addFile is not supported"),
                QStringLiteral("SvgIconEngine::read is not supported"), QStringLiteral("SvgIconEngine::write is not supported") }));
}

void tst_SvgIcon::comparison()
{
    QVERIFY(SvgIcon::fromData(BlackSvg) == SvgIcon::fromData(BlackSvg));
    QVERIFY(SvgIcon::fromData(BlackSvg) != SvgIcon::fromData(ColouredSvg));
    QVERIFY(SvgIcon() != SvgIcon::fromData(BlackSvg));
    // Negating != instead of using == checks that operator for equal operands too, here with two
    // icons that hold no data.
    QVERIFY(!(SvgIcon() != SvgIcon()));
}

TALVORA_TEST_CLASS(tst_SvgIcon)

#include "tst_svgicon.moc"
