/*
 * Checks screen snipping from the selection arithmetic up to the helper that hides a window,
 * captures and brings it back. A ScreenSnippingTool opens one ScreenSnippingWidget per screen;
 * dragging in one of them sets a selection, from which the tool emits a composed image and then
 * closes itself. Tests drive the widgets with simulated mouse and key events and watch the
 * signals. Screen capture permission and the dock are fakes renewed for each test. Much of the
 * closing work is delayed or deferred, hence the waiting checks and the pause in cleanup().
 */
#include "qtaux_widgets_top/src/screen_snipping/screensnippingcomposition.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippingdisabledmessagebox.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippinghelper.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippingtool.h"
#include "qtaux_widgets_top/src/screen_snipping/screensnippingwidget.h"

#include "dock/tests/fakedockplatform.h"
#include "qtaux_core_top/tests/fakepermissionsplatform.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/testrunner.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace screen_snipping_impl;

namespace {

// The size counts device pixels: 200 x 160 at ratio 2 covers 100 x 80 logical ones. Once the ratio
// is set, a QPainter on the pixmap works in logical units.
QPixmap filled(const QSize& devicePixels, double ratio, const QColor& color)
{
    QPixmap pixmap(devicePixels);
    pixmap.fill(color);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QList<ScreenSnippingDisabledMessageBox*> openPermissionBoxes()
{
    QList<ScreenSnippingDisabledMessageBox*> boxes;
    // allWidgets() also returns children and hidden widgets, so a box is found whatever its parent
    // or state.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* box = dynamic_cast<ScreenSnippingDisabledMessageBox*>(widget))
            boxes.append(box);
    }
    return boxes;
}

/// A press, a move with the button held and a release, in a widget's own coordinates.
void drag(QWidget* widget, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    // A plain click therefore sends press and release only, with no move between them.
    if (to != from)
        QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

class tst_ScreenSnipping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void emptySelections_data();
    void emptySelections();
    void compositionAcrossUnequalRatios();
    void widgetLightensOutsideTheSelection();
    void widgetClosesOnEscape();
    void capture_data();
    void capture();
    void startingAgainRaisesTheRunningTool();
    void dockHiddenWhileCapturing();
    void helperHidesCapturesAndShowsTheWindow();
    void helperShowsTheWindowWhenPermissionGoesAway();
    void refusedPermissionWithActiveWindow();
    void refusedPermissionWithoutActiveWindow();
    void permissionBoxSize();
    void twoScreens();

private:
    FakePermissionsPlatform* m_permissions = nullptr;
    FakeDockPlatform* m_dock = nullptr;
};

void tst_ScreenSnipping::init()
{
    // Renewed for each test because some tests clear m_screenCapture, and a refusal must not carry
    // over to the next one.
    m_permissions = new FakePermissionsPlatform;
    m_dock = new FakeDockPlatform;
    DockPlatform::setInstance(m_dock);
}

void tst_ScreenSnipping::cleanup()
{
    // A test may end, or fail, with a tool still open; it would otherwise be returned by start()
    // in the next test.
    if (ScreenSnippingTool* tool = ScreenSnippingTool::runningTool())
        tool->finalize();
    qDeleteAll(openPermissionBoxes());
    // Gives work delayed by a closing tool or helper time to run while both fakes still exist.
    QTest::qWait(ScreenSnippingHelper::ShowWindowDelayMs + 50);
    // The fake is uninstalled before it is deleted, so the instance never points at a destroyed
    // object.
    DockPlatform::setInstance(nullptr);
    delete m_dock;
    delete m_permissions;
}

// A QRect made from two points includes both, so a click spans 1 x 1 and counts as empty, while
// one pixel to the right gives 2 x 1 and does not. Dragging backwards loses the end pixels: from
// 10 to 9 the width is 9 - 10 + 1 = 0, and from (30, 30) to (10, 20) it is -19 by -9, which
// normalized() turns into 19 x 9.
void tst_ScreenSnipping::emptySelections_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QSize>("size");
    QTest::newRow("click") << QPoint(10, 10) << QPoint(10, 10) << true << QSize();
    QTest::newRow("one pixel right") << QPoint(10, 10) << QPoint(11, 10) << false << QSize(2, 1);
    QTest::newRow("one pixel left") << QPoint(10, 10) << QPoint(9, 10) << true << QSize();
    QTest::newRow("one pixel down") << QPoint(10, 10) << QPoint(10, 11) << false << QSize(1, 2);
    QTest::newRow("up and left") << QPoint(30, 30) << QPoint(10, 20) << false << QSize(19, 9);
}

