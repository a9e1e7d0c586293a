#pragma once

#include <QList>
#include <QObject>
#include <QRecursiveMutex>

/// Tells of changes of the system's audio devices. The signals come from the
/// thread on which the system reports the change; receivers on other threads
/// get queued calls.
class AudioDevicesMonitor : public QObject
{
    Q_OBJECT

public:
    explicit AudioDevicesMonitor(QObject* parent = nullptr);
    ~AudioDevicesMonitor() override;

Q_SIGNALS:
    void availableAudioDevicesChanged();
    void systemDefaultAudioDeviceChanged(bool isInput);
};

namespace audio_devices_monitor_impl {

/// The process's one listener to the audio back end's device reports, which
/// passes each report on to every live monitor.
class SystemAudioDevicesMonitor
{
public:
    /// Created on first use, which also starts the back end's reports.
    static SystemAudioDevicesMonitor* globalInstance();

    void addMonitor(AudioDevicesMonitor* monitor);
    void removeMonitor(AudioDevicesMonitor* monitor);

    /// Called by the audio back end, on any thread.
    void reportAvailableAudioDevicesChanged();
    void reportSystemDefaultAudioDeviceChanged(bool isInput);

private:
    SystemAudioDevicesMonitor();

    QList<AudioDevicesMonitor*> m_monitors;
    // Recursive: a directly connected receiver may create or delete monitors
    // while a report is passed on.
    QRecursiveMutex m_lock;
};

} // namespace audio_devices_monitor_impl
