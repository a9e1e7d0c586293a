/*
 * Tests the paged carousel: which page is current, which signals announce a change and in what
 * order, and how the animated slide, the keys, the focus and the title bar follow from that. A
 * small fixture builds and shows a carousel of named pages, and helpers find the running animator
 * and record the frames it paints. The table-driven tests take their rows from the slot of the
 * same name ending in _data. Spies are created after the setup steps, so their counts cover only
 * the step under test.
 */
#include "qtaux_widgets_top/src/carousel/carouselwidget.h"

#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_top/src/carousel/carouselwidgettitlebar.h"
#include "qtaux_widgets_top/src/carousel/carouselwidgettransitionanimator.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

/// A carousel of `count` focusable pages, shown.
struct Fixture
{
    // The pages are named page0, page1 and so on, so a test can tell which page is current after
    // removals have shifted the indexes.
    explicit Fixture(int count)
    {
        carousel.resize(400, 300);
        for (int i = 0; i < count; ++i) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(i));
            page->setFocusPolicy(Qt::StrongFocus);
            carousel.addWidget(page);
        }
        // Shown before any test step, because isVisible() is false for every child of a hidden
        // window and the visibility checks would mean nothing.
        carousel.show();
    }

    QWidget* page(int index) const { return carousel.widget(index); }

    CarouselWidget carousel;
};

/// The animator has no meta-object of its own: findChild would take any child widget.
CarouselWidgetTransitionAnimator* animatorOf(const CarouselWidget& carousel)
{
    // Looks only at the direct children. A null result is what the tests read as "no slide is
    // running".
    for (QObject* child : carousel.children()) {
        if (auto* animator = dynamic_cast<CarouselWidgetTransitionAnimator*>(child))
            return animator;
    }
    return nullptr;
}

/// Records the frame number of each paint of an animator.
class FrameRecorder : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Repeated paints of one frame collapse into one entry: paints of 1, 1, 2, 3 are recorded
        // as 1, 2, 3. A skipped frame or a step back still shows in the list. The cast is
        // unchecked, so this filter may be installed on an animator only.
        if (event->type() == QEvent::Paint) {
            const int frame = static_cast<CarouselWidgetTransitionAnimator*>(watched)->frame();
            if (frames.isEmpty() || frames.last() != frame)
                frames.append(frame);
        }
        // The paint event goes on to the animator, which keeps drawing while it is being recorded.
        return false;
    }

    QList<int> frames;
};

} // namespace

// Because this Q_OBJECT class is declared in a .cpp file, its moc output has to be included at the
// end, after the declaration.
class tst_CarouselWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slideForward_data();
    void slideForward();
    void slideAnimatesThirtyFramesThenGoes();
    void slideBackwardAnimatesBackward();
    void slideOffset_data();
    void slideOffset();
    void sameOrUnanimatedChangeNeverAnimates();
    void keys_data();
    void keys();
    void removingPages_data();
    void removingPages();
    void removingOnlyPageEmitsInOrder();
    void refusals_data();
    void refusals();
    void newCurrentPageGetsFocus();
    void titleBarControls();
    void pageAreaBelowTitleBar();
};

void tst_CarouselWidget::slideForward_data()
{
    QTest::addColumn<bool>("veto");
    QTest::newRow("allowed") << false;
    QTest::newRow("vetoed") << true;
}

