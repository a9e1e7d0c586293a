/*
 * Makes a spacer vanish together with the widget that follows it. sizeHint() asks
 * isSpacingRequired() each time, and a watcher on that widget invalidates the layout when it is
 * shown or hidden.
 */
#include "qtaux_widgets_base/hspaceritem.h"

#include "qtaux_core_middle/eventwatcher.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QWidget>

HSpacerItem::HSpacerItem(int width, QHBoxLayout* layout)
    : QSpacerItem(width, 1, QSizePolicy::Maximum, QSizePolicy::Minimum)
    , m_layout(layout)
{ }

QSize HSpacerItem::sizeHint() const
{
    return isSpacingRequired() ? QSpacerItem::sizeHint() : QSize(0, 0);
}

bool HSpacerItem::isSpacingRequired() const
{
    if (m_layout == nullptr)
        return false;
    const int next = m_layout->indexOf(this) + 1;
    // A spacer at the end of the layout keeps its width.
    if (next >= m_layout->count())
        return true;
    QLayoutItem* item = m_layout->itemAt(next);
    if (item == nullptr) {
        qCritical() << "nullptr encountered";
        return false;
    }
    QWidget* widget = item->widget();
    if (widget == nullptr)
        return true;
    if (m_watcher.isNull()) {
        // Showing or hiding that widget makes the layout ask again.
        auto* watcher = new EventWatcher(widget, { QEvent::Show, QEvent::Hide }, widget);
        QObject::connect(watcher, &EventWatcher::eventReceived, m_layout, [layout = m_layout] { layout->invalidate(); });
        m_watcher = watcher;
    }
    // isHidden() rather than isVisible(): a widget whose window is not shown yet is invisible but
    // not hidden, and still needs its space.
    return !widget->isHidden();
}
