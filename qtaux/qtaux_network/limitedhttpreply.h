#pragma once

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
/// application's proxy. It follows no redirect; an HTTP error status sets the
/// error Qt would set. The body is passed on as it arrives.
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
        Head,
        Body,
        Done,
    };

    void start(const QNetworkProxy& proxy);
    void writeRequest();
    void onReadyRead();
    void onDisconnected();
    void onSocketError();
    /// False while the head is incomplete or refused.
    bool readHead();
    void readBody();
    void pass(const QByteArray& piece);
    void fail(NetworkError error, const QString& text);
    void finish();

    QByteArray m_body;
    qint64 m_maxHeaderBytes;
    /// The request goes in absolute form to a plain HTTP proxy.
    bool m_absoluteForm = false;
    QNetworkProxy m_plainProxy;
    QAbstractSocket* m_socket = nullptr; // Owned (child).
    Phase m_phase = Phase::Connecting;
    QByteArray m_in;
    bool m_isReadScheduled = false;
    QByteArray m_readable;
    qint64 m_contentLength = -1;
    qint64 m_received = 0;
    bool m_chunked = false;
    /// Bytes left of the current chunk; -1 before its size line.
    qint64 m_chunkLeft = -1;
};
