#pragma once

#include "audio_output/audiobackend.h"

#include <QList>
#include <QMutex>
#include <QStringList>

#include <atomic>

namespace audio_output_impl {
class FakeAudioStream;
}

/// An audio back end without sound hardware, for tests and benchmarks. Its
/// devices are the ones the test sets; each open stream is a thread that calls
/// the PCM callback with whole buffers of the device's buffer frame size at
/// the pace of real time, as a sound card would. It starts with one output and
/// one input device, both the default.
class FakeAudioBackend : public AudioBackend
{
public:
    struct FakeDevice
    {
        QString id;
        QString name;
        NativeStreamFormat format { NativeStreamFormat::SampleType::SignedInteger, 16, 44100, 2 };
        int bufferFrameSize = 512;
    };

    /// Sees every render call of every stream, on its render thread.
    class RenderObserver
    {
    public:
        virtual ~RenderObserver();
        virtual void beforeRender() { }
        /// The buffer as the PCM callback left it, and how long the call took.
        virtual void afterRender(const QString& deviceId, const char* data, int bytes, qint64 nanoseconds) = 0;
    };

    static const QString OutputId;
    static const QString InputId;

    FakeAudioBackend();
    ~FakeAudioBackend() override;

    void setDevices(bool isInput, const QList<FakeDevice>& devices);
    /// Empty: the system names no default device.
    void setDefaultDeviceId(bool isInput, const QString& id);
    /// Render calls come this many times faster than real time.
    void setSpeed(double speed);
    /// Closing a stream takes this long, as a device that is slow to stop.
    void setCloseDelayMillis(int millis);
    void setStartFails(bool fails);
    /// Not owned; null for none. Set it while no stream is open.
    void setRenderObserver(RenderObserver* observer);

    /// The device fails: the error callbacks of its open streams are called,
    /// from a thread of the back end, before this returns.
    void failDevice(const QString& id);
    /// Reports a change of the direction's devices to the devices monitors,
    /// and of the default device when `defaultChanged`.
    void announceDevicesChanged(bool isInput, bool defaultChanged);

    /// The device ids of the open streams, in opening order.
    QStringList openStreamDeviceIds() const;
    /// Render calls made so far, by every stream.
    int renderCallCount() const { return m_renderCalls.load(); }

    bool devices(bool isInput, QList<Device>* devices) override;
    bool defaultDevice(bool isInput, Device* device) override;
    AudioBackendStream* openStream(const QString& deviceId, bool isInput, const StreamCallbacks& callbacks) override;
    void startWatching() override { }

private:
    friend class audio_output_impl::FakeAudioStream;
    void removeStream(audio_output_impl::FakeAudioStream* stream);

    mutable QMutex m_lock;
    QList<FakeDevice> m_outputs;
    QList<FakeDevice> m_inputs;
    QString m_defaultOutputId;
    QString m_defaultInputId;
    QList<audio_output_impl::FakeAudioStream*> m_streams;
    std::atomic<double> m_speed { 1.0 };
    std::atomic<int> m_closeDelayMillis { 0 };
    std::atomic<bool> m_startFails { false };
    std::atomic<RenderObserver*> m_observer { nullptr };
    std::atomic<int> m_renderCalls { 0 };
};
