/*
 * Drives MSpinBox through its buttons, keys, wheel and setters, and compares the value, the
 * valueChanged signals and the text in the text view. Before each test, and before each data row
 * of a test, init() builds a new window with the spin box and a plain line edit that focus can
 * move to; cleanup() deletes it again. Slots ending in _data supply the rows for the test they are
 * named after. Several tests lean on the defaults: range 0 to 99, value 0, no loop, typing not
 * enabled.
 */
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/mspin_box/impl/mspinboxprivate.h"
#include "qtaux_widgets_middle/mspin_box/impl/mspinboxtextview.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/widgetinput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace {

/// Shows month names, as the date input's month field does.
class MonthSpinBox : public MSpinBox
{
public:
    using MSpinBox::MSpinBox;
    // The C locale gives the same English names on any machine. Only 1 to 12 have a name, so the
    // test sets that range before it reads the text.
    QString textFromValue(int value) const override { return QLocale::c().monthName(value); }
};

// Sends one wheel event straight to the target's centre and returns once it has been handled, so
// callers can check the value at once. The pixel delta stays null; only angleDelta, 120 per notch,
// carries the movement.
void turnWheel(QWidget* target, const QPoint& angleDelta)
{
    const QPointF local = target->rect().center();
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

class tst_MSpinBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void stepsAtTheEnds_data();
    void stepsAtTheEnds();
    void aQuickClickStepsOnce();
    void holdingAButtonRepeats();
    void holdingTheUpKeyRepeatsLikeAButton();
    void typing_data();
    void typing();
    void escapeRestoresFocusOutApplies();
    void typedTextThatIsNoNumberKeepsTheValue();
    void notEditableTakesNoDigits();
    void readOnlyStillSteps();
    void wheel_data();
    void wheel();
    void rangeAndValueChecks();
    void orientation();
    void textViewWidensAndNeverShrinks();
    void subclassTextIsShown();

private:
    MSpinBox* m_spinBox = nullptr;
    QLineEdit* m_other = nullptr;
    // Owns the window and, as their parent, the two widgets above. Those raw pointers are valid
    // only from init() to cleanup().
    std::unique_ptr<QWidget> m_window;
};

void tst_MSpinBox::init()
{
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_spinBox = new MSpinBox(m_window.get());
    m_other = new QLineEdit(m_window.get());
    layout->addWidget(m_spinBox);
    layout->addWidget(m_other);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // Key and focus tests need an active window, since focus does not reach widgets of an inactive
    // one. If this fails, QtTest skips the test function.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_MSpinBox::cleanup()
{
    // Runs after a failed test as well, so a check that returns early leaves no window behind.
    m_window.reset();
}

void tst_MSpinBox::stepsAtTheEnds_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("to");
    // With a loop, 99 + 1 wraps to 0 and 0 - 1 wraps to 99. Without one, a step at either end
    // changes nothing.
    QTest::newRow("loop up from the maximum") << true << 99 << true << 0;
    QTest::newRow("loop down from the minimum") << true << 0 << false << 99;
    QTest::newRow("stays at the maximum") << false << 99 << true << 99;
    QTest::newRow("stays at the minimum") << false << 0 << false << 0;
    QTest::newRow("inside the range") << false << 41 << true << 42;
}

void tst_MSpinBox::stepsAtTheEnds()
{
    QFETCH(bool, loop);
    QFETCH(int, from);
    QFETCH(bool, up);
    QFETCH(int, to);
    m_spinBox->setUseSpinLoop(loop);
    m_spinBox->setValue(from);
    // The spy starts after setValue(), so only the step itself is counted: one signal if the value
    // moved, none if it stayed at the end.
    QSignalSpy changed(m_spinBox, &MSpinBox::valueChanged);
    up ? m_spinBox->stepUp() : m_spinBox->stepDown();
    QCOMPARE(m_spinBox->value(), to);
    QCOMPARE(changed.size(), from == to ? 0 : 1);
    QCOMPARE(m_spinBox->textView()->text(), QString::number(to));
}