void tst_CarouselWidget::slideForward()
{
    QFETCH(bool, veto);
    Fixture fixture(2);
    QStringList order;
    // The signal hands out a pointer to the decision. The slot runs inside the emit, as both
    // objects live in one thread, so the veto is written before slideForward() goes on.
    connect(&fixture.carousel, &CarouselWidget::leaveCurrentEvent, this, [&](bool* allow) {
        order.append(QStringLiteral("leave"));
        if (veto)
            *allow = false;
    });
    connect(&fixture.carousel, &CarouselWidget::currentChanged, this,
        [&](int index) { order.append(QStringLiteral("changed %1").arg(index)); });

    fixture.carousel.slideForward();

    // A veto has to stop everything that follows: no currentChanged, the old page still visible,
    // and no animator created.
    if (veto) {
        QCOMPARE(order, QStringList { QStringLiteral("leave") });
        QCOMPARE(fixture.carousel.currentIndex(), 0);
        QVERIFY(fixture.page(0)->isVisible());
        QVERIFY(animatorOf(fixture.carousel) == nullptr);
        return;
    }
    // Asking to leave comes before the change is announced. The index and the visible page have
    // already switched when slideForward() returns; the animator then covers exactly the page area
    // while the slide plays.
    QCOMPARE(order, (QStringList { QStringLiteral("leave"), QStringLiteral("changed 1") }));
    QCOMPARE(fixture.carousel.currentIndex(), 1);
    QVERIFY(fixture.page(1)->isVisible());
    QVERIFY(!fixture.page(0)->isVisible());
    auto* animator = animatorOf(fixture.carousel);
    QVERIFY(animator != nullptr);
    QVERIFY(animator->isForward());
    QCOMPARE(animator->geometry(), fixture.carousel.widgetGeometry());
}

void tst_CarouselWidget::slideAnimatesThirtyFramesThenGoes()
{
    Fixture fixture(2);
    fixture.carousel.slideForward();
    // The QPointer turns null when the animator is deleted, which is how the wait below notices
    // that the slide has ended.
    QPointer<CarouselWidgetTransitionAnimator> animator = animatorOf(fixture.carousel);
    QVERIFY(animator != nullptr);
    // The first frame was painted at once, before the recorder could watch;
    // it may be painted again when the layer's first show is exposed.
    QCOMPARE(animator->frame(), 1);
    FrameRecorder recorder;
    animator->installEventFilter(&recorder);
    QTRY_VERIFY_WITH_TIMEOUT(animator.isNull(), 10000);
    QVERIFY(!recorder.frames.isEmpty());
    // The starting point is taken from the recording, since frame 1 may or may not be painted
    // again. From there to FrameCount each frame must appear once and in order, so a dropped frame
    // fails the comparison.
    const int first = recorder.frames.first();
    QVERIFY(first == 1 || first == 2);
    QList<int> expected;
    for (int frame = first; frame <= CarouselWidgetTransitionAnimator::FrameCount; ++frame)
        expected.append(frame);
    QCOMPARE(recorder.frames, expected);
}

void tst_CarouselWidget::slideBackwardAnimatesBackward()
{
    Fixture fixture(3);
    // Without a second argument this change is not animated, so an animator found later can only
    // come from slideBackward().
    fixture.carousel.setCurrentWidget(fixture.page(2));
    QSignalSpy leave(&fixture.carousel, &CarouselWidget::leaveCurrentEvent);
    fixture.carousel.slideBackward();
    QCOMPARE(leave.count(), 1);
    QCOMPARE(fixture.carousel.currentIndex(), 1);
    auto* animator = animatorOf(fixture.carousel);
    QVERIFY(animator != nullptr);
    QVERIFY(!animator->isForward());
}

void tst_CarouselWidget::slideOffset_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("offset");
    // Slow at both ends, half way at the middle frame, all the way at the last.
    QTest::newRow("start") << 0 << 0;
    // The curve is symmetric about the middle: frames 5 and 25 give 11 + 988 = 999, and frames 10
    // and 20 give 146 + 853 = 999, one short of the distance of 1000 because offsets are whole
    // pixels.
    QTest::newRow("5") << 5 << 11;
    QTest::newRow("10") << 10 << 146;
    QTest::newRow("middle") << 15 << 500;
    QTest::newRow("20") << 20 << 853;
    QTest::newRow("25") << 25 << 988;
    QTest::newRow("end") << 30 << 1000;
}

void tst_CarouselWidget::slideOffset()
{
    QFETCH(int, frame);
    QFETCH(int, offset);
    // One pixel of tolerance lets rounding differ; the message prints the offset that was really
    // computed.
    QVERIFY2(qAbs(CarouselWidgetTransitionAnimator::slideOffset(frame, 1000) - offset) <= 1,
        qPrintable(QString::number(CarouselWidgetTransitionAnimator::slideOffset(frame, 1000))));
}

