#pragma once

#include "audio_output/audiobackend.h"

#include <QList>
#include <QMutex>
#include <QString>

#include <functional>

struct pa_context;
struct pa_threaded_mainloop;

namespace audio_output_impl {

/// The PulseAudio server's sinks and sources and its default devices, kept
/// current from the server's change notifications. Qt Multimedia 6.4 neither
/// reports device changes nor follows a new default device, so the console
/// asks the server itself (PipeWire answers the same protocol).
class PulseAudioDeviceWatcher
{
public:
    struct Snapshot
    {
        QList<AudioBackend::Device> outputs;
        QList<AudioBackend::Device> inputs;
        QString defaultOutputId;
        QString defaultInputId;
    };
    /// Called on PulseAudio's thread after every change, with the devices
    /// before and after it.
    using ChangeHandler = std::function<void(const Snapshot& before, const Snapshot& after)>;

    explicit PulseAudioDeviceWatcher(ChangeHandler handler);
    ~PulseAudioDeviceWatcher();
    PulseAudioDeviceWatcher(const PulseAudioDeviceWatcher&) = delete;
    PulseAudioDeviceWatcher& operator=(const PulseAudioDeviceWatcher&) = delete;

    /// After the server went away, it is looked for again this often.
    static constexpr int ReconnectMillis = 1000;

    /// Connects and reads the devices once; false (logged) when no server
    /// answers. A server that goes away later is looked for again, and its
    /// devices count as gone meanwhile.
    bool start();
    Snapshot snapshot() const;

private:
    static void onContextState(pa_context* context, void* watcher);
    static void onSubscriptionEvent(pa_context* context, int type, quint32 index, void* watcher);
    bool connectContext();
    void onServerLost();
    void refresh();
    void finishQuery();
    void publish(const Snapshot& snapshot);
    void stop();

    const ChangeHandler m_handler;
    pa_threaded_mainloop* m_mainloop = nullptr; // Owned.
    pa_context* m_context = nullptr; // Owned.
    // On PulseAudio's thread, under the main loop's lock.
    Snapshot m_collecting;
    int m_pendingQueries = 0;
    bool m_refreshAgain = false;
    bool m_ready = false;
    bool m_failed = false;
    bool m_firstSnapshotTaken = false;

    mutable QMutex m_snapshotLock;
    Snapshot m_snapshot;
};

} // namespace audio_output_impl
