#pragma once

#include <QEvent>
#include <QObject>
#include <QSet>

/// Lets any object watch chosen events of another object without subclassing it.
class EventWatcher : public QObject
{
    Q_OBJECT

public:
    /// `watched` is not owned.
    EventWatcher(QObject* watched, const QSet<QEvent::Type>& eventTypes, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    /// A directly connected receiver may set `*isStopBeingHandled` to keep the
    /// event from the watched object.
    void eventReceived(QEvent* event, bool* isStopBeingHandled);

private:
    QObject* m_watched; // Not owned.
    QSet<QEvent::Type> m_eventTypes;
};
