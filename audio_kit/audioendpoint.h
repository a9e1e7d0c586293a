#pragma once

#include "audio_output/audiomode.h"
#include "av_media_kit/audioframe.h"
#include "qtaux_core_middle/mediadeviceinfo.h"

#include <QEvent>
#include <QObject>

#include <atomic>

class AudioFrameSource;

namespace audio_kit_impl {

class AudioDeviceContext;
class AudioFramesResampler;
class AudioReconfigurationTimer;
class FadeInFadeOutEffect;
class RingBuffer;

/// Plays a frame source on one device, or captures from it when there is no
/// source. The sound thread owns it and keeps the ring filled; the device's
/// render callback drains the ring without locking or allocating. Every
/// failure and every change of the followed default device end in one
/// rebuild of the device context, SoundIntervals::ReconfigurationMillis later.
class alignas(64) AudioEndpoint : public QObject
{
    Q_OBJECT

public:
    /// Posted by the render callback: the ring wants more (or, capturing, has data).
    static constexpr QEvent::Type RefillEventType = QEvent::User;
    /// Posted by the error callback: the device failed.
    static constexpr QEvent::Type DeviceFailureEventType = QEvent::Type(QEvent::User + 1);
    /// Posted once to itself when created, and ignored: the sound thread's
    /// event queue then has room, and the render callback's first post does
    /// not allocate it.
    static constexpr QEvent::Type QueueWarmUpEventType = QEvent::Type(QEvent::User + 2);

    /// Takes the source as its child. Opens the device at once; starts paused.
    AudioEndpoint(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* source, QObject* parent = nullptr);
    ~AudioEndpoint() override;

    const MediaDeviceInfo& device() const { return m_device; }
    double volume() const { return m_volume; }
    void start();
    void pause();
    void setVolume(double volume);
    qint64 outputLatencyInMilliseconds() const;

    static MediaDeviceInfoList availableAudioDevices(bool isInput);

Q_SIGNALS:
    /// Capturing only: 10 ms of 16-bit mono audio at 48000 Hz.
    void audioFrameReady(const av_media_kit::AudioFrame& audioFrame);

public Q_SLOTS:
    void onAudioReconfigurationTimerTimeout(bool isRunning);
    void onSystemDefaultAudioDeviceChanged(bool isInput);

protected:
    bool event(QEvent* event) override;

private:
    static void audioPcmDataCallback(void* endpoint, unsigned int frames, void* buffer);
    static void audioErrorCallback(void* endpoint);

    bool isOutput() const { return m_source != nullptr; }
    void recreateAudioContext();
    void cleanup();
    bool readAudioFramesFromAudioFrameSource();
    void drainCapturedAudio();
    bool startContext();
    void armRefill();

    const audio_kit::Mode m_mode;
    const MediaDeviceInfo m_device;
    AudioFrameSource* const m_source; // Child; null when capturing.
    const av_media_kit::AudioFrameFormat m_captureFormat;
    double m_volume = 1.0;
    // Created and deleted on the sound thread while no render call runs: the
    // context is created paused and deleted first.
    AudioDeviceContext* m_context = nullptr; // Owned.
    RingBuffer* m_ring = nullptr; // Owned.
    AudioFramesResampler* m_resampler = nullptr; // Owned.
    FadeInFadeOutEffect* m_fade = nullptr; // Owned.
    int m_nativeBytesPerFrame = 0;
    // Made in advance on the sound thread, so that the render callback posts
    // without allocating; the render callback takes it only while armed.
    QEvent* m_refillEvent = nullptr; // Owned until posted.
    alignas(64) std::atomic<bool> m_refillArmed { true };
    AudioReconfigurationTimer* m_reconfigurationTimer = nullptr; // Child.
};

} // namespace audio_kit_impl
