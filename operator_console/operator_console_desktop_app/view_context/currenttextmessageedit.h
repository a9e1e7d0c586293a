#pragma once

#include <QMetaType>

/// The operator's own message that is being edited in place, or the null
/// value when none is.
class CurrentTextMessageEdit
{
public:
    CurrentTextMessageEdit() = default;
    CurrentTextMessageEdit(qint64 roomId, qint64 textMessageId)
        : isNull(false)
        , roomId(roomId)
        , textMessageId(textMessageId)
    { }

    bool operator==(const CurrentTextMessageEdit& other) const = default;

    bool isNull = true;
    qint64 roomId = 0;
    qint64 textMessageId = 0;
};

Q_DECLARE_METATYPE(CurrentTextMessageEdit)
