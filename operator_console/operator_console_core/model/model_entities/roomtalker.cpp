/*
 * Builds a room participant and prints it for diagnostics. The text form includes that of the
 * talker's details.
 */
#include "model_entities/roomtalker.h"

#include "qtaux_core_base/stringutil.h"
#include "qtaux_core_base/tostringhelper.h"

// Session id 0 is only a filler here; m_isNull is what marks the null talker. The details start as
// an empty list.
RoomTalker::RoomTalker()
    : m_isNull(true)
    , m_sessionId(0)
    , m_isOnline(false)
{ }

RoomTalker::RoomTalker(qint64 sessionId, const QString& nickName, const RoomTalkerDetails& talkerDetails, bool isOnline)
    : m_isNull(false)
    , m_sessionId(sessionId)
    , m_nickName(nickName)
    , m_talkerDetails(talkerDetails)
    , m_isOnline(isOnline)
{ }

QString RoomTalker::toString() const
{
    // Q_FUNC_INFO is the full signature of this method, from which the helper's title, the short
    // class name, is taken.
    ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(QLatin1String(Q_FUNC_INFO)));
    helper.append(QStringLiteral("m_isNull"), m_isNull);
    helper.append(QStringLiteral("m_sessionId"), QString::number(m_sessionId));
    helper.append(QStringLiteral("m_nickName"), m_nickName);
    helper.append(QStringLiteral("m_talkerDetails.toString()"), m_talkerDetails.toString());
    helper.append(QStringLiteral("m_isOnline"), m_isOnline);
    return helper.toString();
}
