/*
 * Checks how NotificationManager places, fades and removes notification widgets in the four screen
 * corners. Time and screen areas come from fakeNow and fakeAreas, installed once for the class,
 * and a fresh manager is built for each test, so positions and expiry have exact expected values.
 * Many tests put widgets through the manager, then fetch the corner's NotificationStack and call
 * service() by hand, one call being one tick of fading and sliding. Faded and refused widgets go
 * through deferred deletion, which a test delivers itself when it needs to see them gone.
 */
#include "qtaux_widgets_top/src/notification_area/notificationmanager.h"

#include "qtaux_core_middle/timeout.h"
#include "qtaux_widgets_top/src/notification_area/impl/notificationmanagerimpl.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace notification_area_impl;

namespace {

// Milliseconds, standing still unless a test moves them. lifetimes() advances the value and
// nothing sets it back, so a test must count from the current value and not from 1'000'000.
qint64 fakeNow = 1'000'000;
ScreenAreas fakeAreas;

qint64 now()
{
    return fakeNow;
}

ScreenAreas areas()
{
    return fakeAreas;
}

// QRect's right() and bottom() name the last pixel inside, so they are 799 and 599 here. The edge
// checks below depend on that.
const QRect Screen(0, 0, 800, 600);

// Returns a widget without a parent; the test hands it to the manager, which deletes it. Being
// frameless and fixed in size keeps its frameGeometry() at 200 by height, so stacked positions can
// be worked out in advance.
QWidget* notification(int height = 80)
{
    auto* widget = new QWidget;
    widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    widget->setFixedSize(200, height);
    return widget;
}

} // namespace

class tst_NotificationManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void aNinthNotificationIsDroppedUnseen();
    void automaticCorner_data();
    void automaticCorner();
    void topRightStacksEdgeToEdgeOnePixelInside();
    void othersSlideIntoTheGapOfAFadedOne();
    void bottomCornerSettlesOntoTheEdge();
    void fadeOnRequest();
    void lifetimes_data();
    void lifetimes();
    void aWidgetDeletedFromOutsideLeavesItsPlace();
    void cornersSlideIndependently();
    void serviceRunsOnlyWhileNotificationsAreShown();
    void theManagerTakesOverItsWidgets();
    void theGlobalManagerIsOne();

private:
    // Asks the current manager on each call, because init() replaces it for every test and a stack
    // pointer must not be carried over.
    NotificationStack* stack(Qt::Corner corner) const { return m_manager->impl()->stack(corner); }

    std::unique_ptr<NotificationManager> m_manager;
};

void tst_NotificationManager::initTestCase()
{
    // Both functions are process-wide settings, so installing them once serves each manager that
    // init() builds later.
    Timeout::setNowFunction(now);
    setScreenAreasFunction(areas);
}

void tst_NotificationManager::cleanupTestCase()
{
    // The settings would outlast this class, so nullptr takes the fakes out again.
    Timeout::setNowFunction(nullptr);
    setScreenAreasFunction(nullptr);
}

void tst_NotificationManager::init()
{
    // The default is a 24 pixel bar along the top: available space runs from row 24 to row 599.
    // Set before the manager is built, and renewed for each test because automaticCorner() changes
    // it.
    fakeAreas = ScreenAreas { Screen, Screen.adjusted(0, 24, 0, 0) };
    m_manager = std::make_unique<NotificationManager>();
}

void tst_NotificationManager::cleanup()
{
    // The manager goes first, so that deletions it leaves pending are carried out within the same
    // test.
    m_manager.reset();
    widget_input::deliverDeferredDeletes();
}

