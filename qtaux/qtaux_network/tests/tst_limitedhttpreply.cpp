/*
 * Runs requests with a limited reply header through LoggedNetworkAccessManager against servers on
 * the loopback interface, and checks what the caller ends up with: error, status, body, progress
 * and the number of finished() signals. limitedRequest() builds a request, fetch() runs one to its
 * end, and watch() follows several at once against one clock. RawHttpPeer answers as server or
 * proxy with raw bytes, while PacedReader and BodyDevice supply slow readers and failing bodies.
 * Timing tests shrink the process-wide deadlines before they read them, and cleanup() restores the
 * scale.
 */
#include "qtaux_network/cacertificateloader.h"
#include "qtaux_network/limitedhttpreply.h"
#include "qtaux_network/loggednetworkaccessmanager.h"
#include "qtaux_network/networkutil.h"
#include "qtaux_network/transferdeadlines.h"

#include "test_support/logcapture.h"
#include "test_support/loopbackpeer.h"
#include "test_support/peakmemory.h"
#include "test_support/rawhttppeer.h"
#include "test_support/testrunner.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

/// A request with its id, whose reply's header is limited to `maxHeaderBytes`.
QNetworkRequest limitedRequest(const QUrl& url, qint64 maxHeaderBytes = NetworkUtil::DefaultMaxReplyHeaderBytes)
{
    QNetworkRequest request(url);
    NetworkUtil::setNetworkRequestId(&request);
    // The header limit is what makes the manager answer with a LimitedHttpReply; fetch() relies on
    // that.
    NetworkUtil::limitReplyHeader(&request, maxHeaderBytes);
    // With this configuration the client accepts the peer's own certificate; unverifiedServer()
    // swaps its CA list to see the refusal.
    request.setSslConfiguration(RawHttpPeer::clientConfiguration());
    return request;
}

/// What a reply brought by its end.
struct Outcome
{
    // No network error has the value -1, so a fetch that got the wrong reply class or never
    // finished fails any comparison with an expected error.
    int error = -1;
    int status = 0;
    QByteArray body;
    int metaDataChanges = 0;
    int finishes = 0;
};

// Waits in a local event loop, collects the body as it comes, and copies the rest into the outcome
// once finished() was seen. On a time-out it returns early with error still at -1.
Outcome fetch(const QNetworkRequest& request, const QNetworkProxy& proxy = QNetworkProxy::NoProxy)
{
    LoggedNetworkAccessManager manager;
    manager.setProxy(proxy);
    // Declared after the manager, so the reply goes first when the function returns.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    Outcome outcome;
    // A reply of another class would mean the request took Qt's own HTTP code, and the tests would
    // prove nothing about this one.
    if (!qobject_cast<LimitedHttpReply*>(reply.get()))
        return outcome;
    // Reading at each signal puts the pieces together in the order they were announced, as a
    // streaming caller would.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] { outcome.body += reply->readAll(); });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] { ++outcome.metaDataChanges; });
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!finished.wait(test_time::scaled(10000)))
        return outcome;
    // Bytes may have come with the end and without a readyRead() of their own.
    outcome.body += reply->readAll();
    outcome.error = int(reply->error());
    // Without an accepted head the attribute is not set, and toInt() makes 0 of the invalid value;
    // the data rows expect that 0.
    outcome.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Counts the signals seen by the spy, so that a test can insist on exactly one.
    outcome.finishes = int(finished.size());
    return outcome;
}

enum class Route
{
    Direct,
    Proxy,
    Socks5,
};

/// How a stalled server or proxy holds the first request made to it.
enum class Stall
{
    /// Holds the connection silent: no handshake, no proxy's answer, no reply.
    Silent,
    /// Sends its head a byte at a time.
    TrickledHead,
    /// Sends a chunk size whose extension never ends.
    EndlessChunkExtension,
};

/// A reply and when it ended.
struct Watched
{
    std::unique_ptr<QNetworkReply> reply;
    QByteArray body;
    // Stays -1 until the reply finishes, which no elapsed time can be.
    qint64 finishedAfterMs = -1;
};

