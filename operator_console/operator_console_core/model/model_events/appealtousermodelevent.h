#pragma once

#include "model_events/modelevent.h"

#include <QString>

/// Something the operator must be told, as a message box.
class AppealToUserModelEvent : public ModelEvent
{
public:
    AppealToUserModelEvent(const QString& title, const QString& text)
        : ModelEvent(ModelEventType::AppealToUserModelEvent)
        , m_title(title)
        , m_text(text)
    { }

    const QString m_title;
    const QString m_text;
};
