/*
 * Mirrors the server's devices by reading everything anew after each relevant event. start()
 * blocks its caller while the main loop's thread connects; onContextState() then subscribes and
 * calls refresh(), whose three queries end in finishQuery(), and the last of them publishes the
 * snapshot and wakes start(). Later readings go to the handler as well. When the server is lost,
 * an empty snapshot is published and a timer reconnects. Only m_snapshot has a lock of its own;
 * the other state belongs to the main loop's thread and lock.
 */
#include "audio_output/pulseaudiodevicewatcher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

#include <pulse/pulseaudio.h>

namespace audio_output_impl {

namespace {

// False when the query could not be sent, so its callback never comes.
bool sent(pa_operation* operation)
{
    if (!operation)
        return false;
    // Gives up only this reference; the query goes on and its callback still comes.
    pa_operation_unref(operation);
    return true;
}

} // namespace

PulseAudioDeviceWatcher::PulseAudioDeviceWatcher(ChangeHandler handler)
    : m_handler(std::move(handler))
{ }

PulseAudioDeviceWatcher::~PulseAudioDeviceWatcher()
{
    stop();
}

bool PulseAudioDeviceWatcher::start()
{
    m_mainloop = pa_threaded_mainloop_new();
    if (!m_mainloop) {
        qWarning() << "Cannot create the PulseAudio main loop: audio device changes are not followed";
        return false;
    }
    // Callbacks run with this lock held, so none can set the flags or signal between the checks
    // below and the wait, which releases the lock while it sleeps.
    pa_threaded_mainloop_lock(m_mainloop);
    const bool connecting = connectContext() && pa_threaded_mainloop_start(m_mainloop) >= 0;
    while (connecting && !m_firstSnapshotTaken && !m_failed)
        pa_threaded_mainloop_wait(m_mainloop);
    const bool started = connecting && m_firstSnapshotTaken;
    // Read before stop() gives up the context that holds the error, and still under the lock.
    const QString error = m_context ? QString::fromUtf8(pa_strerror(pa_context_errno(m_context))) : QString();
    pa_threaded_mainloop_unlock(m_mainloop);
    if (!started) {
        qWarning().noquote() << "No PulseAudio server answers: audio device changes are not followed, error: " + error;
        // Needs the lock released: stopping the loop waits for its thread, which may want the lock
        // to finish.
        stop();
    }
    return started;
}

bool PulseAudioDeviceWatcher::connectContext()
{
    // A context that has failed cannot connect again, so each attempt gets a new one.
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_mainloop), name.isEmpty() ? "audio devices" : name.constData());
    if (!m_context)
        return false;
    // Set before connecting, so that no state change is missed.
    pa_context_set_state_callback(m_context, &PulseAudioDeviceWatcher::onContextState, this);
    pa_context_set_subscribe_callback(
        m_context,
        [](pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* watcher) {
            onSubscriptionEvent(context, int(type), index, watcher);
        },
        this);
    // Success only means that the attempt is under way; onContextState() learns the outcome. The
    // flag keeps the library from starting a server itself when none is running.
    return pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
}

// On PulseAudio's thread: the server went away (restarted, or its session
// ended). Every device is gone until it answers again.
void PulseAudioDeviceWatcher::onServerLost()
{
    // True only for the first loss after a working connection, so failed attempts that follow do
    // not log each second.
    if (m_ready)
        qWarning() << "The PulseAudio server went away: audio devices are looked for again every" << ReconnectMillis << "ms";
    m_ready = false;
    // The lost context's queries are written off. A count left above zero would make refresh() put
    // off every later reading.
    m_pendingQueries = 0;
    m_refreshAgain = false;
    publish(Snapshot());
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_mainloop);
    timeval when;
    // The timer takes an absolute time: now plus 1000 ms * 1000 = 1,000,000 microseconds.
    pa_timeval_add(pa_gettimeofday(&when), pa_usec_t(ReconnectMillis) * PA_USEC_PER_MSEC);
    api->time_new(
        api, &when,
        [](pa_mainloop_api* api, pa_time_event* event, const timeval*, void* userData) {
            // Each timer fires once and is freed here; a further failure sets a new one, either
            // just below or through onContextState().
            api->time_free(event);
            auto* watcher = static_cast<PulseAudioDeviceWatcher*>(userData);
            if (!watcher->connectContext())
                watcher->onServerLost();
        },
        this);
}

void PulseAudioDeviceWatcher::stop()
{
    // The thread ends first, so it is not at work on the context while that is taken apart, and
    // the loop goes last because the context uses it. Must not run on the loop's own thread, which
    // would wait for itself. A second call finds null pointers and does nothing.
    if (m_mainloop)
        pa_threaded_mainloop_stop(m_mainloop);
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_mainloop) {
        pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
    }
}