void tst_MSpinBox::aQuickClickStepsOnce()
{
    QSignalSpy changed(m_spinBox, &MSpinBox::valueChanged);
    widget_input::click(m_spinBox->plusButton());
    QCOMPARE(m_spinBox->value(), 1);
    widget_input::click(m_spinBox->minusButton());
    widget_input::click(m_spinBox->minusButton());
    QCOMPARE(m_spinBox->value(), 0);
    // Three clicks but two signals: 0 to 1, 1 to 0, and then a click at the minimum that changes
    // nothing.
    QCOMPARE(changed.size(), 2);
}

void tst_MSpinBox::holdingAButtonRepeats()
{
    MButton* plus = m_spinBox->plusButton();
    const QPoint middle = plus->rect().center();
    widget_input::sendMouse(plus, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, middle);
    QElapsedTimer held;
    widget_input::sendMouse(plus, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, middle);
    held.start();
    QTest::qWait(250);
    // The press alone does not step. At 250 ms the 500 ms delay is still running, so the value has
    // to be 0.
    QCOMPARE(m_spinBox->value(), 0);
    QTest::qWait(750);
    // The steps are read before the clock. The time measured then covers every step counted, and
    // the upper limit worked out from it stays valid however long the wait took.
    const int steps = m_spinBox->value();
    const qint64 elapsed = held.elapsed();
    widget_input::sendMouse(plus, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, middle);
    // One step at 500 ms, then one every 80 ms: seven in a second. A busy
    // machine delivers the timers late, never early.
    const int atMost = 1 + int((elapsed - MSpinBoxPrivate::AutoRepeatDelayMillis) / MSpinBoxPrivate::AutoRepeatIntervalMillis);
    // Whole intervals only: at 1100 ms the limit is 1 + 600 / 80 = 1 + 7 = 8. The lower limit of 2
    // merely proves that the button repeats, which leaves room for a slow machine.
    QVERIFY2(steps >= 2 && steps <= atMost, qPrintable(QStringLiteral("%1 steps in %2 ms").arg(steps).arg(elapsed)));
    // The release adds none.
    QCOMPARE(m_spinBox->value(), steps);
    // Longer than two repeat intervals, so a timer still running after the release would show up
    // as a further step.
    QTest::qWait(200);
    QCOMPARE(m_spinBox->value(), steps);
}

void tst_MSpinBox::holdingTheUpKeyRepeatsLikeAButton()
{
    m_spinBox->setFocus();
    QTest::keyPress(m_spinBox->textView(), Qt::Key_Up);
    // Unlike a held button, the key steps at once on the press; the repeats follow later.
    QCOMPARE(m_spinBox->value(), 1);
    // Repeats generated by the keyboard add nothing of their own.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    // The last constructor argument marks the event as an auto-repeat. It must not step, or the
    // keyboard's repeat rate would add to the spin box's own.
    QCoreApplication::sendEvent(m_spinBox->textView(), &repeat);
    QCOMPARE(m_spinBox->value(), 1);
    // No further key events are sent here, so the steps up to 3 can only come from the spin box's
    // own repeat, which runs while this macro processes events.
    QTRY_VERIFY_WITH_TIMEOUT(m_spinBox->value() >= 3, 3000);
    QTest::keyRelease(m_spinBox->textView(), Qt::Key_Up);
    const int value = m_spinBox->value();
    QTest::qWait(200);
    QCOMPARE(m_spinBox->value(), value);
    QTest::keyClick(m_spinBox->textView(), Qt::Key_Down);
    // The value is at least 3 here, so the step down cannot be swallowed by the minimum.
    QCOMPARE(m_spinBox->value(), value - 1);
}