void tst_CarouselWidget::sameOrUnanimatedChangeNeverAnimates()
{
    Fixture fixture(2);
    QSignalSpy changed(&fixture.carousel, &CarouselWidget::currentChanged);
    // Sliding to the page that is already current is a no-op: no signal and, as the last check
    // confirms, no animator.
    fixture.carousel.slideToWidget(fixture.page(0));
    QCOMPARE(changed.count(), 0);
    fixture.carousel.setCurrentWidget(fixture.page(1));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QVERIFY(animatorOf(fixture.carousel) == nullptr);
}

void tst_CarouselWidget::keys_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("currentAfter");
    // A key is accepted only if it moves the carousel. Forward on the last page and Back on the
    // first are left unaccepted, as are keys without a meaning here, and Qt passes an unaccepted
    // key press on to a parent widget.
    QTest::newRow("forward on first") << 0 << int(Qt::Key_Forward) << true << 1;
    QTest::newRow("forward on last") << 1 << int(Qt::Key_Forward) << false << 1;
    QTest::newRow("back on last") << 1 << int(Qt::Key_Back) << true << 0;
    QTest::newRow("back on first") << 0 << int(Qt::Key_Back) << false << 0;
    QTest::newRow("other key") << 0 << int(Qt::Key_Right) << false << 0;
    QTest::newRow("return") << 1 << int(Qt::Key_Return) << false << 1;
}

void tst_CarouselWidget::keys()
{
    QFETCH(int, current);
    QFETCH(int, key);
    QFETCH(bool, accepted);
    QFETCH(int, currentAfter);
    Fixture fixture(2);
    fixture.carousel.setCurrentWidget(fixture.page(current));
    // An event starts out accepted, so a false result below means that the key was explicitly
    // ignored on its way through the carousel.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&fixture.carousel, &event);
    QCOMPARE(event.isAccepted(), accepted);
    QCOMPARE(fixture.carousel.currentIndex(), currentAfter);
}

void tst_CarouselWidget::removingPages_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QString>("pageAfter");
    QTest::addColumn<int>("currentChangedCount");
    // Removals go by index: the page that moves into the current index shows.
    QTest::newRow("before the current") << 1 << 0 << 1 << QStringLiteral("page2") << 0;
    // With page1 current at index 1, removing page0 or page1 both leaves page2 at index 1. The
    // index stays the same, so currentChanged stays silent although another page shows.
    QTest::newRow("the current, not last") << 1 << 1 << 1 << QStringLiteral("page2") << 0;
    // With page2 current at index 2 of three, its removal leaves no index 2, so the current index
    // falls to 1. This is the one row where the number changes and the signal is due.
    QTest::newRow("the current and last") << 2 << 2 << 1 << QStringLiteral("page1") << 1;
    QTest::newRow("after the current") << 0 << 2 << 0 << QStringLiteral("page0") << 0;
}

void tst_CarouselWidget::removingPages()
{
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, currentAfter);
    QFETCH(QString, pageAfter);
    QFETCH(int, currentChangedCount);
    Fixture fixture(3);
    fixture.carousel.setCurrentWidget(fixture.page(current));
    QSignalSpy changed(&fixture.carousel, &CarouselWidget::currentChanged);
    QSignalSpy removedSpy(&fixture.carousel, &CarouselWidget::widgetRemoved);

    // The page is deleted directly, not taken out through a carousel method, so the carousel has
    // to notice the destruction of a page by itself.
    delete fixture.page(removed);

    QCOMPARE(fixture.carousel.count(), 2);
    QCOMPARE(fixture.carousel.currentIndex(), currentAfter);
    QCOMPARE(fixture.carousel.currentWidget()->objectName(), pageAfter);
    QVERIFY(fixture.carousel.currentWidget()->isVisible());
    QCOMPARE(changed.count(), currentChangedCount);
    QCOMPARE(removedSpy.count(), 1);
    // The signal carries the index the page had before it went.
    QCOMPARE(removedSpy.at(0).at(0).toInt(), removed);
}

