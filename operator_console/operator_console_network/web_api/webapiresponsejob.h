#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class NetworkReplyReader;

/// Watches one reply of the account web API and turns a failure into an error
/// text. It keeps what it learnt when the reply finished, so it can outlive
/// the reply and the web API object that made it.
///
/// A reply is read as it arrives and may be at most MaxReplyBytes long; it
/// times out after InactivityTimeoutMillis without progress or after twice
/// that in all, like the chat connection's requests. Its body is dropped once
/// read.
class WebApiResponseJob : public QObject
{
    Q_OBJECT

public:
    /// The answers are a short JSON object.
    static constexpr qint64 MaxReplyBytes = 1024 * 1024;
    static constexpr qint64 InactivityTimeoutMillis = 15000;

    explicit WebApiResponseJob(QNetworkReply* reply, QObject* parent = nullptr);

    /// Real milliseconds per millisecond of the time-outs (1 in production);
    /// tests shorten them.
    static void setTimeScale(double timeScale) { s_timeScale = timeScale; }

    bool isFinished() const { return m_finished; }
    /// NoError (0) on success, and while the reply runs.
    QNetworkReply::NetworkError networkError() const;
    /// Empty unless the request failed: the service's "errorDescription", or
    /// the network layer's text when the reply carries none.
    QString errorString() const { return m_errorString; }

Q_SIGNALS:
    /// Once, after the error text is set.
    void finished();

private:
    void onFinished();
    void onTimeout();
    void onRefused();
    void finish(QNetworkReply::NetworkError error, const QString& errorString);

    QPointer<QNetworkReply> m_reply; // Not owned.
    NetworkReplyReader* m_reader = nullptr; // Owned (child).
    QString m_errorString;
    bool m_finished = false;
    QNetworkReply::NetworkError m_networkError = QNetworkReply::NoError;
    static inline double s_timeScale = 1;
};