void tst_MSpinBox::typing_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    // The limits decide how much can be typed: with 99 as the maximum the third digit is refused,
    // while a range from -1000 takes all five digits. Being out of range does not stop the typing;
    // 12345 becomes 50 and 3 becomes 10 only when the entry is applied.
    QTest::newRow("two digits at most") << 0 << 99 << QStringLiteral("123") << QStringLiteral("12") << 12;
    QTest::newRow("five digits, clamped") << -1000 << 50 << QStringLiteral("12345") << QStringLiteral("12345") << 50;
    QTest::newRow("below the minimum") << 10 << 99 << QStringLiteral("3") << QStringLiteral("3") << 10;
}

void tst_MSpinBox::typing()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, value);
    m_spinBox->setRange(minimum, maximum);
    m_spinBox->setEditable(true);
    m_spinBox->setFocus();
    QTest::keyClicks(m_spinBox->textView(), keys);
    QVERIFY(m_spinBox->textView()->isEditing());
    // The first digit replaces the old text instead of extending it: with the range 10 to 99 the
    // field held 10, and typing 3 shows 3. The text is still unclamped at this point.
    QCOMPARE(m_spinBox->textView()->text(), shown);
    QTest::keyClick(m_spinBox->textView(), Qt::Key_Return);
    QCOMPARE(m_spinBox->value(), value);
    QCOMPARE(m_spinBox->textView()->text(), QString::number(value));
    QVERIFY(!m_spinBox->textView()->isEditing());
    // The field is writable only during an edit. Even with setEditable(true) it goes back to
    // read-only once the entry is applied.
    QVERIFY(m_spinBox->textView()->isReadOnly());
    // Return moves on to the next field.
    QCOMPARE(QApplication::focusWidget(), m_other);
}

void tst_MSpinBox::escapeRestoresFocusOutApplies()
{
    m_spinBox->setEditable(true);
    m_spinBox->setValue(3);
    m_spinBox->setFocus();
    QTest::keyClick(m_spinBox->textView(), Qt::Key_7);
    QCOMPARE(m_spinBox->textView()->text(), QStringLiteral("7"));
    // Escape throws the 7 away and shows the value from before the edit. Nothing is applied.
    QTest::keyClick(m_spinBox->textView(), Qt::Key_Escape);
    QCOMPARE(m_spinBox->value(), 3);
    QCOMPARE(m_spinBox->textView()->text(), QStringLiteral("3"));

    // Created only now, so it counts just the edit that follows. Typing 7, erasing it and typing 8
    // must give a single signal, when focus leaves, and none per key.
    QSignalSpy changed(m_spinBox, &MSpinBox::valueChanged);
    QTest::keyClick(m_spinBox->textView(), Qt::Key_7);
    QTest::keyClick(m_spinBox->textView(), Qt::Key_Backspace);
    QTest::keyClick(m_spinBox->textView(), Qt::Key_8);
    m_other->setFocus();
    QCOMPARE(m_spinBox->value(), 8);
    QCOMPARE(changed.size(), 1);

    // A value set from outside drops the typing.
    m_spinBox->setFocus();
    QTest::keyClick(m_spinBox->textView(), Qt::Key_5);
    // The pending 5 must not come back later and overwrite the 9, so the edit ends here and the
    // field shows the new value.
    m_spinBox->setValue(9);
    QVERIFY(!m_spinBox->textView()->isEditing());
    QCOMPARE(m_spinBox->textView()->text(), QStringLiteral("9"));
}

void tst_MSpinBox::typedTextThatIsNoNumberKeepsTheValue()
{
    m_spinBox->setEditable(true);
    m_spinBox->setValue(4);
    m_spinBox->setFocus();
    // Delete empties the field; an empty field keeps the value.
    QTest::keyClick(m_spinBox->textView(), Qt::Key_Delete);
    QCOMPARE(m_spinBox->textView()->text(), QString());
    QTest::keyClick(m_spinBox->textView(), Qt::Key_Return);
    QCOMPARE(m_spinBox->value(), 4);

    // Return moved the focus to the line edit, so it has to be brought back before the second
    // case.
    m_spinBox->setFocus();
    QTest::mouseDClick(m_spinBox->textView(), Qt::LeftButton);
    QVERIFY(m_spinBox->textView()->isEditing());
    // A double click has opened the edit without a key. insert() then hands over a letter without
    // a key event, so the key handling cannot filter it, and leaving the field must fall back to
    // 4.
    m_spinBox->textView()->insert(QStringLiteral("x"));
    m_other->setFocus();
    QCOMPARE(m_spinBox->value(), 4);
    QCOMPARE(m_spinBox->textView()->text(), QStringLiteral("4"));
}

