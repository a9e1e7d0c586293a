/*
 * Exercises panels that live either docked, inside an overlay on their parent's window, or
 * undocked in a top-level window of their own. The tests open panels through open(), which hands
 * popup() a factory and counts its calls, so reuse of an open key shows up as an unchanged count.
 * Docked, the chain is window, overlay, frame, panel, content; undocking moves the same panel into
 * a tool window and discards overlay and frame. Much of this removal is deferred, so tests deliver
 * the deferred deletes before they look for survivors. Focus also changes late and is mostly
 * polled.
 */
#include "qtaux_widgets_middle/misc/toolwidget.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mlabel.h"
#include "qtaux_widgets_base/mscrollbar.h"
#include "qtaux_widgets_base/overlaywidget.h"
#include "qtaux_widgets_base/uiprefs.h"
#include "qtaux_widgets_base/windowshowhiderepeater.h"
#include "qtaux_widgets_middle/misc/toolwidgetframe.h"
#include "qtaux_widgets_middle/misc/toolwindow.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace tool_widget_test {

/// Opens its panel as the application's callers do: keyed by its own class name.
class PanelOwner
{
public:
    // Q_FUNC_INFO has to stand in this very function, because it names the function it is written
    // in. The text also includes "static" and the return type, so key() and keyFor() yield
    // different names for the same class.
    static ToolWidgetKey key() { return ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(Q_FUNC_INFO)); }
    ToolWidgetKey keyFor(const QString& profile, long long target) const
    {
        return ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(Q_FUNC_INFO), profile, target);
    }
};

} // namespace tool_widget_test

// Lets the key travel through a QVariant, which the data tables' columns and QFETCH need. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ToolWidgetKey)

namespace {

/// A panel's content: a line edit, a close that can be refused, and a count
/// of the close events that reached it.
class Content : public QWidget
{
public:
    explicit Content(const QString& title = QStringLiteral("Options"))
    {
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edit"));
        layout->addWidget(edit);
        other = new QLineEdit(this);
        layout->addWidget(other);
        // Focus given to the content lands in the first line edit; the focus tests compare against
        // that edit for this reason.
        setFocusProxy(edit);
        setMinimumSize(240, 120);
    }

    QLineEdit* edit;
    QLineEdit* other;
    // Set by tests to make the content veto its closing.
    bool refuseClose = false;
    int closeEvents = 0;
    /// Counts the close events too, outliving the content.
    int* closeLog = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeEvents;
        if (closeLog != nullptr)
            ++*closeLog;
        // An ignored close event makes QWidget::close() fail and the widget stay. The counters
        // above are raised in both cases, so a refused attempt can be seen too.
        event->setAccepted(!refuseClose);
    }
};

// Finds the undocked panels among all top-level widgets. Their order isn't defined, so a caller
// that takes the first one should have checked that there is just one.
QList<ToolWindow*> toolWindows()
{
    QList<ToolWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ToolWindow*>(widget))
            windows.append(window);
    }
    return windows;
}

// Derives the button state of a left-button drag from the event type: a press has the button
// changed and held, a move has it held only, and a release has it changed but no longer held.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& local)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    widget_input::sendMouse(target, type, button, buttons, local);
}

} // namespace

class tst_ToolWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void keyText();
    void keyParts_data();
    void keyParts();
    void keyEquality_data();
    void keyEquality();
    void openingAnOpenKeyRaisesIt();
    void keysDifferingInTheThirdPartAreTwoPanels();
    void nullKeyIsNeverReusedAndHasNoUndockButton();
    void dockedPanelLayout();
    void titleFollowsTheContent();
    void titleBarDrag_data();
    void titleBarDrag();
    void undockButtonKeepsThePlaceOnePixelLower();
    void escapeDeletesADockedClosablePanelWithoutACloseEvent_data();
    void escapeDeletesADockedClosablePanelWithoutACloseEvent();
    void closeButtonClosesTheContentWhichMayRefuse();
    void escapeInAToolWindowClosesTheContentWhichMayRefuse();
    void focusReturnsOneTurnLater();
    void undockedPanelFollowsItsParentsWindow();
    void noParentOpensUndockedCentredOnTheActiveWindow();
    void withoutActiveWindowTheToolWindowOpensAtTheCursor();
    void tabStaysInsideTheToolWindow();
    void keptWindowGeometryUsesTheKeysParts();

