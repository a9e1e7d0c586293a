/*
 * Opens one audio device for one direction and translates its native format and buffer size for
 * the owner. The constructor does all the opening: it finds the device, opens a paused stream and
 * converts the format. A failure at any of these steps leaves the context invalid, and the methods
 * that use the stream check for that first. The static functions list devices and convert formats
 * without opening a stream.
 */
#include "audio_output/audiodevicecontext.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

using av_media_kit::AudioFrameFormat;

namespace audio_kit_impl {

namespace {

// The ceiling for Tight and the floor for Regular.
constexpr unsigned int RegularCapacityFrames = 4096;

// The device with the wanted id, or the default device; a device the system
// cannot name does not end the search.
bool findDevice(AudioBackend* backend, bool isInput, const MediaDeviceInfo& wanted, AudioBackend::Device* found)
{
    // The default is resolved to a concrete device now, so a context opened earlier does not
    // follow a later change of the default.
    if (wanted.isDefault())
        return backend->defaultDevice(isInput, found);
    QList<AudioBackend::Device> devices;
    if (!backend->devices(isInput, &devices))
        return false;
    for (const AudioBackend::Device& device : devices) {
        if (!device.id.isEmpty() && device.id == wanted.id()) {
            *found = device;
            return true;
        }
    }
    return false;
}

// A missing device is told once: every cue and every retry would tell it
// again. It is told anew once a device has been found since, or when another
// device is missing.
class MissingDeviceLog
{
public:
    // Compares the device's text with the last one told. If A is missing twice, then B, then A
    // again, three lines are logged. The lock is released before logging, so no message handler
    // runs while it is held.
    void missing(const MediaDeviceInfo& device)
    {
        const QString text = device.toString();
        {
            QMutexLocker locker(&m_lock);
            if (m_isTold && text == m_told)
                return;
            m_told = text;
            m_isTold = true;
        }
        qCritical().noquote() << "Failed to find audio device, device: " + text;
    }

    void found()
    {
        QMutexLocker locker(&m_lock);
        m_isTold = false;
    }

private:
    QMutex m_lock;
    QString m_told; // Guarded by m_lock.
    bool m_isTold = false; // Guarded by m_lock.
};

// One log for the whole process, because each retry creates a new context that could not remember
// what was told.
MissingDeviceLog& missingDeviceLog()
{
    static MissingDeviceLog log;
    return log;
}

} // namespace

AudioDeviceContext::AudioDeviceContext(audio_kit::Mode mode, const MediaDeviceInfo& device, bool isInput, void* userData,
    Audio_pcmDataCallback pcmDataCallback, Audio_errorCallback errorCallback)
    : m_mode(mode)
{
    AudioBackend* backend = AudioBackend::instance();
    AudioBackend::Device found;
    if (!findDevice(backend, isInput, device, &found)) {
        missingDeviceLog().missing(device);
        return;
    }
    missingDeviceLog().found();
    // The context owns the stream. The stream keeps calling back with userData, which therefore
    // has to outlive the context.
    m_stream.reset(backend->openStream(found.id, isInput, { userData, pcmDataCallback, errorCallback }));
    if (!m_stream)
        return;
    const NativeStreamFormat native = m_stream->format();
    const AudioFrameFormat format = fromNativeAudioFrameFormat(native);
    // The opened stream is kept until destruction, but the unset m_nativeFormat makes isValid()
    // false, so it is never started.
    if (!format.isValid()) {
        qWarning().noquote() << "Unsupported native audio frame format: " + native.toString();
        return;
    }
    m_nativeFormat = format;
}

AudioDeviceContext::~AudioDeviceContext() = default;

bool AudioDeviceContext::isValid() const
{
    return m_stream && m_nativeFormat.isValid();
}

bool AudioDeviceContext::start()
{
    return isValid() && m_stream->start();
}

bool AudioDeviceContext::pause()
{
    return isValid() && m_stream->pause();
}

unsigned int AudioDeviceContext::audioBufferCapacityInFrames() const
{
    if (!isValid())
        return 0;
    const int bufferFrameSize = m_stream->bufferFrameSize();
    // This also keeps a negative size from turning into a huge unsigned number.
    if (bufferFrameSize <= 0)
        return 0;
    const auto frames = unsigned(bufferFrameSize);
    // At 48000 Hz the lower bound is 1200 frames (25 ms), so a device buffer of 512 gives 1200 and
    // one of 8192 gives 4096. The lower bound is applied last and wins over the ceiling: at 192000
    // Hz the result is 4800.
    if (m_mode == audio_kit::Mode::Tight)
        return qMax(qMin(frames, RegularCapacityFrames), unsigned(int(m_nativeFormat.sampleRate() * 0.01 * 2.5)));
    // A device buffer of 512 gives 4096, while one of 8192 stays as it is.
    return qMax(frames, RegularCapacityFrames);
}

qint64 AudioDeviceContext::outputLatencyInMilliseconds() const
{
    if (!isValid())
        return 0;
    return m_nativeFormat.millisecondsPerFrames(m_stream->latencyFrames());
}

MediaDeviceInfoList AudioDeviceContext::availableAudioDevices(bool isInput)
{
    AudioBackend* backend = AudioBackend::instance();
    QList<AudioBackend::Device> devices;
    if (!backend->devices(isInput, &devices))
        return {};
    MediaDeviceInfoList result;
    AudioBackend::Device defaultDevice;
    // Only the existence of a default matters here: an empty entry stands for it, and the device
    // itself may appear again below under its own id.
    if (backend->defaultDevice(isInput, &defaultDevice))
        result.append(MediaDeviceInfo());
    for (const AudioBackend::Device& device : devices) {
        if (!device.id.isEmpty() && !device.name.isEmpty())
            result.append(MediaDeviceInfo(device.id, device.name));
    }
    return result;
}

AudioFrameFormat AudioDeviceContext::fromNativeAudioFrameFormat(const NativeStreamFormat& format)
{
    using SampleFormat = AudioFrameFormat::SampleFormat;
    SampleFormat sampleFormat = SampleFormat::None;
    // Only four layouts have a counterpart. Unsigned samples of any width and signed 24-bit
    // samples, for example, end as None, and a context on such a device is invalid.
    if (format.sampleType == NativeStreamFormat::SampleType::SignedInteger) {
        if (format.bitsPerSample == 16)
            sampleFormat = SampleFormat::Int16;
        else if (format.bitsPerSample == 32)
            sampleFormat = SampleFormat::Int32;
    } else if (format.sampleType == NativeStreamFormat::SampleType::Float) {
        if (format.bitsPerSample == 32)
            sampleFormat = SampleFormat::Float;
        else if (format.bitsPerSample == 64)
            sampleFormat = SampleFormat::Double;
    }
    if (sampleFormat == SampleFormat::None)
        return AudioFrameFormat();
    return AudioFrameFormat(sampleFormat, format.sampleRate, format.channelCount);
}

} // namespace audio_kit_impl
