#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>

class QSslSocket;

/// An HTTP peer on 127.0.0.1 that answers with raw bytes, whatever they say,
/// plain or over TLS, and that is also the HTTP proxy in front of itself: a
/// CONNECT gets the proxy's answer and the tunnel then leads to the same peer.
/// Each answer is written whole and the connection closed after it, as the
/// chat server does; an endless answer goes on with header lines for as long
/// as the client reads. A connection may also be held silent, or answered a
/// byte at a time or without end, as a stalled server or proxy does.
class RawHttpPeer : public QTcpServer
{
    Q_OBJECT

public:
    enum class Transport
    {
        Plain,
        Tls,
    };

    explicit RawHttpPeer(Transport transport = Transport::Plain, QObject* parent = nullptr);

    /// False when it cannot listen or, over TLS, has no certificate.
    bool start();

    /// What every request gets, then the connection closes.
    void setAnswer(const QByteArray& answer) { m_answer = answer; }
    /// `prefix`, then distinct header lines without end.
    void setEndlessAnswer(const QByteArray& prefix);
    /// What a CONNECT gets ("200 Connection established" by default); with
    /// `endless`, header lines without end follow it.
    void setConnectAnswer(const QByteArray& answer, bool endless = false);

    /// How an answer for a path of its own is written.
    enum class Pacing
    {
        /// A byte at a time, `intervalMs` apart, then the close.
        Trickled,
        /// Followed by "x" without end for as long as the client reads.
        EndlessFiller,
    };
    /// Requests whose path starts with `pathPrefix` get `answer`, written so.
    void setAnswerFor(const QByteArray& pathPrefix, const QByteArray& answer, Pacing pacing, int intervalMs = 0);
    /// Over TLS, an answer ends with the connection's close alone, without
    /// the TLS close notification, as many servers end a body that runs to
    /// the close.
    void setClosesWithoutTlsShutdown(bool closes) { m_closesWithoutTlsShutdown = closes; }
    /// The next `count` connections get nothing at all: no TLS handshake, no
    /// proxy's answer, no reply; they stay open until the client goes.
    void setSilentConnections(int count) { m_silentConnections = count; }
    /// Connections accepted so far.
    int connectionCount() const { return m_connectionCount; }

    QUrl url(const QString& pathAndQuery) const;
    /// Over TLS, connections begin in plain text with a CONNECT, as a proxy's
    /// do, rather than with the TLS handshake.
    void setServesAsProxy(bool servesAsProxy) { m_servesAsProxy = servesAsProxy; }
    /// This peer as an HTTP proxy.
    QNetworkProxy proxy() const;
    /// Connections begin with a SOCKS5 greeting instead; with a user name,
    /// the proxy asks for user name and password.
    void setServesAsSocks5(bool servesAsSocks5, const QString& user = QString(), const QString& password = QString());
    /// This peer as a SOCKS5 proxy, with the credentials it asks for.
    QNetworkProxy socks5Proxy() const;
    /// What each SOCKS5 client asked for: "user:password host:port", the host
    /// as the client named it.
    const QList<QByteArray>& socksRequests() const { return m_socksRequests; }
    /// A client configuration that trusts this peer's certificate.
    static QSslConfiguration clientConfiguration();

    /// While it lives, the default TLS configuration, which a request without
    /// one of its own takes, trusts the peer's certificate too.
    class DefaultTrust
    {
    public:
        DefaultTrust();
        ~DefaultTrust();
        Q_DISABLE_COPY_MOVE(DefaultTrust)

    private:
        QSslConfiguration m_previous;
    };

    /// The head of every request in arrival order, CONNECTs included.
    const QList<QByteArray>& requestHeads() const { return m_requestHeads; }
    /// The body of the last request.
    const QByteArray& lastRequestBody() const { return m_lastBody; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void onReadyRead(QSslSocket* socket);
    /// Reads the SOCKS5 exchange at the start of `in`; false while it is
    /// not over (or the connection was refused).
    bool readSocks(QSslSocket* socket, QByteArray* in);
    void answer(QSslSocket* socket, const QByteArray& bytes, bool endless);
    static void pumpHeaderLines(QSslSocket* socket);
    /// Answers a request for a path with an answer of its own; false for any other.
    bool answerPaced(QSslSocket* socket, const QByteArray& head);
    static void pumpFiller(QSslSocket* socket);
    void close(QSslSocket* socket);

    struct PacedAnswer
    {
        QByteArray pathPrefix;
        QByteArray answer;
        Pacing pacing = Pacing::Trickled;
        int intervalMs = 0;
    };

    Transport m_transport;
    bool m_servesAsProxy = false;
    bool m_servesAsSocks5 = false;
    QByteArray m_socksUser;
    QByteArray m_socksPassword;
    QList<QByteArray> m_socksRequests;
    QByteArray m_answer;
    bool m_answerEndless = false;
    QByteArray m_connectAnswer = "HTTP/1.1 200 Connection established\r\n\r\n";
    bool m_connectEndless = false;
    QList<QByteArray> m_requestHeads;
    QByteArray m_lastBody;
    QList<PacedAnswer> m_pacedAnswers;
    int m_silentConnections = 0;
    bool m_closesWithoutTlsShutdown = false;
    int m_connectionCount = 0;
};