// Takes ownership of the reply and connects it to the struct. Both `watched` and `clock` are
// captured by address, so they must stay in place for as long as the reply can emit signals, and
// the clock must already be running.
void watch(Watched* watched, QNetworkReply* reply, const QElapsedTimer& clock)
{
    watched->reply.reset(reply);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [watched] { watched->body += watched->reply->readAll(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [watched, &clock] {
        watched->body += watched->reply->readAll();
        // All watched replies share the caller's clock, so their end times can be compared with
        // each other.
        watched->finishedAfterMs = clock.elapsed();
    });
}

enum class Framing
{
    UntilClose,
    Length,
    Chunked,
};

// Wraps a body in a complete 200 reply with the framing asked for. All three announce that the
// connection closes; only the first depends on that close to mark the body's end.
QByteArray replyOf(const QByteArray& body, Framing framing)
{
    switch (framing) {
    case Framing::UntilClose:
        return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
    case Framing::Length:
        return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    case Framing::Chunked: {
        QByteArray reply = "HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n";
        // Chunks of 10000 bytes, with sizes in hex: a body of 65536 bytes becomes six chunks of
        // "2710" and one of "15a0". An empty body skips the loop and leaves just the closing
        // chunk.
        for (qsizetype at = 0; at < body.size(); at += 10000) {
            const QByteArray chunk = body.mid(at, 10000);
            reply += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        return reply + "0\r\n\r\n";
    }
    }
    // Each framing returns above; this satisfies the compiler for values outside the enum.
    return QByteArray();
}

/// Bytes whose every stretch differs, so a lost or doubled piece shows.
QByteArray patterned(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A shift-and-xor generator stuck at zero would stay there, so the start must not be zero. It
    // is fixed, so each run sends the same bytes.
    quint32 state = 2463534242u;
    for (qsizetype i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Keeps the lowest eight bits of the state.
        bytes[i] = char(state);
    }
    return bytes;
}

/// A request's body as a caller's device hands it out: random access, read
/// in the pieces curl asks for, failing at `failAt` if that is set.
class BodyDevice : public QIODevice
{
public:
    enum class Failure
    {
        None,
        /// read() fails.
        ReadError,
        /// read() finds nothing more, short of the size announced.
        EndsEarly,
    };

    explicit BodyDevice(const QByteArray& data, Failure failure = Failure::None, qint64 failAt = 0)
        : m_data(data)
        , m_failure(failure)
        , m_failAt(failAt)
    {
        // Opened at once, because the manager reads from the device it is given and does not open
        // it.
        open(QIODevice::ReadOnly);
    }

    qint64 size() const override { return m_data.size(); }
    /// The most that one read asked for.
    qint64 largestRead() const { return m_largestRead; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Recorded before the size is cut below, so it shows what the reader asked for, not what
        // it got.
        m_largestRead = qMax(m_largestRead, maxSize);
        const qint64 at = pos();
        // A read that would cross m_failAt is shortened to end there, and the next one fails. With
        // m_failAt at 1048576, a read of 65536 at 1015808 gives 32768 bytes; the following read
        // starts at 1048576 and returns -1 or 0. The good bytes before the failure thus count
        // exactly.
        if (m_failure != Failure::None && at + maxSize > m_failAt) {
            if (at < m_failAt)
                maxSize = m_failAt - at;
            else if (m_failure == Failure::ReadError) {
                // The reply is expected to repeat this text in its own error string.
                setErrorString(QStringLiteral("the disk went away"));
                return -1;
            } else {
                // Nothing read, though size() still promises more: that is how a body ending early
                // looks to the reader.
                return 0;
            }
        }
        // At the end of the data this is 0, so nothing is copied and the read reports the end.
        const qint64 n = qMin(maxSize, m_data.size() - at);
        memcpy(data, m_data.constData() + at, size_t(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    Failure m_failure;
    qint64 m_failAt;
    qint64 m_largestRead = 0;
};

/// A server that reads a request's body a piece at a time, as a slow line
/// lets it through, and answers once it is in; with `stopAfter`, it stops
/// reading there and holds the connection.
class PacedReader : public QTcpServer
{
public:
    // A negative `stopAfter` switches the stop off, and the server then reads to the announced
    // length.
    PacedReader(qint64 pieceBytes, int intervalMs, qint64 stopAfter = -1)
        : m_pieceBytes(pieceBytes)
        , m_intervalMs(intervalMs)
        , m_stopAfter(stopAfter)
    { }

    /// Body bytes read so far.
    qint64 bodyRead() const { return m_bodyRead; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        // As a slow line: what is not read waits on the sender's side, in the
        // system's send queue.
        socket->setReadBufferSize(m_pieceBytes);
        // The line above bounds Qt's buffer; this asks the system for a small receive buffer too,
        // which would otherwise take in bytes the server has not read.
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, int(m_pieceBytes));
        auto* timer = new QTimer(socket);
        // Each tick reads at most one piece, so the pace is m_pieceBytes per interval. The first
        // ticks gather the head until its blank line shows; from then on bytes are counted as
        // body.
        connect(timer, &QTimer::timeout, socket, [this, socket, timer] {
            m_in += socket->read(m_pieceBytes);
            // A negative length means the head has not been parsed yet.
            if (m_bodyLength < 0) {
                const qsizetype headEnd = m_in.indexOf("\r\n\r\n");
                if (headEnd < 0)
                    return;
                const QByteArray head = m_in.left(headEnd);
                // Searched in a lower-cased copy, since field names ignore case; the copy keeps
                // the offsets valid for `head`.
                const qsizetype at = head.toLower().indexOf("content-length: ");
                // "content-length: " is 16 characters long, so the number starts at `at` + 16 and
                // runs up to the line's carriage return. A request without the field counts as
                // having no body.
                m_bodyLength = at < 0 ? 0 : head.mid(at + 16, head.indexOf('\r', at) - at - 16).toLongLong();
                // Drops the head and the four characters of the blank line, so what came along
                // behind it is counted as body.
                m_in.remove(0, headEnd + 4);
            }
            m_bodyRead += m_in.size();
            // The bytes are counted and dropped, which keeps memory flat however large the body
            // is.
            m_in.clear();
            if (m_stopAfter >= 0 && m_bodyRead >= m_stopAfter) {
                // The socket stays open and unread: the buffers fill up, and the sender finds it
                // can write no more.
                timer->stop();
                return;
            }
            if (m_bodyRead >= m_bodyLength) {
                timer->stop();
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
                // Closes after the written answer has gone out, not at once.
                socket->disconnectFromHost();
            }
        });
        // The timer is the socket's child and goes with it, so no tick can touch a deleted socket.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        timer->start(m_intervalMs);
    }

private:
    qint64 m_pieceBytes;
    int m_intervalMs;
    qint64 m_stopAfter;
    // The parsing state belongs to the server and is not reset between connections, so one
    // instance serves one request.
    QByteArray m_in;
    qint64 m_bodyLength = -1;
    qint64 m_bodyRead = 0;
};

/// The uploadProgress() a reply gave, and whether any came after its end.
struct UploadProgress
{
    QList<QPair<qint64, qint64>> reports;
    bool afterTheEnd = false;
};

void recordUploadProgress(UploadProgress* progress, QNetworkReply* reply)
{
    // The reply is the context object, so the connection ends with it; `progress` has to outlive
    // the last report.
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [progress, reply](qint64 sent, qint64 total) {
        progress->reports.append({ sent, total });
        // Once set it stays set, so a single late report is enough to be noticed.
        progress->afterTheEnd = progress->afterTheEnd || reply->isFinished();
    });
}

} // namespace

// QFETCH and addColumn() carry values in QVariant, which needs these types known to the meta-type
// system. The macro must stand outside any namespace and after the types.
Q_DECLARE_METATYPE(BodyDevice::Failure)
Q_DECLARE_METATYPE(RawHttpPeer::Transport)
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Framing)
Q_DECLARE_METATYPE(Stall)

/// The requests that limit their reply's header run on an exchange of the
/// console's own: what it sends, and that every reply ends whole or as an
/// error, over every route, and that a header over the limit costs no more
/// than the limit.
class tst_LimitedHttpReply : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void wholeReplies_data();
    void wholeReplies();
    void headerOverTheLimit_data();
    void headerOverTheLimit();
    void proxyTunnel_data();
    void proxyTunnel();
    void postCarriesItsBodyAndHeaders();
    void postStreamsItsBodyFromItsDevice_data();
    void postStreamsItsBodyFromItsDevice();
    void unreadableBodyEndsTheTransfer_data();
    void unreadableBodyEndsTheTransfer();
    void bodyOnItsWayIsProgress_data();
    void bodyOnItsWayIsProgress();
    void refusedConnection();
    void abortDropsWhatWasNotRead();
    void unverifiedServer_data();
    void unverifiedServer();
    void socks5Proxy_data();
    void socks5Proxy();
    void streamInBursts_data();
    void streamInBursts();
    void idleOnceAnswered();
    void requestsKeepTheirOrder_data();
    void requestsKeepTheirOrder();
    void stalledRequestEndsAtItsDeadlineAndHoldsNoOther_data();
    void stalledRequestEndsAtItsDeadlineAndHoldsNoOther();
    void cleanup();
};

void tst_LimitedHttpReply::cleanup()
{
    // The scale is shared by the whole process, and a failed check leaves a test early, so it is
    // put back here and not at the end of the tests that change it.
    TransferDeadlines::setTimeScale(1);
}