private:
    // Opens a panel on m_window. content is an optional out parameter, written by the factory;
    // when the key is already open the factory doesn't run and the pointer stays untouched.
    ToolWidget* open(const ToolWidgetKey& key, const ToolWidgetOptions& options = {}, Content** content = nullptr);

    std::unique_ptr<QWidget> m_window;
    // Number of contents made since init(). It tells a new panel from a reused one.
    int m_factoryCalls = 0;
};

void tst_ToolWidget::init()
{
    m_factoryCalls = 0;
    m_window = std::make_unique<QWidget>();
    m_window->resize(700, 500);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // The window has to be active, not merely visible: focus and the placement of tool windows
    // depend on it.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_ToolWidget::cleanup()
{
    // The window takes its docked panels along. The list of tool windows is built after that, so
    // one that went with the window isn't deleted twice.
    m_window.reset();
    qDeleteAll(toolWindows());
    widget_input::deliverDeferredDeletes();
    QVERIFY(toolWindows().isEmpty());
}

ToolWidget* tst_ToolWidget::open(const ToolWidgetKey& key, const ToolWidgetOptions& options, Content** content)
{
    // The lambda keeps the out pointer and writes through it, so the caller's variable has to live
    // until the factory has run.
    return ToolWidget::popup(
        [this, content] {
            ++m_factoryCalls;
            auto* made = new Content;
            if (content != nullptr)
                *content = made;
            return made;
        },
        m_window.get(), key, options);
}

void tst_ToolWidget::keyText()
{
    const ToolWidgetKey key = tool_widget_test::PanelOwner::key();
    // The name is the function text cut before the method, with everything in front of the class
    // kept. A change of return type would therefore change the key.
    QCOMPARE(key.name(), QStringLiteral("static ToolWidgetKey tool_widget_test::PanelOwner"));
    const ToolWidgetKey sub = tool_widget_test::PanelOwner().keyFor(QStringLiteral("Support desk"), 77);
    QCOMPARE(sub.name(), QStringLiteral("ToolWidgetKey tool_widget_test::PanelOwner"));
    QCOMPARE(sub.second(), QStringLiteral("Support desk"));
    // Numbers are stored as text in square brackets.
    QCOMPARE(sub.third(), QStringLiteral("[77]"));
}

void tst_ToolWidget::keyParts_data()
{
    QTest::addColumn<ToolWidgetKey>("key");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::addColumn<bool>("secondIsNull");
    QTest::addColumn<bool>("thirdIsNull");
    const QString name = QStringLiteral("AboutWidget");
    QTest::newRow("name") << ToolWidgetKey(name) << QString() << QString() << true << true;
    QTest::newRow("profile") << ToolWidgetKey(name, QStringLiteral("Sales")) << QStringLiteral("Sales") << QString() << false << true;
    // Without a profile the number moves up into the second part, and the third stays null.
    QTest::newRow("number") << ToolWidgetKey(name, -42LL) << QStringLiteral("[-42]") << QString() << false << true;
    // The number is 2^53 + 1, which a double can't hold exactly, so a conversion by way of
    // floating point would show up here.
    QTest::newRow("profile and number") << ToolWidgetKey(name, QStringLiteral("Sales"), 9007199254740993LL) << QStringLiteral("Sales")
                                        << QStringLiteral("[9007199254740993]") << false << false;
}

void tst_ToolWidget::keyParts()
{
    QFETCH(ToolWidgetKey, key);
    QFETCH(QString, second);
    QFETCH(QString, third);
    QFETCH(bool, secondIsNull);
    QFETCH(bool, thirdIsNull);
    QCOMPARE(key.name(), QStringLiteral("AboutWidget"));
    QCOMPARE(key.second(), second);
    QCOMPARE(key.third(), third);
    // QString compares a null and an empty string as equal, so the comparisons above can't see the
    // difference and nullness is checked by itself.
    QCOMPARE(key.second().isNull(), secondIsNull);
    QCOMPARE(key.third().isNull(), thirdIsNull);
    QVERIFY(!key.isNull());
}

void tst_ToolWidget::keyEquality_data()
{
    QTest::addColumn<ToolWidgetKey>("a");
    QTest::addColumn<ToolWidgetKey>("b");
    QTest::addColumn<bool>("equal");
    const QString name = QStringLiteral("Confirm");
    QTest::newRow("same name") << ToolWidgetKey(name) << ToolWidgetKey(name) << true;
    QTest::newRow("other name") << ToolWidgetKey(name) << ToolWidgetKey(QStringLiteral("Other")) << false;
    QTest::newRow("third part differs") << ToolWidgetKey(name, QStringLiteral("P"), 1) << ToolWidgetKey(name, QStringLiteral("P"), 2)
                                        << false;
    QTest::newRow("profile differs") << ToolWidgetKey(name, QStringLiteral("P"), 1) << ToolWidgetKey(name, QStringLiteral("Q"), 1) << false;
    // Equality goes by the stored text: the number 5 becomes "[5]" and so matches a profile
    // spelled that way.
    QTest::newRow("number as second part") << ToolWidgetKey(name, 5) << ToolWidgetKey(name, QStringLiteral("[5]")) << true;
    QTest::newRow("null and empty second part") << ToolWidgetKey(name) << ToolWidgetKey(name, QStringLiteral("")) << true;
    QTest::newRow("both null") << ToolWidgetKey() << ToolWidgetKey(QString()) << true;
}

void tst_ToolWidget::keyEquality()
{
    QFETCH(ToolWidgetKey, a);
    QFETCH(ToolWidgetKey, b);
    QFETCH(bool, equal);
    // Compared in both directions, because the operator must be symmetric.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
}

void tst_ToolWidget::openingAnOpenKeyRaisesIt()
{
    const ToolWidgetKey key(QStringLiteral("Options"), QStringLiteral("Sales"));
    Content* content = nullptr;
    ToolWidget* first = open(key, {}, &content);
    QCOMPARE(m_factoryCalls, 1);
    QCOMPARE(ToolWidget::find(key), first);
    QTRY_COMPARE(QApplication::focusWidget(), content->edit);

    // Moves the focus away and minimizes the window, so that the second opening has something to
    // restore: the window's state and the focus in the first edit.
    content->other->setFocus();
    m_window->showMinimized();
    ToolWidget* second = open(key);
    QCOMPARE(second, first);
    QCOMPARE(m_factoryCalls, 1);
    QVERIFY(!m_window->isMinimized());
    QTRY_COMPARE(QApplication::focusWidget(), content->edit);
    // Reuse must not leave a second overlay stacked over the first.
    QCOMPARE(m_window->findChildren<OverlayWidget*>().size(), 1);
}

// The keys agree in name and profile and differ in the number alone. Each panel gets an overlay of
// its own, so both can be open on one window.
void tst_ToolWidget::keysDifferingInTheThirdPartAreTwoPanels()
{
    ToolWidget* a = open(ToolWidgetKey(QStringLiteral("Leave"), QStringLiteral("Sales"), 1));
    ToolWidget* b = open(ToolWidgetKey(QStringLiteral("Leave"), QStringLiteral("Sales"), 2));
    QVERIFY(a != b);
    QCOMPARE(m_factoryCalls, 2);
    QCOMPARE(m_window->findChildren<OverlayWidget*>().size(), 2);
}

void tst_ToolWidget::nullKeyIsNeverReusedAndHasNoUndockButton()
{
    ToolWidget* a = open(ToolWidgetKey());
    ToolWidget* b = open(ToolWidgetKey());
    QVERIFY(a != b);
    QCOMPARE(m_factoryCalls, 2);
    // A null key means "not identified": two such panels are open at this moment and neither is
    // found.
    QVERIFY(ToolWidget::find(ToolWidgetKey()) == nullptr);
    auto* frame = qobject_cast<ToolWidgetFrame*>(a->parentWidget());
    // isHidden() reports whether the button itself was hidden, whatever its parents' state, so the
    // check doesn't depend on the panel being on screen yet.
    QVERIFY(frame->titleBar()->undockButton()->isHidden());
    QVERIFY(!frame->titleBar()->closeButton()->isHidden());

    ToolWidgetOptions options;
    // The opposite combination: a key gives the undock button, while the missing closable option
    // removes the close button.
    options.closable = false;
    ToolWidget* keyed = open(ToolWidgetKey(QStringLiteral("Keyed")), options);
    auto* keyedFrame = qobject_cast<ToolWidgetFrame*>(keyed->parentWidget());
    QVERIFY(!keyedFrame->titleBar()->undockButton()->isHidden());
    QVERIFY(keyedFrame->titleBar()->closeButton()->isHidden());
}

void tst_ToolWidget::dockedPanelLayout()
{
    Content* content = nullptr;
    ToolWidget* panel = open(ToolWidgetKey(QStringLiteral("Layout")), {}, &content);
    auto* frame = qobject_cast<ToolWidgetFrame*>(panel->parentWidget());
    QVERIFY(frame != nullptr);
    auto* overlay = qobject_cast<OverlayWidget*>(frame->parentWidget());
    QCOMPARE(overlay->parentWidget(), m_window.get());
    // Scrolled by default, the scroll area holding the content.
    auto* area = qobject_cast<MScrollArea*>(panel->content());
    QVERIFY(area != nullptr);
    QCOMPARE(area->widget(), content);
    QCOMPARE(panel->sizeHint(), area->sizeHint());
    // Centred at its size hint, inside the 20 dip margin.
    QTRY_VERIFY(frame->isVisible());
    QCOMPARE(frame->size(), frame->sizeHint());
    QCOMPARE(frame->geometry().center(), overlay->rect().center());

    ToolWidgetOptions options;
    options.scrollable = false;
    options.titleBarVisible = false;
    Content* direct = nullptr;
    ToolWidget* plain = open(ToolWidgetKey(QStringLiteral("Plain")), options, &direct);
    // Without scrolling there is no wrapper, and content() is the factory's widget itself.
    QCOMPARE(plain->content(), direct);
    QVERIFY(qobject_cast<ToolWidgetFrame*>(plain->parentWidget())->titleBar()->isHidden());
}

void tst_ToolWidget::titleFollowsTheContent()
{
    Content* content = nullptr;
    ToolWidgetOptions options;
    options.scrollable = false;
    ToolWidget* panel = open(ToolWidgetKey(QStringLiteral("Title")), options, &content);
    auto* frame = qobject_cast<ToolWidgetFrame*>(panel->parentWidget());
    QCOMPARE(frame->titleBar()->titleLabel()->text(), QStringLiteral("Options"));
    // Changed after opening, so the title has to be followed and not merely read once at creation.
    content->setWindowTitle(QStringLiteral("Options of Sales"));
    QCOMPARE(frame->titleBar()->titleLabel()->text(), QStringLiteral("Options of Sales"));

    // Undocks through the frame's method with a null rectangle, since the placement doesn't matter
    // for this test.
    frame->undock(QRect());
    // value(0) gives a null pointer for an empty list, so the check below can fail cleanly where
    // first() would not be allowed.
    ToolWindow* window = toolWindows().value(0);
    QVERIFY(window != nullptr);
    content->setWindowTitle(QStringLiteral("Options of Support"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Options of Support"));
}

// The threshold is a straight distance and includes its limit: exactly 8 stays docked, and (5, 6)
// is about 7.8 long and stays too, although its parts add up to 11. The last row shows that a null
// key hides the undock button but doesn't prevent undocking by a drag.
void tst_ToolWidget::titleBarDrag_data()
{
    QTest::addColumn<ToolWidgetKey>("key");
    QTest::addColumn<QPoint>("dragInDip");
    QTest::addColumn<bool>("undocks");
    const ToolWidgetKey keyed(QStringLiteral("Drag"));
    QTest::newRow("8 dip stays docked") << keyed << QPoint(8, 0) << false;
    QTest::newRow("diagonal within 8 dip") << keyed << QPoint(5, 6) << false;
    QTest::newRow("beyond 8 dip undocks") << keyed << QPoint(60, 40) << true;
    QTest::newRow("null key undocks too") << ToolWidgetKey() << QPoint(-30, 25) << true;
}

void tst_ToolWidget::titleBarDrag()
{
    QFETCH(ToolWidgetKey, key);
    QFETCH(QPoint, dragInDip);
    QFETCH(bool, undocks);
    ToolWidget* panel = open(key);
    // A guarded pointer, because a successful drag destroys the frame, and that is what the test
    // asks about later.
    QPointer<ToolWidgetFrame> frame = qobject_cast<ToolWidgetFrame*>(panel->parentWidget());
    QTRY_VERIFY(frame->isVisible());
    auto* overlay = qobject_cast<OverlayWidget*>(frame->parentWidget());
    // Looked up by object name as a plain QWidget and then cast without a run-time check, so the
    // name alone decides that the type is right.
    auto* undocker = static_cast<ToolWidgetUndocker*>(overlay->findChild<QWidget*>(QStringLiteral("ToolWidgetUndocker")));
    QVERIFY(undocker != nullptr);
    QWidget* titleBar = frame->titleBar();
    const DpiInfo dpi(titleBar);
    const QPoint drag(dpi.dipToLogicalX(dragInDip.x()), dpi.dipToLogicalY(dragInDip.y()));
    // Frame position and panel size are noted before the drag; the frame no longer exists when
    // they are needed.
    const QRect frameAtPress = frame->geometry();
    const QSize toolSize = panel->size();

    const QPoint press(20, 5);
    sendMouse(titleBar, QEvent::MouseButtonPress, press);
    QCOMPARE(undocker->outline(), frameAtPress);
    // An intermediate move at half the way. The outline must follow the total distance from the
    // press and not the sum of the steps.
    sendMouse(titleBar, QEvent::MouseMove, press + drag / 2);
    sendMouse(titleBar, QEvent::MouseMove, press + drag);
    QCOMPARE(undocker->outline(), frameAtPress.translated(drag));
    sendMouse(titleBar, QEvent::MouseButtonRelease, press + drag);
    // Releasing ends the outline in both cases, whether the panel undocks or stays.
    QVERIFY(undocker->outline().isNull());

    widget_input::deliverDeferredDeletes();
    QCOMPARE(frame.isNull(), undocks);
    QCOMPARE(toolWindows().size(), undocks ? 1 : 0);
    if (!undocks)
        return;
    ToolWindow* window = toolWindows().first();
    QCOMPARE(window->toolWidget(), panel);
    // The new window takes the panel's size without the frame, so its origin is inset from the
    // frame's by 1 dip across and 33 dip down. At scale 1 a frame at (200, 100) in a window at the
    // screen's origin, dragged by (60, 40), gives (261, 173).
    const QPoint dropped = m_window->mapToGlobal(frameAtPress.topLeft() + drag) + QPoint(dpi.dipToLogicalX(1), dpi.dipToLogicalY(33));
    QCOMPARE(window->geometry(), QRect(dropped, toolSize));
    QVERIFY(m_window->findChildren<OverlayWidget*>().isEmpty());
}

void tst_ToolWidget::undockButtonKeepsThePlaceOnePixelLower()
{
    ToolWidget* panel = open(ToolWidgetKey(QStringLiteral("Undock")));
    auto* frame = qobject_cast<ToolWidgetFrame*>(panel->parentWidget());
    widget_input::click(frame->titleBar()->undockButton());
    QCOMPARE(toolWindows().size(), 1);
    ToolWindow* window = toolWindows().first();
    // The same panel object is moved over, not made anew, so pointers to it stay valid after
    // undocking.
    QCOMPARE(panel->window(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(panel->size(), window->size());

    // Where a window of the same panel places itself, one pixel lower.
    QApplication::setActiveWindow(m_window.get());
    ToolWidgetOptions undocked;
    undocked.undocked = true;
    // The key must differ from the first panel's, or popup() would return that one instead of
    // placing a new window. Both contents are of the same kind and size, which makes the
    // geometries comparable.
    QWidget* placed = open(ToolWidgetKey(QStringLiteral("Undocked")), undocked)->window();
    QCOMPARE(window->geometry(), placed->geometry().translated(0, 1));
    widget_input::deliverDeferredDeletes();
    QVERIFY(m_window->findChildren<OverlayWidget*>().isEmpty());
    // Found again under its key in its window.
    QCOMPARE(ToolWidget::find(ToolWidgetKey(QStringLiteral("Undock"))), panel);
}

void tst_ToolWidget::escapeDeletesADockedClosablePanelWithoutACloseEvent_data()
{
    QTest::addColumn<bool>("closable");
    QTest::newRow("closable") << true;
    QTest::newRow("not closable") << false;
}

void tst_ToolWidget::escapeDeletesADockedClosablePanelWithoutACloseEvent()
{
    QFETCH(bool, closable);
    ToolWidgetOptions options;
    options.closable = closable;
    Content* content = nullptr;
    open(ToolWidgetKey(QStringLiteral("Esc")), options, &content);
    QPointer<Content> guard = content;
    int closeEvents = 0;
    // The counter is a local that outlives the content, since a count kept in the content would be
    // gone with it.
    content->closeLog = &closeEvents;
    QTRY_COMPARE(QApplication::focusWidget(), content->edit);
    QTest::keyClick(content->edit, Qt::Key_Escape);
    widget_input::deliverDeferredDeletes();
    QCOMPARE(guard.isNull(), closable);
    // A docked panel is deleted by Escape without asking, so content that relies on closeEvent()
    // to refuse or to save is bypassed on this path.
    QCOMPARE(closeEvents, 0);
    // In the case that isn't closable the content lives on until cleanup(), while the counter ends
    // with this function. The pointer has to be cut before that.
    if (guard)
        guard->closeLog = nullptr;
    QCOMPARE(ToolWidget::find(ToolWidgetKey(QStringLiteral("Esc"))) == nullptr, closable);
}

void tst_ToolWidget::closeButtonClosesTheContentWhichMayRefuse()
{
    Content* content = nullptr;
    ToolWidget* panel = open(ToolWidgetKey(QStringLiteral("Close")), {}, &content);
    auto* frame = qobject_cast<ToolWidgetFrame*>(panel->parentWidget());
    QPointer<Content> guard = content;
    // Unlike Escape in a docked panel, the close button sends a close event, and the content's
    // refusal keeps the panel open.
    content->refuseClose = true;
    widget_input::click(frame->titleBar()->closeButton());
    widget_input::deliverDeferredDeletes();
    QVERIFY(!guard.isNull());
    QCOMPARE(content->closeEvents, 1);

    content->refuseClose = false;
    widget_input::click(frame->titleBar()->closeButton());
    widget_input::deliverDeferredDeletes();
    QVERIFY(guard.isNull());
    // Closing the content takes the whole docked structure with it, up to the overlay.
    QVERIFY(m_window->findChildren<OverlayWidget*>().isEmpty());
}

void tst_ToolWidget::escapeInAToolWindowClosesTheContentWhichMayRefuse()
{
    ToolWidgetOptions options;
    options.undocked = true;
    Content* content = nullptr;
    ToolWidget* panel = open(ToolWidgetKey(QStringLiteral("Window")), options, &content);
    QPointer<ToolWindow> window = qobject_cast<ToolWindow*>(panel->window());
    QVERIFY(window != nullptr);
    QPointer<Content> guard = content;

    content->refuseClose = true;
    // The key is sent to the window. Once undocked, Escape goes through the content's close event,
    // so it can be refused.
    QTest::keyClick(window, Qt::Key_Escape);
    widget_input::deliverDeferredDeletes();
    QCOMPARE(content->closeEvents, 1);
    QVERIFY(!window.isNull());

    content->refuseClose = false;
    // Closes by the window's own method this time; that path asks the content too, and on success
    // both are gone.
    window->close();
    widget_input::deliverDeferredDeletes();
    QVERIFY(guard.isNull());
    QVERIFY(window.isNull());
}

void tst_ToolWidget::focusReturnsOneTurnLater()
{
    auto* before = new QLineEdit(m_window.get());
    // A child added to a window that is already visible stays hidden until shown, and a hidden
    // widget can't take the focus.
    before->show();
    before->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), before);
    Content* content = nullptr;
    open(ToolWidgetKey(QStringLiteral("Focus")), {}, &content);
    QTRY_COMPARE(QApplication::focusWidget(), content->edit);

    content->close();
    widget_input::deliverDeferredDeletes();
    // The panel is gone, but the focus must not be back yet: it returns in a later turn of the
    // event loop, which the polling below lets run. Code that sets the focus right after closing
    // has to reckon with that.
    QVERIFY(QApplication::focusWidget() != before);
    QTRY_COMPARE(QApplication::focusWidget(), before);
}

void tst_ToolWidget::undockedPanelFollowsItsParentsWindow()
{
    // The parent given is an inner widget, yet the panel must attach to the top-level window
    // around it.
    auto* inner = new QWidget(m_window.get());
    ToolWidgetOptions options;
    options.undocked = true;
    ToolWidget* panel = ToolWidget::popup([] { return new Content; }, inner, ToolWidgetKey(QStringLiteral("Slave")), options);
    auto* window = qobject_cast<ToolWindow*>(panel->window());
    QVERIFY(window != nullptr);
    QVERIFY(WindowShowHideRepeater::instance(m_window.get())->windows().contains(window));
    QVERIFY(window->isVisible());
    // Hiding the main window has to hide the tool window at once, although it is a top-level
    // window itself.
    m_window->hide();
    QVERIFY(!window->isVisible());
}

void tst_ToolWidget::noParentOpensUndockedCentredOnTheActiveWindow()
{
    m_window->move(100, 80);
    QApplication::setActiveWindow(m_window.get());
    ToolWidget* panel = ToolWidget::popup([] { return new Content; }, nullptr, ToolWidgetKey(QStringLiteral("Orphan")));
    auto* window = qobject_cast<ToolWindow*>(panel->window());
    QVERIFY(window != nullptr);
    // Placed before it is shown, when its frame is not known yet: by its own size.
    const QRect active = m_window->frameGeometry();
    const QSize size = window->size();
    QCOMPARE(window->frameGeometry().topLeft(),
        QPoint(active.left() + (active.width() - size.width()) / 2, active.top() + (active.height() - size.height()) / 2));
}

void tst_ToolWidget::withoutActiveWindowTheToolWindowOpensAtTheCursor()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    // Close enough to the corner that a window centred on the cursor would reach beyond the screen
    // on two sides.
    const QPoint corner = available.bottomRight() - QPoint(2, 2);
    QCursor::setPos(corner);
    if (QCursor::pos() != corner)
        QSKIP("This platform cannot place the pointer");
    QApplication::setActiveWindow(nullptr);
    ToolWidget* panel = ToolWidget::popup([] { return new Content; }, nullptr, ToolWidgetKey(QStringLiteral("Cursor")));
    // Centred on the cursor, then moved inside the screen.
    const QWidget* window = panel->window();
    // QRect::bottomRight() is the last pixel inside, so (1, 1) is added to get the outer edge. On
    // an area of 1920 by 1040 at the origin, a 300 by 200 window ends up at (1620, 840), flush
    // with the corner.
    QCOMPARE(window->frameGeometry().topLeft(), available.bottomRight() + QPoint(1, 1) - QPoint(window->width(), window->height()));

    // In the middle of the screen nothing needs to be shifted, so the plain centring can be seen.
    QCursor::setPos(available.center());
    ToolWidget* centred = ToolWidget::popup([] { return new Content; }, nullptr, ToolWidgetKey(QStringLiteral("Centre")));
    const QWidget* second = centred->window();
    QCOMPARE(second->frameGeometry().topLeft(), available.center() - QPoint(second->width() / 2, second->height() / 2));
}

void tst_ToolWidget::tabStaysInsideTheToolWindow()
{
    ToolWidgetOptions options;
    options.undocked = true;
    Content* content = nullptr;
    ToolWidget* panel = open(ToolWidgetKey(QStringLiteral("Tab")), options, &content);
    QWidget* window = panel->window();
    // Made active first, because a line edit gets the application's focus only in the active
    // window.
    QApplication::setActiveWindow(window);
    content->edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), content->edit);
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), content->other);
    // From the last edit the focus wraps to the first instead of leaving for the main window, and
    // Backtab wraps the other way. The scroll area around the content must not become a stop of
    // its own.
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), content->edit);
    QTest::keyClick(window, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), content->other);
}

