/*
 * Drives a splitter with two plain panes through resizes, minimum extents, simulated drags and
 * pane deletion, and compares the resulting geometry. init() builds a shown 400 by 200 splitter,
 * so the untouched seam lies at x = 200, a number many expectations rest on. The panes belong to
 * the splitter once they are set, and the boundary widget lies on top of them over the seam. The
 * layout limits the preferred extent by the minimums but leaves the stored value alone, which the
 * drag test depends on too. A last test checks the separate toolbar line.
 */
#include "qtaux_widgets_middle/misc/splitterwidget.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_middle/misc/splitterboundarybasewidget.h"
#include "qtaux_widgets_middle/misc/toolbarseparatorwidget.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class tst_SplitterWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void twoPanesSplitInTheMiddle();
    void mainPaneKeepsItsExtent_data();
    void mainPaneKeepsItsExtent();
    void defaultMinimumsAreInDip();
    void verticalSplitter();
    void boundaryLiesOverTheSeam();
    void draggingTheBoundary();
    void aDeletedPaneTakesTheBoundaryWithIt();
    void separatorIsALineInTheFrameColour_data();
    void separatorIsALineInTheFrameColour();

private:
    // Sends one mouse event to the boundary. The x is in splitter coordinates; buttons are those
    // held after the event, so a release passes Qt::NoButton.
    void press(Qt::MouseButtons buttons, QEvent::Type type, int x);

    std::unique_ptr<SplitterWidget> m_splitter;
    // Not owned: the splitter deletes the panes as its children. The pointers dangle after
    // cleanup() until init() sets them again.
    QWidget* m_first = nullptr;
    QWidget* m_second = nullptr;
};

void tst_SplitterWidget::init()
{
    m_splitter = std::make_unique<SplitterWidget>();
    m_first = new QWidget;
    m_second = new QWidget;
    m_splitter->setFirstWidget(m_first);
    m_splitter->setSecondWidget(m_second);
    m_splitter->resize(400, 200);
    m_splitter->show();
    // A failed check in init() makes Qt Test skip the test function, so no test runs on a splitter
    // that was never exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_splitter.get()));
}

void tst_SplitterWidget::cleanup()
{
    m_splitter.reset();
}

// At x of the splitter (the middle of its height), wherever the boundary is by then.
void tst_SplitterWidget::press(Qt::MouseButtons buttons, QEvent::Type type, int x)
{
    // Qt reports no changed button for a move; the held ones are passed separately in buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QWidget* boundary = m_splitter->boundaryWidget();
    widget_input::sendMouse(boundary, type, button, buttons, boundary->mapFrom(m_splitter.get(), QPoint(x, 100)));
}

void tst_SplitterWidget::twoPanesSplitInTheMiddle()
{
    // An odd width shows where the spare pixel goes: 301 / 2 is 150 for the first pane, and the
    // second takes the remaining 151.
    m_splitter->resize(301, 200);
    QCOMPARE(m_splitter->boundaryPosition(), 150);
    QCOMPARE(m_first->geometry(), QRect(0, 0, 150, 200));
    QCOMPARE(m_second->geometry(), QRect(150, 0, 151, 200));
    QCOMPARE(m_first->parentWidget(), m_splitter.get());
    QVERIFY(m_first->isVisible());
}

// Both minimums are 32. Preferring 500 in a width of 400 leaves 400 - 32 = 368 for the first pane,
// and in 100 it leaves 68. In 50 just 18 would be left, so the first minimum wins and the second
// pane gets the 18. With the second pane as main the first gets the rest: 400 - 100 = 300, and 400
// - 390 = 10 is raised to 32.
void tst_SplitterWidget::mainPaneKeepsItsExtent_data()
{
    QTest::addColumn<bool>("firstIsTheMain");
    QTest::addColumn<int>("preferred");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("firstWidth");
    QTest::newRow("fits") << true << 120 << 400 << 120;
    QTest::newRow("too wide: second keeps its minimum") << true << 500 << 400 << 368;
    QTest::newRow("narrower still") << true << 500 << 100 << 68;
    QTest::newRow("first minimum wins") << true << 500 << 50 << 32;
    QTest::newRow("too small for the first") << true << 10 << 400 << 32;
    QTest::newRow("second main") << false << 100 << 400 << 300;
    QTest::newRow("second main resized") << false << 100 << 250 << 150;
    QTest::newRow("second main too wide") << false << 390 << 400 << 32;
}

