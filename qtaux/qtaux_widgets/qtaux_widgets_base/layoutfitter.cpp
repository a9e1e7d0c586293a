/*
 * Tries layout arrangements on a widget until one fits its width. The constructor does this once,
 * and the event filter repeats it on every resize.
 */
#include "qtaux_widgets_base/layoutfitter.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

LayoutFitter::LayoutFitter(const QList<std::function<void()>>& arrangements, QWidget* widget)
    : QObject(widget)
    , m_arrangements(arrangements)
    , m_widget(widget)
{
    widget->installEventFilter(this);
    relayout();
}

bool LayoutFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && event->type() == QEvent::Resize)
        relayout();
    // False lets the widget handle its own resize too.
    return false;
}

void LayoutFitter::relayout()
{
    // Raising the minimum width can resize the widget from inside this walk.
    if (m_arrangements.isEmpty() || m_arranging)
        return;
    m_arranging = true;
    m_arrangements.last()();
    m_widget->setMinimumWidth(m_widget->layout()->minimumSize().width());
    m_arrangements.first()();
    m_sizeHint = m_widget->layout()->minimumSize();
    // With minimum widths 500, 350 and 250, a width of 300 ends on the third; if none fits, the
    // last stays applied.
    if (m_widget->width() < m_sizeHint.width()) {
        for (qsizetype i = 1; i < m_arrangements.size(); ++i) {
            m_arrangements.at(i)();
            if (m_widget->width() >= m_widget->layout()->minimumSize().width())
                break;
        }
    }
    m_arranging = false;
}
