#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

/// Watches one reply of the account web API and turns a failure into an error
/// text. It keeps what it learnt when the reply finished, so it can outlive
/// the reply and the web API object that made it.
class WebApiResponseJob : public QObject
{
    Q_OBJECT

public:
    explicit WebApiResponseJob(QNetworkReply* reply, QObject* parent = nullptr);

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

    QPointer<QNetworkReply> m_reply; // Not owned.
    QByteArray m_body;
    QString m_errorString;
    bool m_finished = false;
    QNetworkReply::NetworkError m_networkError = QNetworkReply::NoError;
};
