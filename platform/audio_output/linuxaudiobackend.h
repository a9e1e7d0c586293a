#pragma once

#include "audio_output/audiobackend.h"
#include "audio_output/pulseaudiodevicewatcher.h"

#include <QList>
#include <QMutex>

#include <memory>

namespace audio_output_impl {

class QtAudioStream;

/// The audio back end of the Linux build: the devices, the defaults and their
/// changes come from the PulseAudio server (or PipeWire in its place); sound
/// goes through Qt Multimedia's sinks and sources. Without a server it falls
/// back to Qt's device lists and follows no change.
class LinuxAudioBackend : public AudioBackend
{
public:
    /// Created on first use, on any thread.
    static LinuxAudioBackend* instance();

    bool devices(bool isInput, QList<Device>* devices) override;
    bool defaultDevice(bool isInput, Device* device) override;
    AudioBackendStream* openStream(const QString& deviceId, bool isInput, const StreamCallbacks& callbacks) override;
    void startWatching() override { }

    // The open streams, so that a device that vanishes fails its streams.
    void addStream(QtAudioStream* stream);
    void removeStream(QtAudioStream* stream);

private:
    LinuxAudioBackend();
    void onDevicesChanged(const PulseAudioDeviceWatcher::Snapshot& before, const PulseAudioDeviceWatcher::Snapshot& after);

    std::unique_ptr<PulseAudioDeviceWatcher> m_watcher; // Null without a server.
    QMutex m_streamsLock;
    QList<QtAudioStream*> m_streams;
};

} // namespace audio_output_impl
