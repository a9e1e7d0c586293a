/*
 * Filters the events of one object and passes the chosen types on as a signal, whose receiver
 * decides whether the event stops here.
 */
#include "qtaux_core_middle/eventwatcher.h"

EventWatcher::EventWatcher(QObject* watched, const QSet<QEvent::Type>& eventTypes, QObject* parent)
    : QObject(parent)
    , m_watched(watched)
    , m_eventTypes(eventTypes)
{
    if (m_watched)
        m_watched->installEventFilter(this);
}

bool EventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_watched || !m_eventTypes.contains(event->type()))
        return QObject::eventFilter(watched, event);
    bool isStopBeingHandled = false;
    // The flag is a local read right after the emit, so a queued receiver would come too late to
    // change it.
    Q_EMIT eventReceived(event, &isStopBeingHandled);
    return isStopBeingHandled;
}
