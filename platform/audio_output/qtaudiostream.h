#pragma once

#include "audio_output/audiobackend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QThread>

#include <atomic>

namespace audio_output_impl {

class LinuxAudioBackend;
class QtRenderer;

/// One device opened through a QAudioSink (output) or a QAudioSource (input)
/// that lives on a render thread of its own. The sink pulls from, and the
/// source pushes into, a QIODevice that passes whole frames to the PCM
/// callback.
class QtAudioStream : public AudioBackendStream
{
public:
    /// The frames one render call handles at most.
    static constexpr int BufferFrameSize = 1024;
    /// What the sink buffers. Qt pulls in 20 ms periods; with much more it
    /// pulls in bursts longer than the owner's ring, with much less (about
    /// two periods) it stops pulling.
    static constexpr int SinkBufferMillis = 60;

    QtAudioStream(LinuxAudioBackend* backend, const QAudioDevice& device, bool isInput, const AudioBackend::StreamCallbacks& callbacks);
    ~QtAudioStream() override;

    /// True when Qt could not create the sink or source (logged). A device
    /// whose format carries no known samples opens nothing, but is no failure:
    /// the context rejects its format.
    bool hasFailed() const { return m_failed; }
    QByteArray deviceId() const { return m_device.id(); }
    bool isInput() const { return m_isInput; }
    /// The device failed: tells the owner, on the calling thread.
    void reportError();

    NativeStreamFormat format() const override;
    int bufferFrameSize() const override { return BufferFrameSize; }
    int latencyFrames() const override;
    bool start() override;
    bool pause() override;

private:
    LinuxAudioBackend* const m_backend; // Not owned.
    const QAudioDevice m_device;
    const QAudioFormat m_format;
    const bool m_isInput;
    const AudioBackend::StreamCallbacks m_callbacks;
    QThread m_renderThread;
    QtRenderer* m_renderer = nullptr; // Owned; lives on the render thread.
    bool m_failed = false;
};

} // namespace audio_output_impl
