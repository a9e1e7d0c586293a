#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <functional>

class NetworkReplyReader;

/// Runs one request: waits for its reply under an inactivity time-out and a
/// time-out of the whole transfer, reads the reply as it arrives up to a
/// limit, reports one result and deletes itself together with the reply. A
/// reply destroyed unfinished (its access manager went first) ends the
/// handler without a result. A failure is logged once: by the reply's
/// LoggedNetworkAccessManager where it has one, else here.
class NetworkReplyHandler : public QObject
{
    Q_OBJECT

public:
    /// The longest reply taken unless the request sets its own limit.
    static constexpr qint64 DefaultMaxReplyBytes = 1024 * 1024;
    /// The whole transfer may last this many times the inactivity time-out.
    static constexpr int TransferTimeoutFactor = 2;

    explicit NetworkReplyHandler(QObject* parent = nullptr);
    // Deletes a reply that is still alive, which aborts a running request.
    ~NetworkReplyHandler() override;

    void startAndDeleteLater(QNetworkReply* reply, qint64 timeoutMillis);
    /// Set before starting: a longer reply ends the request with
    /// QNetworkReply::UnknownContentError and no data.
    void setMaxReplyBytes(qint64 maxReplyBytes) { m_maxReplyBytes = maxReplyBytes; }
    /// Set before starting: the reply goes to `consumer` piece by piece as it
    /// arrives, and `finished` carries no data.
    void readReplyAsItArrives(std::function<void(const QByteArray& piece)> consumer) { m_consumer = std::move(consumer); }
    /// Whether the request has been written (QNetworkReply::requestSent): a
    /// request that ends without is certain never to have reached the server.
    bool isRequestSent() const { return m_isRequestSent; }

Q_SIGNALS:
    // Emitted once per request: whatever comes after the first result is dropped.
    void finished(const QByteArray& data, QNetworkReply::NetworkError error);
    /// The request is being written.
    void requestSent();

public Q_SLOTS:
    void onNetworkReplyFinished();
    void onNetworkReplyTimeout();

protected:
    QNetworkReply* networkReply() const { return m_networkReply.data(); }

private:
    void onNetworkReplyDestroyed();
    void onNetworkReplyRefused();
    void scheduleDeletion();
    void emitFinishedOnce(const QByteArray& data, QNetworkReply::NetworkError error);

    QPointer<QNetworkReply> m_networkReply; // Owned once started.
    NetworkReplyReader* m_reader = nullptr; // Owned (child) once started.
    qint64 m_maxReplyBytes = DefaultMaxReplyBytes;
    std::function<void(const QByteArray&)> m_consumer;
    bool m_resultEmitted = false;
    bool m_isRequestSent = false;
};
