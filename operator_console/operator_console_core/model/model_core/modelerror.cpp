/*
 * Builds the texts for failed lookups, each from a fixed start that names the key, the id in
 * decimal and a full stop.
 */
#include "model_core/modelerror.h"

// For roomId 42 the text is "Room not found by roomId=42."
QString ModelError::msgRoomNotFoundByRoomId(qint64 roomId)
{
    return QStringLiteral("Room not found by roomId=") + QString::number(roomId) + QLatin1Char('.');
}

QString ModelError::msgTextMessageNotFoundByTextMessageId(qint64 textMessageId)
{
    return QStringLiteral("TextMessage not found by textMessageId=") + QString::number(textMessageId) + QLatin1Char('.');
}

QString ModelError::msgVisitorNotFoundByVisitorId(qint64 visitorId)
{
    return QStringLiteral("Visitor not found by visitorId=") + QString::number(visitorId) + QLatin1Char('.');
}

QString ModelError::msgOperatorNotFoundByOperatorNumber(qint64 operatorNumber)
{
    return QStringLiteral("Operator not found by operatorNumber=") + QString::number(operatorNumber) + QLatin1Char('.');
}
