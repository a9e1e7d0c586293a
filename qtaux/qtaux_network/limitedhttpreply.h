#pragma once

#include "qtaux_network/httpreplyparser.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>

class QAbstractSocket;

/// A reply of an HTTP/1.1 exchange that the console runs itself, so that the
/// server's header is read against a limit: Qt 6.4 reads any header whole
/// into memory, hundreds of megabytes of it if a server sends them. Used for
/// the requests that ask for it (NetworkUtil::limitReplyHeader): the chat
/// server's and the dispatch service's, which need nothing of HTTP beyond a
/// GET or a POST of a small body over one connection, through the
/// application's proxy (an HTTPS request through an HTTP proxy opens its
/// tunnel itself, so the proxy's answer is limited too). It follows no
/// redirect: a redirect is an error whose body is not passed on; any other
/// HTTP error status sets the error Qt would set. The body is passed on as it
/// arrives, and the reply ends either with every byte the server sent or with
/// an error, never with a success cut short.
class LimitedHttpReply : public QNetworkReply
{
    Q_OBJECT

public:
    /// Read from the connection in one turn of the event loop at most.
    static constexpr qint64 ReadPieceBytes = 64 * 1024;
    /// What the connection holds unread before the peer has to wait.
    static constexpr qint64 SocketBufferBytes = 4 * ReadPieceBytes;

    LimitedHttpReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, const QByteArray& body,
        const QNetworkProxy& proxy, qint64 maxHeaderBytes, QObject* parent);
    ~LimitedHttpReply() override;

    void abort() override;
    qint64 bytesAvailable() const override { return m_readable.size() + QNetworkReply::bytesAvailable(); }
    bool isSequential() const override { return true; }

    /// The error Qt gives a reply with this HTTP status, NoError below 400.
    static NetworkError errorOfStatus(int status);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    void sslConfigurationImplementation(QSslConfiguration& configuration) const override;
    void ignoreSslErrorsImplementation(const QList<QSslError>& errors) override;

private:
    enum class Phase
    {
        Connecting,
        /// Waiting for the HTTP proxy's answer to CONNECT.
        Tunnel,
        Head,
        Body,
        Done,
    };

    void start(const QNetworkProxy& proxy);
    void writeConnect();
    void writeRequest();
    void onReadyRead();
    void onDisconnected();
    void onSocketError();
    /// Hands a piece of the connection's bytes to the parser and acts on
    /// what it found.
    void read(const QByteArray& piece);
    /// Acts on what the parser found: the head, body, end or failure.
    void takeParsed();
    void readTunnel();
    QByteArray proxyAuthorization() const;
    /// False when the reply ended on its head.
    bool takeHead();
    void failParsing();
    void pass(const QByteArray& piece);
    void fail(NetworkError error, const QString& text);
    void finish();

    QByteArray m_body;
    qint64 m_maxHeaderBytes;
    /// The request goes in absolute form to a plain HTTP proxy.
    bool m_absoluteForm = false;
    /// The HTTP proxy of a plain request or of a tunnel.
    QNetworkProxy m_httpProxy;
    QAbstractSocket* m_socket = nullptr; // Owned (child).
    Phase m_phase = Phase::Connecting;
    HttpReplyParser m_parser;
    bool m_isReadScheduled = false;
    QByteArray m_readable;
    qint64 m_received = 0;
};
