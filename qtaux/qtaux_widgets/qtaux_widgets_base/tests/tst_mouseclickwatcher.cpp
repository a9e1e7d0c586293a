/*
 * Feeds hand-made mouse events to a widget with a MouseClickWatcher on it, and checks both the
 * signals the watcher emits and the events that still get through to the widget. init() gives a
 * test its own shown window, target and watcher; send() delivers an event synchronously through
 * QCoreApplication::sendEvent, and hover() is a mouse move built on send(). Signal spies hold what
 * the watcher reported, and the target's list holds what reached it. Comparing the two tells a
 * swallowed event from one that passed through.
 */
#include "qtaux_widgets_base/mouseclickwatcher.h"

#include "test_support/testrunner.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

/// A widget that counts the mouse events that reach it.
class Target : public QWidget
{
public:
    using QWidget::QWidget;
    // In order of arrival with repeats kept, so a test can ask for membership or compare the whole
    // sequence.
    QList<QEvent::Type> received;

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::MouseMove:
            received.append(event->type());
            break;
        default:
            break;
        }
        // Recording does not consume the event: the base class still handles it as for a plain
        // widget.
        return QWidget::event(event);
    }
};

} // namespace

class tst_MouseClickWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clickOnRelease();
    void doubleClickIsOneClick();
    void synthesisedAndMiddleButtonEvents();
    void dragOffAndReleaseIsNoClick();
    void clickOnPressAndRightClick();
    void disabledTargetTracksHoverOnly();
    void propagationRedeliversAsQtEvents();
    void eventsBeforeTheFirstShowPassUntouched();
    void debugForm();

private:
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& local,
        Qt::MouseEventSource source = Qt::MouseEventNotSynthesized);
    void hover(const QPoint& local);

    // The window owns the target as its child; the other two pointers are for access and are not
    // deleted on their own.
    QWidget* m_window = nullptr;
    Target* m_target = nullptr;
    MouseClickWatcher* m_watcher = nullptr;
};

void tst_MouseClickWatcher::init()
{
    // The watcher reads the cursor's position when its target moves: the
    // cursor starts away from the window, wherever an earlier test left it.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    m_window = new QWidget;
    m_window->resize(200, 100);
    m_target = new Target(m_window);
    m_target->setGeometry(10, 10, 50, 30);
    m_watcher = new MouseClickWatcher(m_target);
    m_window->show();
    // Before its target is first shown the watcher lets events pass without a signal, as
    // eventsBeforeTheFirstShowPassUntouched() checks, so a shown window is a precondition of the
    // other tests.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_MouseClickWatcher::cleanup()
{
    // Takes the target with it as a child. It is done here and not in the test bodies because a
    // failing QVERIFY or QCOMPARE returns from the body early.
    delete m_window;
}

// button is the one that caused the event, and buttons are those still held after it: a left press
// passes LeftButton twice, its release LeftButton and then NoButton.
void tst_MouseClickWatcher::send(
    QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& local, Qt::MouseEventSource source)
{
    // The global position is derived from the local one, so that the two agree and a test can
    // compare what the watcher reports with mapToGlobal().
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(m_target->mapToGlobal(local)), button, buttons, Qt::NoModifier, source);
    // sendEvent returns after delivery, so the spies can be read on the next line without running
    // the event loop.
    QCoreApplication::sendEvent(m_target, &event);
}

void tst_MouseClickWatcher::hover(const QPoint& local)
{
    // A move has no causing button, but it carries the held ones. Taking them from the watcher
    // turns a hover between press and release into a drag.
    send(QEvent::MouseMove, Qt::NoButton, m_watcher->isLeftMouseButtonPressed() ? Qt::LeftButton : Qt::NoButton, local);
}

void tst_MouseClickWatcher::clickOnRelease()
{
    QSignalSpy entered(m_watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved);
    QSignalSpy pressed(m_watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged);
    QSignalSpy clicked(m_watcher, &MouseClickWatcher::mouseLeftButtonClicked);

    hover(QPoint(5, 5));
    QCOMPARE(entered.size(), 1);
    QVERIFY(m_watcher->isMouseOverTarget());
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(pressed.size(), 1);
    QVERIFY(m_watcher->isLeftMouseButtonPressed());
    QCOMPARE(clicked.size(), 0);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(6, 7));
    // The signal reports changes, once for the press and once for the release, so a full click
    // leaves two entries.
    QCOMPARE(pressed.size(), 2);
    QCOMPARE(clicked.size(), 1);
    // The first argument of the first emission. The press was at (5, 5) and the release at (6, 7),
    // so the check shows that a click carries the release position.
    const auto event = clicked.first().first().value<MouseClickWatcherEvent>();
    QVERIFY(!event.isNull);
    QCOMPARE(event.mouseLocalPosition, QPoint(6, 7));
    QCOMPARE(event.mouseGlobalPosition, m_target->mapToGlobal(QPoint(6, 7)));
    // The target never saw the presses.
    QVERIFY(!m_target->received.contains(QEvent::MouseButtonPress));
}

void tst_MouseClickWatcher::doubleClickIsOneClick()
{
    QSignalSpy pressed(m_watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged);
    QSignalSpy clicked(m_watcher, &MouseClickWatcher::mouseLeftButtonClicked);
    hover(QPoint(5, 5));
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(5, 5));
    // Qt sends a double click as press, release, double click, release. The third event goes
    // through to the target, and neither it nor the last release may add to the one click and two
    // press changes of the first pair.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(pressed.size(), 2);
    QVERIFY(m_target->received.contains(QEvent::MouseButtonDblClick));
}

