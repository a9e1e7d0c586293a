#pragma once

#include "model_entities/operatorpresencestatus.h"

#include <QString>

/// One operator of the company, as the server's operator records give it.
class Operator
{
public:
    Operator(qint64 operatorNumber, qint64 operatorSessionId, const QString& additionalText, const QString& nickName,
        const QString& fullName, const QString& emailAddress, const QString& departments, int roomCount,
        const OperatorPresenceStatus& presenceStatus);

    /// All nine members; the operator pool finds changed operators with it.
    bool operator==(const Operator& other) const;

    qint64 m_operatorNumber;
    qint64 m_operatorSessionId;
    /// Carried only by the longer operator record; kept so a change in it still counts as a change.
    QString m_additionalText;
    QString m_nickName;
    QString m_fullName;
    QString m_emailAddress;
    /// Names separated by "<br>", as the server sends them.
    QString m_departments;
    int m_roomCount;
    OperatorPresenceStatus m_presenceStatus;
};
