#pragma once

#include <QList>
#include <QString>

/// A line the operator wrote in a room that the service does not have and
/// that the console gave up sending: the transcript shows it as not
/// delivered, with a way to send it again.
struct UndeliveredTextMessage
{
    /// Names it among the room's lines; unique for the process.
    qint64 id = 0;
    QString text;

    bool operator==(const UndeliveredTextMessage& other) const = default;
};

using UndeliveredTextMessageList = QList<UndeliveredTextMessage>;
