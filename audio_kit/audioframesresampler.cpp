/*
 * Turns frames of the input format into packed output bytes and queues them in m_pending. Both
 * resample and a volume change on an open converter can add to that queue, while read and
 * nextAudioFrame take bytes off its front, so bytes taken by one are gone for the other. The
 * converter exists only if the constructor accepted both formats, and isInitialized guards the
 * conversion and both ways out. Nothing here locks, so calls on one object must not overlap.
 */
#include "audio_kit/audioframesresampler.h"

#include "audio_kit/ringbuffer.h"

#include <QtGlobal>

#include <array>
#include <cmath>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace audio_kit_impl {

namespace {

constexpr double MaximumVolume = 2.0;
// Output samples asked for when the converter cannot say how many it will give.
constexpr int DefaultOutputSamples = 512;
// Added at each growth of m_buffer, so that a slightly larger need next time does not reallocate
// again.
constexpr int BufferHeadroomBytes = 512;
// libswresample's limit on channels.
constexpr int MaximumChannels = 64;

// Maps value by value, so the two enums need not share numbering. None, and a value outside the
// enum, give AV_SAMPLE_FMT_NONE.
AVSampleFormat toAvSampleFormat(AudioFrameFormat::SampleFormat sampleFormat)
{
    using SampleFormat = AudioFrameFormat::SampleFormat;
    switch (sampleFormat) {
    case SampleFormat::UInt8:
        return AV_SAMPLE_FMT_U8;
    case SampleFormat::UInt8P:
        return AV_SAMPLE_FMT_U8P;
    case SampleFormat::Int16:
        return AV_SAMPLE_FMT_S16;
    case SampleFormat::Int16P:
        return AV_SAMPLE_FMT_S16P;
    case SampleFormat::Int32:
        return AV_SAMPLE_FMT_S32;
    case SampleFormat::Int32P:
        return AV_SAMPLE_FMT_S32P;
    case SampleFormat::Int64:
        return AV_SAMPLE_FMT_S64;
    case SampleFormat::Int64P:
        return AV_SAMPLE_FMT_S64P;
    case SampleFormat::Float:
        return AV_SAMPLE_FMT_FLT;
    case SampleFormat::FloatP:
        return AV_SAMPLE_FMT_FLTP;
    case SampleFormat::Double:
        return AV_SAMPLE_FMT_DBL;
    case SampleFormat::DoubleP:
        return AV_SAMPLE_FMT_DBLP;
    case SampleFormat::None:
        break;
    }
    return AV_SAMPLE_FMT_NONE;
}

// FFmpeg reports errors as negative numbers; the sign is dropped, so -22 is logged as 22.
QString errorText(int error)
{
    return QString::number(-error);
}

} // namespace

AudioFramesResampler::AudioFramesResampler(const AudioFrameFormat& inputFormat, const AudioFrameFormat& outputFormat, double volume)
    : m_inputFormat(inputFormat)
    , m_outputFormat(outputFormat)
{
    if (!inputFormat.isValid() || !outputFormat.isValid()) {
        qWarning() << "Audio frame formats are not valid, input: " << inputFormat << ", output: " << outputFormat;
        return;
    }
    // Output is kept as one run of interleaved bytes, with a single output pointer and one queue;
    // planar output would need a pointer for each channel.
    if (outputFormat.isPlanar()) {
        qCritical() << "Conversions to planar formats are not supported";
        return;
    }
    AVChannelLayout outputLayout;
    AVChannelLayout inputLayout;
    av_channel_layout_default(&outputLayout, outputFormat.channelCount());
    av_channel_layout_default(&inputLayout, inputFormat.channelCount());
    const int allocated = swr_alloc_set_opts2(&m_converter, &outputLayout, toAvSampleFormat(outputFormat.sampleFormat()),
        outputFormat.sampleRate(), &inputLayout, toAvSampleFormat(inputFormat.sampleFormat()), inputFormat.sampleRate(), 0, nullptr);
    // The converter keeps its own copies of the layouts, so these locals are released on success
    // and on failure alike.
    av_channel_layout_uninit(&outputLayout);
    av_channel_layout_uninit(&inputLayout);
    if (allocated < 0) {
        qCritical().noquote() << "Failed to call swr_alloc_set_opts2, error: " + errorText(allocated);
        swr_free(&m_converter);
        return;
    }
    // The volume goes in before swr_init, because the converter works out its mixing matrix while
    // it is being opened.
    setVolume(volume);
    // If this fails, the converter stays allocated but not open: isInitialized is then false, so
    // conversions fail and nothing can be read.
    const int initialized = swr_init(m_converter);
    if (initialized < 0)
        qCritical().noquote() << "Failed to call swr_init, error: " + errorText(initialized);
}

AudioFramesResampler::~AudioFramesResampler()
{
    av_freep(&m_buffer);
    swr_free(&m_converter);
}

bool AudioFramesResampler::isInitialized() const
{
    // The pointer is null after a rejected format, so it is tested before the library looks inside
    // it.
    return m_converter && swr_is_initialized(m_converter);
}

