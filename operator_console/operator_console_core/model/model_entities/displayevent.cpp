#include "model_entities/displayevent.h"

#include <QDateTime>

#include <atomic>

DisplayEvent::DisplayEvent(const QString& text, const DisplayEventSeverity& severity)
    : m_isNull(false)
    , m_text(text)
    , m_severity(severity)
    , m_createdUtcMillis(QDateTime::currentMSecsSinceEpoch())
{
    // One counter for all profiles: ids identify lines across every events list.
    static std::atomic<qint64> nextDisplayEventId { 1 };
    m_displayEventId = nextDisplayEventId++;
}
