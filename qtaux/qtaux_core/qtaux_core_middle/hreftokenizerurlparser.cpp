/*
 * Finds how far a URL reaches from the start of a text, and splits it into parts. parseUrl()
 * narrows the text to the first whitespace, cuts off the query and fragment, then lets the scheme,
 * user information, host, port and path steps consume the rest from left to right. Positions in
 * the parts count from the start of the input. A false result need not mean that there is no URL:
 * some failures first call finishUrl() with the part that was good, so callers have to ask
 * isUrlValid().
 */
#include "qtaux_core_middle/hreftokenizerurlparser.h"

#include <QChar>
#include <QUrl>

namespace href_tokenizer_impl {

namespace {

bool isAsciiLetter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char16_t c)
{
    return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// The code point at i and the number of units it takes; a lone
/// surrogate stands for itself.
char32_t codePointAt(QStringView s, qsizetype i, qsizetype end, qsizetype* length)
{
    const char16_t c = s[i].unicode();
    // The second unit is looked at only inside the range, so a pair cut by end counts as a lone
    // surrogate.
    if (QChar::isHighSurrogate(c) && i + 1 < end && QChar::isLowSurrogate(s[i + 1].unicode())) {
        *length = 2;
        return QChar::surrogateToUcs4(c, s[i + 1].unicode());
    }
    *length = 1;
    return c;
}

/// Units taken by a Unicode letter or number outside ASCII at i, else 0.
qsizetype otherLetterOrNumberLength(QStringView s, qsizetype i, qsizetype end)
{
    // ASCII is left to the callers, which list the ASCII characters they allow.
    if (s[i].unicode() < 0x80)
        return 0;
    qsizetype length = 0;
    const char32_t code = codePointAt(s, i, end, &length);
    return QChar::isLetterOrNumber(code) ? length : 0;
}

qsizetype percentEncodedLength(QStringView s, qsizetype i, qsizetype end)
{
    // Both digits must lie before end: "%2F" takes 3 units, while "%2" at the end takes none and
    // stops the reader.
    return s[i] == u'%' && i + 2 < end && isHexDigit(s[i + 1].unicode()) && isHexDigit(s[i + 2].unicode()) ? 3 : 0;
}

bool isOneOf(char16_t c, const char16_t* chars)
{
    for (; *chars != 0; ++chars) {
        if (c == *chars)
            return true;
    }
    return false;
}

// Each of these returns how many units the character class takes at i (0: none).

qsizetype userInfoCharLength(QStringView s, qsizetype i, qsizetype end)
{
    const char16_t c = s[i].unicode();
    // The colon is included because it separates user and password; "@", "/", "?" and "#" are not,
    // so they end the run.
    if (isAsciiLetter(c) || isAsciiDigit(c) || isOneOf(c, u"!$&'()*+,-.;=_~:"))
        return 1;
    if (c == u'%')
        return percentEncodedLength(s, i, end);
    return otherLetterOrNumberLength(s, i, end);
}

qsizetype pcharLength(QStringView s, qsizetype i, qsizetype end)
{
    return s[i] == u'@' ? 1 : userInfoCharLength(s, i, end);
}

qsizetype regNameCharLength(QStringView s, qsizetype i, qsizetype end)
{
    const char16_t c = s[i].unicode();
    // The three characters outside ASCII are full stops used in East Asian text; they are not
    // letters or numbers, so the last test would refuse them.
    if (isAsciiLetter(c) || isAsciiDigit(c) || isOneOf(c, u"-_.\u3002\uff0e\uff61"))
        return 1;
    if (c == u'%')
        return percentEncodedLength(s, i, end);
    return otherLetterOrNumberLength(s, i, end);
}

bool isWhitespace(QStringView s, qsizetype i)
{
    qsizetype length = 0;
    return QChar::isSpace(codePointAt(s, i, s.size(), &length));
}

/// Length of the dotted IPv4 address at the start of s (four octets of
/// 0 to 255 without leading zeros), 0 when there is none.
qsizetype ipv4Length(QStringView s)
{
    qsizetype i = 0;
    for (int octet = 0; octet < 4; ++octet) {
        if (octet > 0) {
            if (i >= s.size() || s[i] != u'.')
                return 0;
            ++i;
        }
        const qsizetype start = i;
        int value = 0;
        // At most three digits are read per octet, so "1.2.3.1234" gives 9 and leaves the "4"; the
        // caller has to look at what follows.
        while (i < s.size() && i - start < 3 && isAsciiDigit(s[i].unicode())) {
            value = value * 10 + (s[i].unicode() - '0');
            ++i;
        }
        const qsizetype digits = i - start;
        // A single "0" passes, "01" and "256" do not.
        if (digits == 0 || value > 255 || (digits > 1 && s[start] == u'0'))
            return 0;
    }
    return i;
}

bool isIPv4(QStringView s)
{
    // The empty test is needed because ipv4Length() returns 0 for no match, which would equal the
    // size of an empty text.
    return !s.isEmpty() && ipv4Length(s) == s.size();
}

bool isH16(QStringView s)
{
    if (s.isEmpty() || s.size() > 4)
        return false;
    for (const QChar c : s) {
        if (!isHexDigit(c.unicode()))
            return false;
    }
    return true;
}

/// Counts the 16-bit pieces of colon-separated h16s, the last of which
/// may be an IPv4 address (two pieces); -1 when malformed.
int countPieces(QStringView s, bool ipv4AllowedLast)
{
    // An empty side is normal next to "::", as in "::1"; without "::" the 0 fails the test for 8
    // pieces.
    if (s.isEmpty())
        return 0;
    int pieces = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype colon = s.indexOf(u':', start);
        const QStringView piece = s.mid(start, colon < 0 ? s.size() - start : colon - start);
        if (colon < 0) {
            if (isH16(piece))
                return pieces + 1;
            if (ipv4AllowedLast && isIPv4(piece))
                return pieces + 2;
            return -1;
        }
        // This also refuses the empty piece that a leading colon makes.
        if (!isH16(piece))
            return -1;
        ++pieces;
        start = colon + 1;
    }
}

bool isIPv6(QStringView s)
{
    const qsizetype elision = s.indexOf(u"::");
    if (elision < 0)
        return countPieces(s, true) == 8;
    // Searching from one character further also finds the overlapping pair in ":::".
    if (s.indexOf(u"::", elision + 1) >= 0)
        return false;
    // An IPv4 address may only end the whole text, so it is not allowed to the left of "::".
    const int left = countPieces(s.left(elision), false);
    const int right = countPieces(s.mid(elision + 2), true);
    // The "::" stands for at least one piece, so at most 7 can be written out; "::1" gives 0 + 1.
    return left >= 0 && right >= 0 && left + right <= 7;
}

bool isIPvFuture(QStringView s)
{
    if (s.size() < 4 || s[0] != u'v')
        return false;
    qsizetype i = 1;
    while (i < s.size() && isHexDigit(s[i].unicode()))
        ++i;
    // At least one hex digit must stand between the "v" and the dot.
    if (i == 1 || i >= s.size() || s[i] != u'.')
        return false;
    ++i;
    if (i == s.size())
        return false;
    while (i < s.size()) {
        const char16_t c = s[i].unicode();
        if (isAsciiLetter(c) || isAsciiDigit(c) || isOneOf(c, u"!$&'()*+,-.:;=_~")) {
            ++i;
            continue;
        }
        const qsizetype length = otherLetterOrNumberLength(s, i, s.size());
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The shortest address is "::"; the longest is six groups of four digits with their colons, 30,
// plus an IPv4 address of 15.
constexpr qsizetype MinIPv6Length = 2;
constexpr qsizetype MaxIPv6Length = 45;
constexpr int MaxPort = 65535;

} // namespace

bool HrefTokenizerUrlParser::parseUrl(QStringView input, bool schemeless)
{
    *this = HrefTokenizerUrlParser();
    m_input = input;
    m_schemeless = schemeless;

    // Whitespace ends the URL in every case, so later steps do not look beyond m_restEnd.
    m_restEnd = 0;
    while (m_restEnd < m_input.size() && !isWhitespace(m_input, m_restEnd))
        ++m_restEnd;
    if (m_restEnd == 0)
        return false;

    // Must come before the other steps: it pulls m_restEnd back to the first "?" or "#", so an "@"
    // or ":" in a query is not taken for user information or a port.
    findTentativeQueryAndFragment();

    if (!schemeless && !parseScheme())
        return false;

    if (schemeless) {
        m_hasAuthority = true;
    } else if (rest().startsWith(u"//")) {
        consume(2);
        m_hasAuthority = true;
    }

    if (m_hasAuthority) {
        if (!schemeless && !rest().isEmpty())
            parseUserInfo();
        if (!rest().isEmpty() && !parseHost())
            return false;
        if (!parsePort())
            return false;
    }

    if (!parsePath())
        return false;

    if (m_restStart < m_restEnd) {
        finishUrl(m_restStart);
        return false;
    }
    m_query = m_tentativeQuery;
    m_fragment = m_tentativeFragment;
    // The fragment comes after the query, so its end is the end of the URL when both are present.
    if (m_fragment.present)
        finishUrl(m_fragment.start + m_fragment.length);
    else if (m_query.present)
        finishUrl(m_query.start + m_query.length);
    else
        finishUrl(m_restStart);
    return true;
}

bool HrefTokenizerUrlParser::fail(const QString& errorText)
{
    // Records the error only; a caller that wants to keep the good part must call finishUrl()
    // itself, as parsePort() does.
    m_error = true;
    m_errorText = errorText;
    return false;
}

void HrefTokenizerUrlParser::findTentativeQueryAndFragment()
{
    const qsizetype end = m_restEnd;
    qsizetype cut = -1;
    Part* open = nullptr; // the query or the fragment being read
    qsizetype i = 0;
    while (i < end) {
        const QChar c = m_input[i];
        if (open == nullptr && (c == u'?' || c == u'#')) {
            // Set once, at the first "?" or "#"; a "#" that follows a query opens the fragment but
            // does not move the cut.
            cut = i;
            open = c == u'?' ? &m_tentativeQuery : &m_tentativeFragment;
            *open = makePart(i + 1, i + 1);
            ++i;
            continue;
        }
        if (open == nullptr) {
            ++i;
            continue;
        }
        if (c == u'#' && open == &m_tentativeQuery) {
            open = &m_tentativeFragment;
            *open = makePart(i + 1, i + 1);
            ++i;
            continue;
        }
        // Slashes and question marks are plain characters once a query or fragment is open. A
        // second "#" is not, and ends the fragment.
        const qsizetype length = c == u'/' || c == u'?' ? 1 : pcharLength(m_input, i, end);
        if (length == 0)
            break;
        i += length;
        // Updated after every character, so on a break the part ends before the refused one:
        // ?a=1#top" gives the query "a=1" and the fragment "top".
        open->length = i - open->start;
    }
    if (cut >= 0)
        m_restEnd = cut;
}

bool HrefTokenizerUrlParser::parseScheme()
{
    const QStringView r = rest();
    const qsizetype colon = r.indexOf(u':');
    if (colon < 0)
        return fail(QStringLiteral("Scheme not found"));
    if (colon == 0 || !isAsciiLetter(r[0].unicode()))
        return fail(QStringLiteral("Scheme contains invalid characters"));
    for (qsizetype i = 1; i < colon; ++i) {
        const char16_t c = r[i].unicode();
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.')
            return fail(QStringLiteral("Scheme contains invalid characters"));
    }
    m_scheme = makePart(m_restStart, m_restStart + colon);
    // The colon is consumed but is not part of m_scheme; "http:" moves the start by 5.
    consume(colon + 1);
    return true;
}

void HrefTokenizerUrlParser::parseUserInfo()
{
    const QStringView r = rest();
    const qsizetype at = r.indexOf(u'@');
    if (at < 0)
        return;
    for (qsizetype i = 0; i < at;) {
        const qsizetype length = userInfoCharLength(m_input, m_restStart + i, m_restStart + at);
        if (length == 0) {
            // Not user information after all; what it is, the host and path decide.
            return;
        }
        i += length;
    }
    // Only the first colon separates: "u:p:q@" gives the user "u" and the password "p:q".
    const qsizetype colon = r.left(at).indexOf(u':');
    if (colon >= 0) {
        m_user = makePart(m_restStart, m_restStart + colon);
        m_password = makePart(m_restStart + colon + 1, m_restStart + at);
    } else {
        m_user = makePart(m_restStart, m_restStart + at);
    }
    consume(at + 1);
}

bool HrefTokenizerUrlParser::parseHost()
{
    const QStringView r = rest();
    if (r.startsWith(u'['))
        return parseIPLiteral();

    const qsizetype ipv4 = ipv4Length(r);
    const bool followedByLetterOrDigit = ipv4 > 0 && ipv4 < r.size() && r[ipv4].isLetterOrNumber();
    // The address must be the whole host. "1.2.3.4.com" also starts with four octets, but the dot
    // after them sends it to the name reader below.
    if (ipv4 > 0 && !followedByLetterOrDigit && (ipv4 == r.size() || r[ipv4] == u'/' || r[ipv4] == u':')) {
        m_host = makePart(m_restStart, m_restStart + ipv4);
        m_hostIsIPv4 = true;
        consume(ipv4);
        return true;
    }

    qsizetype i = m_restStart;
    while (i < m_restEnd) {
        const qsizetype length = regNameCharLength(m_input, i, m_restEnd);
        if (length == 0)
            break;
        i += length;
    }
    m_host = makePart(m_restStart, i);
    // The character class is wider than what makes a valid host, so QUrl checks the name and
    // supplies the error text. An empty name skips this and is judged by parsePath().
    if (i > m_restStart) {
        QUrl check;
        check.setHost(m_input.mid(m_restStart, i - m_restStart).toString(), QUrl::TolerantMode);
        if (!check.isValid())
            return fail(check.errorString());
    }
    consume(i - m_restStart);
    return true;
}

bool HrefTokenizerUrlParser::parseIPLiteral()
{
    const QStringView r = rest();
    const qsizetype close = r.indexOf(u']');
    if (close < 0)
        return fail(QStringLiteral("IPv6 enclosing bracket not found"));
    // The text between the brackets: for "[::1]" close is 4 and the address has 3 characters.
    const QStringView address = r.mid(1, close - 1);
    if (address.size() >= MinIPv6Length && address.size() <= MaxIPv6Length && isIPv6(address))
        m_hostIsIPv6 = true;
    else if (isIPvFuture(address))
        m_hostIsIPvFuture = true;
    else
        return fail(QStringLiteral("Invalid IPv6 or IPvFuture"));
    // The host leaves out the brackets, but both are consumed.
    m_host = makePart(m_restStart + 1, m_restStart + close);
    consume(close + 1);
    return true;
}

bool HrefTokenizerUrlParser::parsePort()
{
    if (!rest().startsWith(u':'))
        return true;
    const qsizetype colon = m_restStart;
    qsizetype i = colon + 1;
    qint64 value = 0;
    while (i < m_restEnd && isAsciiDigit(m_input[i].unicode())) {
        // The value stops growing once it is above the maximum, so a long row of digits cannot
        // overflow; the digits are still passed over.
        if (value <= MaxPort)
            value = value * 10 + (m_input[i].unicode() - '0');
        ++i;
    }
    QString error;
    if (value > MaxPort) {
        error = QStringLiteral("Port value exceeds maximum");
    } else if (i < m_restEnd) {
        qsizetype length = 0;
        const char32_t next = codePointAt(m_input, i, m_restEnd, &length);
        // ":80abc" is refused as a port, while in ":80," the comma ends the port and is left for
        // the path step.
        if (next == U'_' || QChar::isLetter(next))
            error = QStringLiteral("Port not a number");
    }
    if (!error.isEmpty()) {
        fail(error);
        finishUrl(colon);
        return false;
    }
    m_port = makePart(colon + 1, i);
    consume(i - m_restStart);
    return true;
}

bool HrefTokenizerUrlParser::parsePath()
{
    const qsizetype start = m_restStart;
    // Consumes path characters up to a slash or a refused character and returns the units taken, 0
    // for an empty segment.
    const auto readPchars = [this] {
        qsizetype count = 0;
        while (m_restStart < m_restEnd) {
            const qsizetype length = pcharLength(m_input, m_restStart, m_restEnd);
            if (length == 0)
                break;
            consume(length);
            count += length;
        }
        return count;
    };
    const auto readSegments = [this, &readPchars] {
        // Segments may be empty, so "/a//b" is read to its end.
        while (rest().startsWith(u'/')) {
            consume(1);
            readPchars();
        }
    };

    if (m_hasAuthority) {
        if (!rest().startsWith(u'/') && m_host.length == 0)
            return fail(QStringLiteral("Path after empty authority is empty or doesn't start with '/'"));
        readSegments();
    } else if (rest().startsWith(u'/')) {
        consume(1);
        // A first segment is required before further slashes are read.
        if (readPchars() > 0)
            readSegments();
    } else if (readPchars() > 0) {
        readSegments();
    }
    m_path = makePart(start, m_restStart);
    return true;
}

void HrefTokenizerUrlParser::finishUrl(qsizetype end)
{
    m_url = makePart(0, end);
    m_urlValid = end > 0 && QUrl(m_input.left(end).toString(), QUrl::TolerantMode).isValid();
}

} // namespace href_tokenizer_impl
