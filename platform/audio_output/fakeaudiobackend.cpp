/*
 * Simulates sound devices with one thread per open stream. The back end holds the device lists and
 * settings under a lock or in atomics; a stream copies its device when opened and reads speed,
 * failure and delay settings from the back end as it goes. While started, its thread calls the PCM
 * callback at fixed deadlines, and the optional observer sees each buffer. Streams must be
 * destroyed before the back end, since they use it to the end.
 */
#include "audio_output/fakeaudiobackend.h"

#include "audio_output/audiodevicesmonitor.h"

#include <QDebug>
#include <QMutexLocker>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace audio_output_impl {

/// One open fake device: a thread that renders whole buffers in real time
/// while the stream is started.
class FakeAudioStream : public AudioBackendStream
{
public:
    // The buffer holds one render call: 512 frames of 16-bit stereo take 512 * 2 * 2 = 2048 bytes.
    // Negative sizes are raised to 0 before the conversion to size_t.
    FakeAudioStream(FakeAudioBackend* backend, const FakeAudioBackend::FakeDevice& device, const AudioBackend::StreamCallbacks& callbacks)
        : m_backend(backend)
        , m_device(device)
        , m_callbacks(callbacks)
        , m_buffer(size_t(qMax(0, device.bufferFrameSize) * qMax(0, device.format.bitsPerSample / 8 * device.format.channelCount)), '\0')
        , m_thread([this] { run(); })
    { }

    ~FakeAudioStream() override
    {
        // A failing device no longer reaches this stream once it is removed.
        m_backend->removeStream(this);
        // The thread is not told to stop until the delay is over, so a started stream goes on
        // rendering while it closes.
        std::this_thread::sleep_for(std::chrono::milliseconds(m_backend->m_closeDelayMillis.load()));
        {
            // Set under the mutex, so the thread cannot miss the wake-up between testing the flag
            // and going to sleep.
            std::lock_guard<std::mutex> locker(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        // After this no PCM callback runs any more. A stream must not be deleted from its own
        // callback, as a thread cannot join itself.
        m_thread.join();
    }

    const QString& deviceId() const { return m_device.id; }
    void reportError() { m_callbacks.errorCallback(m_callbacks.userData); }

    NativeStreamFormat format() const override { return m_device.format; }
    int bufferFrameSize() const override { return m_device.bufferFrameSize; }
    int latencyFrames() const override { return m_device.bufferFrameSize; }

    bool start() override
    {
        if (m_backend->m_startFails.load()) {
            qCritical().noquote() << "Failed to start audio stream, device: " + m_device.id;
            return false;
        }
        {
            std::lock_guard<std::mutex> locker(m_mutex);
            m_running = true;
        }
        m_wake.notify_all();
        return true;
    }

    // Does not wait for a render call in progress, which may still finish after this returns. The
    // thread needs no waking: at its next deadline it finds m_running false and renders nothing.
    bool pause() override
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_running = false;
        return true;
    }

private:
    void run()
    {
        const double rate = qMax(1, m_device.format.sampleRate);
        auto next = Clock::now();
        std::unique_lock<std::mutex> locker(m_mutex);
        for (;;) {
            if (!m_running) {
                // While paused there is no deadline to wait for. Starting sets the deadline to
                // now, so the first buffer is rendered at once.
                m_wake.wait(locker, [this] { return m_stopping || m_running; });
                next = Clock::now();
            }
            if (m_stopping)
                return;
            // True means stopped or paused, which the top of the loop sorts out; false means the
            // deadline has come.
            if (m_wake.wait_until(locker, next, [this] { return m_stopping || !m_running; }))
                continue;
            // The mutex is free during the callback, so start() and pause() can be called
            // meanwhile, even from the callback.
            locker.unlock();
            render();
            locker.lock();
            // 512 frames at 44100 Hz last about 11.6 ms, or 1.16 ms at speed 10. Adding to the old
            // deadline rather than to the present time keeps the callback's duration from slowing
            // the pace.
            const std::chrono::duration<double> period(m_device.bufferFrameSize / rate / m_backend->m_speed.load());
            next += std::chrono::duration_cast<Clock::duration>(period);
            // Behind by more than a few buffers on a loaded machine: no burst to catch up.
            const auto now = Clock::now();
            if (next < now - std::chrono::milliseconds(50))
                next = now;
        }
    }

    void render()
    {
        // Loaded once, so the same observer gets both calls.
        FakeAudioBackend::RenderObserver* observer = m_backend->m_observer.load();
        if (observer)
            observer->beforeRender();
        const auto started = Clock::now();
        m_callbacks.pcmDataCallback(m_callbacks.userData, unsigned(m_device.bufferFrameSize), m_buffer.data());
        const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - started).count();
        ++m_backend->m_renderCalls;
        if (observer)
            observer->afterRender(m_device.id, m_buffer.data(), int(m_buffer.size()), nanoseconds);
    }

