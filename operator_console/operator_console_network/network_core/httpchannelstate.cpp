/*
 * Turns channel states into names for the log and plain integers into states, with a logged
 * fallback for values that are not enumerated.
 */
#include "network_core/httpchannelstate.h"

#include <QDebug>

QString HttpChannelState::name() const
{
    switch (m_value) {
    case Idle:
        return QStringLiteral("Idle");
    case StreamStart:
        return QStringLiteral("StreamStart");
    case Stream:
        return QStringLiteral("Stream");
    case StreamAndPoll:
        return QStringLiteral("StreamAndPoll");
    case Poll:
        return QStringLiteral("Poll");
    case Fail:
        return QStringLiteral("Fail");
    }
    qCritical().noquote() << "Unhandled case:" << qint32(m_value);
    return QString::number(qint32(m_value));
}

HttpChannelState HttpChannelState::fromInt(int value)
{
    // Relies on the values running without gaps from Idle to Fail: 5 gives Fail, while 6 and -1
    // give Idle.
    if (value >= Idle && value <= Fail)
        return HttpChannelState(Value(value));
    qCritical().noquote() << "Unhandled case:" << value;
    return HttpChannelState(Idle);
}