void tst_MouseClickWatcher::synthesisedAndMiddleButtonEvents()
{
    QSignalSpy pressed(m_watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged);
    QSignalSpy clicked(m_watcher, &MouseClickWatcher::mouseLeftButtonClicked);
    hover(QPoint(5, 5));
    // A left press that Qt synthesised is swallowed without a signal: the target does not see it
    // either.
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5), Qt::MouseEventSynthesizedByQt);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(5, 5), Qt::MouseEventSynthesizedByQt);
    QCOMPARE(pressed.size(), 0);
    QCOMPARE(clicked.size(), 0);
    QVERIFY(!m_target->received.contains(QEvent::MouseButtonPress));

    // The middle button is not the watcher's business, so the press reaches the target and no left
    // button signal follows.
    send(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, QPoint(5, 5));
    QVERIFY(m_target->received.contains(QEvent::MouseButtonPress));
    QCOMPARE(pressed.size(), 0);
}

void tst_MouseClickWatcher::dragOffAndReleaseIsNoClick()
{
    m_watcher->setMouseOverTargetCursor(Qt::PointingHandCursor);
    QSignalSpy pressed(m_watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged);
    QSignalSpy clicked(m_watcher, &MouseClickWatcher::mouseLeftButtonClicked);
    hover(QPoint(5, 5));
    QCOMPARE(m_target->cursor().shape(), Qt::PointingHandCursor);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    // The target is 50 wide, so local x runs from 0 to 49 and 120 lies off it. The move carries
    // the held left button.
    hover(QPoint(120, 5));
    QVERIFY(!m_watcher->isMouseOverTarget());
    // The hover cursor stays while the button is held.
    QCOMPARE(m_target->cursor().shape(), Qt::PointingHandCursor);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(120, 5));
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(pressed.size(), 2);
    // The signal still comes for a release off the target, and its event says that the mouse was
    // elsewhere.
    QCOMPARE(pressed.last().first().value<MouseClickWatcherEvent>().isMouseOverTarget, false);
}

void tst_MouseClickWatcher::clickOnPressAndRightClick()
{
    QSignalSpy clicked(m_watcher, &MouseClickWatcher::mouseLeftButtonClicked);
    QSignalSpy rightClicked(m_watcher, &MouseClickWatcher::mouseRightButtonClicked);
    // With this option the click comes with the press, and the release that follows must not
    // report it a second time.
    m_watcher->setLeftMouseButtonClickOnPressEnabled(true);
    hover(QPoint(5, 5));
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);

    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(5, 5));
    // The option covers the left button alone: a right click still waits for its release.
    QCOMPARE(rightClicked.size(), 0);
    send(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(5, 5));
    QCOMPARE(rightClicked.size(), 1);
}

void tst_MouseClickWatcher::disabledTargetTracksHoverOnly()
{
    m_target->setEnabled(false);
    QSignalSpy entered(m_watcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved);
    QSignalSpy pressed(m_watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged);
    hover(QPoint(5, 5));
    QCOMPARE(entered.size(), 1);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    QCOMPARE(pressed.size(), 0);
}

void tst_MouseClickWatcher::propagationRedeliversAsQtEvents()
{
    m_watcher->setSignalsPropagationEnabled(true);
    // Switching on twice must not stack a second helper, or the events would be redelivered twice.
    // The count of one child object below proves it.
    m_watcher->setSignalsPropagationEnabled(true);
    QCOMPARE(m_watcher->findChildren<QObject*>().size(), 1);
    // Drops whatever showing the window may have recorded, as the whole sequence is compared
    // below.
    m_target->received.clear();
    hover(QPoint(5, 5));
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(5, 5));
    // Position before entering, as the watcher reports them.
    QCOMPARE(m_target->received,
        QList<QEvent::Type>({ QEvent::HoverMove, QEvent::HoverEnter, QEvent::MouseButtonPress, QEvent::MouseButtonRelease }));
}

void tst_MouseClickWatcher::eventsBeforeTheFirstShowPassUntouched()
{
    Target hidden;
    // Declared after its target, so it is destroyed first.
    MouseClickWatcher watcher(&hidden);
    QSignalSpy pressed(&watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&hidden, &press);
    QCOMPARE(pressed.size(), 0);
    QVERIFY(hidden.received.contains(QEvent::MouseButtonPress));
}

void tst_MouseClickWatcher::debugForm()
{
    QString text;
    // The temporary QDebug writes out at the end of the statement, so the text is complete on the
    // next line. QDebug puts a space after an item, hence the one at the end of the expected text.
    QDebug(&text) << MouseClickWatcherEvent();
    QCOMPARE(text,
        QStringLiteral(
            "MouseClickWatcherEvent(isNull=true, isMouseOverTarget=false, mouseButtonsPressed=QFlags<Qt::MouseButton>(NoButton), "
            "mouseLocalPosition=QPoint(-1,-1), mouseGlobalPosition=QPoint(-1,-1)) "));
}

TALVORA_TEST_CLASS(tst_MouseClickWatcher)

#include "tst_mouseclickwatcher.moc"
