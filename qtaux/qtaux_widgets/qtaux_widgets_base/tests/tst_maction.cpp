/*
 * Checks that actions and icon widgets drawn from SVG data take their colours from the MPalette
 * set on an object above them, and that they redraw and signal only on a real change. The tests
 * render an icon or grab a widget and compare single pixels. A black test square makes recolouring
 * visible, and a half-filled one shows scaling and transparency. Signal spies count
 * QAction::changed, which is what menus and toolbars refresh on.
 */
#include "qtaux_widgets_base/maction.h"
#include "qtaux_widgets_base/svgiconwidget.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QByteArray ActionSquareSvg = QByteArrayLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\"><rect width=\"16\" height=\"16\" fill=\"#000000\"/></svg>");
// Only the left half is filled. This makes it different data from the square above and leaves a
// transparent part to test.
const QByteArray OtherSvg = QByteArrayLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\"><rect width=\"8\" height=\"16\" fill=\"#000000\"/></svg>");

// Takes the middle from the image's own size, as the grabbed image is in device pixels and can be
// larger than the widget. grab() paints the widget anew, so a change of colour shows without
// running the event loop.
QColor centreOf(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class tst_MAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconFollowsThePalette();
    void equalIconChangesNothing();
    void destructiveAndPlainActions();
    void iconImages();
    void iconWidgetColours();
};

void tst_MAction::iconFollowsThePalette()
{
    QObject owner;
    MPalette palette;
    palette.setInstanceOn(&owner);
    // The palette reaches the action only through its parent. Declared after the owner, the action
    // is destroyed first and so is not deleted a second time as its child.
    MAction action(SvgIcon::fromData(ActionSquareSvg), QStringLiteral("a"), &owner);
    QCOMPARE(action.icon().pixmap(QSize(8, 8)).toImage().pixelColor(4, 4).red(), 0);
    QSignalSpy changed(&action, &QAction::changed);
    palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QVERIFY(changed.size() >= 1);
    // The same black square is now drawn light, and the action signalled the change, so that
    // whatever shows it fetches the icon again.
    QCOMPARE(action.icon().pixmap(QSize(8, 8)).toImage().pixelColor(4, 4).red(), 255);
}

void tst_MAction::equalIconChangesNothing()
{
    MAction action(SvgIcon::fromData(ActionSquareSvg), QStringLiteral("a"), nullptr);
    const qint64 key = action.icon().cacheKey();
    QSignalSpy changed(&action, &QAction::changed);
    // A separate icon made from equal data. An unchanged cache key shows that the QIcon was not
    // even rebuilt.
    action.setSvgIcon(SvgIcon::fromData(ActionSquareSvg));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(action.icon().cacheKey(), key);
    action.setSvgIcon(SvgIcon::fromData(OtherSvg));
    QCOMPARE(changed.size(), 1);

    MAction empty(QStringLiteral("plain"), nullptr);
    QVERIFY(empty.icon().isNull());
}

void tst_MAction::destructiveAndPlainActions()
{
    MAction action(nullptr);
    QSignalSpy changed(&action, &QAction::changed);
    action.setDestructive(true);
    action.setDestructive(true);
    QCOMPARE(changed.size(), 1);
    QVERIFY(MAction::isDestructive(&action));

    QAction plain;
    // The static helpers take any QAction, as menus mix both kinds. For a plain one they answer
    // with neutral values: not destructive, and null for the icon and the image.
    QVERIFY(!MAction::isDestructive(&plain));
    QVERIFY(MAction::svgIcon(&plain).isNull());
    QVERIFY(MAction::createIconImage(&plain, QSize(16, 16), 2.0).isNull());
}

void tst_MAction::iconImages()
{
    MAction action(SvgIcon::fromData(OtherSvg), QStringLiteral("a"), nullptr);
    const QImage image = MAction::createIconImage(&action, QSize(16, 16), 1.5);
    // The size is logical, so 16 at a ratio of 1.5 makes 24 pixels. The filled half covers the
    // first 12 columns, which puts x 2 inside it and x 20 in the transparent part.
    QCOMPARE(image.size(), QSize(24, 24));
    QCOMPARE(image.devicePixelRatio(), 1.5);
    // Its own colours, stretched to the size.
    QCOMPARE(image.pixelColor(2, 12), QColor(0, 0, 0));
    QCOMPARE(image.pixelColor(20, 12).alpha(), 0);

    QAction plain;
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    plain.setIcon(QIcon(pixmap));
    // QIcon does not enlarge a pixmap by itself, yet the image made from this 8x8 one must have
    // the full size asked for.
    const QImage fromQIcon = MAction::createIconImage(&plain, QSize(16, 16), 1.0);
    QCOMPARE(fromQIcon.size(), QSize(16, 16));
    QCOMPARE(fromQIcon.pixelColor(8, 8), QColor(Qt::red));
}

void tst_MAction::iconWidgetColours()
{
    MPalette palette;
    QWidget window;
    palette.setInstanceOn(&window);
    auto* widget = new SvgIconWidget(SvgIcon::fromData(ActionSquareSvg), &window);
    QCOMPARE(widget->sizeHint(), DpiInfo(widget).dipToLogicalSize(16));
    widget->resize(widget->sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Contrast level 0 without a colour of its own is the reference that the later states are
    // compared with.
    widget->setContrastLevel(0);
    const QColor normal = centreOf(widget);
    widget->setColor(QColor(255, 0, 0));
    widget->setContrastLevel(3);
    const QColor red = centreOf(widget);
    QVERIFY2(red.red() > 250 && red.green() < 5 && red.blue() < 5, qPrintable(red.name()));
    // An invalid colour takes the explicit one away. Level 3 is still set, so the result differs
    // from the reference until the level returns to 0.
    widget->setColor(QColor());
    QVERIFY(centreOf(widget) != normal);
    widget->setContrastLevel(0);
    QCOMPARE(centreOf(widget), normal);
    palette.setDarkColors(QColor(0x80, 0x80, 0x80));
    QVERIFY(centreOf(widget) != normal);
    // Back to light colours first; with the dark ones still set, the icon would differ from the
    // reference even if disabling it did nothing.
    palette.setLightColors(QColor(0x80, 0x80, 0x80));
    widget->setEnabled(false);
    const QColor disabled = centreOf(widget);
    QVERIFY(disabled != normal);
    QCOMPARE(disabled.red(), disabled.green());
}

TALVORA_TEST_CLASS(tst_MAction)

#include "tst_maction.moc"