void tst_CarouselWidget::removingOnlyPageEmitsInOrder()
{
    Fixture fixture(1);
    QStringList order;
    connect(&fixture.carousel, &CarouselWidget::currentChanged, this,
        [&](int index) { order.append(QStringLiteral("changed %1").arg(index)); });
    connect(
        &fixture.carousel, &CarouselWidget::widgetRemoved, this, [&](int index) { order.append(QStringLiteral("removed %1").arg(index)); });
    delete fixture.page(0);
    // The index has to be -1 before the removal is announced, so a slot on widgetRemoved never
    // finds the deleted page as the current one.
    QCOMPARE(order, (QStringList { QStringLiteral("changed -1"), QStringLiteral("removed 0") }));
    QCOMPARE(fixture.carousel.currentIndex(), -1);
    QVERIFY(fixture.carousel.currentWidget() == nullptr);
    // The first page of an empty carousel comes next.
    auto* page = new QWidget;
    fixture.carousel.addWidget(page);
    QCOMPARE(fixture.carousel.currentWidget(), page);
}

void tst_CarouselWidget::refusals_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("logged");
    // Each row pairs a misuse with the one critical message it must log. The rows for "forward"
    // differ in the page count: with one page there is no next page, with none there is no current
    // page either.
    QTest::newRow("add twice") << 2 << QStringLiteral("addTwice") << QStringLiteral("Already contains this widget.");
    QTest::newRow("null current") << 2 << QStringLiteral("setNull") << QStringLiteral("Cannot set nullptr as a current widget");
    QTest::newRow("foreign current") << 2 << QStringLiteral("setForeign")
                                     << QStringLiteral("The new current widget must already be contained in this CarouselWidget.");
    QTest::newRow("forward from last") << 1 << QStringLiteral("forward") << QStringLiteral("nextWidget() == nullptr");
    QTest::newRow("forward when empty") << 0 << QStringLiteral("forward") << QStringLiteral("currentWidget() == nullptr");
}

void tst_CarouselWidget::refusals()
{
    QFETCH(int, pages);
    QFETCH(QString, action);
    QFETCH(QString, logged);
    Fixture fixture(pages);
    QSignalSpy changed(&fixture.carousel, &CarouselWidget::currentChanged);
    QSignalSpy inserted(&fixture.carousel, &CarouselWidget::widgetInserted);
    QSignalSpy leave(&fixture.carousel, &CarouselWidget::leaveCurrentEvent);
    // Never added to the carousel, so it stands for a widget that cannot become current.
    QWidget foreign;
    {
        LogCapture log;
        // The action "forward" has no branch of its own and falls through to the last else.
        if (action == QLatin1String("addTwice"))
            fixture.carousel.addWidget(fixture.page(1));
        else if (action == QLatin1String("setNull"))
            fixture.carousel.setCurrentWidget(nullptr, true);
        else if (action == QLatin1String("setForeign"))
            fixture.carousel.setCurrentWidget(&foreign, true);
        else
            fixture.carousel.slideForward();
        // Comparing with a one-element list also fails if a refusal logs the same message twice.
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { logged });
    }
    QCOMPARE(fixture.carousel.count(), pages);
    // The first page added becomes current, so an untouched carousel stands at 0, or at -1 when it
    // is empty.
    QCOMPARE(fixture.carousel.currentIndex(), pages > 0 ? 0 : -1);
    // Counts cannot be negative, so a sum of 0 proves that none of the three signals was emitted.
    QCOMPARE(changed.count() + inserted.count() + leave.count(), 0);
}

