#pragma once

#include "model_entities/displayevent.h"
#include "model_events/modelevent.h"

#include <QList>
#include <QObject>

/// The operator's log of notable happenings, oldest first. It is never cleared:
/// it outlives sign-outs and reconnections, capped at MaxCount lines.
class DisplayEventList : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxCount = 1024;

    explicit DisplayEventList(QObject* parent);

    void append(const QString& text, const DisplayEventSeverity& severity);
    void appendWarn(const QString& text);
    void appendInfo(const QString& text);

    QList<DisplayEvent> displayEvents;

Q_SIGNALS:
    void modelEvent(const ModelEvent& event);
};
