#pragma once

#include "qtaux_network/curlmulti.h"
#include "qtaux_network/httpreplyhead.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>

class QTimer;
struct x509_store_st;

/// A reply of an HTTP/1.1 exchange run by libcurl on the thread's event loop,
/// so that the server's header is read against a limit: Qt 6.4 reads any
/// header whole into memory, hundreds of megabytes of it if a server sends
/// them. Used for the requests that ask for it (NetworkUtil::limitReplyHeader):
/// every request of the console (the chat server's, file uploads included,
/// the dispatch service's, the web resources', the account web API's, live
/// update's and the error report's), through the application's proxy (the
/// proxy's answer to a CONNECT is limited too). It follows no redirect: a
/// redirect is an error whose body is not passed on; any other HTTP error
/// status sets the error Qt would set. The body is passed on as it arrives,
/// and the reply ends either with every byte the server sent or with an
/// error, never with a success cut short. A request's body is read from its
/// device while it is sent, never whole, with uploadProgress() as it goes.
/// Every transfer has the deadlines of TransferDeadlines, whatever its caller
/// waits; it starts at once unless its request keeps its order
/// (NetworkUtil::keepOrder), and tells with requestSent() that its request is
/// being written.
class LimitedHttpReply : public QNetworkReply, private CurlTransfer
{
    Q_OBJECT

public:
    /// What the body passes on in one turn of the event loop at most.
    static constexpr qint64 DeliveryPieceBytes = 64 * 1024;

    /// `body` is read from its current position: to its end for a random-access
    /// device, what it holds now for a sequential one. As with Qt's own
    /// replies it stays the caller's and must outlive the transfer (a caller
    /// makes it the reply's child); one destroyed sooner ends the transfer
    /// with an error. Null for none.
    LimitedHttpReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QIODevice* body,
        const QNetworkProxy& proxy, qint64 maxHeaderBytes, QObject* parent);
    ~LimitedHttpReply() override;

    void abort() override;
    qint64 bytesAvailable() const override { return m_readable.size() + QNetworkReply::bytesAvailable(); }
    bool isSequential() const override { return true; }

    /// The error Qt gives a reply with this HTTP status, NoError below 400.
    static NetworkError errorOfStatus(int status);
    /// The certificate error Qt gives for the TLS library's verification result.
    static QSslError::SslError sslErrorOfVerifyResult(long verifyResult);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    void sslConfigurationImplementation(QSslConfiguration& configuration) const override;
    void ignoreSslErrorsImplementation(const QList<QSslError>& errors) override;

private:
    enum class Phase
    {
        Connecting,
        /// Reading the HTTP proxy's answer to CONNECT.
        Tunnel,
        Head,
        Body,
        Done,
    };

    void start(const QNetworkProxy& proxy);
    void setUpRequest();
    void setUpProxy(const QNetworkProxy& proxy);
    static int onSent(void* self, char* peerAddress, char* localAddress, int peerPort, int localPort);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onBodyRead(char* data, size_t size, size_t count, void* self);
    /// What curl sends next of the request's body, or CURL_READFUNC_ABORT.
    size_t readRequestBody(char* data, qint64 maxBytes);
    static int onTransferProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);
    /// Something of the exchange moved on: the inactivity limit starts again.
    void noteProgress() { m_sinceProgress.start(); }
    /// Real milliseconds until the inactivity limit is next looked at.
    int inactivityCheckMillis() const;
    /// Bytes of the request that the system holds still unsent or
    /// unacknowledged; -1 where it does not tell.
    qint64 sendQueueBytes() const;
    /// Emits uploadProgress() for what was sent since it was last told.
    void tellUploadProgress(bool atHead);
    void onInactivityTimeout();
    /// False stops the transfer.
    bool readHeaderLine(QByteArrayView line);
    /// False when the reply ends on its head.
    bool takeHead();
    /// Stops the transfer: it ends with that error.
    void refuse(NetworkError error, const QString& text);
    NetworkError errorOfResult(CURLcode result, QString* text) const;
    QString invalidReplyText(const QByteArray& what) const;

    void deliver() override;
    void resume();
    void complete(CURLcode result) override;
    void fail(NetworkError error, const QString& text);
    void finish();
    /// Takes the transfer out of curl's hands.
    void release();

    QPointer<QIODevice> m_body; // Not owned.
    qint64 m_bodySize = 0;
    /// Handed to curl so far.
    qint64 m_bodyRead = 0;
    qint64 m_maxHeaderBytes;
    bool m_secure = false;
    bool m_viaProxy = false;
    /// A tunnel through the HTTP proxy is still to be opened.
    bool m_tunnels = false;
    QPointer<CurlMulti> m_multi;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    x509_store_st* m_caStore = nullptr; // A reference of its own.
    char m_errorText[CURL_ERROR_SIZE] = {};
    Phase m_phase = Phase::Connecting;
    HttpReplyHead m_head;
    bool m_headPending = false;
    /// A fault found in a callback; the transfer ends with it.
    NetworkError m_refusal = NoError;
    QString m_refusalText;
    QByteArray m_readable;
    bool m_readablePending = false;
    /// Passed on since the last delivery.
    qint64 m_turnBytes = 0;
    bool m_paused = false;
    bool m_isResumeScheduled = false;
    qint64 m_received = 0;
    /// The request is being written; requestSent() is still to be emitted.
    bool m_isSentPending = false;
    /// Sent so far, of the request's body.
    curl_off_t m_uploaded = 0;
    /// What uploadProgress() told last.
    qint64 m_toldUploaded = 0;
    bool m_isUploadTold = false;
    /// sendQueueBytes() when last looked at; -1 before.
    qint64 m_queuedRequestBytes = -1;
    qint64 m_inactivityLimitMillis = 0;
    QElapsedTimer m_sinceProgress;
    QTimer* m_inactivityTimer = nullptr; // Owned (child).
};
