#pragma once

#include <QDebug>
#include <QMetaType>
#include <QtGlobal>

namespace av_media_kit {

/// The layout of audio samples: sample format, sample rate and channel count.
class AudioFrameFormat
{
public:
    /// Even values from UInt8P to DoubleP are planar (one block per channel);
    /// all others interleave the channels.
    enum class SampleFormat : quint8
    {
        None = 0,
        UInt8 = 1,
        UInt8P = 2,
        Int16 = 3,
        Int16P = 4,
        Int32 = 5,
        Int32P = 6,
        Int64 = 7,
        Int64P = 8,
        Float = 9,
        FloatP = 10,
        Double = 11,
        DoubleP = 12,
    };

    AudioFrameFormat() = default;
    AudioFrameFormat(SampleFormat sampleFormat, int sampleRate, int channelCount);

    SampleFormat sampleFormat() const { return m_sampleFormat; }
    int sampleRate() const { return m_sampleRate; }
    int channelCount() const { return m_channelCount; }

    bool isValid() const;
    bool isPlanar() const;
    int bytesPerSample() const;
    /// Bytes per sample times channels; 0 for the unset format.
    int bytesPerFrame() const;
    /// Truncating; 0 for an invalid format.
    qint64 millisecondsPerFrames(int frames) const;
    /// Whole frames only; 0 for an invalid format.
    qint64 millisecondsPerBytes(int bytes) const;

    bool operator==(const AudioFrameFormat& other) const;
    bool operator!=(const AudioFrameFormat& other) const;

    /// The name the text form prints; empty for the unset format.
    static const char* sampleFormatName(SampleFormat sampleFormat);

private:
    SampleFormat m_sampleFormat = SampleFormat::None;
    int m_sampleRate = 0;
    int m_channelCount = 0;
};

QDebug operator<<(QDebug debug, const AudioFrameFormat& format);

} // namespace av_media_kit

Q_DECLARE_METATYPE(av_media_kit::AudioFrameFormat)
