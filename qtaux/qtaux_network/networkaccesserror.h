#pragma once

#include <QString>

/// One remembered request failure with the time it happened.
class NetworkAccessError
{
public:
    explicit NetworkAccessError(const QString& errorString);
    NetworkAccessError(const QString& errorString, qint64 timeMillis);

    QString errorString() const { return m_errorString; }
    // Milliseconds since the epoch.
    qint64 timeMillis() const { return m_timeMillis; }

    // "HH:mm:ss:zzz - " in local time, then the error string.
    QString toDisplayString() const;

private:
    QString m_errorString;
    qint64 m_timeMillis = 0;
};
