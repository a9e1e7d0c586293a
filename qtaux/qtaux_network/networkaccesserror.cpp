#include "qtaux_network/networkaccesserror.h"

#include <QDateTime>

NetworkAccessError::NetworkAccessError(const QString& errorString)
    : NetworkAccessError(errorString, QDateTime::currentMSecsSinceEpoch())
{ }

NetworkAccessError::NetworkAccessError(const QString& errorString, qint64 timeMillis)
    : m_errorString(errorString)
    , m_timeMillis(timeMillis)
{ }

QString NetworkAccessError::toDisplayString() const
{
    return QDateTime::fromMSecsSinceEpoch(m_timeMillis).toString(QStringLiteral("HH:mm:ss:zzz")) + QStringLiteral(" - ") + m_errorString;
}