PulseAudioDeviceWatcher::Snapshot PulseAudioDeviceWatcher::snapshot() const
{
    QMutexLocker locker(&m_snapshotLock);
    return m_snapshot;
}

void PulseAudioDeviceWatcher::onContextState(pa_context* context, void* userData)
{
    auto* watcher = static_cast<PulseAudioDeviceWatcher*>(userData);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        watcher->m_ready = true;
        // Subscribed before the first reading: a change that comes during it then raises an event
        // and a second reading, instead of being lost between the two.
        sent(pa_context_subscribe(context,
            pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER), nullptr,
            nullptr));
        watcher->refresh();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // Before the first snapshot start() is still waiting, so it is woken to give up; only a
        // server that once answered is looked for again.
        if (watcher->m_firstSnapshotTaken) {
            watcher->onServerLost();
        } else {
            watcher->m_failed = true;
            pa_threaded_mainloop_signal(watcher->m_mainloop, 0);
        }
        break;
    default:
        break;
    }
}

void PulseAudioDeviceWatcher::onSubscriptionEvent(pa_context*, int type, quint32, void* userData)
{
    // The type also carries whether the object is new, changed or removed. That part is masked
    // off, since each case leads to the same full reading.
    const int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SINK || facility == PA_SUBSCRIPTION_EVENT_SOURCE || facility == PA_SUBSCRIPTION_EVENT_SERVER)
        static_cast<PulseAudioDeviceWatcher*>(userData)->refresh();
}

// Reads the server's defaults and both device lists; a change that arrives
// meanwhile reads them again afterwards.
void PulseAudioDeviceWatcher::refresh()
{
    // Events during a reading are merged: five of them cause one further reading, not five.
    if (m_pendingQueries > 0) {
        m_refreshAgain = true;
        return;
    }
    m_collecting = Snapshot();
    // Set before the first query goes out. Each of the three counts itself off exactly once, in
    // its callback or at once when it could not be sent.
    m_pendingQueries = 3;
    if (!sent(pa_context_get_server_info(
            m_context,
            [](pa_context*, const pa_server_info* info, void* userData) {
                auto* watcher = static_cast<PulseAudioDeviceWatcher*>(userData);
                if (info) {
                    watcher->m_collecting.defaultOutputId = QString::fromUtf8(info->default_sink_name);
                    watcher->m_collecting.defaultInputId = QString::fromUtf8(info->default_source_name);
                }
                watcher->finishQuery();
            },
            this)))
        finishQuery();
    if (!sent(pa_context_get_sink_info_list(
            m_context,
            [](pa_context*, const pa_sink_info* info, int isLast, void* userData) {
                auto* watcher = static_cast<PulseAudioDeviceWatcher*>(userData);
                // Nonzero at the end of the list and also on an error; info is not valid then, so
                // it must not be read below.
                if (isLast) {
                    watcher->finishQuery();
                    return;
                }
                watcher->m_collecting.outputs.append({ QString::fromUtf8(info->name), QString::fromUtf8(info->description) });
            },
            this)))
        finishQuery();
    if (!sent(pa_context_get_source_info_list(
            m_context,
            [](pa_context*, const pa_source_info* info, int isLast, void* userData) {
                auto* watcher = static_cast<PulseAudioDeviceWatcher*>(userData);
                if (isLast) {
                    watcher->finishQuery();
                    return;
                }
                // A sink's monitor is no microphone; Qt does not offer it either.
                if (info->monitor_of_sink == PA_INVALID_INDEX)
                    watcher->m_collecting.inputs.append({ QString::fromUtf8(info->name), QString::fromUtf8(info->description) });
            },
            this)))
        finishQuery();
}

void PulseAudioDeviceWatcher::finishQuery()
{
    if (--m_pendingQueries > 0)
        return;
    // Published before the flag is set, so the first snapshot reaches start()'s caller through
    // snapshot() and not through the handler.
    publish(m_collecting);
    if (!m_firstSnapshotTaken) {
        m_firstSnapshotTaken = true;
        pa_threaded_mainloop_signal(m_mainloop, 0);
    }
    if (m_refreshAgain) {
        // Cleared first; left set, it would make every reading start another.
        m_refreshAgain = false;
        refresh();
    }
}

void PulseAudioDeviceWatcher::publish(const Snapshot& snapshot)
{
    Snapshot before;
    {
        QMutexLocker locker(&m_snapshotLock);
        before = m_snapshot;
        m_snapshot = snapshot;
    }
    // Called after the lock is released, so the handler may call snapshot(). It also runs when
    // nothing it shows has changed, such as after a volume change, so the handler has to compare
    // both states.
    if (m_firstSnapshotTaken)
        m_handler(before, snapshot);
}

} // namespace audio_output_impl