bool AudioFramesResampler::setVolume(double volume)
{
    if (!m_converter)
        return false;
    // qFuzzyCompare is relative and does not work against zero; adding 1 to both sides lets 0.0
    // match 0.0. An unchanged volume returns here and leaves the converter open.
    if (qFuzzyCompare(1 + volume, 1 + m_volume))
        return true;
    m_volume = qBound(0.0, volume, MaximumVolume);

    // Reopening the converter would drop the samples it holds: take them first.
    const bool wasInitialized = isInitialized();
    if (wasInitialized) {
        QByteArray drained;
        while (resample(AudioFrame(), &drained) && !drained.isEmpty()) {
            m_pending += drained;
            drained.clear();
        }
        swr_close(m_converter);
    }
    // Both options take effect at the next swr_init, which is why an open converter was closed
    // above and is opened again below.
    if (av_opt_set_double(m_converter, "rematrix_volume", m_volume, 0) < 0)
        qWarning() << "Failed to set volume on SwrContext";
    if (av_opt_set_double(m_converter, "rematrix_maxval", 1.0, 0) < 0)
        qWarning() << "Failed to setup volume clipping";
    // Reached from the constructor, which opens the converter itself right after this call.
    if (!wasInitialized)
        return true;
    const int initialized = swr_init(m_converter);
    if (initialized < 0) {
        qCritical().noquote() << "Failed to call swr_init, error: " + errorText(initialized);
        return false;
    }
    return true;
}

bool AudioFramesResampler::resample(const AudioFrame& frame)
{
    if (frame.isNull()) {
        qCritical() << "Failed to resample AudioFrame, AudioFrame is NULL";
        return false;
    }
    // The converter reads the bytes by the layout it was opened with, so a frame of another format
    // would be split at the wrong places.
    if (frame.format() != m_inputFormat) {
        qCritical() << "Failed to resample AudioFrame, AudioFrameFormat mismatch: " << m_inputFormat << frame.format();
        return false;
    }
    QByteArray bytes;
    if (!resample(frame, &bytes))
        return false;
    m_pending += bytes;
    return true;
}

bool AudioFramesResampler::resample(const AudioFrame& frame, QByteArray* out)
{
    if (!isInitialized())
        return false;

    std::array<const quint8*, MaximumChannels> planes {};
    int inputSamples = 0;
    if (!frame.isNull()) {
        const QByteArray& data = frame.data();
        const auto* bytes = reinterpret_cast<const quint8*>(data.constData());
        if (m_inputFormat.isPlanar()) {
            const int channels = qMin(m_inputFormat.channelCount(), MaximumChannels);
            // The planes lie one after another in equal parts. For stereo FloatP data of 8192
            // bytes, planeSize is 4096, the second channel starts at byte 4096, and inputSamples
            // below is 8192 / 8 = 1024 for each channel.
            const qsizetype planeSize = data.size() / m_inputFormat.channelCount();
            for (int c = 0; c < channels; ++c)
                planes[size_t(c)] = bytes + c * planeSize;
        } else {
            planes[0] = bytes;
        }
        inputSamples = int(data.size() / m_inputFormat.bytesPerFrame());
    }

    const int outputBytesPerFrame = m_outputFormat.bytesPerFrame();
    // Silence needs no converter: as many frames as came in, whatever the rates.
    if (std::abs(m_volume) <= 1e-12) {
        m_pending.append(QByteArray(qsizetype(inputSamples) * outputBytesPerFrame, '\0'));
        return true;
    }

    // An upper bound that includes samples the converter still holds from earlier frames, so it
    // can exceed what this frame alone would give.
    int outputSamples = swr_get_out_samples(m_converter, inputSamples);
    if (outputSamples < 0) {
        qCritical().noquote() << "Failed to call swr_get_out_samples, error: " + errorText(outputSamples);
        return false;
    }
    if (outputSamples == 0)
        outputSamples = DefaultOutputSamples;
    const qint64 needed = qint64(outputSamples) * outputBytesPerFrame;
    if (m_bufferCapacity < needed) {
        // On failure av_realloc leaves the old block alone, so m_buffer is replaced only after the
        // check and still matches m_bufferCapacity. A need of 4096 bytes allocates 4608.
        auto* grown = static_cast<quint8*>(av_realloc(m_buffer, size_t(needed + BufferHeadroomBytes)));
        if (!grown)
            return false;
        m_buffer = grown;
        m_bufferCapacity = needed + BufferHeadroomBytes;
    }
    // swr_convert expects an array of plane pointers; packed output has one plane, so the address
    // of a single pointer is enough.
    quint8* output = m_buffer;
    // Null input tells the converter to flush. The result counts samples per channel and may be
    // below outputSamples, so the copy below is sized by it and not by the buffer.
    const int converted = swr_convert(m_converter, &output, outputSamples, frame.isNull() ? nullptr : planes.data(), inputSamples);
    if (converted < 0) {
        qCritical().noquote() << "Failed to call swr_convert, error: " + errorText(converted);
        return false;
    }
    *out = QByteArray(reinterpret_cast<const char*>(m_buffer), qsizetype(converted) * outputBytesPerFrame);
    return true;
}

AudioFrame AudioFramesResampler::nextAudioFrame()
{
    // At 48000 Hz in 16-bit mono this is 480 frames of 2 bytes, 960 bytes. The frame count is
    // truncated before the multiplication, so a chunk never splits a frame: 11025 Hz gives 110
    // frames, not 110.25. Less than a chunk stays queued until more arrives.
    const qsizetype chunk = qsizetype(m_outputFormat.sampleRate() * 0.01) * m_outputFormat.bytesPerFrame();
    if (!isInitialized() || chunk <= 0 || m_pending.size() < chunk)
        return AudioFrame();
    const AudioFrame frame(m_outputFormat, m_pending.left(chunk));
    m_pending.remove(0, chunk);
    return frame;
}

int AudioFramesResampler::read(RingBuffer* ring, int length)
{
    if (!isInitialized())
        return 0;
    // Only as many bytes as the ring reports written leave the queue; the rest keep their order
    // for the next call.
    const int taken = ring->write(m_pending.constData(), int(qMin<qsizetype>(m_pending.size(), length)));
    m_pending.remove(0, taken);
    return taken;
}

} // namespace audio_kit_impl