void tst_ScreenSnipping::emptySelections()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(bool, empty);
    QFETCH(QSize, size);
    const QRect selection = QRect(start, end).normalized();
    QCOMPARE(isEmptySelection(selection), empty);
    if (!empty)
        QCOMPARE(selection.size(), size);
}

void tst_ScreenSnipping::compositionAcrossUnequalRatios()
{
    // A 100 x 50 screen at ratio 1 beside a taller 100 x 80 one at ratio 2,
    // whose first 10 logical columns are blue and the rest green.
    QPixmap second = filled(QSize(200, 160), 2, Qt::green);
    {
        QPainter painter(&second);
        painter.fillRect(QRect(0, 0, 10, 80), Qt::blue);
    }
    // Each picture holds the screen's logical geometry, its pixmap and its ratio. The block above
    // has ended the painter by now, so the pixmap is no longer being painted on when it is copied.
    const QList<ScreenPicture> screens { { QRect(0, 0, 100, 50), filled(QSize(100, 50), 1, Qt::red), 1 },
        { QRect(100, 0, 100, 80), second, 2 } };
    // Covers 30 x 30 logical pixels. Image columns 0 to 9 come from x 90 to 99 on the first
    // screen, columns 10 to 29 from the second one.
    const QRect selection(QPoint(90, 40), QPoint(119, 69));

    const QImage image = composeScreenshot(selection, screens);

    // The result is at ratio 1 whatever the screens have: the part from the ratio 2 screen is
    // scaled down, not the other part up.
    QCOMPARE(image.size(), QSize(30, 30));
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // The first screen ends at y 49, so only image rows 0 to 9 show its red.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(9, 9), QColor(Qt::red));
    // Below the short screen lies no screen.
    QCOMPARE(image.pixelColor(0, 10), QColor(Qt::black));
    QCOMPARE(image.pixelColor(9, 29), QColor(Qt::black));
    // The second screen's part at logical resolution, from the right place.
    QCOMPARE(image.pixelColor(10, 0), QColor(Qt::blue));
    // Blue ends at column 19 and green starts at 20. Columns 18 and 21 are read instead, because
    // scaling may blend the colours at the border.
    QCOMPARE(image.pixelColor(18, 29), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(21, 0), QColor(Qt::green));
    QCOMPARE(image.pixelColor(29, 29), QColor(Qt::green));
}

void tst_ScreenSnipping::widgetLightensOutsideTheSelection()
{
    QWidget window;
    // The pixmap is 400 x 300 device pixels at ratio 2, which matches the 200 x 150 logical
    // geometry.
    auto* widget = new ScreenSnippingWidget(filled(QSize(400, 300), 2, Qt::black), QRect(0, 0, 200, 150), &window);
    window.resize(200, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Before any press the selection is the corner point.
    QCOMPARE(widget->selection(), QRect(0, 0, 1, 1));

    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseMove(widget, QPoint(60, 40));
    // The selection already follows the pointer before the button is released.
    QCOMPARE(widget->selection(), QRect(QPoint(20, 20), QPoint(60, 40)));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));

    const QImage image = widget->grab().toImage();
    const double ratio = image.devicePixelRatio();
    // Turns logical coordinates into device pixels of the grabbed image, whose ratio depends on
    // the screen the test runs on.
    auto at = [&](int x, int y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
    QCOMPARE(at(40, 30), QColor(Qt::black));
    // Half white laid over the black picture gives about 128; the tolerance of 1 allows for
    // rounding in the blend. Equal red and blue rule out a tint.
    QVERIFY(qAbs(at(5, 5).red() - 128) <= 1 && at(5, 5).red() == at(5, 5).blue());
    QVERIFY(qAbs(at(100, 100).green() - 128) <= 1);
    // The selection has a red outline: x 20 is its left column and, in the last check, y 40 its
    // bottom row, both still inside the inclusive rectangle.
    QCOMPARE(at(20, 30).red(), 255);
    QCOMPARE(at(20, 30).green(), 0);
    QCOMPARE(at(40, 40).red(), 255);
}

