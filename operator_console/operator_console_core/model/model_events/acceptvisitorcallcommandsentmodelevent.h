#pragma once

#include "model_events/modelevent.h"

/// The operator's acceptance of a visitor's call went out.
class AcceptVisitorCallCommandSentModelEvent : public ModelEvent
{
public:
    AcceptVisitorCallCommandSentModelEvent(qint64 roomId)
        : ModelEvent(ModelEventType::AcceptVisitorCallCommandSentModelEvent)
        , m_roomId(roomId)
    { }

    const qint64 m_roomId;
};
