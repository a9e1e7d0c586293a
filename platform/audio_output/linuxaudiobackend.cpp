/*
 * Answers device questions and opens streams. Lists and defaults come from the watcher's snapshot,
 * or from Qt when no server answered at construction, while openStream() looks the id up in Qt's
 * own list and leaves the sound to QtAudioStream, which registers itself here. Changes arrive on
 * PulseAudio's thread in onDevicesChanged(), which informs the monitor and then fails the streams
 * whose device is gone. m_streamsLock guards the stream list between that thread and those that
 * open and close streams.
 */
#include "audio_output/linuxaudiobackend.h"

#include "audio_output/audiodevicesmonitor.h"
#include "audio_output/qtaudiostream.h"

#include <QDebug>
#include <QMediaDevices>
#include <QMutexLocker>

namespace audio_output_impl {

namespace {

QList<QAudioDevice> qtAudioDevices(bool isInput)
{
    return isInput ? QMediaDevices::audioInputs() : QMediaDevices::audioOutputs();
}

AudioBackend::Device toDevice(const QAudioDevice& device)
{
    return AudioBackend::Device { QString::fromUtf8(device.id()), device.description() };
}

// Order counts too: [a, b] against [b, a] is a change, as is a new name under the same id. Lists
// of different lengths are unequal.
bool sameDevices(const QList<AudioBackend::Device>& a, const QList<AudioBackend::Device>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
        [](const AudioBackend::Device& x, const AudioBackend::Device& y) { return x.id == y.id && x.name == y.name; });
}

bool containsId(const QList<AudioBackend::Device>& devices, const QString& id)
{
    return std::any_of(devices.cbegin(), devices.cend(), [&id](const AudioBackend::Device& device) { return device.id == id; });
}

} // namespace

LinuxAudioBackend* LinuxAudioBackend::instance()
{
    // Never deleted, so the watcher's thread cannot find the back end destroyed while the process
    // exits.
    static LinuxAudioBackend* const backend = new LinuxAudioBackend;
    return backend;
}

LinuxAudioBackend::LinuxAudioBackend()
    : m_watcher(
        std::make_unique<PulseAudioDeviceWatcher>([this](const PulseAudioDeviceWatcher::Snapshot& before,
                                                      const PulseAudioDeviceWatcher::Snapshot& after) { onDevicesChanged(before, after); }))
{
    // Started here rather than in the initializer list: the handler may run as soon as the first
    // snapshot is in, and it uses m_streamsLock and m_streams, which are constructed after
    // m_watcher.
    if (!m_watcher->start())
        m_watcher.reset();
}

bool LinuxAudioBackend::devices(bool isInput, QList<Device>* devices)
{
    devices->clear();
    if (m_watcher) {
        const PulseAudioDeviceWatcher::Snapshot snapshot = m_watcher->snapshot();
        *devices = isInput ? snapshot.inputs : snapshot.outputs;
        return true;
    }
    for (const QAudioDevice& device : qtAudioDevices(isInput))
        devices->append(toDevice(device));
    return true;
}

bool LinuxAudioBackend::defaultDevice(bool isInput, Device* device)
{
    if (m_watcher) {
        const PulseAudioDeviceWatcher::Snapshot snapshot = m_watcher->snapshot();
        const QString& id = isInput ? snapshot.defaultInputId : snapshot.defaultOutputId;
        for (const Device& candidate : isInput ? snapshot.inputs : snapshot.outputs) {
            if (!id.isEmpty() && candidate.id == id) {
                *device = candidate;
                return true;
            }
        }
        // Also reached when the server's default is not listed, such as a sink's monitor as
        // default source, which the watcher leaves out of the inputs.
        return false;
    }
    const QAudioDevice found = isInput ? QMediaDevices::defaultAudioInput() : QMediaDevices::defaultAudioOutput();
    if (found.isNull())
        return false;
    *device = toDevice(found);
    return true;
}

AudioBackendStream* LinuxAudioBackend::openStream(const QString& deviceId, bool isInput, const StreamCallbacks& callbacks)
{
    // Qt learns of a new device a moment after the server tells: until then the
    // stream cannot open, and its owner tries again.
    const QByteArray id = deviceId.toUtf8();
    for (const QAudioDevice& device : qtAudioDevices(isInput)) {
        if (device.id() != id)
            continue;
        auto* stream = new QtAudioStream(this, device, isInput, callbacks);
        if (stream->hasFailed()) {
            delete stream;
            return nullptr;
        }
        return stream;
    }
    qCritical().noquote() << "Failed to open audio stream, device: " + deviceId;
    return nullptr;
}

void LinuxAudioBackend::addStream(QtAudioStream* stream)
{
    QMutexLocker locker(&m_streamsLock);
    m_streams.append(stream);
}

void LinuxAudioBackend::removeStream(QtAudioStream* stream)
{
    // Waits while onDevicesChanged() walks the list, so once this returns the watcher's thread no
    // longer touches the stream.
    QMutexLocker locker(&m_streamsLock);
    m_streams.removeAll(stream);
}

void LinuxAudioBackend::onDevicesChanged(const PulseAudioDeviceWatcher::Snapshot& before, const PulseAudioDeviceWatcher::Snapshot& after)
{
    auto* monitor = audio_devices_monitor_impl::SystemAudioDevicesMonitor::globalInstance();
    if (!sameDevices(before.outputs, after.outputs) || !sameDevices(before.inputs, after.inputs))
        monitor->reportAvailableAudioDevicesChanged();
    if (before.defaultOutputId != after.defaultOutputId)
        monitor->reportSystemDefaultAudioDeviceChanged(false);
    if (before.defaultInputId != after.defaultInputId)
        monitor->reportSystemDefaultAudioDeviceChanged(true);

    // Held through the whole loop, so that no stream is destroyed while it is told. The error
    // callback must therefore not open or close a stream on this thread: both take this lock,
    // which is not recursive.
    QMutexLocker locker(&m_streamsLock);
    for (QtAudioStream* stream : std::as_const(m_streams)) {
        const QString id = QString::fromUtf8(stream->deviceId());
        // After a lost server both lists are empty and every registered stream is told. One that
        // stays open without its device is told again at the next change.
        if (!containsId(stream->isInput() ? after.inputs : after.outputs, id))
            stream->reportError();
    }
}

} // namespace audio_output_impl
