#include "test_support/loopbackpeer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

LoopbackPeer::LoopbackPeer(Mode mode, QObject* parent)
    : QObject(parent)
    , m_mode(mode)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackPeer::onNewConnection);
}

void LoopbackPeer::setResponse(int status, const QByteArray& reason, const QByteArray& body, const QByteArray& contentType)
{
    m_status = status;
    m_reason = reason;
    m_body = body;
    m_contentType = contentType;
}

bool LoopbackPeer::listen()
{
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl LoopbackPeer::url(const QString& pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery));
}

quint16 LoopbackPeer::closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = server.serverPort();
    // The port is read before this, since serverPort() gives 0 once the server is closed.
    server.close();
    return port;
}

void LoopbackPeer::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackPeer::onReadyRead(QTcpSocket* socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    // Only the head is awaited, not a body; bytes that come after the answer began must not count
    // as a second request.
    if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    ++m_requestCount;

    switch (m_mode) {
    case Mode::Silent:
        return;
    case Mode::Respond:
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + m_reason
            + (m_contentType.isEmpty() ? QByteArray() : "\r\nContent-Type: " + m_contentType) + "\r\nContent-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
        socket->disconnectFromHost();
        return;
    case Mode::Trickle:
        startTrickle(socket);
        return;
    }
}

void LoopbackPeer::startTrickle(QTcpSocket* socket)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n");
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    // A body of 3 bytes at 50 ms goes out at about 50, 100 and 150 ms; the tick at 200 ms closes
    // the connection.
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent] {
        if (*sent >= m_body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(m_body.mid((*sent)++, 1));
    });
    timer->start(m_trickleIntervalMs);
}
