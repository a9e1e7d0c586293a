/*
 * Appends lines to a capped log and reports the added line and the dropped ones together in a
 * single event.
 */
#include "model_core/displayeventlist.h"

#include "model_events/displayeventlistupdatedmodelevent.h"

DisplayEventList::DisplayEventList(QObject* parent)
    : QObject(parent)
{ }

void DisplayEventList::append(const QString& text, const DisplayEventSeverity& severity)
{
    const DisplayEvent displayEvent(text, severity);
    displayEvents.append(displayEvent);
    QList<qint64> removedIds;
    // With 1024 lines held, one more makes 1025 and the oldest goes; its id tells receivers which
    // line to drop.
    while (displayEvents.size() > MaxCount)
        removedIds.append(displayEvents.takeFirst().m_displayEventId);
    Q_EMIT modelEvent(DisplayEventListUpdatedModelEvent({ displayEvent.m_displayEventId }, removedIds));
}

void DisplayEventList::appendWarn(const QString& text)
{
    append(text, DisplayEventSeverity::Warn);
}

void DisplayEventList::appendInfo(const QString& text)
{
    append(text, DisplayEventSeverity::Info);
}
