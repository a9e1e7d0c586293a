/*
 * Implements the ring with two indices from 0 to m_capacity - 1: equal indices mean empty, and a
 * write index one slot behind the read index means full. Each side moves its own index only after
 * copying, which hands the bytes, or the freed space, to the other side.
 */
#include "audio_kit/ringbuffer.h"

#include <algorithm>
#include <cstring>

namespace audio_kit_impl {

// A negative size becomes 0, leaving a ring that holds nothing.
RingBuffer::RingBuffer(int size)
    : m_capacity(std::max(size, 0) + 1)
    , m_storage(new char[size_t(m_capacity)])
{ }

RingBuffer::~RingBuffer()
{
    delete[] m_storage;
}

int RingBuffer::size() const
{
    const int read = m_readIndex.load(std::memory_order_acquire);
    const int write = m_writeIndex.load(std::memory_order_acquire);
    return (write < read ? write + m_capacity : write) - read;
}

int RingBuffer::write(const char* data, int length)
{
    const int write = m_writeIndex.load(std::memory_order_relaxed);
    const int read = m_readIndex.load(std::memory_order_acquire);
    // With capacity 9, write 7 and read 3 leave 8 - 4 = 4 bytes; write 2 and read 5 leave 2.
    const int writable = write >= read ? m_capacity - 1 - (write - read) : read - write - 1;
    const int n = std::min(length, writable);
    if (n <= 0)
        return 0;
    const int tail = m_capacity - write;
    if (n > tail) {
        std::memcpy(m_storage + write, data, size_t(tail));
        std::memcpy(m_storage, data + tail, size_t(n - tail));
    } else {
        std::memcpy(m_storage + write, data, size_t(n));
    }
    // Release pairs with the acquire in read(): a consumer that sees the new index also sees the
    // bytes.
    m_writeIndex.store((write + n) % m_capacity, std::memory_order_release);
    return n;
}

int RingBuffer::read(char* data, int length)
{
    const int read = m_readIndex.load(std::memory_order_relaxed);
    const int write = m_writeIndex.load(std::memory_order_acquire);
    const int readable = (write < read ? write + m_capacity : write) - read;
    const int n = std::min(length, readable);
    if (n <= 0)
        return 0;
    const int tail = m_capacity - read;
    if (n > tail) {
        std::memcpy(data, m_storage + read, size_t(tail));
        std::memcpy(data + tail, m_storage, size_t(n - tail));
    } else {
        std::memcpy(data, m_storage + read, size_t(n));
    }
    m_readIndex.store((read + n) % m_capacity, std::memory_order_release);
    return n;
}

} // namespace audio_kit_impl
