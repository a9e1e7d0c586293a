/*
 * Checks at each timer tick whether a watched page is visible within its window and switches the
 * model's visitor monitoring to match. Panes get the adjuster through getOrCreateInstance and
 * register pages with watch; a destroyed page is taken out by its signal. Because the state is
 * polled, a page change takes effect at the next tick.
 */
#include "info_pane/src/impl/visitormonitoringadjuster.h"

#include "model_core/model.h"
#include "model_core/visitorpool.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>
#include <QWidget>

namespace info_pane_impl {

VisitorMonitoringAdjuster* VisitorMonitoringAdjuster::getOrCreateInstance(Model* model)
{
    // The name is the class's own: the function's signature names it.
    static const QString name = StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO));
    if (auto* adjuster = model->findChild<VisitorMonitoringAdjuster*>(name))
        return adjuster;
    auto* adjuster = new VisitorMonitoringAdjuster(model);
    // The lookup above goes by this name; without it the next call would create a second adjuster
    // with its own timer.
    adjuster->setObjectName(name);
    return adjuster;
}

VisitorMonitoringAdjuster::VisitorMonitoringAdjuster(Model* model)
    : QObject(model)
    , m_model(model)
{
    m_timer.setInterval(ServiceIntervalMillis);
    connect(&m_timer, &QTimer::timeout, this, &VisitorMonitoringAdjuster::onService);
    m_timer.start();
}

void VisitorMonitoringAdjuster::watch(QWidget* widget)
{
    if (m_watchedWidgets.contains(widget)) {
        qCritical().noquote() << "This QWidget already added";
        return;
    }
    m_watchedWidgets.append(widget);
    connect(widget, &QObject::destroyed, this, &VisitorMonitoringAdjuster::onWatchedWidgetDestroyed);
}

void VisitorMonitoringAdjuster::onWatchedWidgetDestroyed(QObject* widget)
{
    // Compared as objects: the widget part is already gone.
    m_watchedWidgets.removeIf([widget](const QWidget* watched) { return static_cast<const QObject*>(watched) == widget; });
}

// One visible page is enough. With none, or with an empty list, each tick asks for the switch-off
// again.
void VisitorMonitoringAdjuster::onService()
{
    for (const QWidget* widget : m_watchedWidgets) {
        // Shown within its window, whether or not the window itself is.
        if (widget->isVisibleTo(widget->window())) {
            m_model->visitorPool->setVisitorMonitoringOn();
            return;
        }
    }
    m_model->visitorPool->scheduleSetVisitorMonitoringOff();
}

} // namespace info_pane_impl
