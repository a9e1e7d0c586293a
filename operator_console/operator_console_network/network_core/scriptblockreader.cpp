#include "network_core/scriptblockreader.h"

#include "network_core/httpchannelutil.h"

#include <QDebug>
#include <QString>

#include <cstring>

namespace network_core_impl {

namespace {

constexpr QByteArrayView LineBreak("<br>");
constexpr QByteArrayView ScriptStartTag("<script>");
constexpr QByteArrayView ScriptEndTag("</script>");
// Enough bytes to hold the start of either tag that a piece cut short.
constexpr qsizetype TagTailBytes = ScriptEndTag.size() - 1;
// Up to this size the buffer grows as usual; a block that outgrows it gets the
// room for the largest block at once (taken from the system only as it is
// used), instead of being copied over and over while it grows.
constexpr qsizetype SmallBufferBytes = 1024 * 1024;

// The number of bytes of the UTF-8 sequence that `lead` starts; 1 for a byte
// that cannot start one (the decoder replaces it alone).
int sequenceLength(uchar lead)
{
    if (lead >= 0xC0 && lead < 0xE0)
        return 2;
    if (lead >= 0xE0 && lead < 0xF0)
        return 3;
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    return 1;
}

bool isContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// The first `tag` at or after `from`, -1 for none. Every tag starts with "<":
// the search jumps from one "<" to the next, which is far quicker on long runs
// of text than the toolkit's general search for short needles.
qsizetype indexOfTag(QByteArrayView text, QByteArrayView tag, qsizetype from)
{
    const char* const data = text.data();
    const qsizetype size = text.size();
    while (from < size) {
        const auto* open = static_cast<const char*>(std::memchr(data + from, '<', size_t(size - from)));
        if (!open)
            return -1;
        from = open - data;
        if (size - from >= tag.size() && std::memcmp(open, tag.data(), size_t(tag.size())) == 0)
            return from;
        ++from;
    }
    return -1;
}

} // namespace

ScriptBlockReader::ScriptBlockReader(qsizetype maxBlockBytes)
    : m_maxBlockBytes(maxBlockBytes)
{ }

void ScriptBlockReader::append(QByteArrayView bytes, QStringList* commands)
{
    // "<br>" is removed in one pass over the body as it came; a "<br>" that a
    // removal brings together is text. Its start at the end of a piece waits
    // for the next one.
    QByteArray joined;
    if (!m_rawTail.isEmpty()) {
        joined = m_rawTail;
        joined.append(bytes);
        bytes = joined;
        m_rawTail.clear();
    }
    qsizetype from = 0;
    for (;;) {
        const qsizetype lineBreak = indexOfTag(bytes, LineBreak, from);
        if (lineBreak < 0)
            break;
        appendToBuffer(bytes.sliced(from, lineBreak - from));
        settleIncompleteSequence();
        from = lineBreak + LineBreak.size();
    }
    qsizetype held = 0;
    for (qsizetype length = LineBreak.size() - 1; length > 0; --length) {
        if (bytes.size() - from >= length && bytes.last(length) == LineBreak.first(length)) {
            held = length;
            break;
        }
    }
    appendToBuffer(bytes.sliced(from, bytes.size() - from - held));
    m_rawTail = bytes.last(held).toByteArray();
    cutBlocks(commands);
}

void ScriptBlockReader::appendToBuffer(QByteArrayView bytes)
{
    const qsizetype needed = m_buffer.size() + bytes.size();
    if (needed > m_buffer.capacity() && needed > SmallBufferBytes)
        m_buffer.reserve(qMax(needed, m_maxBlockBytes + SmallBufferBytes));
    m_buffer.append(bytes);
}

// The body is text decoded from UTF-8 before any "<br>" is removed: a sequence
// that a "<br>" cuts short is a decoding error in its own right, not joined
// with the bytes after the "<br>". It is replaced here by what the decoder
// makes of it, so that the block decodes as that text.
void ScriptBlockReader::settleIncompleteSequence()
{
    const qsizetype size = m_buffer.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const uchar byte = uchar(m_buffer.at(size - back));
        if (isContinuation(byte))
            continue;
        if (sequenceLength(byte) > back) {
            const QByteArray settled = QString::fromUtf8(QByteArrayView(m_buffer).last(back)).toUtf8();
            m_buffer.replace(size - back, back, settled);
        }
        return;
    }
}

void ScriptBlockReader::cutBlocks(QStringList* commands)
{
    const QByteArrayView buffer(m_buffer);
    qsizetype start = 0; // the first byte not consumed
    // Where each tag next occurs at or after the last search (-1: nowhere up to
    // the end), so that no byte is searched twice for the same tag.
    qsizetype nextStart = -2;
    qsizetype nextEnd = -2;
    auto find = [&buffer](QByteArrayView tag, qsizetype* next, qsizetype from) {
        if (*next == -2 || (*next >= 0 && *next < from))
            *next = indexOfTag(buffer, tag, from);
        return *next;
    };
    for (;;) {
        const qsizetype from = start + m_scanFrom;
        if (m_state == State::Outside) {
            const qsizetype open = find(ScriptStartTag, &nextStart, from);
            const qsizetype close = find(ScriptEndTag, &nextEnd, from);
            if (close >= 0 && (open < 0 || close < open)) {
                // An end tag without a block is text, like all outside blocks.
                start = close + ScriptEndTag.size();
                m_scanFrom = 0;
                continue;
            }
            if (open < 0) {
                start = qMax(start, buffer.size() - TagTailBytes);
                m_scanFrom = 0;
                break;
            }
            start = open;
            m_state = State::Inside;
            m_scanFrom = ScriptStartTag.size();
            continue;
        }

        const qsizetype close = find(ScriptEndTag, &nextEnd, from);
        if (close < 0) {
            const qsizetype rest = buffer.size() - start;
            if (m_state == State::Inside && rest > m_maxBlockBytes) {
                qCritical().noquote() << QStringLiteral("Dropping a script block of more than %1 bytes (the limit is %2 bytes).")
                                             .arg(rest)
                                             .arg(m_maxBlockBytes);
                m_state = State::Skipping;
            }
            if (m_state == State::Skipping) {
                const qsizetype dropped = qMax<qsizetype>(rest - TagTailBytes, 0);
                m_skippedBytes += dropped;
                start += dropped;
                m_scanFrom = 0;
            } else {
                m_scanFrom = qMax(rest - TagTailBytes, ScriptStartTag.size());
            }
            break;
        }
        const qsizetype blockBytes = close + ScriptEndTag.size() - start;
        if (m_state == State::Skipping) {
            qInfo().noquote() << QStringLiteral("The dropped script block ended after %1 bytes.").arg(m_skippedBytes + blockBytes);
            m_skippedBytes = 0;
        } else if (blockBytes > m_maxBlockBytes) {
            qCritical().noquote()
                << QStringLiteral("Dropping a script block of %1 bytes (the limit is %2 bytes).").arg(blockBytes).arg(m_maxBlockBytes);
        } else {
            HttpChannelUtil::extractJavaScriptCommands(QString::fromUtf8(buffer.sliced(start, blockBytes)), *commands);
        }
        start += blockBytes;
        m_state = State::Outside;
        m_scanFrom = 0;
    }
    m_buffer.remove(0, start);
    // The room of a large block goes back once it is consumed.
    if (m_buffer.capacity() > SmallBufferBytes && m_buffer.size() <= SmallBufferBytes / 4)
        m_buffer.squeeze();
}

} // namespace network_core_impl