void tst_ScreenSnipping::widgetClosesOnEscape()
{
    auto* widget = new ScreenSnippingWidget(QGuiApplication::primaryScreen());
    QPointer<ScreenSnippingWidget> guard = widget;
    // Visible without a call to show(): the constructor that takes a screen also grabs its picture
    // and opens the window.
    QVERIFY(widget->isVisible());
    QCOMPARE(widget->screenGeometry(), QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(widget->picture().devicePixelRatio(), QGuiApplication::primaryScreen()->devicePixelRatio());
    QTest::keyClick(widget, Qt::Key_Escape);
    // The widget deletes itself, but not within the key press, so the guard is polled while events
    // run.
    QTRY_VERIFY(guard.isNull());
}

// A default QSize is invalid and stands for no image expected. The drag from (40, 40) to (139, 89)
// includes both ends and gives 100 x 50.
void tst_ScreenSnipping::capture_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QSize>("imageSize");
    QTest::newRow("click") << QPoint(40, 40) << QPoint(40, 40) << false << QSize();
    QTest::newRow("one pixel right") << QPoint(40, 40) << QPoint(41, 40) << false << QSize(2, 1);
    QTest::newRow("one pixel left") << QPoint(40, 40) << QPoint(39, 40) << false << QSize();
    QTest::newRow("drag") << QPoint(40, 40) << QPoint(139, 89) << false << QSize(100, 50);
    QTest::newRow("escape") << QPoint() << QPoint() << true << QSize();
}

void tst_ScreenSnipping::capture()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, escape);
    QFETCH(QSize, imageSize);
    // The tool deletes itself when it is done, so a plain pointer would dangle by the last check.
    QPointer<ScreenSnippingTool> tool = ScreenSnippingTool::start();
    QVERIFY(tool != nullptr);
    QCOMPARE(tool->widgets().size(), QGuiApplication::screens().size());
    QSignalSpy grabbed(tool.data(), &ScreenSnippingTool::screenRectGrabbed);
    QSignalSpy finished(tool.data(), &ScreenSnippingTool::finished);
    ScreenSnippingWidget* widget = tool->widgets().first();
    QVERIFY(QTest::qWaitForWindowExposed(widget));

    if (escape)
        QTest::keyClick(widget, Qt::Key_Escape);
    else
        drag(widget, from, to);

    // finished comes exactly once in each case, within the release or key press itself, while an
    // image comes only for a selection that is not empty.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(grabbed.count(), imageSize.isValid() ? 1 : 0);
    if (imageSize.isValid())
        QCOMPARE(grabbed.at(0).at(0).value<QImage>().size(), imageSize);
    // The tool stops being the running one at once, although the object itself is deleted later. A
    // new one could be started in between.
    QVERIFY(ScreenSnippingTool::runningTool() == nullptr);
    QTRY_VERIFY(tool.isNull());
}

