#pragma once

#include "qtaux_core_middle/mediadeviceinfo.h"

#include <QThread>

/// Plays one WAV file on a device at a volume, on a thread of its own, fire
/// and forget: the player deletes itself when the sound is over.
class SoundEffectPlayer : public QThread
{
    Q_OBJECT

public:
    /// Volume 0.0 to 1.0. Returns at once; every call plays at the same time
    /// as the others. Called on a thread with an event loop (the GUI thread).
    static void play(const QString& filePath, const MediaDeviceInfo& device, double volume);

    SoundEffectPlayer(const QString& filePath, const MediaDeviceInfo& device, double volume);

protected:
    void run() override;

private:
    void playOnThisThread();
    void onOutputDestroyed();

    const QString m_filePath;
    const MediaDeviceInfo m_device;
    const double m_volume;
};