void tst_SplitterWidget::mainPaneKeepsItsExtent()
{
    QFETCH(bool, firstIsTheMain);
    QFETCH(int, preferred);
    QFETCH(int, width);
    QFETCH(int, firstWidth);
    m_splitter->setMinFirstWidgetExtent(32);
    m_splitter->setMinSecondWidgetExtent(32);
    m_splitter->setFirstWidgetTheMain(firstIsTheMain);
    // The spy is created after the other setters, so the one signal counted comes from the new
    // preferred extent. The count is read before the resize for the same reason.
    QSignalSpy moved(m_splitter.get(), &SplitterWidget::boundaryMoved);
    m_splitter->setPreferredMainWidgetExtent(preferred);
    QCOMPARE(moved.size(), 1);
    m_splitter->resize(width, 200);
    QCOMPARE(m_first->width(), firstWidth);
    QCOMPARE(m_second->geometry(), QRect(firstWidth, 0, width - firstWidth, 200));
    // The stored extent is the caller's, never rewritten by the layout.
    QCOMPARE(m_splitter->preferredMainWidgetExtent(), preferred);
}

void tst_SplitterWidget::defaultMinimumsAreInDip()
{
    // More than the whole width, so the second pane's default minimum decides: at scale 1 the
    // first pane ends at 400 - 32 = 368.
    m_splitter->setPreferredMainWidgetExtent(1000);
    QCOMPARE(m_first->width(), 400 - DpiInfo(m_splitter.get()).dipToLogicalX(32));
}

void tst_SplitterWidget::verticalSplitter()
{
    m_splitter->setOrientation(Qt::Vertical);
    m_splitter->setMinSecondWidgetExtent(40);
    // Now counted along the height: 170 would leave 30 of 200, less than the second minimum of 40,
    // so the seam moves up to 160.
    m_splitter->setPreferredMainWidgetExtent(170);
    QCOMPARE(m_first->geometry(), QRect(0, 0, 400, 160));
    QCOMPARE(m_second->geometry(), QRect(0, 160, 400, 40));
    QCOMPARE(m_splitter->boundaryWidget()->y(), 160 - DpiInfo(m_splitter.get()).dipToLogicalX(8));
    QCOMPARE(m_splitter->boundaryWidget()->width(), 400);
}

void tst_SplitterWidget::boundaryLiesOverTheSeam()
{
    SplitterBoundaryBaseWidget* boundary = m_splitter->boundaryWidget();
    QVERIFY(boundary != nullptr);
    const int overlap = DpiInfo(m_splitter.get()).dipToLogicalX(8);
    QCOMPARE(boundary->geometry(), QRect(200 - overlap, 0, 2 * overlap, 200));
    // The point also lies inside the second pane. Getting the boundary shows that it is stacked
    // above, without which it would receive no mouse events there.
    QCOMPARE(m_splitter->childAt(200, 100), boundary);

    // The two overlaps are independent, one given in logical pixels and the other in dip. The left
    // edge becomes 200 - 3 = 197, and the width is the sum of both.
    m_splitter->setBoundaryFirstWidgetOverlap(3);
    m_splitter->setBoundarySecondWidgetOverlapInDip(2.5);
    QCOMPARE(boundary->geometry(), QRect(197, 0, 3 + int(DpiInfo(m_splitter.get()).dipToLogicalX(2.5)), 200));
}