void tst_LimitedHttpReply::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    const int noError = int(QNetworkReply::NoError);
    const int closed = int(QNetworkReply::RemoteHostClosedError);
    const int invalid = int(QNetworkReply::ProtocolFailure);
    QTest::newRow("with a length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << noError << 200
                                   << QByteArray("hello");
    // Repeated lengths are accepted when they all agree, also within one comma-separated value.
    QTest::newRow("equal lengths twice") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 5, 5\r\n\r\nhello")
                                         << noError << 200 << QByteArray("hello");
    QTest::newRow("chunked") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n2;x=y\r\nlo\r\n0\r\n\r\n")
                             << noError << 200 << QByteArray("hello");
    // The coding's name is matched regardless of case, and blanks after the size, leading zeros
    // and a trailer are all accepted.
    QTest::newRow("chunked with a trailer") << QByteArray(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n005 \r\nhello\r\n0\r\nX-Sum: 1\r\n\r\n")
                                            << noError << 200 << QByteArray("hello");
    QTest::newRow("until the connection closes")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nhello") << noError << 200 << QByteArray("hello");
    QTest::newRow("bare line feeds") << QByteArray("HTTP/1.1 200 OK\nContent-Length: 5\n\nhello") << noError << 200 << QByteArray("hello");
    QTest::newRow("bare line feeds, chunked") << QByteArray("HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n5\nhello\n0\n\n") << noError
                                              << 200 << QByteArray("hello");
    QTest::newRow("interim answer first") << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")
                                          << noError << 200 << QByteArray("ok");
    // A 204 reply has no body whatever its length says, so "hello" is not passed on.
    QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\nhello") << noError << 204
                                << QByteArray();
    // An error status still delivers its body, so a caller can read what the server said.
    QTest::newRow("not found keeps its body") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope")
                                              << int(QNetworkReply::ContentNotFoundError) << 404 << QByteArray("nope");
    // A redirect is not followed, and its body is no answer.
    QTest::newRow("redirect") << QByteArray("HTTP/1.1 302 Found\r\nLocation: /other\r\nContent-Length: 5\r\n\r\nmoved")
                              << int(QNetworkReply::InsecureRedirectError) << 302 << QByteArray();
    QTest::newRow("cut before its length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello") << closed << 200
                                           << QByteArray("hello");
    // Only a chunk of size 0 ends a chunked body; a close after a whole chunk is still a cut, and
    // the bytes so far are kept.
    QTest::newRow("cut between chunks") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n") << closed
                                        << 200 << QByteArray("hello");
    // The status line arrived whole, but the head did not, so no status is reported.
    QTest::newRow("cut in the header") << QByteArray("HTTP/1.1 200 OK\r\nContent-Le") << closed << 0 << QByteArray();
    QTest::newRow("unterminated chunk line") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5") << closed << 200
                                             << QByteArray();
    // Leading zeros never make the number overflow, so the length of the line itself must be
    // bounded to end this.
    QTest::newRow("endless chunk line") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray(8000, '0'))
                                        << invalid << 200 << QByteArray();
    // When the head is refused the caller sees neither status nor body, in contrast to faults
    // found later in the chunks.
    QTest::newRow("unreadable length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: five\r\n\r\nhello") << invalid << 0
                                       << QByteArray();
    QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello") << invalid << 0 << QByteArray();
    // Twenty nines are more than a signed 64-bit number holds, which ends at 9223372036854775807.
    QTest::newRow("overflowing length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nhello") << invalid
                                        << 0 << QByteArray();
    QTest::newRow("conflicting lengths") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 2\r\n\r\nhello") << invalid
                                         << 0 << QByteArray();
    QTest::newRow("conflicting lengths in a list")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5, 2\r\n\r\nhello") << invalid << 0 << QByteArray();
    // Two framings contradict each other about where the body ends, so the reply is refused
    // instead of one being picked.
    QTest::newRow("length beside chunked") << QByteArray(
        "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n")
                                           << invalid << 0 << QByteArray();
    QTest::newRow("unknown transfer coding") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: xchunkedx\r\n\r\n5\r\nhello\r\n0\r\n\r\n")
                                             << invalid << 0 << QByteArray();
    QTest::newRow("coding before chunked") << QByteArray(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n")
                                           << invalid << 0 << QByteArray();
    // Many number parsers accept the 0x prefix in base 16; a chunk size is made of hex digits
    // alone, so the x is an error.
    QTest::newRow("chunk size with 0x") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0x5\r\nhello\r\n0\r\n\r\n")
                                        << invalid << 200 << QByteArray();
    QTest::newRow("negative chunk size") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-5\r\nhello\r\n0\r\n\r\n")
                                         << invalid << 200 << QByteArray();
    // Seventeen hex digits: 2 to the power of 64, plus 5. Cut to 64 bits that would be 5, just the
    // length of "hello", so a wrapped size would go unnoticed.
    QTest::newRow("overflowing chunk size") << QByteArray(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000005\r\nhello\r\n0\r\n\r\n")
                                            << invalid << 200 << QByteArray();
    // The size 3 hands on "hel"; then "lo" stands where the line end belongs, and the transfer
    // fails with those three bytes kept.
    QTest::newRow("chunk data without its line end")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhello\r\n0\r\n\r\n") << invalid << 200
        << QByteArray("hel");
    QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << invalid << 0 << QByteArray();
    QTest::newRow("status 000") << QByteArray("HTTP/1.1 000 OK\r\nContent-Length: 2\r\n\r\nok") << invalid << 0 << QByteArray();
    QTest::newRow("status -200") << QByteArray("HTTP/1.1 -200 OK\r\nContent-Length: 2\r\n\r\nok") << invalid << 0 << QByteArray();
    QTest::newRow("status of four digits") << QByteArray("HTTP/1.1 2000 OK\r\nContent-Length: 2\r\n\r\nok") << invalid << 0 << QByteArray();
    QTest::newRow("no status") << QByteArray("HTTP/1.1 OK\r\nContent-Length: 2\r\n\r\nok") << invalid << 0 << QByteArray();
    QTest::newRow("header line without a name")
        << QByteArray("HTTP/1.1 200 OK\r\n: x\r\nContent-Length: 2\r\n\r\nok") << invalid << 0 << QByteArray();
    // The length ends the body, so the surplus bytes are neither delivered nor an error.
    QTest::newRow("bytes after the length are not the body")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA") << noError << 200 << QByteArray("ok");
    QTest::newRow("HTTP/1.0 until the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\nall of it") << noError << 200
                                              << QByteArray("all of it");
    QTest::newRow("chunk extensions and leading zeros")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n000003 ;a=\"b\";c\r\nhel\r\n2\t;d\r\nlo\r\n0\r\n\r\n")
        << noError << 200 << QByteArray("hello");
    QTest::newRow("empty chunked body") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n") << noError << 200
                                        << QByteArray();
    QTest::newRow("carriage return alone after chunk data")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\rX0\r\n\r\n") << invalid << 200
        << QByteArray("hello");
    QTest::newRow("blank before the colon") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length : 2\r\n\r\nok") << invalid << 0
                                            << QByteArray();
    QTest::newRow("endless header line") << QByteArray("HTTP/1.1 200 OK\r\nX: " + QByteArray(200 * 1024, 'x')) << invalid << 0
                                         << QByteArray();
    QByteArray manyFields = "HTTP/1.1 200 OK\r\n";
    // The fields come to 59995 bytes in 5555 short lines, so this head is large by number of
    // fields, unlike the single long line above.
    for (int i = 0; i < 5555; ++i)
        manyFields += "X-" + QByteArray::number(i) + ": 1\r\n";
    QTest::newRow("thousands of fields") << QByteArray(manyFields + "Content-Length: 2\r\n\r\nok") << invalid << 0 << QByteArray();
}

void tst_LimitedHttpReply::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, error);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    LogCapture quiet;
    RawHttpPeer peer;
    QVERIFY(peer.start());
    peer.setAnswer(answer);
    const Outcome outcome = fetch(limitedRequest(peer.url(QStringLiteral("/x?a=1"))));
    QCOMPARE(outcome.error, error);
    QCOMPARE(outcome.status, status);
    QCOMPARE(outcome.body, body);
    // Holds for the failing rows as well: whatever the answer, the caller is told of the end once.
    QCOMPARE(outcome.finishes, 1);
    // One request on the wire shows that the redirect row was not followed and that the cut
    // replies were not tried again.
    QCOMPARE(peer.requestHeads().size(), 1);
    // The query has to survive into the request line, and the Host field carries the port, since
    // the peer does not listen on the default one.
    QVERIFY(peer.requestHeads().first().startsWith("GET /x?a=1 HTTP/1.1\r\nHost: 127.0.0.1:"));
}

