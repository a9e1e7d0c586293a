#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QSharedMemory;

/// Decides at construction whether this process is the user's first
/// instance (it listens) or a later one (it connects to the first).
class SingleApplicationInstanceGuardImpl : public QObject
{
    Q_OBJECT

public:
    /// How long a later instance may take to reach the first one, and how
    /// long it waits for each write.
    static constexpr int ConnectTimeoutMs = 30000;
    static constexpr int WriteTimeoutMs = 30000;
    /// The pause before trying again while the segment exists and nobody
    /// listens (the first instance is still starting, or has gone).
    static constexpr int RetryPauseMs = 25;
    /// The connect time in force: ConnectTimeoutMs, shortened by tests.
    static inline int connectTimeoutMs = ConnectTimeoutMs;

    explicit SingleApplicationInstanceGuardImpl(QObject* parent = nullptr);

    /// The hexadecimal SHA-1 of the application name, the organisation name,
    /// the organisation domain and the user id, computed once per process.
    /// It names both the shared-memory segment and the local server.
    static QString uniqueApplicationId();

    bool isPrimary() const { return m_server != nullptr; }
    /// A later instance writes the message as one line; the first one ignores it.
    void sendMessage(const QByteArray& message);

Q_SIGNALS:
    void messageFromSecondary(QByteArray message);

private Q_SLOTS:
    void onServerNewConnection();

private:
    static void releaseAbandonedSegment(const QString& id);
    void listen(const QString& id);
    void onSocketReadyRead(QLocalSocket* socket);
    static void quitSoon();

    QSharedMemory* m_sharedMemory = nullptr; // Owned (child).
    QLocalServer* m_server = nullptr; // Owned (child); the first instance only.
    QLocalSocket* m_socket = nullptr; // Owned (child); later instances only.
};
