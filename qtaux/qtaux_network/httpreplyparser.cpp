/*
 * Reads an HTTP/1.x reply from bytes that come in arbitrary pieces and separates its head from its
 * body. feed appends to m_in, and m_pos marks how far the reading has got; whatever is incomplete
 * stays there until the next feed. readHead runs until the final head is in, then readBody goes on
 * with the same bytes, by length, by chunks or up to the close. Body bytes gather in m_body until
 * takeBody fetches them. The caller reports the connection's end with close, which decides whether
 * an unfinished reply counts as whole.
 */
#include "qtaux_network/httpreplyparser.h"

#include "qtaux_core_base/stringutil.h"

#include <utility>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The characters a field name may hold; a blank before the colon is therefore refused.
bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c))
        return true;
    switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
        return true;
    default:
        return false;
    }
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Strips spaces and tabs only, so a stray carriage return inside a line is not quietly removed.
QByteArray trimmedBlanks(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin).toByteArray();
}

/// Far more than any body the console takes, and far from overflowing.
constexpr int MaxLengthDigits = 18;

} // namespace

HttpReplyParser::HttpReplyParser(qint64 maxHeaderBytes, bool bodyless)
    : m_maxHeaderBytes(maxHeaderBytes)
    , m_bodyless(bodyless)
{ }

// Final: feed and close do nothing afterwards. The unread input goes, and both positions return to
// 0 with it since they index into m_in. m_body stays, so takeBody still gives what was read before
// the failure.
void HttpReplyParser::fail(Failure failure, const QByteArray& text)
{
    m_state = State::Failed;
    m_failure = failure;
    m_failureText = text;
    m_in.clear();
    m_pos = 0;
    m_scanned = 0;
}

void HttpReplyParser::feed(QByteArrayView data)
{
    if (m_state == State::Failed)
        return;
    // What was read goes once a feed, not once a line or chunk.
    m_in.remove(0, m_pos);
    // Both positions move with the removed bytes: with m_pos 10 and m_scanned 14, the search goes
    // on at 4. Reading body data can leave m_scanned behind m_pos, hence the floor of 0.
    m_scanned = qMax<qsizetype>(0, m_scanned - m_pos);
    m_pos = 0;
    m_in.append(data);
    // Two separate checks, as readHead may change the state to Body and the rest of this piece
    // then belongs to the body. Once the reply is done, new bytes just stay in m_in for
    // trailingBytes.
    if (m_state == State::Head)
        readHead();
    if (m_state == State::Body)
        readBody();
}

void HttpReplyParser::close()
{
    switch (m_state) {
    case State::Head:
        fail(Failure::Closed, "the connection closed before the header's end");
        return;
    case State::Body:
        // With neither a length nor chunks, the close itself is the body's end. With chunks, the
        // zero-size chunk must have been read; a reply of length 10 that brought 4 bytes fails
        // below.
        if ((!m_chunked && m_contentLength < 0) || (m_chunked && m_chunkState == ChunkState::Trailer)) {
            // The body is whole; a trailer cut short holds none of it.
            m_state = State::Done;
            return;
        }
        fail(Failure::Closed, "the connection closed before the reply's end");
        return;
    case State::Done:
    case State::Failed:
        return;
    }
}

// Hands over what gathered since the last call and leaves m_body empty, so no byte is given twice.
QByteArray HttpReplyParser::takeBody()
{
    return std::exchange(m_body, QByteArray());
}

// What came after the reply's end, once the state is Done; before that, merely input not read yet.
// Empty after a failure.
QByteArray HttpReplyParser::trailingBytes() const
{
    return m_in.mid(m_pos);
}

// Takes the next line without its line end, CRLF or bare LF. When the end has not come, false is
// returned and m_pos stays, so the caller can try again after the next feed.
bool HttpReplyParser::takeLine(QByteArray* line)
{
    // Starts where the last search gave up, so a line that comes in many small pieces is not
    // searched from its start each time. m_pos wins when chunk data has moved it past m_scanned.
    const qsizetype end = m_in.indexOf('\n', qMax(m_pos, m_scanned));
    if (end < 0) {
        m_scanned = m_in.size();
        return false;
    }
    // The check against m_pos keeps a line of just "\n" from looking at the byte before it, which
    // belongs to something already read or does not exist.
    const qsizetype length = end > m_pos && m_in.at(end - 1) == '\r' ? end - 1 - m_pos : end - m_pos;
    *line = m_in.mid(m_pos, length);
    m_pos = end + 1;
    m_scanned = m_pos;
    return true;
}

bool HttpReplyParser::countHeadBytes(qsizetype bytes)
{
    m_headBytes += bytes;
    if (m_headBytes <= m_maxHeaderBytes)
        return true;
    fail(Failure::HeaderTooLong, "header too long");
    return false;
}