void tst_LimitedHttpReply::wholeReplies_data()
{
    QTest::addColumn<RawHttpPeer::Transport>("transport");
    QTest::addColumn<Route>("route");
    QTest::addColumn<Framing>("framing");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<int>("tries");

    // A reply written whole and then closed at once, in sizes around the
    // connection's buffer: often enough that a lost tail shows in every row.
    const QList<QPair<qsizetype, int>> sizes { { 64 * 1024, 10 }, { 400 * 1000, 10 }, { 8 * 1024 * 1024, 1 } };
    // Two transports, two routes, three framings and three sizes make 36 rows.
    for (const auto transport : { RawHttpPeer::Transport::Plain, RawHttpPeer::Transport::Tls }) {
        for (const Route route : { Route::Direct, Route::Proxy }) {
            for (const Framing framing : { Framing::UntilClose, Framing::Length, Framing::Chunked }) {
                for (const auto& [size, tries] : sizes) {
                    const char* framingName = framing == Framing::UntilClose ? "until close"
                        : framing == Framing::Length                         ? "length"
                                                                             : "chunked";
                    QTest::addRow("%s %s, %s, %lld bytes", transport == RawHttpPeer::Transport::Tls ? "TLS" : "plain",
                        route == Route::Proxy ? "through the proxy" : "direct", framingName, qlonglong(size))
                        << transport << route << framing << size << tries;
                }
            }
        }
    }
}

void tst_LimitedHttpReply::wholeReplies()
{
    QFETCH(RawHttpPeer::Transport, transport);
    QFETCH(Route, route);
    QFETCH(Framing, framing);
    QFETCH(qsizetype, size);
    QFETCH(int, tries);

    RawHttpPeer peer(transport);
    QVERIFY(peer.start());
    // The peer is its own proxy: the client connects to the same port either way, and only the
    // form of the request differs.
    peer.setServesAsProxy(route == Route::Proxy);
    const QByteArray body = patterned(size);
    peer.setAnswer(replyOf(body, framing));
    const QNetworkProxy proxy = route == Route::Proxy ? peer.proxy() : QNetworkProxy(QNetworkProxy::NoProxy);
    for (int i = 0; i < tries; ++i) {
        const Outcome outcome = fetch(limitedRequest(peer.url(QStringLiteral("/poll"))), proxy);
        QCOMPARE(outcome.error, int(QNetworkReply::NoError));
        // Compared before the contents, so a lost tail shows as two numbers; the plain comparison
        // of the bytes then keeps megabytes out of the failure text.
        QCOMPARE(outcome.body.size(), body.size());
        QVERIFY(outcome.body == body);
        QCOMPARE(outcome.finishes, 1);
    }
    const QByteArray firstHead = peer.requestHeads().value(0);
    // The first head tells the route: a path alone when direct, CONNECT with host and port for TLS
    // through a proxy, and the whole URL for plain HTTP through one.
    if (route == Route::Direct)
        QVERIFY2(firstHead.startsWith("GET /poll HTTP/1.1\r\n"), firstHead.constData());
    else if (transport == RawHttpPeer::Transport::Tls)
        QVERIFY2(
            firstHead.startsWith("CONNECT 127.0.0.1:" + QByteArray::number(peer.serverPort()) + " HTTP/1.1\r\n"), firstHead.constData());
    else
        QVERIFY2(firstHead.startsWith("GET " + peer.url(QStringLiteral("/poll")).toEncoded() + " HTTP/1.1\r\n"), firstHead.constData());
}

void tst_LimitedHttpReply::headerOverTheLimit_data()
{
    QTest::addColumn<RawHttpPeer::Transport>("transport");
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("endlessConnectAnswer");

    QTest::newRow("plain, direct") << RawHttpPeer::Transport::Plain << Route::Direct << false;
    QTest::newRow("plain, through the proxy") << RawHttpPeer::Transport::Plain << Route::Proxy << false;
    QTest::newRow("TLS, direct") << RawHttpPeer::Transport::Tls << Route::Direct << false;
    QTest::newRow("TLS, through the proxy") << RawHttpPeer::Transport::Tls << Route::Proxy << false;
    QTest::newRow("TLS, the proxy's answer to CONNECT") << RawHttpPeer::Transport::Tls << Route::Proxy << true;
}

void tst_LimitedHttpReply::headerOverTheLimit()
{
    QFETCH(RawHttpPeer::Transport, transport);
    QFETCH(Route, route);
    QFETCH(bool, endlessConnectAnswer);

    // Header lines without end: the reply ends once the limit is passed,
    // before they cost memory.
    LogCapture quiet;
    RawHttpPeer peer(transport);
    QVERIFY(peer.start());
    peer.setServesAsProxy(route == Route::Proxy);
    // In the last row the flood comes from the proxy before any TLS starts. The server's own
    // answer is a good one, so just the CONNECT answer can cause the failure.
    if (endlessConnectAnswer) {
        peer.setConnectAnswer("HTTP/1.1 200 Connection established\r\n", true);
        peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    } else {
        peer.setEndlessAnswer("HTTP/1.1 200 OK\r\n");
    }
    const QNetworkProxy proxy = route == Route::Proxy ? peer.proxy() : QNetworkProxy(QNetworkProxy::NoProxy);
    // A first exchange so that what stays (TLS contexts, certificates) is not counted.
    fetch(limitedRequest(peer.url(QStringLiteral("/warm"))), proxy);
    // Counts from here on, so it has to be created after the warm-up and before the request that
    // is measured.
    const PeakMemoryGrowth growth;
    const Outcome outcome = fetch(limitedRequest(peer.url(QStringLiteral("/poll"))), proxy);
    QCOMPARE(outcome.error, int(QNetworkReply::ProtocolFailure));
    // A refused head must not be announced: the caller sees no metaDataChanged() and no body, just
    // the error.
    QCOMPARE(outcome.metaDataChanges, 0);
    QCOMPARE(outcome.body, QByteArray());
    TALVORA_VERIFY_PEAK_GROWTH(growth, 2 * 1024);
}

void tst_LimitedHttpReply::proxyTunnel_data()
{
    QTest::addColumn<QByteArray>("connectAnswer");
    QTest::addColumn<int>("error");

    QTest::newRow("opened") << QByteArray("HTTP/1.1 200 Connection established\r\n\r\n") << int(QNetworkReply::NoError);
    // Line feeds without carriage returns and an HTTP/1.0 answer open the tunnel too.
    QTest::newRow("opened, bare line feeds") << QByteArray("HTTP/1.0 200 OK\nProxy-Agent: x\n\n") << int(QNetworkReply::NoError);
    // A 407 has an error of its own, so a caller can tell wrong credentials from a proxy that
    // refuses the host.
    QTest::newRow("credentials refused") << QByteArray("HTTP/1.1 407 Proxy Authentication Required\r\nContent-Length: 0\r\n\r\n")
                                         << int(QNetworkReply::ProxyAuthenticationRequiredError);
    QTest::newRow("host refused") << QByteArray("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n")
                                  << int(QNetworkReply::ProxyConnectionRefusedError);
    // The cut falls within the proxy's status line, so the error names the proxy's connection and
    // not the server's.
    QTest::newRow("closed") << QByteArray("HTTP/1.1 200 Conn") << int(QNetworkReply::ProxyConnectionClosedError);
    QTest::newRow("garbage") << QByteArray("SOCKS\r\n\r\n") << int(QNetworkReply::ProtocolFailure);
}

