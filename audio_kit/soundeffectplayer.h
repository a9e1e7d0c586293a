#pragma once

#include "qtaux_core_middle/mediadeviceinfo.h"

#include <QObject>
#include <QThread>

namespace audio_kit_impl {

/// The one long-lived thread every sound cue plays on, named
/// "SoundEffectPlayerThread": started with the first cue, ended when the
/// application ends. A busy site sends cues by the second; a thread each would
/// cost more than the sound.
class SoundEffectThread : public QThread
{
    Q_OBJECT

public:
    /// Started on first use.
    static SoundEffectThread* instance();
    /// Ends the sounds still playing and the thread, waiting a while for it:
    /// a thread that does not end in time (a device slow to stop) is logged
    /// and left to end by itself, since destroying it would end the process.
    /// The next cue starts a new thread.
    static void shutDown();

    /// The players' parent, on the thread.
    QObject* host() const { return m_host; }

protected:
    void run() override;

private:
    SoundEffectThread();

    QObject* m_host; // Owned: deleted on the thread when it ends.
};

} // namespace audio_kit_impl

/// Plays one WAV file on a device at a volume, fire and forget, on the sound
/// thread: once started, the player moves there and deletes itself when the
/// sound is over (or could not start). Cues overlap.
class SoundEffectPlayer : public QObject
{
    Q_OBJECT

public:
    /// Volume 0.0 to 1.0. Returns at once; every call plays at the same time
    /// as the others. Called on a thread with an event loop (the GUI thread).
    static void play(const QString& filePath, const MediaDeviceInfo& device, double volume);
    /// Starts the sound thread ahead of the first cue, which then finds it running.
    static void prepare();

    SoundEffectPlayer(const QString& filePath, const MediaDeviceInfo& device, double volume);

    /// Hands the player to the sound thread, which plays and then deletes it.
    void start();

private:
    void playOnThisThread();

    const QString m_filePath;
    const MediaDeviceInfo m_device;
    const double m_volume;
};
