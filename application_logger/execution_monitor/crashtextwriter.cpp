/*
 * Builds text in a caller's fixed buffer: converted text goes through a small array on the stack,
 * and every append ends in one bounded copy that advances the size. That copy stops at a limit
 * which can lie below the capacity, so an end text can still be added after a long middle part. No
 * terminating null is written, so readers of the buffer need the size as well.
 */
#include "execution_monitor/crashtextwriter.h"

#include <cstring>

namespace execution_monitor_impl {

CrashTextWriter::CrashTextWriter(char* buffer, size_t capacity)
    : m_buffer(buffer)
    , m_capacity(capacity)
    , m_limit(capacity)
{ }

void CrashTextWriter::append(const char* text)
{
    if (text != nullptr)
        append(text, std::strlen(text));
}

void CrashTextWriter::append(const char* text, size_t length)
{
    // The limit can drop below the size when a reserve is set on a nearly full buffer; the test
    // keeps the unsigned subtraction from wrapping round to a huge room.
    const size_t room = m_limit > m_size ? m_limit - m_size : 0;
    const size_t count = length < room ? length : room;
    std::memcpy(m_buffer + m_size, text, count);
    m_size += count;
}

void CrashTextWriter::appendUtf16(const char16_t* text, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        char32_t code = text[i];
        if (code >= 0xd800 && code <= 0xdbff && i + 1 < length && text[i + 1] >= 0xdc00 && text[i + 1] <= 0xdfff) {
            // Each surrogate carries ten bits: 0xd83d 0xde00 gives 0x10000 + (0x3d << 10) + 0x200
            // = 0x1f600.
            code = 0x10000 + ((code - 0xd800) << 10) + (text[i + 1] - 0xdc00);
            ++i;
        } else if (code >= 0xd800 && code <= 0xdfff) {
            code = 0xfffd;
        }
        char bytes[4];
        size_t count = 0;
        if (code < 0x80) {
            bytes[count++] = static_cast<char>(code);
        } else if (code < 0x800) {
            bytes[count++] = static_cast<char>(0xc0 | (code >> 6));
            bytes[count++] = static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            bytes[count++] = static_cast<char>(0xe0 | (code >> 12));
            bytes[count++] = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            bytes[count++] = static_cast<char>(0x80 | (code & 0x3f));
        } else {
            bytes[count++] = static_cast<char>(0xf0 | (code >> 18));
            bytes[count++] = static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            bytes[count++] = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            bytes[count++] = static_cast<char>(0x80 | (code & 0x3f));
        }
        // A character is written whole or not at all.
        if (!fits(count))
            return;
        append(bytes, count);
    }
}

void CrashTextWriter::appendHex(quintptr value, int minDigits)
{
    char digits[2 * sizeof(quintptr)];
    int count = 0;
    do {
        // Digits fill the array from its end because the lowest comes out first, and the do loop
        // gives zero its one digit. For 0x1f and minDigits 4 it stores f, 1, 0, 0 backwards, which
        // reads 001f.
        digits[sizeof digits - 1 - count] = "0123456789abcdef"[value & 0xf];
        value >>= 4;
        ++count;
    } while (value != 0 && count < static_cast<int>(sizeof digits));
    while (count < minDigits && count < static_cast<int>(sizeof digits)) {
        digits[sizeof digits - 1 - count] = '0';
        ++count;
    }
    append(digits + sizeof digits - count, static_cast<size_t>(count));
}

void CrashTextWriter::reserveTail(size_t bytes)
{
    // A reserve of the whole capacity or more makes the limit 0, so nothing further is written
    // until it is lowered.
    m_limit = bytes < m_capacity ? m_capacity - bytes : 0;
}

} // namespace execution_monitor_impl