void tst_LimitedHttpReply::proxyTunnel()
{
    QFETCH(QByteArray, connectAnswer);
    QFETCH(int, error);

    LogCapture quiet;
    RawHttpPeer peer(RawHttpPeer::Transport::Tls);
    QVERIFY(peer.start());
    peer.setServesAsProxy(true);
    peer.setConnectAnswer(connectAnswer);
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    QNetworkProxy proxy = peer.proxy();
    proxy.setUser(QStringLiteral("op"));
    // The password holds a colon on purpose: Basic credentials are split at the first one, so
    // "op:pa:ss" still means user "op" with password "pa:ss".
    proxy.setPassword(QStringLiteral("pa:ss"));
    const Outcome outcome = fetch(limitedRequest(peer.url(QStringLiteral("/poll"))), proxy);
    QCOMPARE(outcome.error, error);
    QCOMPARE(outcome.body, error == int(QNetworkReply::NoError) ? QByteArray("ok") : QByteArray());
    // The first head is the CONNECT. value() gives an empty array if none came, so the check below
    // fails instead of reading past the list.
    const QByteArray connect = peer.requestHeads().value(0);
    QVERIFY2(connect.contains("\r\nProxy-Authorization: Basic " + QByteArray("op:pa:ss").toBase64() + "\r\n"), connect.constData());
    // The credentials are the proxy's: the server behind it never sees them.
    QVERIFY(!peer.requestHeads().value(1).contains("Proxy-Authorization"));
}

void tst_LimitedHttpReply::postCarriesItsBodyAndHeaders()
{
    RawHttpPeer peer;
    QVERIFY(peer.start());
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request = limitedRequest(peer.url(QStringLiteral("/command")));
    request.setRawHeader("Connection", "close");
    // A Host field set by the caller replaces the one made from the URL, and the check below finds
    // it right behind the request line.
    request.setRawHeader("Host", "chat.example");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray("a=b&c=d")));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(test_time::scaled(5000)));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray("ok"));
    const QByteArray head = peer.requestHeads().value(0);
    QVERIFY2(head.startsWith("POST /command HTTP/1.1\r\nHost: chat.example\r\n"), head.constData());
    QVERIFY(head.contains("\r\nConnection: close\r\n"));
    QVERIFY(head.contains("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
    // "a=b&c=d" has seven bytes; the caller set no length, so the exchange has to work it out.
    QVERIFY(head.contains("\r\nContent-Length: 7\r\n"));
    QCOMPARE(peer.lastRequestBody(), QByteArray("a=b&c=d"));
}

void tst_LimitedHttpReply::postStreamsItsBodyFromItsDevice_data()
{
    QTest::addColumn<RawHttpPeer::Transport>("transport");
    QTest::addColumn<qsizetype>("size");

    // An empty body is still a POST with "Content-Length: 0", and its progress must end at 0 of 0.
    QTest::newRow("empty") << RawHttpPeer::Transport::Plain << qsizetype(0);
    QTest::newRow("one byte") << RawHttpPeer::Transport::Plain << qsizetype(1);
    QTest::newRow("8 MiB") << RawHttpPeer::Transport::Plain << qsizetype(8 * 1024 * 1024);
    QTest::newRow("8 MiB over TLS") << RawHttpPeer::Transport::Tls << qsizetype(8 * 1024 * 1024);
}

void tst_LimitedHttpReply::postStreamsItsBodyFromItsDevice()
{
    QFETCH(RawHttpPeer::Transport, transport);
    QFETCH(qsizetype, size);

    // The body goes as the device hands it out, a piece at a time, at once
    // (no wait for an interim answer the server never sends), and the reply
    // tells how far it got, as Qt's replies do: rising, to the whole size,
    // before the end.
    RawHttpPeer peer(transport);
    QVERIFY(peer.start());
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    const QByteArray data = patterned(size);
    auto* body = new BodyDevice(data);
    std::unique_ptr<QNetworkReply> reply(manager.post(limitedRequest(peer.url(QStringLiteral("/upload"))), body));
    // The device must live until the body is sent, and the reply to own it exists only after
    // post(). As its child it goes when the reply goes.
    body->setParent(reply.get());
    QVERIFY(qobject_cast<LimitedHttpReply*>(reply.get()));
    UploadProgress progress;
    // Connected before the event loop runs again, so reports made from the loop cannot slip past.
    recordUploadProgress(&progress, reply.get());
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(test_time::scaled(20000)));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray("ok"));
    QVERIFY(peer.lastRequestBody() == data);
    const QByteArray head = peer.requestHeads().value(0);
    QVERIFY2(head.contains("\r\nContent-Length: " + QByteArray::number(size) + "\r\n"), head.constData());
    // curl adds an Expect field to large uploads by default and then waits for an interim answer;
    // this peer sends none, so each upload would pause.
    QVERIFY2(!head.contains("Expect:"), head.constData());
    // Far below the 8 MiB of the large rows, so a reply that pulled the whole body into memory in
    // one read would fail here.
    QVERIFY2(body->largestRead() <= 1024 * 1024, qPrintable(QString::number(body->largestRead())));

    QVERIFY(!progress.reports.isEmpty());
    // The last report has to reach the full size, also for the empty body, where it is 0 of 0.
    QCOMPARE(progress.reports.last(), qMakePair(qint64(size), qint64(size)));
    QVERIFY(!progress.afterTheEnd);
    // The total stays the same throughout and the sent count strictly rises, so a report repeated
    // without new bytes counts as an error.
    for (qsizetype i = 0; i < progress.reports.size(); ++i) {
        QCOMPARE(progress.reports.at(i).second, qint64(size));
        if (i > 0)
            QVERIFY(progress.reports.at(i).first > progress.reports.at(i - 1).first);
    }
    // A large body has to report on the way, not just at its start and end.
    if (size > 1024 * 1024)
        QVERIFY2(progress.reports.size() > 2, qPrintable(QString::number(progress.reports.size())));
}

void tst_LimitedHttpReply::unreadableBodyEndsTheTransfer_data()
{
    QTest::addColumn<BodyDevice::Failure>("failure");
    QTest::addColumn<bool>("destroyed");
    QTest::addColumn<QString>("text");

    // 33554432 is the 32 MiB body and 1048576 the 1 MiB at which the device fails, so the message
    // must give the exact point reached.
    QTest::newRow("read error") << BodyDevice::Failure::ReadError << false
                                << "Cannot read the request's body after 1048576 of 33554432 bytes: the disk went away";
    QTest::newRow("ends short of its size") << BodyDevice::Failure::EndsEarly << false
                                            << "Cannot read the request's body after 1048576 of 33554432 bytes: it ended early";
    // How many bytes went out before the device vanished depends on timing, so the expected text
    // stops before the number.
    QTest::newRow("destroyed while it is sent") << BodyDevice::Failure::None << true << "The request's body was gone after ";
}

