/*
 * Builds an operator record from its parts and compares two such records member by member. Nothing
 * is checked or converted on the way in.
 */
#include "model_entities/operator.h"

Operator::Operator(qint64 operatorNumber, qint64 operatorSessionId, const QString& additionalText, const QString& nickName,
    const QString& fullName, const QString& emailAddress, const QString& departments, int roomCount,
    const OperatorPresenceStatus& presenceStatus)
    : m_operatorNumber(operatorNumber)
    , m_operatorSessionId(operatorSessionId)
    , m_additionalText(additionalText)
    , m_nickName(nickName)
    , m_fullName(fullName)
    , m_emailAddress(emailAddress)
    , m_departments(departments)
    , m_roomCount(roomCount)
    , m_presenceStatus(presenceStatus)
{ }

bool Operator::operator==(const Operator& other) const
{
    // One differing member is enough: an operator whose room count goes from 1 to 2 compares
    // unequal. A member added to the class must be added here too, or a change in it alone is
    // missed.
    return m_operatorNumber == other.m_operatorNumber && m_operatorSessionId == other.m_operatorSessionId
        && m_additionalText == other.m_additionalText && m_nickName == other.m_nickName && m_fullName == other.m_fullName
        && m_emailAddress == other.m_emailAddress && m_departments == other.m_departments && m_roomCount == other.m_roomCount
        && m_presenceStatus.m_value == other.m_presenceStatus.m_value;
}
