#pragma once

#include <atomic>

namespace audio_kit_impl {

/// The lock-free byte queue between one producer thread and one consumer
/// thread: the sound thread fills it, the device's real-time render callback
/// drains it. Nothing in it blocks, allocates or calls the system.
class alignas(64) RingBuffer
{
public:
    /// Holds up to `size` bytes.
    explicit RingBuffer(int size);
    ~RingBuffer();
    RingBuffer(const RingBuffer&) = delete;
    RingBuffer& operator=(const RingBuffer&) = delete;

    /// Bytes readable now.
    int size() const;
    /// The byte count it was created for.
    int usableSize() const { return m_capacity - 1; }

    /// Producer only: copies in as many of the bytes as fit; returns that count.
    int write(const char* data, int length);
    /// Consumer only: copies out up to `length` bytes; returns that count.
    int read(char* data, int length);

private:
    // One slot always stays free, so that a full ring and an empty ring differ.
    const int m_capacity;
    char* const m_storage;
    // Each index is written by one side only and sits on a cache line of its
    // own, so the two sides do not invalidate each other's line.
    alignas(64) std::atomic<int> m_readIndex { 0 };
    alignas(64) std::atomic<int> m_writeIndex { 0 };
};

} // namespace audio_kit_impl