void tst_LimitedHttpReply::unreadableBodyEndsTheTransfer()
{
    QFETCH(BodyDevice::Failure, failure);
    QFETCH(bool, destroyed);
    QFETCH(QString, text);

    // A body that cannot be read to its announced end fails the transfer,
    // with what happened, instead of leaving the server waiting for the rest.
    LogCapture quiet;
    RawHttpPeer peer;
    QVERIFY(peer.start());
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    // The QPointer turns null once the device is deleted. In the row without a read failure, the 1
    // MiB mark passed here has no effect.
    QPointer<BodyDevice> body = new BodyDevice(QByteArray(32 * 1024 * 1024, 'b'), failure, 1024 * 1024);
    std::unique_ptr<QNetworkReply> reply(manager.post(limitedRequest(peer.url(QStringLiteral("/upload"))), body.data()));
    // The first progress report deletes the device in the middle of the transfer; further reports
    // would find a null pointer, and deleting that does nothing. This row leaves the device
    // without a parent, while the others hand it to the reply.
    if (destroyed)
        connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(), [&body] { delete body.data(); });
    else
        body->setParent(reply.get());
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(test_time::scaled(20000)));
    QCOMPARE(reply->error(), QNetworkReply::UnknownNetworkError);
    QVERIFY2(reply->errorString().startsWith(text), qPrintable(reply->errorString()));
    // The peer has an answer ready, but the failed request must not deliver it.
    QCOMPARE(reply->readAll(), QByteArray());
    // Lets the event loop run a little longer, so that a second finished() would be counted below.
    QTest::qWait(20);
    QCOMPARE(finished.size(), 1);
}

void tst_LimitedHttpReply::bodyOnItsWayIsProgress_data()
{
    QTest::addColumn<qint64>("stopAfter");
    QTest::addColumn<int>("error");

    // The two rows differ in `stopAfter` alone, so pace and body size are the same and only the
    // standstill can cause the time-out.
    QTest::newRow("read slowly, for longer than the limit in all") << qint64(-1) << int(QNetworkReply::NoError);
    QTest::newRow("reading stops") << qint64(1024 * 1024) << int(QNetworkReply::TimeoutError);
}

void tst_LimitedHttpReply::bodyOnItsWayIsProgress()
{
    QFETCH(qint64, stopAfter);
    QFETCH(int, error);

    // A body the server takes slowly but steadily is progress, however long
    // it takes in all; one it stops taking ends the request at the
    // inactivity limit, as a time-out.
    TransferDeadlines::setTimeScale(0.01 * test_time::factor());
    // Read after the scale is set, because the pace of the server and the checks below are derived
    // from the shortened limit.
    const int limit = TransferDeadlines::toTimerMillis(TransferDeadlines::InactivityMillis);
    LogCapture quiet;
    // At 128 KiB a tick, 4 MiB take at least 32 ticks of a tenth of the limit, about 3.2 limits in
    // all, while progress comes well within each limit. With a stop at 1 MiB the reading ends
    // after some eight ticks.
    PacedReader server(128 * 1024, limit / 10, stopAfter);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    // Much of it waits in the system's send queue once curl has written it.
    auto* body = new BodyDevice(QByteArray(4 * 1024 * 1024, 'b'));
    QElapsedTimer clock;
    // Started before the request is made, so the measured time cannot come out shorter than the
    // transfer.
    clock.start();
    std::unique_ptr<QNetworkReply> reply(
        manager.post(limitedRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/upload").arg(server.serverPort()))), body));
    body->setParent(reply.get());
    UploadProgress progress;
    recordUploadProgress(&progress, reply.get());
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(test_time::scaled(120000)));
    const qint64 tookMs = clock.elapsed();
    QCOMPARE(int(reply->error()), error);
    // The row that times out must have reported progress too: it stalled on its way and not at the
    // start.
    QVERIFY(!progress.reports.isEmpty());
    if (error == int(QNetworkReply::NoError)) {
        QCOMPARE(progress.reports.last().first, body->size());
        // More than two limits went by without a time-out, so the limit cannot be counted from the
        // start of the request.
        QVERIFY2(tookMs > 2 * limit, qPrintable(QStringLiteral("%1 ms against a limit of %2 ms").arg(tookMs).arg(limit)));
    } else {
        // The time given behind this prefix depends on the scale, so only the start of the text is
        // compared.
        QVERIFY2(reply->errorString().startsWith(QLatin1String("No progress of the request to 127.0.0.1 in ")),
            qPrintable(reply->errorString()));
        // Allows 20 ms for a timer that fires slightly early; ending any sooner would mean that
        // something else stopped the request.
        QVERIFY2(tookMs >= limit - 20, qPrintable(QStringLiteral("%1 ms against a limit of %2 ms").arg(tookMs).arg(limit)));
    }
}

void tst_LimitedHttpReply::refusedConnection()
{
    LogCapture quiet;
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    const QNetworkRequest request = limitedRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackPeer::closedPort())));
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(test_time::scaled(5000)));
    QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
    // One failed request leaves two entries, so the size of this list is not the number of failed
    // requests.
    QCOMPARE(manager.lastErrors().size(), 2);
}

void tst_LimitedHttpReply::abortDropsWhatWasNotRead()
{
    // As Qt's own replies: a requester that gives up on a reply, here as soon
    // as its head comes, finds nothing more to read in it, whatever came with
    // the head.
    LogCapture quiet;
    RawHttpPeer peer;
    QVERIFY(peer.start());
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    std::unique_ptr<QNetworkReply> reply(manager.get(limitedRequest(peer.url(QStringLiteral("/x")))));
    // Aborts from within the reply's own signal, so the reply has to cope with being ended while
    // it is still handing over its head.
    connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] { reply->abort(); });
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(test_time::scaled(5000)));
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    // The abort closes the device, and with it goes any "hello" that had already arrived.
    QVERIFY(!reply->isOpen());
    QCOMPARE(reply->bytesAvailable(), 0);
    // A finished() still queued by the transfer would arrive in this time and raise the count to
    // two.
    QTest::qWait(20);
    QCOMPARE(finished.size(), 1);
}

void tst_LimitedHttpReply::unverifiedServer_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("sslError");

    // The peer's certificate is self-signed, so without its CA in the list the issuer check fails,
    // although the host matches.
    QTest::newRow("certificate of no trusted issuer") << false << QStringLiteral("127.0.0.1") << int(QSslError::SelfSignedCertificate);
    // The name leads to the same peer, and its certificate is trusted, so the host name is the one
    // thing left to fail.
    QTest::newRow("certificate of another host") << true << QStringLiteral("localhost") << int(QSslError::HostNameMismatch);
}

void tst_LimitedHttpReply::unverifiedServer()
{
    QFETCH(bool, trusted);
    QFETCH(QString, host);
    QFETCH(int, sslError);

    // Refused before the request is sent, with the certificate error Qt's own
    // TLS sockets give, which the manager logs and keeps for the diagnostics.
    LogCapture quiet;
    RawHttpPeer peer(RawHttpPeer::Transport::Tls);
    QVERIFY(peer.start());
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    // A verified connection first: nothing of it may carry over.
    QCOMPARE(fetch(limitedRequest(peer.url(QStringLiteral("/warm")))).error, int(QNetworkReply::NoError));
    QUrl url = peer.url(QStringLiteral("/poll"));
    url.setHost(host);
    QNetworkRequest request = limitedRequest(url);
    if (!trusted) {
        // A copy of the working configuration with just the CA list exchanged, so nothing else can
        // explain the refusal.
        QSslConfiguration others = RawHttpPeer::clientConfiguration();
        others.setCaCertificates(CaCertificateLoader::createCaCertificatesFromAppResources());
        request.setSslConfiguration(others);
    }
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // Watches the manager and not the reply, since callers get certificate errors from there.
    QSignalSpy sslErrors(&manager, &QNetworkAccessManager::sslErrors);
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(test_time::scaled(5000)));
    QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
    QCOMPARE(reply->readAll(), QByteArray());
    QCOMPARE(sslErrors.size(), 1);
    // The signal's arguments are the reply and the list of errors, so index 1 is the list.
    const auto errors = sslErrors.first().at(1).value<QList<QSslError>>();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(int(errors.first().error()), sslError);
    const NetworkAccessErrorList kept = manager.lastErrors();
    // The manager keeps other entries of the same failure too, so the certificate error is
    // searched for and not expected at a fixed place.
    QVERIFY(std::any_of(
        kept.cbegin(), kept.cend(), [&](const NetworkAccessError& e) { return e.errorString() == errors.first().errorString(); }));
    // The one head is that of the warm-up: the refused connection never carried a request.
    QCOMPARE(peer.requestHeads().size(), 1);
}

