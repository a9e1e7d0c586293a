/*
 * Turns property calls, arrow keys and the wheel into steps or new values, with the state kept in
 * MSpinBoxPrivate. Steps, typed numbers and range changes all end in setValue(), the one place
 * that stores a value, refreshes the text and emits valueChanged. The text view is the focus
 * proxy, so key presses arrive here after the view has ignored them, and its key releases and loss
 * of focus are watched through the event filter.
 */
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"

#include "qtaux_gui/rounding.h"
#include "qtaux_widgets_middle/mspin_box/impl/mspinboxprivate.h"
#include "qtaux_widgets_middle/mspin_box/impl/mspinboxtextview.h"

#include <QDebug>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>

using qtaux_gui_impl::roundHalfAwayFromZero;

MSpinBox::MSpinBox(QWidget* parent)
    : QWidget(parent)
    , d(new MSpinBoxPrivate(this))
{
    // Runs after d is set, not from the private's constructor, because the text view already reads
    // value() through d while it is being built.
    d->init();
}

MSpinBox::~MSpinBox() = default;

QString MSpinBox::textFromValue(int value) const
{
    return QString::number(value, 10);
}

int MSpinBox::value() const
{
    return d->value;
}

int MSpinBox::minimum() const
{
    return d->minimum;
}

void MSpinBox::setMinimum(int minimum)
{
    // Checked against the current maximum, so with 0 to 99 a minimum of 120 is refused. To move
    // both bounds past each other, use setRange().
    setRange(minimum, d->maximum);
}

int MSpinBox::maximum() const
{
    return d->maximum;
}

void MSpinBox::setMaximum(int maximum)
{
    setRange(d->minimum, maximum);
}

void MSpinBox::setRange(int minimum, int maximum)
{
    if (minimum == d->minimum && maximum == d->maximum)
        return;
    if (maximum < minimum) {
        qWarning() << "MSpinBox range minimum must be less or equal to maximum";
        return;
    }
    // Both bounds are stored before setValue(), which checks against them. Narrowing 0 to 99 down
    // to 0 to 20 with a value of 50 emits valueChanged(20); a value still inside emits nothing.
    d->minimum = minimum;
    d->maximum = maximum;
    setValue(std::clamp(d->value, minimum, maximum));
}

Qt::Orientation MSpinBox::orientation() const
{
    return d->orientation;
}

void MSpinBox::setOrientation(Qt::Orientation orientation)
{
    if (orientation == d->orientation)
        return;
    d->orientation = orientation;
    d->layOut();
}

bool MSpinBox::isReadOnly() const
{
    return d->readOnly;
}

void MSpinBox::setReadOnly(bool readOnly)
{
    d->readOnly = readOnly;
    // The refresh also ends editing and drops what was typed without applying it.
    d->textView->refresh();
}

bool MSpinBox::isEditable() const
{
    return d->editable;
}

void MSpinBox::setEditable(bool editable)
{
    // The view asks for this flag on each key and double click, so it needs no refresh.
    d->editable = editable;
}

bool MSpinBox::useSpinLoop() const
{
    return d->useSpinLoop;
}

void MSpinBox::setUseSpinLoop(bool useSpinLoop)
{
    d->useSpinLoop = useSpinLoop;
}

mspinbox_impl::MSpinBoxTextView* MSpinBox::textView() const
{
    return d->textView;
}

MButton* MSpinBox::plusButton() const
{
    return d->plusButton;
}

MButton* MSpinBox::minusButton() const
{
    return d->minusButton;
}

void MSpinBox::setValue(int value)
{
    // Done even when the value turns out unchanged. When the call comes from the view's
    // finishEditing(), editing is already over and this does nothing.
    d->textView->cancelEditing();
    if (value < d->minimum || value > d->maximum) {
        qWarning() << "Setting MSpinbox out of range value -  value will be bounded to [min, max] range";
        value = std::clamp(value, d->minimum, d->maximum);
    }
    if (value == d->value)
        return;
    // Value and text are updated before the signal, so a receiver that reads value() gets the new
    // one.
    d->value = value;
    d->textView->refresh();
    Q_EMIT valueChanged(value);
}

void MSpinBox::stepUp()
{
    d->step(true);
}

void MSpinBox::stepDown()
{
    d->step(false);
}

bool MSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != d->textView)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Focus sits on the view, so this is where its loss ends a held key.
        d->resetAutoStepping();
    } else if (event->type() == QEvent::KeyRelease) {
        // The line edit keeps key releases to itself; a held Up or Down ends here.
        auto* key = static_cast<QKeyEvent*>(event);
        if (isStepKeyRelease(key))
            d->resetAutoStepping();
    }
    // Nothing is filtered out; the view still gets the event.
    return false;
}

bool MSpinBox::isStepKeyRelease(const QKeyEvent* event) const
{
    // Keyboard repeat can deliver releases while the key stays down; those must not end the hold.
    return (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !event->isAutoRepeat() && !d->textView->isEditing();
}

void MSpinBox::wheelEvent(QWheelEvent* event)
{
    if (d->textView->isEditing())
        return;
    d->resetAutoStepping();
    // angleDelta is in eighths of a degree and a usual wheel notch is 15 degrees: 120 gives one
    // step up, -240 two steps down, and 30 rounds to none.
    const int degrees = roundHalfAwayFromZero(event->angleDelta().y() / 8.0);
    const int steps = roundHalfAwayFromZero(degrees / 15.0);
    for (int i = 0; i < std::abs(steps); ++i)
        d->step(steps > 0);
    event->accept();
}

void MSpinBox::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)
        return;
    if (d->textView->isEditing())
        return;
    event->accept();
    // The keyboard's own repeats are swallowed, because the timers set the pace.
    if (event->isAutoRepeat())
        return;
    // Held, the key repeats like a held button.
    const bool up = event->key() == Qt::Key_Up;
    d->startAutoRepeat(up);
    // A key steps at once on the press, whereas a button waits for its click; the timers then add
    // steps from the end of the delay.
    d->step(up);
}

void MSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
    if (!isStepKeyRelease(event))
        return;
    event->accept();
    d->resetAutoStepping();
}

void MSpinBox::focusOutEvent(QFocusEvent* event)
{
    d->resetAutoStepping();
    QWidget::focusOutEvent(event);
}

void MSpinBox::changeEvent(QEvent* event)
{
    // A disabled widget gets no input, so the release that would end the hold might not arrive.
    if (event->type() == QEvent::EnabledChange)
        d->resetAutoStepping();
    QWidget::changeEvent(event);
}
