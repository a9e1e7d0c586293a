#pragma once

#include "audio_output/audiobackend.h"
#include "audio_output/audiomode.h"
#include "av_media_kit/audioframeformat.h"
#include "qtaux_core_middle/mediadeviceinfo.h"

#include <memory>

namespace audio_kit_impl {

/// One audio device opened for one direction in the device's own sample
/// format. It calls the owner's PCM callback from its render thread with whole
/// buffers and its error callback, from any thread, when the device fails. A
/// context is valid or not from construction on; the owner replaces an
/// invalid or failed one with a new one rather than repairing it. Created,
/// started, paused and destroyed on the owner's thread only.
class AudioDeviceContext
{
public:
    AudioDeviceContext(audio_kit::Mode mode, const MediaDeviceInfo& device, bool isInput, void* userData,
        Audio_pcmDataCallback pcmDataCallback, Audio_errorCallback errorCallback);
    ~AudioDeviceContext();
    AudioDeviceContext(const AudioDeviceContext&) = delete;
    AudioDeviceContext& operator=(const AudioDeviceContext&) = delete;

    bool isValid() const;
    bool start();
    bool pause();
    /// Frames the device buffers, by the mode; 0 for an invalid context or
    /// when the system cannot say.
    unsigned int audioBufferCapacityInFrames() const;
    qint64 outputLatencyInMilliseconds() const;
    /// Unset for an invalid context.
    const av_media_kit::AudioFrameFormat& nativeAudioFrameFormat() const { return m_nativeFormat; }

    /// The direction's devices: the system default first (empty id and name)
    /// when the system names one, then every device with an id and a name.
    static MediaDeviceInfoList availableAudioDevices(bool isInput);
    /// The sample format a device format stands for; unset when there is none.
    static av_media_kit::AudioFrameFormat fromNativeAudioFrameFormat(const NativeStreamFormat& format);

private:
    const audio_kit::Mode m_mode;
    std::unique_ptr<AudioBackendStream> m_stream;
    av_media_kit::AudioFrameFormat m_nativeFormat;
};

} // namespace audio_kit_impl
