/*
 * Feeds raw HTTP heads to HttpReplyHead line by line and compares the state, failure, status and
 * content length it ends with. Each data row is one wire text with a byte limit; read() cuts it at
 * the line feeds and stops at the first failure. The rows cover interim answers, folded fields,
 * trailers and the limits on field count and total size, each just met and just passed.
 */
#include "qtaux_network/httpreplyhead.h"

#include "test_support/testrunner.h"

#include <QTest>

namespace {

/// Hands `wire` over a line at a time, as the HTTP library does.
HttpReplyHead read(const QByteArray& wire, qint64 maxBytes)
{
    HttpReplyHead head(maxBytes);
    qsizetype at = 0;
    // Complete does not end the loop: lines after the head are handed over too, which is how the
    // trailer rows reach the reader.
    while (at < wire.size() && head.state() != HttpReplyHead::State::Failed) {
        const qsizetype end = wire.indexOf('\n', at);
        // Without a further line feed the rest goes over as it is, so the reader gets a line
        // lacking its end and must refuse it.
        const qsizetype next = end < 0 ? wire.size() : end + 1;
        head.readLine(QByteArrayView(wire).sliced(at, next - at));
        at = next;
    }
    return head;
}

} // namespace

/// The checks the reply's head gets line by line on top of the HTTP library's.
class tst_HttpReplyHead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheHead_data();
    void readsTheHead();
};

void tst_HttpReplyHead::readsTheHead_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("contentLength");

    const int complete = int(HttpReplyHead::State::Complete);
    const int inHead = int(HttpReplyHead::State::Head);
    const int failed = int(HttpReplyHead::State::Failed);
    const int none = int(HttpReplyHead::Failure::None);
    const int malformed = int(HttpReplyHead::Failure::Malformed);
    const int tooLong = int(HttpReplyHead::Failure::TooLong);
    const qint64 limit = 64 * 1024;
    QTest::newRow("no reason phrase") << QByteArray("HTTP/1.1 200\r\nContent-Length: 2\r\n\r\n") << limit << complete << none << 200
                                      << qint64(2);
    // The length was read but the blank line has not come, so it is still reported as -1.
    QTest::newRow("not complete yet") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n") << limit << inHead << none << 200
                                      << qint64(-1);
    QTest::newRow("interim answers") << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102 Processing\nX: y\n\nHTTP/1.1 201 Created\r\n"
                                                   "Content-Length: 2\r\n\r\n")
                                     << limit << complete << none << 201 << qint64(2);
    QTest::newRow("folded field") << QByteArray("HTTP/1.1 200 OK\r\nX-A: a\r\n\tb\r\n\r\n") << limit << complete << none << 200
                                  << qint64(-1);
    // A folded line continues a field, and after the status line there is none yet. The status
    // stays 200 because that line was already accepted.
    QTest::newRow("folded first line") << QByteArray("HTTP/1.1 200 OK\r\n\tb\r\n\r\n") << limit << failed << malformed << 200 << qint64(-1);
    QTest::newRow("blank before the colon") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length : 2\r\n\r\n") << limit << failed << malformed
                                            << 200 << qint64(-1);
    // A 304 reply has no body, so the unreadable length does no harm and counts as 0.
    QTest::newRow("length ignored without a body")
        << QByteArray("HTTP/1.1 304 Not Modified\r\nContent-Length: x\r\n\r\n") << limit << complete << none << 304 << qint64(0);
    QTest::newRow("trailer fields") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nX-Sum: 1\r\n\r\n") << limit
                                    << complete << none << 200 << qint64(-1);
    // The head was complete, yet a bad trailer line still turns the state to Failed.
    QTest::newRow("trailer that is no field") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nhello\r\n\r\n") << limit
                                              << failed << malformed << 200 << qint64(-1);

    QByteArray fields = "HTTP/1.1 200 OK\r\n";
    // Starts at 1, so the loop adds MaxFields - 1 fields and the Content-Length line below makes
    // exactly MaxFields.
    for (int i = 1; i < HttpReplyHead::MaxFields; ++i)
        fields += "X-" + QByteArray::number(i) + ": v\r\n";
    QTest::newRow("as many fields as allowed") << QByteArray(fields + "Content-Length: 2\r\n\r\n") << limit << complete << none << 200
                                               << qint64(2);
    // X-Last takes the last permitted place, so Content-Length is the one too many and the length
    // stays -1.
    QTest::newRow("one field more") << QByteArray(fields + "X-Last: v\r\nContent-Length: 2\r\n\r\n") << limit << failed << malformed << 200
                                    << qint64(-1);

    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n";
    QTest::newRow("head at the limit") << head << qint64(head.size()) << complete << none << 200 << qint64(2);
    // The head has 38 bytes and the limit is 37: the first two lines, 36 bytes, pass, and the
    // blank line goes over.
    QTest::newRow("head a byte over") << head << qint64(head.size() - 1) << failed << tooLong << 200 << qint64(-1);
    // Interim answers share one budget: each takes 25 bytes, so eight fill the 200 and the ninth
    // goes over, before the final status is seen.
    QTest::newRow("endless interim answers") << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(20) + head << qint64(200) << failed
                                             << tooLong << 100 << qint64(-1);
    QTest::newRow("line without its end") << QByteArray("HTTP/1.1 200 OK\r\nX: y") << limit << failed << malformed << 200 << qint64(-1);
}

void tst_HttpReplyHead::readsTheHead()
{
    QFETCH(QByteArray, wire);
    QFETCH(qint64, maxBytes);
    QFETCH(int, state);
    QFETCH(int, failure);
    QFETCH(int, status);
    QFETCH(qint64, contentLength);

    const HttpReplyHead head = read(wire, maxBytes);
    QCOMPARE(int(head.state()), state);
    QCOMPARE(int(head.failure()), failure);
    QCOMPARE(head.status(), status);
    QCOMPARE(head.contentLength(), contentLength);
}

TALVORA_TEST_CLASS(tst_HttpReplyHead)
#include "tst_httpreplyhead.moc"
