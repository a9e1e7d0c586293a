#pragma once

#include "av_media_kit/audioframe.h"

#include <QByteArray>

struct SwrContext;

namespace audio_kit_impl {

class RingBuffer;

/// Converts audio frames from one format to another (sample format, rate and
/// channels) at a volume, with FFmpeg's libswresample. Converted bytes wait in
/// a pending buffer until they are moved into a ring or taken as 10 ms frames.
/// Formats it cannot convert (invalid, or a planar output) leave it without a
/// converter: every later conversion fails.
class AudioFramesResampler
{
public:
    AudioFramesResampler(
        const av_media_kit::AudioFrameFormat& inputFormat, const av_media_kit::AudioFrameFormat& outputFormat, double volume);
    ~AudioFramesResampler();
    AudioFramesResampler(const AudioFramesResampler&) = delete;
    AudioFramesResampler& operator=(const AudioFramesResampler&) = delete;

    const av_media_kit::AudioFrameFormat& inputFormat() const { return m_inputFormat; }
    const av_media_kit::AudioFrameFormat& outputFormat() const { return m_outputFormat; }
    /// Within 0.0 (silence) and 2.0.
    double volume() const { return m_volume; }
    bool setVolume(double volume);

    /// Converts one frame of the input format and appends it to the pending output.
    bool resample(const av_media_kit::AudioFrame& frame);
    /// Converts one frame into `out`; a null frame drains what the converter holds.
    bool resample(const av_media_kit::AudioFrame& frame, QByteArray* out);

    int nativeAudioPcmBytesAvailable() const { return int(m_pending.size()); }
    /// The next 10 ms of pending output, or a null frame.
    av_media_kit::AudioFrame nextAudioFrame();
    /// Moves at most `length` pending bytes into the ring; returns how many it took.
    int read(RingBuffer* ring, int length);

private:
    bool isInitialized() const;

    av_media_kit::AudioFrameFormat m_inputFormat;
    av_media_kit::AudioFrameFormat m_outputFormat;
    double m_volume = 1.0;
    SwrContext* m_converter = nullptr; // Owned.
    QByteArray m_pending;
    // Grows only and is reused for every frame.
    quint8* m_buffer = nullptr; // Owned, FFmpeg's allocator.
    qint64 m_bufferCapacity = 0;
};

} // namespace audio_kit_impl