void tst_ScreenSnipping::startingAgainRaisesTheRunningTool()
{
    ScreenSnippingTool* first = ScreenSnippingTool::start();
    QVERIFY(first != nullptr);
    const QList<ScreenSnippingWidget*> widgets = first->widgets();
    // The second call must hand back the same tool with the same widgets, not open another set of
    // windows over the first.
    QCOMPARE(ScreenSnippingTool::start(), first);
    QCOMPARE(first->widgets(), widgets);
    int snippingWindows = 0;
    // Only visible windows count, so that widgets closed earlier but not yet deleted do not
    // disturb the sum.
    for (QWidget* window : QApplication::topLevelWidgets())
        snippingWindows += qobject_cast<ScreenSnippingWidget*>(window) != nullptr && window->isVisible() ? 1 : 0;
    QCOMPARE(snippingWindows, int(QGuiApplication::screens().size()));
}

void tst_ScreenSnipping::dockHiddenWhileCapturing()
{
    ScreenSnippingTool* tool = ScreenSnippingTool::start();
    // Hiding is left to the event loop: right after start() nothing has been called yet.
    QVERIFY(m_dock->m_calls.isEmpty());
    QTRY_COMPARE(m_dock->m_calls, QStringList { QStringLiteral("hide") });
    tool->finalize();
    // The dock must not come back at once after closing; 20 ms later there is still only the hide,
    // and the restore follows after a longer delay.
    QTest::qWait(20);
    QCOMPARE(m_dock->m_calls, QStringList { QStringLiteral("hide") });
    // The extra parentheses are needed because the macro would split its arguments at the comma
    // inside the braces.
    QTRY_COMPARE(m_dock->m_calls, (QStringList { QStringLiteral("hide"), QStringLiteral("restore") }));
}

void tst_ScreenSnipping::helperHidesCapturesAndShowsTheWindow()
{
    QWidget window;
    auto* child = new QWidget(&window);
    window.show();
    auto* helper = new ScreenSnippingHelper(child, &window);
    QPointer<ScreenSnippingHelper> guard = helper;
    QSignalSpy ready(helper, &ScreenSnippingHelper::screenshotReady);
    // The constructor hides the window straight away; the tool itself starts only after a pause.
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(ScreenSnippingTool::runningTool() != nullptr);
    ScreenSnippingWidget* widget = ScreenSnippingTool::runningTool()->widgets().first();
    QVERIFY(QTest::qWaitForWindowExposed(widget));

    // Columns 10 to 29 and rows 10 to 19, both ends included, make 20 x 10.
    drag(widget, QPoint(10, 10), QPoint(29, 19));
    // Handed on one turn later, and before the window comes back.
    QCOMPARE(ready.count(), 0);
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<QImage>().size(), QSize(20, 10));
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(window.isVisible());
    // The helper has deleted itself by the time the window is seen again. The spy keeps the
    // recorded image beyond that.
    QVERIFY(guard.isNull());
}

void tst_ScreenSnipping::helperShowsTheWindowWhenPermissionGoesAway()
{
    QWidget window;
    window.show();
    QPointer<ScreenSnippingHelper> helper = new ScreenSnippingHelper(&window, &window);
    QVERIFY(!window.isVisible());
    // Withdrawn during the pause before the capture.
    m_permissions->m_screenCapture = false;
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 5000);
    // Permission has to be asked for again after the pause. On a refusal no tool is started, yet
    // the window must return, or the user would be left without it.
    QVERIFY(ScreenSnippingTool::runningTool() == nullptr);
    QVERIFY(helper.isNull());
}

void tst_ScreenSnipping::refusedPermissionWithActiveWindow()
{
    m_permissions->m_screenCapture = false;
    QWidget window;
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Without a window manager (Xvfb) only the application's own idea of it.
    QApplication::setActiveWindow(&window);
    QCOMPARE(QApplication::activeWindow(), &window);
    // Three refused attempts may leave only one message box, as counted below; processing events
    // each time lets a box open before the next attempt.
    for (int i = 0; i < 3; ++i) {
        new ScreenSnippingHelper(&window, &window);
        QApplication::processEvents();
    }
    QVERIFY(window.isVisible());
    QVERIFY(ScreenSnippingTool::runningTool() == nullptr);
    const QList<ScreenSnippingDisabledMessageBox*> boxes = openPermissionBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->windowTitle(), QStringLiteral("Feature Disabled"));
    // Waits past the capture delay, so that a capture wrongly scheduled in spite of the refusal
    // would show up.
    QTest::qWait(ScreenSnippingHelper::CaptureDelayMs + 100);
    QVERIFY(window.isVisible());
    QVERIFY(ScreenSnippingTool::runningTool() == nullptr);
}

