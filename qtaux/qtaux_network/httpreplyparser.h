#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

/// Reads an HTTP/1.x reply from the bytes of its connection as they arrive:
/// the head against a limit, then the body in the framing the head announces.
/// It takes nothing on trust: a head over the limit, a malformed status line,
/// a length it cannot read, two lengths that differ, a length beside a
/// transfer coding, a coding other than chunked and a chunk framed loosely all
/// end the reply with an error, and so does a close before the announced end,
/// so a reply ends either whole or as a failure. Bare LF line ends are read
/// like CRLF. Interim (1xx) answers are skipped.
class HttpReplyParser
{
public:
    enum class State
    {
        Head,
        Body,
        Done,
        Failed,
    };

    enum class Failure
    {
        None,
        HeaderTooLong,
        Malformed,
        /// The connection closed before the reply's end.
        Closed,
    };

    using Field = QPair<QByteArray, QByteArray>;

    /// More fields than a server needs by far; a head of thousands of small
    /// fields would cost the event loop more than its bytes suggest.
    static constexpr int MaxFields = 100;
    /// A chunk's size line with its extensions.
    static constexpr qsizetype MaxChunkLineBytes = 4096;

    /// `bodyless`: the reply has no body whatever its head says (the answer
    /// to a HEAD request or to a proxy's CONNECT).
    explicit HttpReplyParser(qint64 maxHeaderBytes, bool bodyless = false);

    /// Reads what it can of `data`; the body found goes to takeBody().
    void feed(QByteArrayView data);
    /// The connection closed: a body without a length ends here; any other
    /// reply that has not ended fails.
    void close();

    State state() const { return m_state; }
    Failure failure() const { return m_failure; }
    /// Says what was wrong, for the error text; empty while nothing is.
    const QByteArray& failureText() const { return m_failureText; }

    /// True once the final head has been read.
    bool hasHead() const { return m_hasHead; }
    int status() const { return m_status; }
    const QByteArray& reason() const { return m_reason; }
    /// The head's fields in order, as they came (names as sent).
    const QList<Field>& fields() const { return m_fields; }
    /// -1 while the body's length is known only at its end.
    qint64 contentLength() const { return m_contentLength; }
    bool isChunked() const { return m_chunked; }

    /// The body read so far and not yet taken.
    QByteArray takeBody();
    /// Bytes after the reply's end, which are none of its own.
    QByteArray trailingBytes() const;

private:
    enum class ChunkState
    {
        Size,
        Data,
        DataEnd,
        Trailer,
    };

    void fail(Failure failure, const QByteArray& text);
    /// Takes one line from the buffer, its LF or CRLF removed; false when
    /// none is complete yet.
    bool takeLine(QByteArray* line);
    void readHead();
    bool readStatusLine(const QByteArray& line);
    bool readFieldLine(const QByteArray& line);
    void endHead();
    void readBody();
    void readChunks();
    bool readChunkSize(const QByteArray& line);
    /// Counts head bytes against the limit; false (and failed) over it.
    bool countHeadBytes(qsizetype bytes);

    qint64 m_maxHeaderBytes;
    bool m_bodyless;
    State m_state = State::Head;
    Failure m_failure = Failure::None;
    QByteArray m_failureText;
    QByteArray m_in;
    /// Where the bytes not yet read start in m_in.
    qsizetype m_pos = 0;
    /// Where the search for the next line end resumes in m_in.
    qsizetype m_scanned = 0;
    qint64 m_headBytes = 0;
    bool m_hasStatusLine = false;
    bool m_hasHead = false;
    int m_status = 0;
    QByteArray m_reason;
    QList<Field> m_fields;
    qint64 m_contentLength = -1;
    bool m_chunked = false;
    ChunkState m_chunkState = ChunkState::Size;
    qint64 m_left = 0;
    QByteArray m_body;
};