void tst_CarouselWidget::newCurrentPageGetsFocus()
{
    Fixture fixture(2);
    // hasFocus() is true only inside the active window, so activation must be complete before
    // focus is checked.
    QApplication::setActiveWindow(&fixture.carousel);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.carousel));
    fixture.carousel.setCurrentWidget(fixture.page(1));
    QTRY_VERIFY(fixture.page(1)->hasFocus());
    // Focus given to the carousel goes on to its current page.
    fixture.page(1)->clearFocus();
    fixture.carousel.setFocusPolicy(Qt::StrongFocus);
    fixture.carousel.setFocus(Qt::TabFocusReason);
    QVERIFY(fixture.page(1)->hasFocus());
}

void tst_CarouselWidget::titleBarControls()
{
    // The bar is installed on an empty carousel, so the title and the buttons must follow later
    // changes and not just the state at installation.
    Fixture fixture(0);
    auto* bar = new CarouselWidgetTitleBar(&fixture.carousel);
    fixture.carousel.setTitleBar(bar);
    fixture.carousel.setWindowTitle(QStringLiteral("Options"));
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("Options"));

    auto* first = new QWidget;
    auto* second = new QWidget;
    fixture.carousel.addWidget(first);
    fixture.carousel.addWidget(second);
    // On the first of two pages there is nowhere to go back to, so only Forward and Close show.
    // After the click on Forward the two arrows swap.
    QVERIFY(!bar->backButton()->isVisible());
    QVERIFY(bar->forwardButton()->isVisible());
    QVERIFY(bar->closeButton()->isVisible());

    bar->forwardButton()->click();
    QCOMPARE(fixture.carousel.currentWidget(), second);
    QVERIFY(bar->backButton()->isVisible());
    QVERIFY(!bar->forwardButton()->isVisible());

    bar->backButton()->click();
    QCOMPARE(fixture.carousel.currentWidget(), first);
    // The switch hides the button even though a next page exists, and switching it on again brings
    // the button back because that page is still there.
    bar->setSlideForwardButtonVisible(false);
    QVERIFY(!bar->forwardButton()->isVisible());
    bar->setSlideForwardButtonVisible(true);
    QVERIFY(bar->forwardButton()->isVisible());

    bar->closeButton()->click();
    QVERIFY(!fixture.carousel.isVisible());
}

void tst_CarouselWidget::pageAreaBelowTitleBar()
{
    Fixture fixture(1);
    // Without a title bar the page area is the whole carousel.
    QCOMPARE(fixture.carousel.widgetGeometry(), fixture.carousel.rect());
    QCOMPARE(fixture.page(0)->geometry(), fixture.carousel.rect());

    QPointer<QWidget> bar = new CarouselWidgetTitleBar(&fixture.carousel);
    fixture.carousel.setTitleBar(bar);
    const int barHeight = bar->sizeHint().height();
    QVERIFY(barHeight > 0);
    // The resize gives the carousel a new layout with the bar in place. If the bar were 30 high,
    // the page area would start at y = 30 and be 320 - 30 = 290 high.
    fixture.carousel.resize(500, 320);
    QCOMPARE(bar->geometry(), QRect(0, 0, 500, barHeight));
    QCOMPARE(fixture.carousel.widgetGeometry(), QRect(0, barHeight, 500, 320 - barHeight));
    QCOMPARE(fixture.page(0)->geometry(), fixture.carousel.widgetGeometry());
    // With no margins, the page's minimum is exactly that of its one child, 200 x 100, and the
    // carousel must add the bar's height to it.
    auto* layout = new QVBoxLayout(fixture.page(0));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QWidget);
    layout->itemAt(0)->widget()->setMinimumSize(200, 100);
    // A layout treats a hidden widget as empty, so without this call the child's minimum size
    // would not count.
    layout->itemAt(0)->widget()->show();
    QCOMPARE(fixture.carousel.minimumSizeHint(), QSize(200, 100 + barHeight));

    // A new bar replaces and deletes the old one.
    fixture.carousel.setTitleBar(new QWidget(&fixture.carousel));
    // Checked without returning to the event loop, so the old bar has to be deleted at once and
    // not through deleteLater().
    QVERIFY(bar.isNull());
}

TALVORA_TEST_CLASS(tst_CarouselWidget)
#include "tst_carouselwidget.moc"
