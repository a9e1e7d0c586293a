/*
 * Passes the back end's device reports on to every live AudioDevicesMonitor. Monitors enter a
 * shared list on construction and leave it on destruction, and a report holds the list's lock
 * until its last signal is emitted.
 */
#include "audio_output/audiodevicesmonitor.h"

#include "audio_output/audiobackend.h"

#include <QMutexLocker>

using audio_devices_monitor_impl::SystemAudioDevicesMonitor;

AudioDevicesMonitor::AudioDevicesMonitor(QObject* parent)
    : QObject(parent)
{
    SystemAudioDevicesMonitor::globalInstance()->addMonitor(this);
}

AudioDevicesMonitor::~AudioDevicesMonitor()
{
    SystemAudioDevicesMonitor::globalInstance()->removeMonitor(this);
}

namespace audio_devices_monitor_impl {

SystemAudioDevicesMonitor::SystemAudioDevicesMonitor() = default;

SystemAudioDevicesMonitor* SystemAudioDevicesMonitor::globalInstance()
{
    // Never deleted, so a monitor destroyed late at exit can still remove itself. startWatching()
    // runs inside this initialisation, so it must not call globalInstance() itself. It runs once,
    // on the back end in use at that moment.
    static SystemAudioDevicesMonitor* const instance = [] {
        auto* created = new SystemAudioDevicesMonitor;
        AudioBackend::instance()->startWatching();
        return created;
    }();
    return instance;
}

void SystemAudioDevicesMonitor::addMonitor(AudioDevicesMonitor* monitor)
{
    QMutexLocker locker(&m_lock);
    if (!m_monitors.contains(monitor))
        m_monitors.append(monitor);
}

void SystemAudioDevicesMonitor::removeMonitor(AudioDevicesMonitor* monitor)
{
    // A monitor destroyed on another thread waits here until a running report is over, so the
    // report does not emit on a deleted object.
    QMutexLocker locker(&m_lock);
    m_monitors.removeAll(monitor);
}

void SystemAudioDevicesMonitor::reportAvailableAudioDevicesChanged()
{
    QMutexLocker locker(&m_lock);
    // A copy: a receiver may add or remove monitors during the emission.
    const QList<AudioDevicesMonitor*> monitors = m_monitors;
    for (AudioDevicesMonitor* monitor : monitors) {
        // A receiver may have deleted this monitor, so its pointer is compared with the current
        // list before use. A monitor added during the report is not told of it.
        if (m_monitors.contains(monitor))
            emit monitor->availableAudioDevicesChanged();
    }
}

void SystemAudioDevicesMonitor::reportSystemDefaultAudioDeviceChanged(bool isInput)
{
    QMutexLocker locker(&m_lock);
    const QList<AudioDevicesMonitor*> monitors = m_monitors;
    for (AudioDevicesMonitor* monitor : monitors) {
        if (m_monitors.contains(monitor))
            emit monitor->systemDefaultAudioDeviceChanged(isInput);
    }
}

} // namespace audio_devices_monitor_impl