void HttpReplyParser::readHead()
{
    QByteArray line;
    while (m_state == State::Head) {
        // takeLine drops the line end from the text, so the bytes are counted from the positions:
        // ten characters with CRLF count as 12.
        const qsizetype before = m_pos;
        // An unfinished line is only compared with the limit, not added to m_headBytes;
        // countHeadBytes adds it once it is complete, and it would otherwise count twice.
        if (!takeLine(&line)) {
            // The unfinished line counts too: an endless one must not grow.
            if (m_headBytes + (m_in.size() - m_pos) > m_maxHeaderBytes)
                fail(Failure::HeaderTooLong, "header too long");
            return;
        }
        if (!countHeadBytes(m_pos - before))
            return;
        // endHead may leave the state at Head after an interim answer, and the loop then reads the
        // next status line from the same input.
        if (line.isEmpty()) {
            endHead();
        } else if (!m_hasStatusLine) {
            if (!readStatusLine(line))
                return;
        } else if (!readFieldLine(line)) {
            return;
        }
    }
}

bool HttpReplyParser::readStatusLine(const QByteArray& line)
{
    // HTTP/1.x, a space, three digits, then the end or a space and the reason.
    const bool valid = line.size() >= 12 && line.startsWith("HTTP/1.") && isDigit(line.at(7)) && line.at(8) == ' ' && isDigit(line.at(9))
        && isDigit(line.at(10)) && isDigit(line.at(11)) && (line.size() == 12 || line.at(12) == ' ');
    // "HTTP/1.1 200 OK" gives 2 * 100 + 0 * 10 + 0; an invalid line gives 0 and falls to the range
    // check.
    const int status = valid ? (line.at(9) - '0') * 100 + (line.at(10) - '0') * 10 + (line.at(11) - '0') : 0;
    if (status < 100 || status > 599) {
        fail(Failure::Malformed, "invalid status line");
        return false;
    }
    m_hasStatusLine = true;
    m_status = status;
    m_reason = line.mid(13);
    return true;
}

bool HttpReplyParser::readFieldLine(const QByteArray& line)
{
    // Relies on readHead having taken empty lines out. A line of blanks alone counts as a fold and
    // adds nothing.
    if (isBlank(line.at(0))) {
        // An obsolete folded line continues the field before it.
        if (m_fields.isEmpty()) {
            fail(Failure::Malformed, "invalid header line");
            return false;
        }
        const QByteArray more = trimmedBlanks(line);
        QByteArray& value = m_fields.last().second;
        if (!more.isEmpty())
            value += (value.isEmpty() ? QByteArray() : QByteArray(" ")) + more;
        return true;
    }
    const qsizetype colon = line.indexOf(':');
    // A colon at 0 means an empty name, -1 none at all; both are refused.
    bool valid = colon > 0;
    for (qsizetype i = 0; valid && i < colon; ++i)
        valid = isTokenChar(line.at(i));
    if (!valid) {
        fail(Failure::Malformed, "invalid header line");
        return false;
    }
    if (m_fields.size() >= MaxFields) {
        fail(Failure::Malformed, "too many header fields");
        return false;
    }
    m_fields.append({ line.left(colon), trimmedBlanks(QByteArrayView(line).sliced(colon + 1)) });
    return true;
}

