/*
 * Describes how samples are laid out and converts frame and byte counts to milliseconds. Sizes and
 * names come from one table reached through infoOf, so validity, planarity and durations all rest
 * on its order.
 */
#include "av_media_kit/audioframeformat.h"

namespace av_media_kit {

namespace {

struct SampleFormatInfo
{
    const char* name;
    int bytesPerSample;
};

// Indexed by the sample format's value.
constexpr SampleFormatInfo sampleFormatInfos[] = {
    { "", 0 },
    { "UInt8", 1 },
    { "UInt8P", 1 },
    { "Int16", 2 },
    { "Int16P", 2 },
    { "Int32", 4 },
    { "Int32P", 4 },
    { "Int64", 8 },
    { "Int64P", 8 },
    { "Float", 4 },
    { "FloatP", 4 },
    { "Double", 8 },
    { "DoubleP", 8 },
};

// The cast turns a negative value into a huge index, so anything outside the table falls back to
// the first entry, whose size of 0 makes the format invalid.
const SampleFormatInfo& infoOf(AudioFrameFormat::SampleFormat sampleFormat)
{
    const auto index = size_t(sampleFormat);
    return index < std::size(sampleFormatInfos) ? sampleFormatInfos[index] : sampleFormatInfos[0];
}

} // namespace

AudioFrameFormat::AudioFrameFormat(SampleFormat sampleFormat, int sampleRate, int channelCount)
    : m_sampleFormat(sampleFormat)
    , m_sampleRate(sampleRate)
    , m_channelCount(channelCount)
{ }

bool AudioFrameFormat::isValid() const
{
    return infoOf(m_sampleFormat).bytesPerSample > 0 && m_sampleRate > 0 && m_channelCount > 0;
}

bool AudioFrameFormat::isPlanar() const
{
    const auto value = int(m_sampleFormat);
    // In the table packed formats have odd indexes and planar ones even: Int16 is 3, Int16P is 4.
    // Index 0 is even too, and isValid rules it out.
    return isValid() && value % 2 == 0;
}

int AudioFrameFormat::bytesPerSample() const
{
    return infoOf(m_sampleFormat).bytesPerSample;
}

int AudioFrameFormat::bytesPerFrame() const
{
    // Counts one sample of every channel, for planar formats as well: stereo Int16 and Int16P both
    // give 4.
    return bytesPerSample() * m_channelCount;
}

qint64 AudioFrameFormat::millisecondsPerFrames(int frames) const
{
    if (!isValid())
        return 0;
    // Widened before multiplying, so that the factor 1000 cannot overflow an int. The result is
    // cut to whole milliseconds: 4096 frames at 44100 Hz give 92.
    return qint64(frames) * 1000 / m_sampleRate;
}

qint64 AudioFrameFormat::millisecondsPerBytes(int bytes) const
{
    if (!isValid())
        return 0;
    // The validity check above also keeps the divisor from being zero. An incomplete last frame is
    // dropped: 3843 bytes of stereo Int16 at 48000 Hz are 960 frames, 20 ms.
    return qint64(bytes / bytesPerFrame()) * 1000 / m_sampleRate;
}

bool AudioFrameFormat::operator==(const AudioFrameFormat& other) const
{
    return m_sampleFormat == other.m_sampleFormat && m_sampleRate == other.m_sampleRate && m_channelCount == other.m_channelCount;
}

bool AudioFrameFormat::operator!=(const AudioFrameFormat& other) const
{
    return !(*this == other);
}

const char* AudioFrameFormat::sampleFormatName(SampleFormat sampleFormat)
{
    return infoOf(sampleFormat).name;
}

QDebug operator<<(QDebug debug, const AudioFrameFormat& format)
{
    debug << "Sample Format: " << AudioFrameFormat::sampleFormatName(format.sampleFormat()) << ", Sample Rate: " << format.sampleRate()
          << ", Channel count: " << format.channelCount();
    return debug;
}

} // namespace av_media_kit
