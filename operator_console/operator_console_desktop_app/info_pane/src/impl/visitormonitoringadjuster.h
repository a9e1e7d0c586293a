#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

class Model;
class QWidget;

namespace info_pane_impl {

/// Keeps the visitor pool's monitoring on while any watched page (the
/// Visitors and Location pages of the model's info panes) is visible within
/// its window, and asks the pool to switch it off, a minute later, when none is.
/// One per model, its child, for the model's whole life.
class VisitorMonitoringAdjuster : public QObject
{
    Q_OBJECT

public:
    static constexpr int ServiceIntervalMillis = 1000;

    static VisitorMonitoringAdjuster* getOrCreateInstance(Model* model);

    /// Each widget once; it leaves the list when it is destroyed.
    void watch(QWidget* widget);
    const QList<QWidget*>& watchedWidgets() const { return m_watchedWidgets; }
    /// For tests that cannot wait a second per tick.
    void setServiceIntervalMillis(int millis) { m_timer.setInterval(millis); }

public Q_SLOTS:
    void onWatchedWidgetDestroyed(QObject* widget);
    void onService();

private:
    explicit VisitorMonitoringAdjuster(Model* model);

    Model* m_model; // Not owned: the parent.
    QList<QWidget*> m_watchedWidgets; // Not owned.
    QTimer m_timer;
};

} // namespace info_pane_impl