// The limit of eight counts all corners together. i % 4 puts two widgets in each corner, and the
// ninth is refused although its own corner holds only two.
void tst_NotificationManager::aNinthNotificationIsDroppedUnseen()
{
    QList<QPointer<QWidget>> shown;
    for (int i = 0; i < 8; ++i) {
        shown.append(notification(40));
        m_manager->putNotification(shown.last(), 60'000, i % 4);
    }
    QCOMPARE(m_manager->impl()->notificationCount(), 8);
    QPointer<QWidget> ninth = notification();
    m_manager->putNotification(ninth, 60'000, Qt::TopLeftCorner);
    // A refused widget still passes to the manager: it is not shown, and the next delivery of
    // deferred deletes destroys it.
    QVERIFY(!ninth->isVisible());
    widget_input::deliverDeferredDeletes();
    QVERIFY(ninth.isNull());
    for (const QPointer<QWidget>& widget : shown)
        QVERIFY(!widget.isNull() && widget->isVisible() && widget->windowOpacity() == 1.0);

    // Once one has gone, there is room again.
    delete shown.first();
    // The deleted widget had index 0 and so sat in corner 0, the top left one. That stack gets a
    // tick before the next widget is put.
    stack(Qt::TopLeftCorner)->service();
    QPointer<QWidget> next = notification();
    m_manager->putNotification(next, 60'000, Qt::TopLeftCorner);
    widget_input::deliverDeferredDeletes();
    QVERIFY(!next.isNull());
    QVERIFY(next->isVisible());
}

// A number outside 0 to 3 asks for an automatic choice, as 4, -1 and 17 do here. The corner then
// follows the side where available space falls short of the screen: adjusted(48, 0, 0, 0) leaves a
// bar on the left and gives the bottom left corner. The last row passes the valid corner 2, which
// is kept despite the bar along the top.
void tst_NotificationManager::automaticCorner_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("chosen");
    QTest::newRow("bar along the top") << Screen.adjusted(0, 24, 0, 0) << 4 << int(Qt::TopRightCorner);
    QTest::newRow("bar along the top, negative") << Screen.adjusted(0, 24, 0, 0) << -1 << int(Qt::TopRightCorner);
    QTest::newRow("bar along the left") << Screen.adjusted(48, 0, 0, 0) << -1 << int(Qt::BottomLeftCorner);
    QTest::newRow("bar along the bottom") << Screen.adjusted(0, 0, 0, -40) << 4 << int(Qt::BottomRightCorner);
    QTest::newRow("no bar") << Screen << 17 << int(Qt::BottomRightCorner);
    QTest::newRow("chosen") << Screen.adjusted(0, 24, 0, 0) << 2 << int(Qt::BottomLeftCorner);
}

void tst_NotificationManager::automaticCorner()
{
    QFETCH(QRect, available);
    QFETCH(int, corner);
    QFETCH(int, chosen);
    // Changed after init() has built the manager, so the rows pass only if the areas are asked for
    // again when a notification is put.
    fakeAreas.available = available;
    QWidget* widget = notification();
    m_manager->putNotification(widget, 60'000, corner);
    // The first count shows that the widget reached the expected corner, the second that it was
    // not added to another one as well.
    QCOMPARE(stack(Qt::Corner(chosen))->notificationWidgetCount(), 1);
    QCOMPARE(m_manager->impl()->notificationCount(), 1);
    // Without this attribute a notification would take the keyboard focus from the window in use.
    QVERIFY(widget->testAttribute(Qt::WA_ShowWithoutActivating));
}

void tst_NotificationManager::topRightStacksEdgeToEdgeOnePixelInside()
{
    const QRect available = fakeAreas.available;
    QList<QWidget*> widgets { notification(80), notification(50), notification(70) };
    for (QWidget* widget : widgets)
        m_manager->putNotification(widget, 60'000, Qt::TopRightCorner);
    // With available space starting at 24 the tops are 24, 24 + 80 = 104 and 104 + 50 = 154. The +
    // 1 is needed because bottom() is the last row inside the frame.
    QCOMPARE(widgets[0]->frameGeometry().top(), available.top());
    QCOMPARE(widgets[1]->frameGeometry().top(), widgets[0]->frameGeometry().bottom() + 1);
    QCOMPARE(widgets[2]->frameGeometry().top(), widgets[1]->frameGeometry().bottom() + 1);
    for (QWidget* widget : widgets) {
        // One pixel short of the edge: available.right() is 799, so the frames end at 798.
        QCOMPARE(widget->frameGeometry().right(), available.right() - 1);
        QCOMPARE(widget->windowOpacity(), 1.0);
    }
    // Settled: a tick moves none.
    stack(Qt::TopRightCorner)->service();
    QCOMPARE(widgets[0]->frameGeometry().top(), available.top());
    QCOMPARE(widgets[2]->frameGeometry().top(), 24 + 80 + 50);
}

void tst_NotificationManager::othersSlideIntoTheGapOfAFadedOne()
{
    const int top = fakeAreas.available.top();
    QPointer<QWidget> first = notification(80);
    QWidget* second = notification(50);
    QWidget* third = notification(70);
    for (QWidget* widget : { first.data(), second, third })
        m_manager->putNotification(widget, 60'000, Qt::TopRightCorner);
    NotificationStack* corner = stack(Qt::TopRightCorner);

    m_manager->fadeNotification(first);
    int ticks = 0;
    double opacity = 1.0;
    // The handler stays first in the list after losing its widget. If the same tick removed it,
    // first() would name the second widget's handler and the checks on the fade would fail.
    while (corner->handlers().first()->widget() != nullptr) {
        corner->service();
        ++ticks;
        if (corner->handlers().first()->widget() != nullptr) {
            QVERIFY(first->windowOpacity() < opacity);
            opacity = first->windowOpacity();
        }
        QVERIFY(ticks < 30);
    }
    // About a third of a second of 20 ms ticks; the opacity goes in steps of 1/255.
    QVERIFY2(ticks == 16 || ticks == 17, qPrintable(QString::number(ticks)));
    // The handler has let go of the widget, but deletion is deferred, so its final opacity can
    // still be read here.
    QCOMPARE(first->windowOpacity(), 0.0);
    widget_input::deliverDeferredDeletes();
    QVERIFY(first.isNull());

    int secondTop = second->frameGeometry().top();
    int thirdTop = third->frameGeometry().top();
    // The gap is 80 pixels high: the second widget has to move from 104 to 24 and the third from
    // 154 to 74. Both conditions are needed, since the second may arrive before the third has
    // closed up to it.
    while (second->frameGeometry().top() != top || third->frameGeometry().top() != second->frameGeometry().bottom() + 1) {
        corner->service();
        QVERIFY(secondTop - second->frameGeometry().top() <= NotificationStack::MaximumSlideStep);
        QVERIFY(thirdTop - third->frameGeometry().top() <= NotificationStack::MaximumSlideStep);
        QVERIFY(second->frameGeometry().top() <= secondTop);
        secondTop = second->frameGeometry().top();
        thirdTop = third->frameGeometry().top();
        // ticks still holds the count from the fade, so 60 bounds fade and slide together and
        // keeps a stuck slide from looping for ever.
        QVERIFY(++ticks < 60);
    }
    QCOMPARE(corner->notificationWidgetCount(), 2);
    QCOMPARE(second->frameGeometry().top(), top);
    QCOMPARE(third->frameGeometry().top(), top + 50);
}

void tst_NotificationManager::bottomCornerSettlesOntoTheEdge()
{
    const QRect available = fakeAreas.available;
    QWidget* first = notification(80);
    QWidget* second = notification(40);
    m_manager->putNotification(first, 60'000, Qt::BottomLeftCorner);
    m_manager->putNotification(second, 60'000, Qt::BottomLeftCorner);
    // Placed one pixel above the edge, at 598; the tick below moves it to 599. The second widget
    // keeps touching it, its bottom going from 518 to 519.
    QCOMPARE(first->frameGeometry().bottom(), available.bottom() - 1);
    QCOMPARE(second->frameGeometry().bottom(), first->frameGeometry().top() - 1);
    QCOMPARE(first->frameGeometry().left(), available.left());
    stack(Qt::BottomLeftCorner)->service();
    QCOMPARE(first->frameGeometry().bottom(), available.bottom());
    QCOMPARE(second->frameGeometry().bottom(), first->frameGeometry().top() - 1);
}

void tst_NotificationManager::fadeOnRequest()
{
    QWidget* shown = notification();
    m_manager->putNotification(shown, 60'000, Qt::BottomRightCorner);
    QWidget stranger;
    // A widget the manager does not hold, and a null pointer, must both be ignored without setting
    // off a fade of the one that is shown.
    m_manager->fadeNotification(&stranger);
    m_manager->fadeNotification(nullptr);
    stack(Qt::BottomRightCorner)->service();
    QCOMPARE(shown->windowOpacity(), 1.0);
    QVERIFY(!stack(Qt::BottomRightCorner)->handlers().first()->isFading());

    m_manager->fadeNotification(shown);
    // The request only marks the notification; its opacity first drops at the next tick.
    QCOMPARE(shown->windowOpacity(), 1.0);
    stack(Qt::BottomRightCorner)->service();
    QVERIFY(shown->windowOpacity() < 1.0);
}

void tst_NotificationManager::lifetimes_data()
{
    // Zero and negative lifetimes both start fading at the first tick, but only the negative one
    // is logged as invalid.
    QTest::addColumn<qint64>("lifetime");
    QTest::addColumn<bool>("logged");
    QTest::newRow("zero") << qint64(0) << false;
    QTest::newRow("negative") << qint64(-5) << true;
}

void tst_NotificationManager::lifetimes()
{
    QFETCH(qint64, lifetime);
    QFETCH(bool, logged);
    // Has to exist before putNotification(), which is where the message is expected.
    LogCapture log;
    QWidget* zero = notification();
    QWidget* minute = notification();
    m_manager->putNotification(zero, lifetime, Qt::TopLeftCorner);
    m_manager->putNotification(minute, 60'000, Qt::TopLeftCorner);
    QCOMPARE(log.anyLineContains(QStringLiteral("Invalid timeoutMillis=")), logged);
    stack(Qt::TopLeftCorner)->service();
    QVERIFY(zero->windowOpacity() < 1.0);
    QCOMPARE(minute->windowOpacity(), 1.0);

    // The minute's life time runs out a minute later.
    fakeNow += 59'999;
    // One millisecond short of 60'000 the widget is still opaque; the step of 1 below reaches the
    // limit exactly, and that already counts as expired.
    stack(Qt::TopLeftCorner)->service();
    QCOMPARE(minute->windowOpacity(), 1.0);
    fakeNow += 1;
    stack(Qt::TopLeftCorner)->service();
    QVERIFY(minute->windowOpacity() < 1.0);
}

void tst_NotificationManager::aWidgetDeletedFromOutsideLeavesItsPlace()
{
    QWidget* first = notification(80);
    QWidget* second = notification(60);
    m_manager->putNotification(first, 60'000, Qt::TopRightCorner);
    m_manager->putNotification(second, 60'000, Qt::TopRightCorner);
    delete first;
    // The handler notices the deletion at once, without a tick, and reports an empty rectangle;
    // the next tick drops it from the count.
    QCOMPARE(stack(Qt::TopRightCorner)->handlers().first()->widget(), nullptr);
    QCOMPARE(stack(Qt::TopRightCorner)->handlers().first()->frameGeometry(), QRect());
    stack(Qt::TopRightCorner)->service();
    QCOMPARE(stack(Qt::TopRightCorner)->notificationWidgetCount(), 1);
    for (int i = 0; i < 8; ++i)
        stack(Qt::TopRightCorner)->service();
    // The second widget had 80 pixels to climb, from 104 to 24, and must have done so within the
    // nine ticks given.
    QCOMPARE(second->frameGeometry().top(), fakeAreas.available.top());
}

void tst_NotificationManager::cornersSlideIndependently()
{
    QWidget* left = notification(80);
    QWidget* leftBelow = notification(80);
    QWidget* right = notification(80);
    m_manager->putNotification(left, 0, Qt::TopLeftCorner);
    m_manager->putNotification(leftBelow, 60'000, Qt::TopLeftCorner);
    m_manager->putNotification(right, 60'000, Qt::TopRightCorner);
    const QRect rightAt = right->frameGeometry();
    // Forty ticks leave room for the fade of about 17 and for the 80 pixel slide after it. The
    // right stack is ticked as often, so that its widget stays put by rule and not for want of
    // ticks.
    for (int i = 0; i < 40; ++i) {
        stack(Qt::TopLeftCorner)->service();
        stack(Qt::TopRightCorner)->service();
        widget_input::deliverDeferredDeletes();
    }
    QCOMPARE(leftBelow->frameGeometry().top(), fakeAreas.available.top());
    QCOMPARE(right->frameGeometry(), rightAt);
}

void tst_NotificationManager::serviceRunsOnlyWhileNotificationsAreShown()
{
    NotificationStack* corner = stack(Qt::BottomRightCorner);
    QVERIFY(!corner->isServiceRunning());
    // fakeNow stands still while the real timer runs, so only a lifetime that has already run out
    // lets the notification go.
    m_manager->putNotification(notification(), 0, Qt::BottomRightCorner);
    QVERIFY(corner->isServiceRunning());
    // The real timer fades, deletes and stops.
    QTRY_COMPARE(corner->notificationWidgetCount(), 0);
    QTRY_VERIFY(!corner->isServiceRunning());
}

void tst_NotificationManager::theManagerTakesOverItsWidgets()
{
    QPointer<QWidget> shown = notification();
    QPointer<QWidget> fading = notification();
    m_manager->putNotification(shown, 60'000, Qt::TopLeftCorner);
    m_manager->putNotification(fading, 0, Qt::BottomLeftCorner);
    // One tick leaves this widget partly faded when the manager is destroyed.
    stack(Qt::BottomLeftCorner)->service();
    m_manager.reset();
    // No deferred deletes are delivered in between: the manager's destruction must delete its
    // widgets directly, whether opaque or fading.
    QVERIFY(shown.isNull());
    QVERIFY(fading.isNull());
}

void tst_NotificationManager::theGlobalManagerIsOne()
{
    QCOMPARE(NotificationManager::global(), NotificationManager::global());
    QVERIFY(NotificationManager::global() != m_manager.get());
}

TALVORA_TEST_CLASS(tst_NotificationManager)

#include "tst_notificationmanager.moc"