void tst_ToolWidget::keptWindowGeometryUsesTheKeysParts()
{
    ToolWidgetOptions options;
    options.undocked = true;
    options.keepWindowGeometry = true;
    const ToolWidgetKey key(QStringLiteral("Fonts"), QStringLiteral("Sales"), 5);
    ToolWidget* panel = open(key, options);
    auto* keeper = panel->window()->findChild<WidgetUiPrefsKeeper*>();
    QVERIFY(keeper != nullptr);
    QString savedAt;
    // The path is taken from the event while it is being delivered, since event.prefs is read only
    // there.
    connect(keeper, &WidgetUiPrefsKeeper::uiPrefsEvent, this, [&](const UiPrefsEvent& event) {
        if (event.type == UiPrefsEvent::Saved)
            savedAt = event.prefs->keyPath(QStringLiteral("geometry"));
    });
    // Hiding the window is what triggers the save, and the slot has run by the time hide()
    // returns.
    panel->window()->hide();
    // The key's second part becomes the first argument of the preferences, and the name with the
    // third part the second. The third part is already "[5]" and gets another pair of brackets,
    // hence "Fonts[[5]]".
    QCOMPARE(savedAt, UiPrefs(QStringLiteral("Sales"), QStringLiteral("Fonts[[5]]")).keyPath(QStringLiteral("geometry")));

    // Without the option, or without a key, nothing is kept.
    ToolWidgetOptions undocked;
    undocked.undocked = true;
    QVERIFY(open(ToolWidgetKey(QStringLiteral("Plain")), undocked)->window()->findChild<WidgetUiPrefsKeeper*>() == nullptr);
    // The option is set here, but a null key gives no place to store under, so no keeper is
    // created.
    QVERIFY(open(ToolWidgetKey(), options)->window()->findChild<WidgetUiPrefsKeeper*>() == nullptr);
}

TALVORA_TEST_CLASS(tst_ToolWidget)

#include "tst_toolwidget.moc"
