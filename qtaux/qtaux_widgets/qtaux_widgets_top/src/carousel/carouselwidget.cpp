/*
 * Keeps an ordered list of pages and shows the one at the current index below an optional title
 * bar. Page changes by pointer, by slide or by key all end in setCurrentWidget, which moves the
 * focus, stores the index, announces it and may start the slide animation. ensureConsistency then
 * brings index, geometry and visibility into line; it also runs after a resize and after a page's
 * destruction. The veto is asked in slideForward and slideBackward, while setCurrentWidget and
 * slideToWidget change the page without asking.
 */
#include "qtaux_widgets_top/src/carousel/carouselwidget.h"

#include "qtaux_widgets_top/src/carousel/carouselwidgettransitionanimator.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethod>
#include <QKeyEvent>

CarouselWidget::CarouselWidget(QWidget* parent)
    : QWidget(parent)
{
    // One turn later, so the page that became current is laid out and shown.
    connect(
        this, &CarouselWidget::currentChanged, this,
        [this] {
            // The page is looked up on delivery, not taken from the signal's index, so after
            // several quick changes the focus goes to the latest page.
            if (QWidget* page = currentWidget())
                page->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

// Without the disconnect, the destroyed signals of the pages would reach a slot that reads
// m_widgets after its destruction.
CarouselWidget::~CarouselWidget()
{
    // The pages die in QWidget's destructor, after this object's members.
    for (QWidget* page : std::as_const(m_widgets))
        disconnect(page, &QObject::destroyed, this, &CarouselWidget::onWidgetDestroyed);
}

void CarouselWidget::setTitleBar(QWidget* titleBar)
{
    // Setting the same bar again must stop here, or the delete below would destroy the bar that is
    // being set.
    if (m_titleBar == titleBar)
        return;
    delete m_titleBar.data();
    // The bar is not placed here; the next ensureConsistency gives it its position and width.
    m_titleBar = titleBar;
    if (titleBar != nullptr)
        titleBar->show();
}

void CarouselWidget::addWidget(QWidget* widget)
{
    if (widget == nullptr) {
        qCritical() << "widget == nullptr";
        return;
    }
    if (m_widgets.contains(widget)) {
        qCritical() << "Already contains this widget.";
        return;
    }
    widget->setParent(this);
    m_widgets.append(widget);
    connect(widget, &QObject::destroyed, this, &CarouselWidget::onWidgetDestroyed);
    // The first page becomes current at once, taking the index from -1 to 0, so currentChanged(0)
    // goes out before widgetInserted(0). Later pages leave the current one alone.
    if (m_widgets.size() == 1)
        setCurrentWidget(widget, false);
    emit widgetInserted(int(m_widgets.size()) - 1);
}

void CarouselWidget::setCurrentWidget(QWidget* widget, bool animated)
{
    if (widget == nullptr) {
        qCritical() << "Cannot set nullptr as a current widget";
        return;
    }
    const int index = indexOf(widget);
    if (index < 0) {
        qCritical() << "The new current widget must already be contained in this CarouselWidget.";
        return;
    }
    // Guarded, because a receiver of currentChanged below may delete the old page; the animator
    // does nothing when it gets null.
    const QPointer<QWidget> oldWidget = currentWidget();
    if (oldWidget == widget)
        return;

    // The focus leaves the old page before that page is hidden, and an on-screen keyboard goes
    // with it if the focused widget takes text input. A focus outside the old page is left alone
    // here.
    QWidget* focusWidget = QApplication::focusWidget();
    if (oldWidget != nullptr && focusWidget != nullptr && (focusWidget == oldWidget || oldWidget->isAncestorOf(focusWidget))) {
        if (focusWidget->inputMethodQuery(Qt::ImEnabled).toBool())
            QGuiApplication::inputMethod()->hide();
        focusWidget->clearFocus();
    }

    m_currentIndex = index;
    // Receivers run while the old page is still the visible one. They may switch or remove pages
    // themselves, which is why the current page is read again below instead of using the argument.
    emit currentChanged(m_currentIndex);
    ensureConsistency();

    QWidget* newWidget = currentWidget();
    if (newWidget == nullptr || newWidget == oldWidget)
        return;
    newWidget->setFocus(Qt::OtherFocusReason);
    // This comes after ensureConsistency, so the new page already has its final geometry when the
    // animator takes its picture.
    if (animated)
        CarouselWidgetTransitionAnimator::animateTransition(oldWidget, newWidget, this);
}

void CarouselWidget::setCurrentWidget(QWidget* widget)
{
    setCurrentWidget(widget, false);
}

void CarouselWidget::slideToWidget(QWidget* widget)
{
    setCurrentWidget(widget, true);
}

void CarouselWidget::slideForward()
{
    if (currentWidget() == nullptr) {
        qCritical() << "currentWidget() == nullptr";
        return;
    }
    QWidget* next = nextWidget();
    if (next == nullptr) {
        qCritical() << "nextWidget() == nullptr";
        return;
    }
    // The veto is asked after the checks above, so receivers of leaveCurrentEvent hear of a move
    // only if there is a page to go to.
    if (isLeavingCurrentAllowed())
        setCurrentWidget(next, true);
}

void CarouselWidget::slideBackward()
{
    QWidget* previous = previousWidget();
    if (currentWidget() == nullptr || previous == nullptr)
        return;
    if (isLeavingCurrentAllowed())
        setCurrentWidget(previous, true);
}

bool CarouselWidget::isLeavingCurrentAllowed()
{
    bool allow = true;
    // Receivers must be connected directly: they write to a local variable that is read as soon as
    // emit returns. With no receiver the answer stays true; with several, the last write counts.
    emit leaveCurrentEvent(&allow);
    return allow;
}

QWidget* CarouselWidget::widget(int index) const
{
    // Out-of-range indices are valid input and give null. currentWidget relies on this while the
    // index is -1.
    return index >= 0 && index < m_widgets.size() ? m_widgets.at(index) : nullptr;
}

QWidget* CarouselWidget::previousWidget() const
{
    return m_currentIndex > 0 ? widget(m_currentIndex - 1) : nullptr;
}

QWidget* CarouselWidget::nextWidget() const
{
    // Without a current page (index -1) this is the first page.
    return widget(m_currentIndex + 1);
}

int CarouselWidget::indexOf(QWidget* widget) const
{
    return int(m_widgets.indexOf(widget));
}

int CarouselWidget::titleBarHeight() const
{
    return m_titleBar != nullptr ? m_titleBar->height() : 0;
}

QRect CarouselWidget::widgetGeometry() const
{
    const int top = titleBarHeight();
    return QRect(0, top, width(), height() - top);
}

// Takes the largest width and height over all pages, not just the current one, so a page change
// leaves the hint alone. Pages of 300 by 200 and 240 by 260 under a 40 high bar give 300 by 300.
QSize CarouselWidget::minimumSizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QWidget* page : m_widgets) {
        const QSize hint = page->minimumSizeHint();
        width = std::max(width, hint.width());
        height = std::max(height, hint.height());
    }
    return QSize(width, height + titleBarHeight());
}

void CarouselWidget::keyPressEvent(QKeyEvent* event)
{
    // The base class goes first because it may ignore the event; accept and ignore below then have
    // the last word.
    QWidget::keyPressEvent(event);
    const int key = event->key();
    if (key != Qt::Key_Back && key != Qt::Key_Forward) {
        event->ignore();
        return;
    }
    event->accept();
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    // While the on-screen keyboard is visible or moving, the key just closes it, and a second
    // press changes the page.
    if (inputMethod->isVisible() || inputMethod->isAnimating()) {
        inputMethod->hide();
        return;
    }
    if (key == Qt::Key_Back) {
        // With no page on that side the event is ignored, so Qt offers it to the parent widget.
        if (previousWidget() == nullptr)
            event->ignore();
        else
            slideBackward();
    } else {
        if (nextWidget() == nullptr)
            event->ignore();
        else
            slideForward();
    }
}

void CarouselWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Focus given to the carousel itself is handed on to the page, with the original reason.
    if (QWidget* page = currentWidget())
        page->setFocus(event->reason());
}

void CarouselWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureConsistency();
}

void CarouselWidget::onWidgetDestroyed(QObject* object)
{
    // The page is half destroyed: compare addresses only.
    const auto found
        = std::find_if(m_widgets.cbegin(), m_widgets.cend(), [object](QWidget* page) { return static_cast<QObject*>(page) == object; });
    if (found == m_widgets.cend())
        return;
    const int index = int(found - m_widgets.cbegin());
    m_widgets.removeAt(index);
    // If the current page was the last of three, index 2 no longer fits the two left and becomes
    // 1. currentChanged(1) is then emitted before widgetRemoved(2).
    ensureConsistency();
    emit widgetRemoved(index);
}

void CarouselWidget::ensureConsistency()
{
    const int indexBefore = m_currentIndex;
    // An index out of range falls back to the last page; with no pages left, size 0 gives -1.
    if (m_currentIndex < 0 || m_currentIndex >= m_widgets.size())
        m_currentIndex = int(m_widgets.size()) - 1;
    if (m_titleBar != nullptr)
        m_titleBar->setGeometry(0, 0, width(), m_titleBar->height());
    const QRect pageGeometry = widgetGeometry();
    for (int i = 0; i < m_widgets.size(); ++i) {
        QWidget* page = m_widgets.at(i);
        page->setGeometry(pageGeometry);
        page->setVisible(i == m_currentIndex);
    }
    // Emitted last, so receivers find pages and index already in agreement.
    if (m_currentIndex != indexBefore)
        emit currentChanged(m_currentIndex);
}