void tst_MSpinBox::notEditableTakesNoDigits()
{
    m_spinBox->setFocus();
    QTest::keyClicks(m_spinBox->textView(), QStringLiteral("42"));
    QTest::mouseDClick(m_spinBox->textView(), Qt::LeftButton);
    // Neither digits nor a double click may open an edit while typing is not enabled, which is the
    // default.
    QVERIFY(!m_spinBox->textView()->isEditing());
    QCOMPARE(m_spinBox->textView()->text(), QStringLiteral("0"));
}

void tst_MSpinBox::readOnlyStillSteps()
{
    m_spinBox->setEditable(true);
    // Read-only wins over editable, but it blocks typing only.
    m_spinBox->setReadOnly(true);
    m_spinBox->setFocus();
    QTest::keyClicks(m_spinBox->textView(), QStringLiteral("42"));
    QTest::mouseDClick(m_spinBox->textView(), Qt::LeftButton);
    QVERIFY(!m_spinBox->textView()->isEditing());
    QCOMPARE(m_spinBox->value(), 0);
    widget_input::click(m_spinBox->plusButton());
    QTest::keyClick(m_spinBox->textView(), Qt::Key_Up);
    turnWheel(m_spinBox, QPoint(0, 120));
    // One step each from the button, the Up key and the wheel: 0 + 1 + 1 + 1 = 3.
    QCOMPARE(m_spinBox->value(), 3);
}

void tst_MSpinBox::wheel_data()
{
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<int>("value");
    // Every row starts from 10. The vertical delta is divided by 120 and rounded: -240 gives two
    // steps down to 8, 60 gives 0.5 and so one step, 40 gives 0.33 and so none. The horizontal
    // delta is ignored.
    QTest::newRow("one notch up") << QPoint(0, 120) << 11;
    QTest::newRow("two notches down") << QPoint(0, -240) << 8;
    QTest::newRow("half a notch rounds up") << QPoint(0, 60) << 11;
    QTest::newRow("less than half a notch") << QPoint(0, 40) << 10;
    QTest::newRow("horizontal") << QPoint(120, 0) << 10;
}

void tst_MSpinBox::wheel()
{
    QFETCH(QPoint, angleDelta);
    QFETCH(int, value);
    m_spinBox->setValue(10);
    // Over the field or a button, the wheel reaches the spin box.
    turnWheel(m_spinBox, angleDelta);
    QCOMPARE(m_spinBox->value(), value);
    // Nothing while typing.
    m_spinBox->setEditable(true);
    m_spinBox->setFocus();
    QTest::keyClick(m_spinBox->textView(), Qt::Key_1);
    turnWheel(m_spinBox, QPoint(0, 120));
    // A new value from outside would end the edit, so an edit still open shows that the wheel left
    // the typing alone.
    QVERIFY(m_spinBox->textView()->isEditing());
}