void tst_LimitedHttpReply::socks5Proxy_data()
{
    QTest::addColumn<RawHttpPeer::Transport>("transport");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("error");

    const int noError = int(QNetworkReply::NoError);
    QTest::newRow("plain") << RawHttpPeer::Transport::Plain << QStringLiteral("127.0.0.1") << QStringLiteral("pa:ss") << noError;
    QTest::newRow("TLS") << RawHttpPeer::Transport::Tls << QStringLiteral("127.0.0.1") << QStringLiteral("pa:ss") << noError;
    // The proxy, not the console, looks the name up.
    QTest::newRow("a host name") << RawHttpPeer::Transport::Plain << QStringLiteral("localhost") << QStringLiteral("pa:ss") << noError;
    // The peer expects "pa:ss", so this row fails at the proxy's login, before anything is asked
    // of the server.
    QTest::newRow("credentials refused") << RawHttpPeer::Transport::Plain << QStringLiteral("127.0.0.1") << QStringLiteral("wrong")
                                         << int(QNetworkReply::ProxyAuthenticationRequiredError);
}

void tst_LimitedHttpReply::socks5Proxy()
{
    QFETCH(RawHttpPeer::Transport, transport);
    QFETCH(QString, host);
    QFETCH(QString, password);
    QFETCH(int, error);

    LogCapture quiet;
    RawHttpPeer peer(transport);
    QVERIFY(peer.start());
    peer.setServesAsSocks5(true, QStringLiteral("op"), QStringLiteral("pa:ss"));
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    // Comes from the peer with its address and user; each row then sets its own password.
    QNetworkProxy proxy = peer.socks5Proxy();
    proxy.setPassword(password);
    QUrl url = peer.url(QStringLiteral("/poll"));
    url.setHost(host);
    const Outcome outcome = fetch(limitedRequest(url), proxy);
    QCOMPARE(outcome.error, error);
    QCOMPARE(outcome.body, error == int(QNetworkReply::NoError) ? QByteArray("ok") : QByteArray());
    if (error == int(QNetworkReply::NoError)) {
        // The peer notes login and target as "user:password host:port". In the row with the host
        // name this shows the name itself, so it was not resolved on the client's side. A single
        // entry also means a single connection.
        QCOMPARE(peer.socksRequests(), QList<QByteArray> { "op:pa:ss " + host.toLatin1() + ':' + QByteArray::number(peer.serverPort()) });
        // Behind a SOCKS5 proxy the request looks as it does without one, with the path alone in
        // its first line.
        QVERIFY(peer.requestHeads().value(0).startsWith("GET /poll HTTP/1.1\r\n"));
    }
}

void tst_LimitedHttpReply::streamInBursts_data()
{
    QTest::addColumn<int>("burstBytes");
    QTest::addColumn<int>("bursts");

    // The rows send 600000, 2867200 and 6144000 bytes in all, so the bursts fall below, near and
    // above what is taken in one go.
    QTest::newRow("small bursts") << 3000 << 200;
    QTest::newRow("bursts around the piece a turn") << 70 * 1024 << 40;
    QTest::newRow("bursts of several pieces") << 300 * 1024 << 20;
}

void tst_LimitedHttpReply::streamInBursts()
{
    QFETCH(int, burstBytes);
    QFETCH(int, bursts);

    // A long answer that comes in bursts, as the chat server's event stream
    // does: every byte is passed on, however the bursts fall on the turns.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The factor is widened before multiplying, so the product is computed in qsizetype.
    const QByteArray body = patterned(qsizetype(burstBytes) * bursts);
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n");
        auto* timer = new QTimer(socket);
        // The inner lambda holds its captures by value and outlives this handler, so the counter
        // sits on the heap and is shared with it.
        auto sent = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [=, &body] {
            // One tick more than there are bursts: the last one sends the closing chunk, without
            // which the client would report a cut reply.
            if (*sent == bursts) {
                socket->write("0\r\n\r\n");
                socket->disconnectFromHost();
                timer->stop();
                return;
            }
            // Burst n starts at n times burstBytes, so with 3000 the third one covers bytes 6000
            // to 8999.
            const QByteArray piece = body.mid(qsizetype(*sent) * burstBytes, burstBytes);
            socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
            ++*sent;
        });
        // A pause of 5 ms between bursts lets the client drain its socket and fall idle, so it has
        // to wake up anew for the next one.
        timer->start(5);
    });
    const Outcome outcome = fetch(limitedRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/stream").arg(server.serverPort()))));
    QCOMPARE(outcome.error, int(QNetworkReply::NoError));
    QCOMPARE(outcome.body.size(), body.size());
    QVERIFY(outcome.body == body);
}

void tst_LimitedHttpReply::idleOnceAnswered()
{
    // Once the replies have ended, the exchange leaves the event loop asleep.
    RawHttpPeer peer;
    QVERIFY(peer.start());
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    // fetch() destroys its manager and reply before it returns, so whatever still wakes the loop
    // afterwards outlives them.
    QCOMPARE(fetch(limitedRequest(peer.url(QStringLiteral("/poll")))).error, int(QNetworkReply::NoError));
    // Leaves the closing connection time to settle before the counting starts.
    QTest::qWait(50);
    int wakeUps = 0;
    // The dispatcher emits awake() each time it returns from waiting, so a timer or socket that
    // keeps firing shows up in the count.
    const QMetaObject::Connection counting
        = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [&] { ++wakeUps; });
    // A loop that sleeps until its timer: QTest::qWait itself wakes every 10 ms.
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(counting);
    // Polling every 10 ms would give about 30 wake-ups in the 300 ms, so the bound tells a
    // sleeping loop from a polling one and still allows a few stray events.
    QVERIFY2(wakeUps < 30, qPrintable(QString::number(wakeUps)));
}

void tst_LimitedHttpReply::requestsKeepTheirOrder_data()
{
    QTest::addColumn<RawHttpPeer::Transport>("transport");

    QTest::newRow("plain") << RawHttpPeer::Transport::Plain;
    QTest::newRow("TLS") << RawHttpPeer::Transport::Tls;
}

void tst_LimitedHttpReply::requestsKeepTheirOrder()
{
    QFETCH(RawHttpPeer::Transport, transport);

    // Requests made in one go, each on a connection of its own, reach the
    // server in the order they were made, as commands must.
    RawHttpPeer peer(transport);
    QVERIFY(peer.start());
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    LoggedNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    std::vector<std::unique_ptr<QNetworkReply>> replies;
    QList<QByteArray> expected;
    for (int i = 0; i < 20; ++i) {
        QNetworkRequest request = limitedRequest(peer.url(QStringLiteral("/command/%1").arg(i)));
        // Separate connections give no order among themselves, so it holds only for requests
        // marked this way.
        NetworkUtil::keepOrder(&request);
        // The loop does not return to event handling, so all twenty requests are waiting before
        // the first can be answered.
        replies.emplace_back(manager.get(request));
        expected.append("GET /command/" + QByteArray::number(i) + " HTTP/1.1");
    }
    for (const auto& reply : replies)
        QTRY_VERIFY(reply->isFinished());
    QList<QByteArray> arrived;
    for (const QByteArray& head : peer.requestHeads())
        arrived.append(head.left(head.indexOf('\r')));
    // Comparing whole lists also catches a request that was lost or sent twice.
    QCOMPARE(arrived, expected);
}

