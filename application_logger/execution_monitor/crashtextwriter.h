#pragma once

#include <QtGlobal>

#include <cstddef>

namespace execution_monitor_impl {

/// Appends text to a caller's fixed buffer without allocating, for use
/// inside a signal handler. What does not fit is dropped.
class CrashTextWriter
{
public:
    CrashTextWriter(char* buffer, size_t capacity);

    void append(const char* text);
    void append(const char* text, size_t length);
    /// UTF-16 units written as UTF-8; unpaired surrogates become U+FFFD.
    void appendUtf16(const char16_t* text, qsizetype length);
    /// Lower-case hexadecimal, zero-padded to at least minDigits.
    void appendHex(quintptr value, int minDigits);

    /// Keeps the last bytes of the buffer free until the reserve is lowered
    /// again, so that the end of a text always fits.
    void reserveTail(size_t bytes);
    /// Whether length more bytes fit now.
    bool fits(size_t length) const { return m_size + length <= m_limit; }

    /// Drops what was written after the first length bytes.
    void truncate(size_t length)
    {
        if (length < m_size)
            m_size = length;
    }

    const char* data() const { return m_buffer; }
    size_t size() const { return m_size; }

private:
    char* m_buffer; // Not owned.
    size_t m_capacity;
    size_t m_limit;
    size_t m_size = 0;
};

} // namespace execution_monitor_impl
