/*
 * Creates the spin box's child widgets and drives its stepping. A press, reported by a button here
 * or by a key in MSpinBox, starts the delay timer; when that runs out the first automatic step is
 * made and the interval timer makes the following ones until something stops both. autoStepped
 * tells the click handler whether the hold has already stepped. The result of each step goes to
 * MSpinBox::setValue, which stores and shows it.
 */
#include "qtaux_widgets_middle/mspin_box/impl/mspinboxprivate.h"

#include "qtaux_gui/dpiinfo.h"
#include "qtaux_widgets_base/glyphs.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/mouseclickwatcher.h"
#include "qtaux_widgets_middle/mspin_box/impl/mspinboxtextview.h"
#include "qtaux_widgets_middle/mspin_box/mspinbox.h"

#include <QBoxLayout>
#include <QTimer>

namespace {

constexpr int SpacingInDip = 2;

} // namespace

MSpinBoxPrivate::MSpinBoxPrivate(MSpinBox* spinBox)
    : QObject(spinBox)
    , q(spinBox)
{ }

void MSpinBoxPrivate::init()
{
    textView = new mspinbox_impl::MSpinBoxTextView(q);
    plusButton = new MButton(q);
    minusButton = new MButton(q);
    autoRepeatDelayTimer = new QTimer(this);
    autoRepeatDelayTimer->setSingleShot(true);
    autoRepeatDelayTimer->setInterval(AutoRepeatDelayMillis);
    autoRepeatTimer = new QTimer(this);
    autoRepeatTimer->setInterval(AutoRepeatIntervalMillis);

    q->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    q->setFocusPolicy(Qt::NoFocus);
    q->setFocusProxy(textView);
    textView->installEventFilter(q);
    for (MButton* button : { plusButton, minusButton }) {
        button->setStyle(SpinBoxStepButtonStyle::global());
        button->setFocusPolicy(Qt::NoFocus);
    }

    // With the delay at 500 ms and the interval at 80 ms, a hold steps at about 500, 580, 660 ms
    // and so on. steppingUp supplies the direction, as a timer's timeout carries none.
    connect(autoRepeatDelayTimer, &QTimer::timeout, this, [this] {
        autoRepeatDelayTimer->stop();
        autoRepeatTimer->stop();
        autoStepped = true;
        step(steppingUp);
        autoRepeatTimer->start();
    });
    connect(autoRepeatTimer, &QTimer::timeout, this, [this] {
        autoStepped = true;
        step(steppingUp);
    });

    layOut();
    // The buttons' own click() emits pressed and released once more; only the
    // mouse's press and release start and stop the repeat.
    for (MButton* button : { plusButton, minusButton }) {
        const bool up = button == plusButton;
        connect(button->mouseClickWatcher(), &MouseClickWatcher::mouseLeftButtonPressedChanged, this,
            [this, up](const MouseClickWatcherEvent& event) {
                if (event.isLeftMouseButtonPressed())
                    onPressed(up);
                else
                    onReleased();
            });
        connect(button, &QAbstractButton::clicked, this, [this, up] { onClicked(up); });
    }
}

void MSpinBoxPrivate::layOut()
{
    // A widget holds one layout at a time, so the old one must go before a new one can be
    // installed. Deleting a layout leaves its widgets alive, since they are children of q. On the
    // first call there is no layout and the delete does nothing.
    delete q->layout();
    const bool horizontal = orientation == Qt::Horizontal;
    QBoxLayout* layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, q);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(q).dipToLogicalX(SpacingInDip));
    const Qt::Alignment alignment = horizontal ? Qt::AlignVCenter : Qt::AlignHCenter;
    // Minus before plus across, plus (up) above minus (down) when stacked.
    QWidget* const before = horizontal ? static_cast<QWidget*>(minusButton) : plusButton;
    QWidget* const after = horizontal ? static_cast<QWidget*>(plusButton) : minusButton;
    layout->addWidget(before, 0, alignment);
    layout->addWidget(textView, 0, alignment);
    layout->addWidget(after, 0, alignment);
    plusButton->setIcon(horizontal ? Glyphs::squarePlus() : Glyphs::arrowUp());
    minusButton->setIcon(horizontal ? Glyphs::squareMinus() : Glyphs::arrowDown());
}

void MSpinBoxPrivate::step(bool up)
{
    // Added in 64 bits, because value + 1 would overflow an int when maximum is the largest int.
    // With the range 0 to 99, a step up from 99 gives 100, which becomes 0 when looping and 99
    // otherwise; in the latter case setValue sees no change and emits nothing.
    qint64 next = qint64(value) + (up ? singleStep : -singleStep);
    if (next > maximum)
        next = useSpinLoop ? minimum : maximum;
    else if (next < minimum)
        next = useSpinLoop ? maximum : minimum;
    q->setValue(int(next));
}

void MSpinBoxPrivate::startAutoRepeat(bool up)
{
    // Stopping both timers makes a new hold replace one still running, and clearing autoStepped
    // lets a short press count as a plain click.
    steppingUp = up;
    autoRepeatDelayTimer->stop();
    autoRepeatTimer->stop();
    autoStepped = false;
    autoRepeatDelayTimer->start();
}

void MSpinBoxPrivate::resetAutoStepping()
{
    autoRepeatDelayTimer->stop();
    autoRepeatTimer->stop();
    autoStepped = false;
}

void MSpinBoxPrivate::onPressed(bool up)
{
    startAutoRepeat(up);
}

void MSpinBoxPrivate::onReleased()
{
    // autoStepped is left as it is, because onClicked() still has to read it.
    autoRepeatDelayTimer->stop();
    autoRepeatTimer->stop();
}

// A press of 100 ms ends before the delay, so the click makes the one step. One of 700 ms has
// already stepped by timer, so the click only clears the flag for the next press.
void MSpinBoxPrivate::onClicked(bool up)
{
    autoRepeatDelayTimer->stop();
    autoRepeatTimer->stop();
    // A press that already stepped by itself adds no step on release.
    if (autoStepped)
        autoStepped = false;
    else
        step(up);
}

SpinBoxStepButtonStyle* SpinBoxStepButtonStyle::global()
{
    static SpinBoxStepButtonStyle style;
    return &style;
}

QSize SpinBoxStepButtonStyle::iconSizeInDip() const
{
    return QSize(20, 20);
}

QMargins SpinBoxStepButtonStyle::paddingInDip() const
{
    return QMargins(4, 4, 4, 4);
}

double SpinBoxStepButtonStyle::borderRadiusInDip() const
{
    return 0;
}
