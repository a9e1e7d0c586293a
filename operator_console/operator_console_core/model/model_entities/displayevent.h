#pragma once

#include "model_entities/displayeventseverity.h"

#include <QString>

/// One line of the operator's event log.
class DisplayEvent
{
public:
    /// Takes the next process-wide id and the current time.
    DisplayEvent(const QString& text, const DisplayEventSeverity& severity);

    bool m_isNull;
    /// 1 for the first event of the process, then 2, 3, ... across all profiles.
    qint64 m_displayEventId;
    QString m_text;
    DisplayEventSeverity m_severity;
    qint64 m_createdUtcMillis;
};