    FakeAudioBackend* const m_backend; // Not owned.
    const FakeAudioBackend::FakeDevice m_device;
    const AudioBackend::StreamCallbacks m_callbacks;
    std::vector<char> m_buffer;
    // Guards m_running and m_stopping.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_running = false;
    bool m_stopping = false;
    // Declared last, so it is initialised last: run() starts at once and uses the members above.
    std::thread m_thread;
};

} // namespace audio_output_impl

using audio_output_impl::FakeAudioStream;

const QString FakeAudioBackend::OutputId = QStringLiteral("fake-output");
const QString FakeAudioBackend::InputId = QStringLiteral("fake-input");

FakeAudioBackend::RenderObserver::~RenderObserver() = default;

FakeAudioBackend::FakeAudioBackend()
    : m_outputs({ FakeDevice { OutputId, QStringLiteral("Fake Output") } })
    , m_inputs({ FakeDevice { InputId, QStringLiteral("Fake Input"), { NativeStreamFormat::SampleType::Float, 32, 48000, 1 } } })
    , m_defaultOutputId(OutputId)
    , m_defaultInputId(InputId)
{ }

FakeAudioBackend::~FakeAudioBackend() = default;

void FakeAudioBackend::setDevices(bool isInput, const QList<FakeDevice>& devices)
{
    QMutexLocker locker(&m_lock);
    (isInput ? m_inputs : m_outputs) = devices;
}

void FakeAudioBackend::setDefaultDeviceId(bool isInput, const QString& id)
{
    QMutexLocker locker(&m_lock);
    (isInput ? m_defaultInputId : m_defaultOutputId) = id;
}

// Open streams take the new speed when they compute their next period. It has to be above zero,
// because the period is divided by it.
void FakeAudioBackend::setSpeed(double speed)
{
    m_speed.store(speed);
}

void FakeAudioBackend::setCloseDelayMillis(int millis)
{
    m_closeDelayMillis.store(millis);
}

void FakeAudioBackend::setStartFails(bool fails)
{
    m_startFails.store(fails);
}

void FakeAudioBackend::setRenderObserver(RenderObserver* observer)
{
    m_observer.store(observer);
}

// The callbacks run on a separate thread, as an owner must expect, and join() waits for them.
// m_lock is held meanwhile, so no stream can leave the list. It is not recursive, so an error
// callback that opens or closes a stream here would deadlock.
void FakeAudioBackend::failDevice(const QString& id)
{
    std::thread notifier([this, id] {
        QMutexLocker locker(&m_lock);
        for (FakeAudioStream* stream : std::as_const(m_streams)) {
            if (stream->deviceId() == id)
                stream->reportError();
        }
    });
    notifier.join();
}

void FakeAudioBackend::announceDevicesChanged(bool isInput, bool defaultChanged)
{
    // The monitors' signals are emitted on the calling thread.
    auto* monitor = audio_devices_monitor_impl::SystemAudioDevicesMonitor::globalInstance();
    monitor->reportAvailableAudioDevicesChanged();
    if (defaultChanged)
        monitor->reportSystemDefaultAudioDeviceChanged(isInput);
}

QStringList FakeAudioBackend::openStreamDeviceIds() const
{
    QMutexLocker locker(&m_lock);
    QStringList ids;
    for (const FakeAudioStream* stream : m_streams)
        ids.append(stream->deviceId());
    return ids;
}

bool FakeAudioBackend::devices(bool isInput, QList<Device>* devices)
{
    QMutexLocker locker(&m_lock);
    devices->clear();
    for (const FakeDevice& device : isInput ? m_inputs : m_outputs)
        devices->append(Device { device.id, device.name });
    return true;
}

bool FakeAudioBackend::defaultDevice(bool isInput, Device* device)
{
    QMutexLocker locker(&m_lock);
    const QString& id = isInput ? m_defaultInputId : m_defaultOutputId;
    for (const FakeDevice& candidate : isInput ? m_inputs : m_outputs) {
        // A default id that matches no listed device counts as no default, so replacing the device
        // list alone can take the default away.
        if (!id.isEmpty() && candidate.id == id) {
            *device = Device { candidate.id, candidate.name };
            return true;
        }
    }
    return false;
}

AudioBackendStream* FakeAudioBackend::openStream(const QString& deviceId, bool isInput, const StreamCallbacks& callbacks)
{
    QMutexLocker locker(&m_lock);
    for (const FakeDevice& device : isInput ? m_inputs : m_outputs) {
        if (device.id == deviceId) {
            // The caller owns the stream; m_streams only refers to it until its destructor removes
            // it. The stream has its own copy of the device, so a later setDevices() leaves it
            // unchanged.
            auto* stream = new FakeAudioStream(this, device, callbacks);
            m_streams.append(stream);
            return stream;
        }
    }
    qCritical().noquote() << "Failed to open audio stream, device: " + deviceId;
    return nullptr;
}

void FakeAudioBackend::removeStream(FakeAudioStream* stream)
{
    // Waits while failDevice() is calling error callbacks, so a stream is not destroyed in the
    // middle of one.
    QMutexLocker locker(&m_lock);
    m_streams.removeAll(stream);
}
