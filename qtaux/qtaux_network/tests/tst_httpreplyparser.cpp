/*
 * Feeds whole HTTP replies to HttpReplyParser in pieces and checks that the outcome does not
 * depend on where the pieces are cut. parse() plays the connection: it feeds a piece, takes the
 * body bytes released so far, and closes at the end. Each data row is run with three piece sizes
 * and must give the same failure, status and body. The rows cover framing by length, chunks and
 * close, malformed input and the header limits.
 */
#include "qtaux_network/httpreplyparser.h"

#include "test_support/testrunner.h"

#include <QTest>

namespace {

struct Parsed
{
    // Taken after close(), so a test sees either Done or Failed here.
    HttpReplyParser::State state;
    HttpReplyParser::Failure failure;
    int status;
    QByteArray body;
};

/// Feeds `wire` in pieces of `pieceBytes`, then closes, as a connection would.
Parsed parse(const QByteArray& wire, qsizetype pieceBytes, qint64 maxHeaderBytes)
{
    HttpReplyParser parser(maxHeaderBytes);
    QByteArray body;
    // The step must be positive, or the loop would not end; an empty wire skips it and goes
    // straight to close().
    for (qsizetype at = 0; at < wire.size(); at += pieceBytes) {
        parser.feed(QByteArrayView(wire).sliced(at, qMin(pieceBytes, wire.size() - at)));
        body += parser.takeBody();
    }
    // The close completes a body without a length or chunks; a reply that is still short of its
    // end fails with Closed.
    parser.close();
    // Picks up body bytes that were still waiting when the connection closed.
    body += parser.takeBody();
    // A reply refused within its head has no status to ask for, so 0 stands for "no head".
    return { parser.state(), parser.failure(), parser.hasHead() ? parser.status() : 0, body };
}

} // namespace

/// The reply reader takes its bytes as the connection brings them: the same
/// reply read whole or a byte at a time ends the same way, whole or refused.
class tst_HttpReplyParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsInAnyPieces_data();
    void readsInAnyPieces();
};