void HttpReplyParser::endHead()
{
    if (!m_hasStatusLine) {
        fail(Failure::Malformed, "invalid status line");
        return;
    }
    if (m_status < 200) {
        // An interim answer such as 100 Continue comes before the real one.
        m_hasStatusLine = false;
        // m_headBytes is not reset, so a run of interim answers is held to the same limit as one
        // head.
        m_fields.clear();
        return;
    }
    // Such a reply ends with its head, whatever its length fields say; bytes that follow are left
    // for trailingBytes.
    if (m_bodyless || m_status == 204 || m_status == 304) {
        m_hasHead = true;
        m_contentLength = 0;
        m_state = State::Done;
        return;
    }
    QList<QByteArray> codings;
    bool hasCodings = false;
    bool hasLength = false;
    for (const Field& field : std::as_const(m_fields)) {
        if (field.first.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            hasCodings = true;
            for (const QByteArray& coding : field.second.split(',')) {
                const QByteArray name = trimmedBlanks(coding).toLower();
                if (!name.isEmpty())
                    codings.append(name);
            }
            continue;
        }
        if (field.first.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        hasLength = true;
        // A list of equal lengths is one length; anything else is no length at all.
        for (const QByteArray& item : field.second.split(',')) {
            const QByteArray digits = trimmedBlanks(item);
            bool valid = !digits.isEmpty() && digits.size() <= MaxLengthDigits;
            for (qsizetype i = 0; valid && i < digits.size(); ++i)
                valid = isDigit(digits.at(i));
            const qint64 length = valid ? digits.toLongLong() : -1;
            // "7, 7" is 7, but "7, 8" and "7," fail. Signs fail as well, since toLongLong would
            // accept "+7" but the digit check does not.
            if (!valid || (m_contentLength >= 0 && length != m_contentLength)) {
                fail(Failure::Malformed, "invalid Content-Length");
                return;
            }
            m_contentLength = length;
        }
    }
    if (hasCodings) {
        // The list must hold chunked once and nothing else; an empty Transfer-Encoding fails too.
        if (codings != QList<QByteArray> { "chunked" }) {
            fail(Failure::Malformed, "unsupported Transfer-Encoding");
            return;
        }
        if (hasLength) {
            fail(Failure::Malformed, "Content-Length beside Transfer-Encoding");
            return;
        }
        m_chunked = true;
    }
    // Set only after the checks, so a head that fails them never shows as present.
    m_hasHead = true;
    m_left = m_contentLength;
    // A length of 0 ends the reply now, as no further byte need come. Chunked replies keep -1 here
    // and so go on to the body.
    m_state = m_contentLength == 0 ? State::Done : State::Body;
}

void HttpReplyParser::readBody()
{
    if (m_chunked) {
        readChunks();
        return;
    }
    if (m_contentLength < 0) {
        m_body += QByteArrayView(m_in).sliced(m_pos);
        m_pos = m_in.size();
        return;
    }
    // With 10 bytes left and 14 at hand, 10 are taken and 4 stay in m_in, as they are not part of
    // this body.
    const qint64 n = qMin<qint64>(m_in.size() - m_pos, m_left);
    m_body += QByteArrayView(m_in).sliced(m_pos, n);
    m_pos += n;
    m_left -= n;
    if (m_left == 0)
        m_state = State::Done;
}

// Goes through the chunks until the input runs out or the state changes. "3\r\nabc\r\n0\r\n\r\n"
// passes Size (3 left), Data, DataEnd, Size again (0), then Trailer, whose empty line ends the
// reply. m_chunkState outlives the call, so a piece may break off anywhere.
void HttpReplyParser::readChunks()
{
    QByteArray line;
    while (m_state == State::Body) {
        switch (m_chunkState) {
        case ChunkState::Size:
            if (!takeLine(&line)) {
                // Bounds a size line whose end does not come, which would otherwise pile up in
                // m_in.
                if (m_in.size() - m_pos > MaxChunkLineBytes)
                    fail(Failure::Malformed, "invalid chunk size");
                return;
            }
            if (!readChunkSize(line))
                return;
            break;
        case ChunkState::Data: {
            const qint64 n = qMin<qint64>(m_in.size() - m_pos, m_left);
            // No input at hand: m_left is above 0 in this state, because readChunkSize sends a
            // size of 0 to Trailer.
            if (n == 0)
                return;
            m_body += QByteArrayView(m_in).sliced(m_pos, n);
            m_pos += n;
            m_left -= n;
            if (m_left == 0)
                m_chunkState = ChunkState::DataEnd;
            break;
        }
        case ChunkState::DataEnd: {
            // The chunk's data ends with its line end, nothing else.
            const qsizetype available = m_in.size() - m_pos;
            // A lone carriage return cannot be judged yet; its line feed may come with the next
            // feed.
            if (available == 0 || (m_in.at(m_pos) == '\r' && available < 2))
                return;
            if (m_in.at(m_pos) == '\n') {
                m_pos += 1;
            } else if (m_in.at(m_pos) == '\r' && m_in.at(m_pos + 1) == '\n') {
                m_pos += 2;
            } else {
                fail(Failure::Malformed, "chunk data without its line end");
                return;
            }
            m_chunkState = ChunkState::Size;
            break;
        }
        case ChunkState::Trailer: {
            const qsizetype before = m_pos;
            if (!takeLine(&line)) {
                // Trailer bytes add to the head's count, so both together stay within one limit.
                // The lines themselves are not kept.
                if (m_headBytes + (m_in.size() - m_pos) > m_maxHeaderBytes)
                    fail(Failure::HeaderTooLong, "trailer too long");
                return;
            }
            if (!countHeadBytes(m_pos - before))
                return;
            if (line.isEmpty())
                m_state = State::Done;
            break;
        }
        }
    }
}

bool HttpReplyParser::readChunkSize(const QByteArray& line)
{
    // Hex digits, then blanks and extensions after a semicolon at most.
    qsizetype i = 0;
    qint64 size = 0;
    int significant = 0;
    // Leading zeros are not counted, so "001a" has two significant digits and gives 1 * 16 + 10 =
    // 26. Fifteen digits reach at most 2^60 - 1, which fits a qint64; the sixteenth is refused.
    for (; i < line.size() && StringUtil::hexDigitValue(line.at(i)) >= 0; ++i) {
        // Counted before the digit is taken in, so the size never overflows.
        if ((size > 0 || StringUtil::hexDigitValue(line.at(i)) > 0) && ++significant > 15) {
            fail(Failure::Malformed, "invalid chunk size");
            return false;
        }
        size = size * 16 + StringUtil::hexDigitValue(line.at(i));
    }
    const qsizetype digits = i;
    while (i < line.size() && isBlank(line.at(i)))
        ++i;
    // "1a ;x" passes, with the extension ignored; "1a x" fails, and so does a line without a
    // digit.
    if (digits == 0 || (i < line.size() && line.at(i) != ';')) {
        fail(Failure::Malformed, "invalid chunk size");
        return false;
    }
    if (size == 0) {
        m_chunkState = ChunkState::Trailer;
        return true;
    }
    m_left = size;
    m_chunkState = ChunkState::Data;
    return true;
}
