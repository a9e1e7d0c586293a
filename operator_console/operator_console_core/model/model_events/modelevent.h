#pragma once

#include "model_events/modeleventtype.h"

#include <QString>

/// One change of the chat model. Events carry ids and copies, never pointers
/// into the model, so a receiver may keep or queue them; it looks the current
/// state up by the ids.
class ModelEvent
{
public:
    virtual ~ModelEvent();
    ModelEvent(const ModelEvent&) = default;

    /// The type's name and "[..]", for log lines.
    virtual QString toString() const;

    ModelEventType type() const { return m_type; }

protected:
    explicit ModelEvent(const ModelEventType& type);

private:
    const ModelEventType m_type;
};
