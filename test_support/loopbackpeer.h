#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A minimal HTTP peer on 127.0.0.1 that answers every request the same way.
class LoopbackPeer : public QObject
{
    Q_OBJECT

public:
    enum class Mode
    {
        Respond, // the whole answer at once
        Silent, // reads the request, never answers
        Trickle, // headers at once, then the body one byte per interval
    };

    explicit LoopbackPeer(Mode mode, QObject* parent = nullptr);

    /// An empty content type sends no Content-Type header.
    void setResponse(int status, const QByteArray& reason, const QByteArray& body, const QByteArray& contentType = QByteArray());
    void setTrickleIntervalMs(int intervalMs) { m_trickleIntervalMs = intervalMs; }

    bool listen();
    QUrl url(const QString& pathAndQuery) const;
    int requestCount() const { return m_requestCount; }

    // A loopback port that nothing listens on: connections are refused at once.
    static quint16 closedPort();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void startTrickle(QTcpSocket* socket);

    Mode m_mode;
    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_reason = "OK";
    QByteArray m_body;
    QByteArray m_contentType;
    int m_trickleIntervalMs = 50;
    int m_requestCount = 0;
};