void tst_MSpinBox::rangeAndValueChecks()
{
    m_spinBox->setValue(50);
    QSignalSpy changed(m_spinBox, &MSpinBox::valueChanged);
    {
        // The inner scope ends this capture before the next begins, so each block compares only
        // its own messages.
        LogCapture log;
        m_spinBox->setMinimum(150);
        QCOMPARE(log.texts(QtWarningMsg), QStringList { QStringLiteral("MSpinBox range minimum must be less or equal to maximum") });
    }
    // The minimum of 150 is above the maximum of 99, so the call is refused as a whole and both
    // limits stay as they were.
    QCOMPARE(m_spinBox->minimum(), 0);
    QCOMPARE(m_spinBox->maximum(), 99);
    {
        LogCapture log;
        m_spinBox->setValue(500);
        QCOMPARE(log.texts(QtWarningMsg),
            QStringList { QStringLiteral("Setting MSpinbox out of range value -  value will be bounded to [min, max] range") });
    }
    QCOMPARE(m_spinBox->value(), 99);
    // A narrower range moves the value into it, without a warning.
    LogCapture log;
    m_spinBox->setRange(10, 20);
    QCOMPARE(m_spinBox->value(), 20);
    QCOMPARE(log.count(), 0);
    m_spinBox->setValue(20);
    // Two changes in all: 50 to 99 by the bounded setValue(), then 99 to 20 by the narrower range.
    // Setting 20 again emits nothing.
    QCOMPARE(changed.size(), 2);
}

void tst_MSpinBox::orientation()
{
    auto* text = m_spinBox->textView();
    QVERIFY(m_spinBox->minusButton()->x() < text->x());
    QVERIFY(text->x() < m_spinBox->plusButton()->x());
    QVERIFY(!(m_spinBox->plusButton()->displayedIcon() != Glyphs::squarePlus()));

    m_spinBox->setOrientation(Qt::Vertical);
    // Applies the new arrangement now instead of waiting for the event loop. The window's layout
    // goes first because it sizes the spin box, within which the second layout places the
    // children.
    m_window->layout()->activate();
    m_spinBox->layout()->activate();
    QVERIFY(m_spinBox->plusButton()->y() < text->y());
    QVERIFY(text->y() < m_spinBox->minusButton()->y());
    QVERIFY(!(m_spinBox->plusButton()->displayedIcon() != Glyphs::arrowUp()));
    QVERIFY(!(m_spinBox->minusButton()->displayedIcon() != Glyphs::arrowDown()));
    QCOMPARE(m_spinBox->layout()->spacing(), DpiInfo(m_spinBox).dipToLogicalX(2));
    QCOMPARE(m_spinBox->sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    // Buttons that take no focus leave it in the text view when clicked, and the tab order goes
    // from there straight to the next field.
    QCOMPARE(m_spinBox->plusButton()->focusPolicy(), Qt::NoFocus);
}

void tst_MSpinBox::textViewWidensAndNeverShrinks()
{
    m_spinBox->setRange(0, 100000000);
    // Taken after setRange(): the width follows the text actually shown, not the longest text the
    // range allows, so only the eight-digit value widens the view.
    const int narrow = m_spinBox->textView()->width();
    m_spinBox->setValue(88888888);
    const int wide = m_spinBox->textView()->width();
    QVERIFY(wide > narrow);
    QVERIFY(wide >= m_spinBox->textView()->fontMetrics().horizontalAdvance(QStringLiteral("88888888")));
    m_spinBox->setValue(1);
    // The width only grows, so the shorter text keeps the width of the widest one shown so far.
    QCOMPARE(m_spinBox->textView()->width(), wide);
}

void tst_MSpinBox::subclassTextIsShown()
{
    // Lives on the stack although it has a parent. It is destroyed when the test returns, before
    // cleanup() deletes the window, and so is not deleted twice.
    MonthSpinBox months(m_window.get());
    months.setRange(1, 12);
    months.show();
    // The range lifts the initial 0 to 1, which reads January. Stepping down stays there until
    // looping is on, then wraps to 12, December.
    QCOMPARE(months.textView()->text(), QStringLiteral("January"));
    months.stepDown();
    QCOMPARE(months.textView()->text(), QStringLiteral("January"));
    months.setUseSpinLoop(true);
    months.stepDown();
    QCOMPARE(months.textView()->text(), QStringLiteral("December"));
}

TALVORA_TEST_CLASS(tst_MSpinBox)

#include "tst_mspinbox.moc"