void tst_ScreenSnipping::refusedPermissionWithoutActiveWindow()
{
    m_permissions->m_screenCapture = false;
    QApplication::setActiveWindow(nullptr);
    bool called = false;
    // The callback runs only when permission is given. With no parent passed and no active window,
    // a refusal opens no box either.
    ScreenSnippingTool::requestPermission(nullptr, [&called] { called = true; });
    QApplication::processEvents();
    QVERIFY(!called);
    QVERIFY(openPermissionBoxes().isEmpty());
    QVERIFY(ScreenSnippingTool::start() == nullptr);
}

void tst_ScreenSnipping::permissionBoxSize()
{
    QWidget parent;
    ScreenSnippingDisabledMessageBox box(QStringLiteral("First line<br><b>Second</b> line"), &parent);
    // The markup must not count as text: the line break starts a second line and the bold tags
    // take no room, so the height is that of two plain lines. The width only has to exceed the
    // text's.
    const QSize text = box.fontMetrics().size(0, QStringLiteral("First line\nSecond line"));
    QCOMPARE(box.sizeHint().height(), text.height());
    QVERIFY(box.sizeHint().width() > text.width());
}

void tst_ScreenSnipping::twoScreens()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // The rest needs a neighbouring screen to drag onto, so with a single one the test is skipped,
    // not failed.
    if (screens.size() < 2)
        QSKIP("One screen: run under Xvfb +xinerama with two screens");
    ScreenSnippingTool* tool = ScreenSnippingTool::start();
    QVERIFY(tool != nullptr);
    QSignalSpy grabbed(tool, &ScreenSnippingTool::screenRectGrabbed);
    ScreenSnippingWidget* first = tool->widgets().at(0);
    ScreenSnippingWidget* second = tool->widgets().at(1);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QCOMPARE(first->screenGeometry(), screens.at(0)->geometry());
    QCOMPARE(second->screenGeometry(), screens.at(1)->geometry());

    // From near the right edge of the first screen across onto the second.
    const QRect left = screens.at(0)->geometry();
    // From right() - 9 to right() + 10 are 20 columns, ten on each screen, and from top() + 10 to
    // top() + 29 are 20 rows. This takes the second screen to lie directly to the right of the
    // first.
    const QPoint startGlobal(left.right() - 9, left.top() + 10);
    const QPoint endGlobal(left.right() + 10, left.top() + 29);
    QTest::mousePress(first, Qt::LeftButton, Qt::NoModifier, first->mapFromGlobal(startGlobal));
    // All events go to the first widget, as the one pressed keeps receiving the mouse during a
    // drag; the end point lies outside it.
    QTest::mouseMove(first, first->mapFromGlobal(endGlobal));
    // The other screen draws the same selection in its own coordinates.
    QCOMPARE(second->selectionStart(), second->mapFromGlobal(startGlobal));
    QCOMPARE(second->selectionEnd(), second->mapFromGlobal(endGlobal));
    QTest::mouseRelease(first, Qt::LeftButton, Qt::NoModifier, first->mapFromGlobal(endGlobal));

    // One image for the whole selection, not one for each screen it touches.
    QCOMPARE(grabbed.count(), 1);
    QCOMPARE(grabbed.at(0).at(0).value<QImage>().size(), QSize(20, 20));
}

TALVORA_TEST_CLASS(tst_ScreenSnipping)
#include "tst_screensnipping.moc"