void tst_SplitterWidget::draggingTheBoundary()
{
    m_splitter->setMinFirstWidgetExtent(32);
    m_splitter->setMinSecondWidgetExtent(32);
    SplitterBoundaryBaseWidget* boundary = m_splitter->boundaryWidget();
    QSignalSpy started(m_splitter.get(), &SplitterWidget::boundaryDraggingStarted);
    QSignalSpy finished(m_splitter.get(), &SplitterWidget::boundaryDraggingFinished);
    QSignalSpy moved(m_splitter.get(), &SplitterWidget::boundaryMoved);
    // Taken before the first mouse event, as the reference for the shade that appears while
    // dragging and must be gone afterwards.
    const QColor unshaded = m_splitter->grab().toImage().pixelColor(200, 100);

    press(Qt::NoButton, QEvent::MouseMove, 200);
    press(Qt::LeftButton, QEvent::MouseButtonPress, 200);
    QCOMPARE(boundary->mouseClickWatcher()->isLeftMouseButtonPressed(), true);
    QCOMPARE(started.size(), 1);
    QVERIFY(m_splitter->grab().toImage().pixelColor(200, 100) != unshaded);

    // Far beyond the end: stored as asked, laid out within the minimums.
    press(Qt::LeftButton, QEvent::MouseMove, 240);
    QCOMPARE(m_first->width(), 240);
    press(Qt::LeftButton, QEvent::MouseMove, 1200);
    QVERIFY(moved.size() >= 1);
    QVERIFY(m_splitter->preferredMainWidgetExtent() > 400);
    QCOMPARE(m_first->width(), 368);
    // Back at once, counted from where the boundary stands.
    press(Qt::LeftButton, QEvent::MouseMove, 1190);
    // The pointer went back by 10, so the pane shrinks from the visible 368 to 358. Counted from
    // the stored extent, the seam would stay at 368 until the pointer had covered the whole
    // overshoot.
    QCOMPARE(m_first->width(), 358);

    press(Qt::NoButton, QEvent::MouseButtonRelease, 1190);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(m_splitter->grab().toImage().pixelColor(m_first->width(), 100), unshaded);
}

void tst_SplitterWidget::aDeletedPaneTakesTheBoundaryWithIt()
{
    QPointer<SplitterBoundaryBaseWidget> boundary = m_splitter->boundaryWidget();
    // Deleting a pane directly is allowed: the splitter forgets it, and its destructor won't
    // delete it again.
    delete m_second;
    QCOMPARE(m_splitter->secondWidget(), nullptr);
    QCOMPARE(m_first->geometry(), m_splitter->rect());
    QCOMPARE(m_splitter->boundaryWidget(), nullptr);
    // The splitter drops its pointer to the boundary at once, but the object itself goes by a
    // deferred delete, so the QPointer clears only after this call.
    widget_input::deliverDeferredDeletes();
    QVERIFY(boundary.isNull());

    auto* replacement = new QWidget;
    m_splitter->setSecondWidget(replacement);
    QVERIFY(m_splitter->boundaryWidget() != nullptr);
    QCOMPARE(replacement->geometry(), QRect(200, 0, 200, 200));
    // A pane set again stays below the boundary.
    auto* again = new QWidget;
    m_splitter->setFirstWidget(again);
    // The replaced pane was not deleted by the splitter, so the test does it. Its end must not be
    // taken for the loss of the current first pane, which would remove the boundary.
    delete m_first;
    QCOMPARE(m_splitter->childAt(200, 100), m_splitter->boundaryWidget());
}

void tst_SplitterWidget::separatorIsALineInTheFrameColour_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::newRow("horizontal") << Qt::Horizontal;
    QTest::newRow("vertical") << Qt::Vertical;
}

void tst_SplitterWidget::separatorIsALineInTheFrameColour()
{
    QFETCH(Qt::Orientation, orientation);
    ToolBarSeparatorWidget separator(orientation, nullptr);
    // An odd size has an exact middle pixel, 10, which the line crosses in both orientations.
    separator.resize(21, 21);
    const QImage image = separator.grab().toImage();
    QCOMPARE(image.pixelColor(10, 10).rgb(), MPalette::instance(&separator)->frame().rgb());
    QCOMPARE(separator.frameShape(), orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
}

TALVORA_TEST_CLASS(tst_SplitterWidget)

#include "tst_splitterwidget.moc"
