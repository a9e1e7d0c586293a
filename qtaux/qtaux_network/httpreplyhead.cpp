/*
 * Checks the head of an HTTP/1.x reply one line at a time, keeping its status, reason, fields and
 * body length. Each line passes the byte limit and the line-end check in readLine, and the state
 * then decides whether it is a status line, a field, the empty line that ends the head, or
 * trailer. endHead either starts over after an interim answer or settles how long the body is. A
 * refusal at any step goes through fail, after which further lines change nothing.
 */
#include "qtaux_network/httpreplyhead.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The characters a field name may hold; blanks and the colon are not among them, so "Host : x" is
// refused.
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

// Strips spaces and tabs only, where QByteArray::trimmed would take other white space too. Text of
// blanks alone comes back empty.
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

HttpReplyHead::HttpReplyHead(qint64 maxBytes, bool bodyless)
    : m_maxBytes(maxBytes)
    , m_bodyless(bodyless)
{ }

void HttpReplyHead::fail(Failure failure, const QByteArray& text)
{
    m_state = State::Failed;
    m_failure = failure;
    m_failureText = text;
}

HttpReplyHead::State HttpReplyHead::readLine(QByteArrayView line)
{
    if (m_state == State::Failed)
        return m_state;
    // Counted before anything is read and never reset, so interim answers, the final head and the
    // trailer share one limit. Line ends count too.
    m_bytes += line.size();
    if (m_bytes > m_maxBytes) {
        fail(Failure::TooLong, m_state == State::Head ? "header too long" : "trailer too long");
        return m_state;
    }
    if (!line.endsWith('\n')) {
        fail(Failure::Malformed, "header line without its end");
        return m_state;
    }
    // Only one line end goes: "\r\n" and "\n" both leave an empty line, which ends the head.
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    const QByteArray text = line.toByteArray();
    if (m_state == State::Complete) {
        // A chunked body's trailer: fields, then an empty line.
        if (!text.isEmpty())
            readFieldLine(text, &m_trailer);
        return m_state;
    }
    if (text.isEmpty())
        endHead();
    else if (!m_hasStatusLine)
        readStatusLine(text);
    else
        readFieldLine(text, &m_fields);
    return m_state;
}

bool HttpReplyHead::readStatusLine(const QByteArray& line)
{
    // HTTP/1.x, a space, three digits, then the end or a space and the reason.
    const bool valid = line.size() >= 12 && line.startsWith("HTTP/1.") && isDigit(line.at(7)) && line.at(8) == ' ' && isDigit(line.at(9))
        && isDigit(line.at(10)) && isDigit(line.at(11)) && (line.size() == 12 || line.at(12) == ' ');
    // For "HTTP/1.1 404 Not Found" this is 4 * 100 + 0 * 10 + 4. An invalid line yields 0, which
    // the range check below refuses along with codes such as 099 and 600.
    const int status = valid ? (line.at(9) - '0') * 100 + (line.at(10) - '0') * 10 + (line.at(11) - '0') : 0;
    if (status < 100 || status > 599) {
        fail(Failure::Malformed, "invalid status line");
        return false;
    }
    m_hasStatusLine = true;
    m_status = status;
    // The reason starts after the space at index 12; a line of just 12 characters gives an empty
    // one.
    m_reason = line.mid(13);
    return true;
}

bool HttpReplyHead::readFieldLine(const QByteArray& line, QList<Field>* fields)
{
    // The line must not be empty here; readLine keeps empty lines away.
    if (isBlank(line.at(0))) {
        // An obsolete folded line continues the field before it.
        if (fields->isEmpty()) {
            fail(Failure::Malformed, "invalid header line");
            return false;
        }
        const QByteArray more = trimmedBlanks(line);
        // A reference into the list, so the stored value itself grows: "a: b" followed by "  c"
        // becomes "b c".
        QByteArray& value = fields->last().second;
        if (!more.isEmpty())
            value += (value.isEmpty() ? QByteArray() : QByteArray(" ")) + more;
        return true;
    }
    const qsizetype colon = line.indexOf(':');
    // Refuses both a missing colon (-1) and an empty name (0).
    bool valid = colon > 0;
    for (qsizetype i = 0; valid && i < colon; ++i)
        valid = isTokenChar(line.at(i));
    if (!valid) {
        fail(Failure::Malformed, "invalid header line");
        return false;
    }
    if (fields->size() >= MaxFields) {
        fail(Failure::Malformed, "too many header fields");
        return false;
    }
    fields->append({ line.left(colon), trimmedBlanks(QByteArrayView(line).sliced(colon + 1)) });
    return true;
}

void HttpReplyHead::endHead()
{
    if (!m_hasStatusLine) {
        fail(Failure::Malformed, "invalid status line");
        return;
    }
    if (m_status < 200) {
        // An interim answer such as 100 Continue comes before the real one.
        m_hasStatusLine = false;
        m_fields.clear();
        return;
    }
    // Set ahead of the length checks; a fail below replaces it with Failed.
    m_state = State::Complete;
    // Returns before the length fields are looked at, so a 304 with "Content-Length: 500" has
    // length 0.
    if (m_bodyless || m_status == 204 || m_status == 304) {
        m_contentLength = 0;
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
            // "5, 5" gives 5, while "5, 6" and "5," fail, the last for its empty item. The
            // comparison also spans repeated fields, since m_contentLength keeps the earlier
            // value.
            if (!valid || (m_contentLength >= 0 && length != m_contentLength)) {
                fail(Failure::Malformed, "invalid Content-Length");
                return;
            }
            m_contentLength = length;
        }
    }
    if (hasCodings) {
        // Exactly one coding passes: "gzip, chunked", "chunked" twice and an empty value all fail.
        if (codings != QList<QByteArray> { "chunked" }) {
            fail(Failure::Malformed, "unsupported Transfer-Encoding");
            return;
        }
        if (hasLength) {
            fail(Failure::Malformed, "Content-Length beside Transfer-Encoding");
            return;
        }
    }
}