void tst_LimitedHttpReply::stalledRequestEndsAtItsDeadlineAndHoldsNoOther_data()
{
    QTest::addColumn<RawHttpPeer::Transport>("transport");
    QTest::addColumn<Route>("route");
    QTest::addColumn<Stall>("stall");
    // Tells whether the stall comes before the request can be written. That decides which deadline
    // applies and whether the next command has to wait.
    QTest::addColumn<bool>("stallsTheConnection");

    const auto plain = RawHttpPeer::Transport::Plain;
    const auto tls = RawHttpPeer::Transport::Tls;
    QTest::newRow("a TLS handshake that never completes") << tls << Route::Direct << Stall::Silent << true;
    QTest::newRow("a proxy that never answers CONNECT") << tls << Route::Proxy << Stall::Silent << true;
    QTest::newRow("a SOCKS5 proxy that never answers") << plain << Route::Socks5 << Stall::Silent << true;
    // On a plain connection the request goes out before the silence shows, so the inactivity limit
    // applies and the next command is not held up.
    QTest::newRow("a server that never answers") << plain << Route::Direct << Stall::Silent << false;
    QTest::newRow("a head a byte at a time") << tls << Route::Direct << Stall::TrickledHead << false;
    QTest::newRow("a head a byte at a time through the proxy") << tls << Route::Proxy << Stall::TrickledHead << false;
    QTest::newRow("an endless chunk extension") << plain << Route::Direct << Stall::EndlessChunkExtension << false;
}

void tst_LimitedHttpReply::stalledRequestEndsAtItsDeadlineAndHoldsNoOther()
{
    QFETCH(RawHttpPeer::Transport, transport);
    QFETCH(Route, route);
    QFETCH(Stall, stall);
    QFETCH(bool, stallsTheConnection);

    // Whatever its caller waits, a request to a stalled server ends with a
    // time-out at the exchange's own deadline: the connection's (the TLS
    // handshake and the proxy's tunnel with it) or the inactivity limit,
    // which bytes that bring nothing do not put off. Meanwhile the other
    // requests to that server are answered: a command behind it as soon as it
    // is given up, a stream or a download at once.
    TransferDeadlines::setTimeScale(0.1 * test_time::factor());
    // Taken after the scale is set, so it is the real waiting time in this run; the pace of the
    // trickle and the checks below build on it.
    const int deadline
        = TransferDeadlines::toTimerMillis(stallsTheConnection ? TransferDeadlines::ConnectMillis : TransferDeadlines::InactivityMillis);
    LogCapture quiet;
    RawHttpPeer peer(transport);
    QVERIFY(peer.start());
    peer.setAnswer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    if (route == Route::Proxy) {
        peer.setServesAsProxy(true);
        proxy = peer.proxy();
    } else if (route == Route::Socks5) {
        peer.setServesAsSocks5(true);
        proxy = peer.socks5Proxy();
    }
    switch (stall) {
    case Stall::Silent:
        // Applies to the first connection only, so that one has to be the stuck request's; later
        // connections are served as usual.
        peer.setSilentConnections(1);
        break;
    // The head has 38 bytes; at one byte every fifth of a deadline it would need more than seven
    // deadlines.
    case Stall::TrickledHead:
        // Every byte well within the limit, the whole head far beyond it.
        peer.setAnswerFor("/stuck", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", RawHttpPeer::Pacing::Trickled, deadline / 5);
        break;
    case Stall::EndlessChunkExtension:
        // The size 5 is followed by an extension without end, so bytes keep arriving while no body
        // byte ever does. They must not count as progress.
        peer.setAnswerFor("/stuck", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;", RawHttpPeer::Pacing::EndlessFiller);
        break;
    }
    LoggedNetworkAccessManager manager;
    manager.setProxy(proxy);
    // Builds a POST that keeps its order, so a command made later has to wait until the earlier
    // one is written or given up.
    const auto command = [&](const QString& path) {
        QNetworkRequest request = limitedRequest(peer.url(path));
        NetworkUtil::keepOrder(&request);
        return manager.post(request, QByteArray("c=1"));
    };
    QElapsedTimer clock;
    clock.start();
    // The Watched structs are declared after the manager and the clock, so the replies are
    // destroyed first and their captured addresses stay valid.
    Watched stuck;
    watch(&stuck, command(QStringLiteral("/stuck")), clock);
    // Waits until the stuck request has reached the peer; otherwise another request might take the
    // connection that is held silent.
    QTRY_COMPARE(peer.connectionCount(), 1);

    Watched nextCommand;
    watch(&nextCommand, command(QStringLiteral("/command")), clock);
    QNetworkRequest streamRequest = limitedRequest(peer.url(QStringLiteral("/stream")));
    // Gives the stream an inactivity limit ten times as long, as a caller waiting for rare events
    // would; it must be answered at once all the same.
    NetworkUtil::setInactivityLimit(&streamRequest, 10 * deadline);
    Watched stream;
    watch(&stream, manager.get(streamRequest), clock);
    Watched download;
    watch(&download, manager.get(limitedRequest(peer.url(QStringLiteral("/download")))), clock);

    // Neither request is marked to keep its order, so both must get through while the stuck one is
    // still hanging.
    for (Watched* answered : { &stream, &download }) {
        QTRY_VERIFY(answered->reply->isFinished());
        QCOMPARE(answered->reply->error(), QNetworkReply::NoError);
        QCOMPARE(answered->body, QByteArray("ok"));
    }
    // Guards the meaning of the loop above: had the stalled request already ended, the others
    // might merely have waited for it.
    QVERIFY2(!stuck.reply->isFinished(), "the stalled request ended before the others were answered");

    // The margin beyond the deadline covers a slow machine; the exact lower bound is checked
    // below.
    QTRY_VERIFY_WITH_TIMEOUT(stuck.reply->isFinished(), deadline + 5000);
    QCOMPARE(stuck.reply->error(), QNetworkReply::TimeoutError);
    // No body byte may show up, neither from the trickled reply nor from the extension's filler.
    QCOMPARE(stuck.body, QByteArray());
    // Not before its deadline: the deadline is what ended it.
    QVERIFY2(stuck.finishedAfterMs >= deadline - 20, qPrintable(QStringLiteral("%1 ms of %2").arg(stuck.finishedAfterMs).arg(deadline)));

    // The second command has to succeed in each row; the rows differ in when it may do so.
    QTRY_VERIFY(nextCommand.reply->isFinished());
    QCOMPARE(nextCommand.reply->error(), QNetworkReply::NoError);
    QCOMPARE(nextCommand.body, QByteArray("ok"));
    // A command whose request was never written holds the next one until it
    // is given up, and not a moment longer than its deadline.
    if (stallsTheConnection)
        QVERIFY(nextCommand.finishedAfterMs >= stuck.finishedAfterMs);
    else
        QVERIFY(nextCommand.finishedAfterMs < stuck.finishedAfterMs);
}

TALVORA_TEST_CLASS(tst_LimitedHttpReply)
#include "tst_limitedhttpreply.moc"
