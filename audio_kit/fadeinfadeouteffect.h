#pragma once

#include "av_media_kit/audioframeformat.h"

namespace audio_kit_impl {

/// Ramps the volume linearly over the first buffer that plays and over the
/// last buffer before the ring runs dry, so that a sound starts and stops
/// without a click. Runs in the render callback: it never blocks or allocates.
class FadeInFadeOutEffect
{
public:
    /// The interleaved format of the buffers it will process.
    explicit FadeInFadeOutEffect(const av_media_kit::AudioFrameFormat& format);

    /// Fades the buffer in when a fade-in is due, else fades it out when it is
    /// the last one with data; a buffer after a fade-out fades in again.
    void process(void* data, int byteCount, bool isLastBuffer);
    /// Multiplies frame i by startGain + i * step; planar formats, the unset
    /// format and 8-bit samples pass unchanged.
    void apply(void* data, int byteCount, double startGain, double step) const;

private:
    av_media_kit::AudioFrameFormat m_format;
    bool m_fadeInPending = true;
};

} // namespace audio_kit_impl
