/*
 * Scales interleaved samples in place to ramp the volume over a buffer. process() decides per
 * buffer whether to fade in, fade out or leave it alone, and passes a start gain and a step to
 * apply(), which picks the sample type for scale(). The m_fadeInPending flag carries over from
 * buffer to buffer, so buffers must come in playing order.
 */
#include "audio_kit/fadeinfadeouteffect.h"

#include <QtGlobal>

using av_media_kit::AudioFrameFormat;

namespace audio_kit_impl {

namespace {

// Integer samples are truncated toward zero; the gain never exceeds 1, so no
// clipping is needed.
template <typename Sample> void scale(void* data, int frames, int channels, double startGain, double step)
{
    auto* samples = static_cast<Sample*>(data);
    double gain = startGain;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c, ++samples)
            *samples = Sample(double(*samples) * gain);
        // Derived from the index instead of added up, so rounding errors do not accumulate over a
        // long buffer.
        gain = startGain + (i + 1) * step;
    }
}

} // namespace

FadeInFadeOutEffect::FadeInFadeOutEffect(const AudioFrameFormat& format)
    : m_format(format)
{ }

void FadeInFadeOutEffect::process(void* data, int byteCount, bool isLastBuffer)
{
    // An empty buffer must not use up a pending fade.
    if (byteCount == 0)
        return;
    if (!m_fadeInPending && !isLastBuffer)
        return;
    const int bytesPerFrame = m_format.bytesPerFrame();
    const int frames = bytesPerFrame > 0 ? byteCount / bytesPerFrame : 0;
    if (frames > 0) {
        // With 4 frames the gains are 0, 0.25, 0.5, 0.75 for a fade-in and 1, 0.75, 0.5, 0.25 for
        // a fade-out.
        if (m_fadeInPending)
            apply(data, byteCount, 0.0, 1.0 / frames);
        else
            apply(data, byteCount, 1.0, -1.0 / frames);
    }
    // After a fade-in only a last buffer gets here again, and its fade-out makes the next buffer
    // fade in.
    m_fadeInPending = !m_fadeInPending;
}

void FadeInFadeOutEffect::apply(void* data, int byteCount, double startGain, double step) const
{
    const int bytesPerFrame = m_format.bytesPerFrame();
    const int channels = m_format.channelCount();
    if (bytesPerFrame <= 0 || channels <= 0 || m_format.isPlanar())
        return;
    const int frames = byteCount / bytesPerFrame;
    if (frames <= 0)
        return;
    switch (m_format.sampleFormat()) {
    case AudioFrameFormat::SampleFormat::Int16:
        scale<qint16>(data, frames, channels, startGain, step);
        break;
    case AudioFrameFormat::SampleFormat::Int32:
        scale<qint32>(data, frames, channels, startGain, step);
        break;
    case AudioFrameFormat::SampleFormat::Int64:
        scale<qint64>(data, frames, channels, startGain, step);
        break;
    case AudioFrameFormat::SampleFormat::Float:
        scale<float>(data, frames, channels, startGain, step);
        break;
    case AudioFrameFormat::SampleFormat::Double:
        scale<double>(data, frames, channels, startGain, step);
        break;
    default:
        break;
    }
}

} // namespace audio_kit_impl
