#pragma once

namespace audio_kit {

/// How tightly an output buffers: it only selects the buffer sizes of the
/// device context and of the endpoint's ring.
enum class Mode
{
    /// Buffer capacity at most 4096 frames and at least 25 ms; ring at least 25 ms.
    Tight = 1,
    /// Buffer capacity at least 4096 frames; ring at least 50 ms. Sounds use it.
    Regular = 2,
};

} // namespace audio_kit
