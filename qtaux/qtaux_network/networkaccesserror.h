#pragma once

#include <QNetworkReply>
#include <QString>

/// One remembered request failure with the time it happened. A failure of a
/// request names the server it went to and what failed, for the operator;
/// an entry without a server carries a detail of a failure for the log.
class NetworkAccessError
{
public:
    explicit NetworkAccessError(const QString& errorString);
    NetworkAccessError(const QString& errorString, qint64 timeMillis);
    NetworkAccessError(
        const QString& server, QNetworkReply::NetworkError error, int httpStatus, const QString& errorString, qint64 timeMillis);

    /// The failure of the reply's request, at this moment.
    static NetworkAccessError ofReply(const QNetworkReply* reply);

    QString errorString() const { return m_errorString; }
    // Milliseconds since the epoch.
    qint64 timeMillis() const { return m_timeMillis; }
    /// The host of the failed request, with its port where the address
    /// names one; empty for a detail.
    QString server() const { return m_server; }
    QNetworkReply::NetworkError error() const { return m_error; }
    /// The HTTP status the server answered with, 0 without an answer.
    int httpStatus() const { return m_httpStatus; }

    /// The time as "HH:mm:ss:zzz" in local time.
    QString timeText() const;
    // The time text, " - ", then the error string.
    QString toDisplayString() const;

private:
    QString m_errorString;
    qint64 m_timeMillis = 0;
    QString m_server;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    int m_httpStatus = 0;
};
