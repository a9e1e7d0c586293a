#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

/// Runs one request: waits for its reply under an inactivity time-out, reports
/// one result and deletes itself together with the reply. A reply destroyed
/// unfinished (its access manager went first) ends the handler without a result.
class NetworkReplyHandler : public QObject
{
    Q_OBJECT

public:
    explicit NetworkReplyHandler(QObject* parent = nullptr);
    // Deletes a reply that is still alive, which aborts a running request.
    ~NetworkReplyHandler() override;

    void startAndDeleteLater(QNetworkReply* reply, qint64 timeoutMillis);

Q_SIGNALS:
    // Emitted once per request: whatever comes after the first result is dropped.
    void finished(const QByteArray& data, QNetworkReply::NetworkError error);

public Q_SLOTS:
    void onNetworkReplyFinished();
    void onNetworkReplyTimeout();

protected:
    QNetworkReply* networkReply() const { return m_networkReply.data(); }

private:
    void onNetworkReplyDestroyed();
    void scheduleDeletion();
    void emitFinishedOnce(const QByteArray& data, QNetworkReply::NetworkError error);

    QPointer<QNetworkReply> m_networkReply; // Owned once started.
    bool m_resultEmitted = false;
};
