#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

/// The head of an HTTP/1.x reply, read line by line as the HTTP library hands
/// the lines on, against a limit, and checked where that library is lenient: a
/// malformed status line or field line, a length it cannot read, two lengths
/// that differ, a length beside a transfer coding and a coding other than
/// chunked all fail the reply. Interim (1xx) answers start over; lines after
/// the final head are a chunked body's trailer and must be fields too. Bare LF
/// line ends are read like CRLF.
class HttpReplyHead
{
public:
    enum class State
    {
        /// Lines of a head still to come.
        Head,
        /// The final head is complete; only a trailer may follow.
        Complete,
        Failed,
    };

    enum class Failure
    {
        None,
        TooLong,
        Malformed,
    };

    using Field = QPair<QByteArray, QByteArray>;

    /// More fields than a server needs by far; a head of thousands of small
    /// fields would cost the event loop more than its bytes suggest.
    static constexpr int MaxFields = 100;

    /// `bodyless`: the reply has no body whatever its head says (the answer
    /// to a proxy's CONNECT).
    explicit HttpReplyHead(qint64 maxBytes, bool bodyless = false);

    /// Reads one line with its line end, or the start of an endless one.
    State readLine(QByteArrayView line);

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    /// Says what was wrong, for the error text; empty while nothing is.
    const QByteArray& failureText() const { return m_failureText; }

    int status() const { return m_status; }
    const QByteArray& reason() const { return m_reason; }
    /// The fields in order, as they came (names as sent).
    const QList<Field>& fields() const { return m_fields; }
    /// -1 while the body's length is known only at its end.
    qint64 contentLength() const { return m_contentLength; }

private:
    void fail(Failure failure, const QByteArray& text);
    bool readStatusLine(const QByteArray& line);
    bool readFieldLine(const QByteArray& line, QList<Field>* fields);
    void endHead();

    qint64 m_maxBytes;
    bool m_bodyless;
    State m_state = State::Head;
    Failure m_failure = Failure::None;
    QByteArray m_failureText;
    qint64 m_bytes = 0;
    bool m_hasStatusLine = false;
    int m_status = 0;
    QByteArray m_reason;
    QList<Field> m_fields;
    QList<Field> m_trailer;
    qint64 m_contentLength = -1;
};
