/*
 * Renders small rounded tags holding text, an image or an SVG, and checks their size and a few
 * chosen pixels. Tests set up a drawer through its setters and public fields, then render it. The
 * text image is also measured alone, because the width of the tag follows from it. Except where a
 * test sets a height, the expected numbers come from the default height of 64.
 */
#include "qtaux_gui/tagdrawer.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_TagDrawer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultGeometry_data();
    void defaultGeometry();
    void maxWidthNarrowsTheText();
    void transparentBackgroundMakesARing();
    void negativeHeightIsRefused();
    void pictures_data();
    void pictures();
};

void tst_TagDrawer::defaultGeometry_data()
{
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("one digit") << "7";
    QTest::newRow("three digits") << "128";
    QTest::newRow("label") << "New messages";
    // clang-format on
}

void tst_TagDrawer::defaultGeometry()
{
    QFETCH(QString, text);

    TagDrawer drawer;
    drawer.setText(text);
    // inset = 5 + trunc((32 - 5) / 2.5) = 15
    const QImage textImage = drawer.textImage();
    QCOMPARE(textImage.height(), 64 - 2 * 15);

    const QImage tag = drawer.toImage();
    QCOMPARE(tag.height(), 64);
    // The inset of 15 is added on both sides, and the tag is never narrower than it is high. A
    // text image up to 34 wide therefore gives a tag of 64, one of 50 gives 80.
    QCOMPARE(tag.width(), std::max(textImage.width() + 30, 64));
    QCOMPARE(tag.format(), QImage::Format_ARGB32_Premultiplied);
    // The background colour fills the inside, left of the text.
    QCOMPARE(tag.pixelColor(10, 32), QColor(0x41, 0x9F, 0xD9));
    // The stroke is white, just inside the shadow.
    QCOMPARE(tag.pixelColor(4, 32), QColor(Qt::white));
}

void tst_TagDrawer::maxWidthNarrowsTheText()
{
    TagDrawer drawer;
    drawer.setText(QStringLiteral("1234567890"));
    const int fullWidth = drawer.textImage().width();
    drawer.setMaxWidth(80);
    // Guards the test itself: the limit of 80 leaves 50 for the text, and a text that fitted
    // anyway would show no narrowing.
    QVERIFY(fullWidth > 50);
    QCOMPARE(drawer.textImage().width(), 80 - 30);
    QCOMPARE(drawer.toImage().width(), 80);
}

void tst_TagDrawer::transparentBackgroundMakesARing()
{
    TagDrawer drawer;
    drawer.backgroundColor = Qt::transparent;
    drawer.setText(QStringLiteral("7"));
    const QImage tag = drawer.toImage();
    QCOMPARE(tag.pixelColor(4, 32), QColor(Qt::white));
    // The default background colour is found at this same position in defaultGeometry, so here it
    // must be clear while the stroke stays.
    QCOMPARE(tag.pixelColor(10, 32).alpha(), 0);
    // The text is drawn on the cleared centre.
    QVERIFY(tag.pixelColor(tag.width() / 2 - 1, 32).alpha() > 0 || tag.pixelColor(tag.width() / 2, 24).alpha() > 0);
}

void tst_TagDrawer::negativeHeightIsRefused()
{
    TagDrawer drawer;
    LogCapture log;
    drawer.setHeight(-3);
    QCOMPARE(log.texts(QtWarningMsg), QStringList { QStringLiteral("Wrong height: -3") });
    // The refused value leaves the earlier height in force, here the default.
    QCOMPARE(drawer.toImage().height(), 64);
}

void tst_TagDrawer::pictures_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QColor>("centre");

    const QByteArray greenSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                "<rect width='10' height='10' fill='#00ff00'/></svg>";
    // clang-format off
    QTest::newRow("image") << true << QByteArray() << QColor(255, 0, 255);
    QTest::newRow("svg") << false << greenSvg << QColor(0, 255, 0);
    // The expected centre is the default background colour, which shows that nothing was painted
    // over it.
    QTest::newRow("invalid svg draws nothing") << false << QByteArray("<not svg") << QColor(0x41, 0x9F, 0xD9);
    // clang-format on
}

void tst_TagDrawer::pictures()
{
    QFETCH(bool, withImage);
    QFETCH(QByteArray, svg);
    QFETCH(QColor, centre);

    TagDrawer drawer;
    drawer.setHeight(40);
    if (withImage) {
        // The picture is much smaller than the tag, so it has to be enlarged. In the other rows
        // the image field stays null.
        drawer.image = QImage(5, 5, QImage::Format_RGB32);
        drawer.image.fill(QColor(255, 0, 255));
    }
    drawer.svg = svg;
    // Messages logged while rendering are captured but not checked, since these rows are about the
    // picture alone.
    LogCapture parserMessages;
    const QImage tag = drawer.toImage();
    QCOMPARE(tag.size(), QSize(40, 40));
    // Without text the tag is a square of 40, so (20, 20) is its centre. The corner check below
    // counts only for the image row: (5, 5) lies about 21 pixels from the centre, outside a circle
    // of radius 20.
    QCOMPARE(tag.pixelColor(20, 20), centre);
    // Rounded to a circle: the corner stays clear of the picture.
    QVERIFY(tag.pixelColor(5, 5) != centre || !withImage);
}

TALVORA_TEST_CLASS(tst_TagDrawer)
#include "tst_tagdrawer.moc"