void tst_HttpReplyParser::readsInAnyPieces_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<qint64>("maxHeaderBytes");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    const int none = int(HttpReplyParser::Failure::None);
    const int malformed = int(HttpReplyParser::Failure::Malformed);
    const int closed = int(HttpReplyParser::Failure::Closed);
    const int tooLong = int(HttpReplyParser::Failure::HeaderTooLong);
    const qint64 limit = 64 * 1024;
    QTest::newRow("nothing") << QByteArray() << limit << closed << 0 << QByteArray();
    QTest::newRow("bytes after the length are not the body")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA") << limit << none << 200 << QByteArray("ok");
    QTest::newRow("HTTP/1.0 until the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\nall of it") << limit << none << 200
                                              << QByteArray("all of it");
    QTest::newRow("no reason phrase") << QByteArray("HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok") << limit << none << 200
                                      << QByteArray("ok");
    QTest::newRow("interim answers") << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\nX: y\n\nHTTP/1.1 201 Created\r\n"
                                                   "Content-Length: 2\r\n\r\nok")
                                     << limit << none << 201 << QByteArray("ok");
    QTest::newRow("folded field") << QByteArray("HTTP/1.1 200 OK\r\nX-A: a\r\n\tb\r\nContent-Length: 2\r\n\r\nok") << limit << none << 200
                                  << QByteArray("ok");
    // The refused head counts as no head at all, hence status 0 although the status line itself
    // was fine.
    QTest::newRow("blank before the colon") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length : 2\r\n\r\nok") << limit << malformed << 0
                                            << QByteArray();
    // Twenty digits, but leading zeros add no value: the sizes are 3 and 2, giving "hel" and "lo".
    QTest::newRow("chunk extensions and leading zeros") << QByteArray(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n00000000000000000003 ;a=\"b\";c\r\nhel\r\n2\t;d\r\nlo\r\n0\r\n\r\n")
                                                        << limit << none << 200 << QByteArray("hello");
    // The size is 2 to the power of 60; it is refused at its line, so none of the data after it
    // becomes body.
    QTest::newRow("chunk size of 16 digits") << QByteArray(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1000000000000000\r\nhello\r\n")
                                             << limit << malformed << 200 << QByteArray();
    // The chunk's five bytes were already passed on when the missing line feed shows, so they stay
    // in the body beside the failure.
    QTest::newRow("carriage return alone after chunk data")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\rX0\r\n\r\n") << limit << malformed << 200
        << QByteArray("hello");
    // The chunk of size 0 has ended the body, so a close within the trailer costs nothing and
    // counts as success.
    QTest::newRow("cut in the trailer keeps the whole body")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\nX-Su") << limit << none << 200
        << QByteArray("hello");
    QTest::newRow("empty chunked body") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n") << limit << none
                                        << 200 << QByteArray();

    QByteArray fields = "HTTP/1.1 200 OK\r\n";
    // MaxFields - 1 fields here, and the Content-Length line added below fills the last place.
    for (int i = 1; i < HttpReplyParser::MaxFields; ++i)
        fields += "X-" + QByteArray::number(i) + ": v\r\n";
    QTest::newRow("as many fields as allowed") << QByteArray(fields + "Content-Length: 2\r\n\r\nok") << limit << none << 200
                                               << QByteArray("ok");
    QTest::newRow("one field more") << QByteArray(fields + "X-Last: v\r\nContent-Length: 2\r\n\r\nok") << limit << malformed << 0
                                    << QByteArray();

    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n";
    QTest::newRow("header at the limit") << QByteArray(head + "ok") << qint64(head.size()) << none << 200 << QByteArray("ok");
    // The head is 38 bytes long, so a limit of 37 is passed by its very last byte.
    QTest::newRow("header a byte over") << QByteArray(head + "ok") << qint64(head.size() - 1) << tooLong << 0 << QByteArray();
    // The line's end never comes, so the limit has to act on an unfinished line; otherwise the
    // close would report Closed.
    QTest::newRow("endless line") << QByteArray("HTTP/1.1 200 OK\r\nX: " + QByteArray(200, 'x')) << qint64(100) << tooLong << 0
                                  << QByteArray();
    // Each interim answer has 25 bytes; eight fill the limit of 200, so it holds for all heads
    // together.
    QTest::newRow("endless interim answers") << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(20) + head + "ok" << qint64(200)
                                             << tooLong << 0 << QByteArray();
    // The head takes 47 bytes and fits; the trailer line alone has more than 100. Status and body
    // are already known by then and stay.
    QTest::newRow("trailer over the limit") << QByteArray(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nX: " + QByteArray(100, 'x') + "\r\n\r\n")
                                            << qint64(100) << tooLong << 200 << QByteArray("ok");
}

void tst_HttpReplyParser::readsInAnyPieces()
{
    QFETCH(QByteArray, wire);
    QFETCH(qint64, maxHeaderBytes);
    QFETCH(int, failure);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    // One byte splits every line end and number, seven shifts the cuts across them, and the whole
    // wire comes in one call.
    for (const qsizetype pieceBytes : { qsizetype(1), qsizetype(7), qMax<qsizetype>(wire.size(), 1) }) {
        const Parsed parsed = parse(wire, pieceBytes, maxHeaderBytes);
        QCOMPARE(int(parsed.failure), failure);
        // A parser that was closed must have reached a final state: Done without a failure, Failed
        // with one.
        QCOMPARE(
            parsed.state, failure == int(HttpReplyParser::Failure::None) ? HttpReplyParser::State::Done : HttpReplyParser::State::Failed);
        QCOMPARE(parsed.status, status);
        QCOMPARE(parsed.body, body);
    }
}

TALVORA_TEST_CLASS(tst_HttpReplyParser)
#include "tst_httpreplyparser.moc"
