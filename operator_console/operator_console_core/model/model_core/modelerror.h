#pragma once

#include <QString>

/// The texts of "not found" log lines, shared by everyone who looks things up in the model.
class ModelError
{
public:
    static QString msgRoomNotFoundByRoomId(qint64 roomId);
    static QString msgTextMessageNotFoundByTextMessageId(qint64 textMessageId);
    static QString msgVisitorNotFoundByVisitorId(qint64 visitorId);
    static QString msgOperatorNotFoundByOperatorNumber(qint64 operatorNumber);
};
