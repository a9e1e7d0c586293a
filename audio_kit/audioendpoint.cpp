/*
 * Connects an audio device with the program, playing frames from a source or delivering captured
 * ones through audioFrameReady. The device's callback exchanges bytes with a ring buffer and posts
 * a refill event; event() then tops up the ring from the source through a resampler, or drains it
 * and converts what was captured. The context, ring, resampler and fade are built and torn down
 * together. Failures are not reported to the caller but start the reconfiguration timer, whose
 * timeout rebuilds everything and resumes if the endpoint was running.
 */
#include "audio_kit/audioendpoint.h"

#include "audio_kit/audioframesource.h"
#include "audio_kit/audioframesresampler.h"
#include "audio_kit/audioreconfigurationtimer.h"
#include "audio_kit/fadeinfadeouteffect.h"
#include "audio_kit/ringbuffer.h"
#include "audio_output/audiodevicecontext.h"
#include "audio_output/audiodevicesmonitor.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstring>

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace audio_kit_impl {

namespace {

// The ring is topped up only when it is at most this full, and then to full,
// so that the sound thread works in batches.
constexpr double RefillThreshold = 0.65;

// Without a source the endpoint delivers 16-bit mono at 48 kHz; with one the format stays at its
// default.
AudioFrameFormat captureFormatFor(const AudioFrameSource* source)
{
    return source ? AudioFrameFormat() : AudioFrameFormat(AudioFrameFormat::SampleFormat::Int16, 48000, 1);
}

const char* directionName(bool isOutput)
{
    return isOutput ? "output" : "input";
}

} // namespace

AudioEndpoint::AudioEndpoint(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* source, QObject* parent)
    : QObject(parent)
    , m_mode(mode)
    , m_device(device)
    , m_source(source)
    , m_captureFormat(captureFormatFor(source))
{
    // Makes the endpoint the owner of the source, which is deleted along with it.
    if (m_source)
        m_source->setParent(this);
    m_reconfigurationTimer = new AudioReconfigurationTimer(this);
    connect(m_reconfigurationTimer, &AudioReconfigurationTimer::timeout, this, &AudioEndpoint::onAudioReconfigurationTimerTimeout);
    // Only an endpoint on the system default follows it to a new device.
    if (m_device.isDefault()) {
        auto* monitor = new AudioDevicesMonitor(this);
        connect(monitor, &AudioDevicesMonitor::systemDefaultAudioDeviceChanged, this, &AudioEndpoint::onSystemDefaultAudioDeviceChanged);
    }
    QCoreApplication::postEvent(this, new QEvent(QueueWarmUpEventType));
    recreateAudioContext();
}

AudioEndpoint::~AudioEndpoint()
{
    // Stopped first so that no rebuild follows the teardown.
    m_reconfigurationTimer->stop();
    cleanup();
    qDebug().noquote() << "Destroyed" << directionName(isOutput()) << "audio device: " + m_device.toString();
}

MediaDeviceInfoList AudioEndpoint::availableAudioDevices(bool isInput)
{
    return AudioDeviceContext::availableAudioDevices(isInput);
}

// Safe to repeat, as it starts by tearing down the old set. It does not start the device; that is
// left to startContext().
void AudioEndpoint::recreateAudioContext()
{
    cleanup();
    m_context = new AudioDeviceContext(
        m_mode, m_device, !isOutput(), this, &AudioEndpoint::audioPcmDataCallback, &AudioEndpoint::audioErrorCallback);
    // The invalid context stays in place without a ring, and the timer brings the next attempt.
    if (!m_context->isValid()) {
        m_reconfigurationTimer->start();
        return;
    }
    const AudioFrameFormat& nativeFormat = m_context->nativeAudioFrameFormat();
    // At 48000 Hz this is 480 frames. The ring then holds at least 1200 frames in Tight mode (25
    // ms) or 2400 otherwise (50 ms), and at most 9600 (200 ms). A device buffer of 512 frames is
    // raised to the lower bound, one of 4096 is kept.
    const double framesIn10Ms = nativeFormat.sampleRate() * 0.01;
    const auto lower = unsigned(framesIn10Ms * (m_mode == audio_kit::Mode::Tight ? 2.5 : 5.0));
    const auto upper = unsigned(framesIn10Ms * 20);
    // The lower bound wins over the upper one.
    const unsigned frames = qMax(qMin(m_context->audioBufferCapacityInFrames(), upper), lower);
    qDebug().noquote() << "Initialized" << directionName(isOutput())
                       << "audio device: " + m_device.toString() + ", native audio format: " << nativeFormat
                       << ", ring buffer capacity (frames): " + QString::number(frames);

    // Kept in a member so that the data callback can turn frames into bytes without asking the
    // context.
    m_nativeBytesPerFrame = nativeFormat.bytesPerFrame();
    m_ring = new RingBuffer(int(frames) * m_nativeBytesPerFrame);
    if (isOutput()) {
        // Playing converts from the source's format to the device's, capturing goes the other way.
        m_resampler = new AudioFramesResampler(m_source->audioFrameFormat(), nativeFormat, m_volume);
        m_fade = new FadeInFadeOutEffect(nativeFormat);
    } else {
        m_resampler = new AudioFramesResampler(nativeFormat, m_captureFormat, m_volume);
    }
    // Comes last, so that a refill is requested once the ring and resampler exist.
    armRefill();
}

void AudioEndpoint::cleanup()
{
    // The context first: once it is gone, no callback uses what follows.
    delete m_context;
    m_context = nullptr;
    delete m_fade;
    m_fade = nullptr;
    delete m_resampler;
    m_resampler = nullptr;
    delete m_ring;
    m_ring = nullptr;
    // Just an event that was not posted is still here. The callback clears the pointer when it
    // hands the event to Qt, which then owns it.
    delete m_refillEvent;
    m_refillEvent = nullptr;
}

// Makes the next event ahead of time, so the render thread does not have to create it. The event
// is stored before the flag is set; the release here pairs with the acquire in the callback, which
// therefore sees the new pointer once it sees the flag.
void AudioEndpoint::armRefill()
{
    delete m_refillEvent;
    m_refillEvent = new QEvent(RefillEventType);
    m_refillArmed.store(true, std::memory_order_release);
}

// False asks the caller for a rebuild. True means the endpoint can go on, even if nothing was
// added because the ring was full enough or the source had nothing.
bool AudioEndpoint::readAudioFramesFromAudioFrameSource()
{
    if (!m_ring || !m_fade)
        return false;
    const int filled = m_ring->size();
    const int usable = m_ring->usableSize();
    // With 1000 usable bytes, 651 are left alone, while 650 are topped up by 350.
    if (filled > RefillThreshold * usable)
        return true;
    const AudioFrameFormat format = m_source->audioFrameFormat();
    // Counts as success, so the request is armed again and the source gets another chance at the
    // next one.
    if (!format.isValid()) {
        qCritical() << "Failed to write to RingBuffer, invalid source audio frame format";
        return true;
    }
    // The source may change its format between refills. Bytes still waiting in the old resampler
    // are lost with it.
    if (!m_resampler || m_resampler->inputFormat() != format) {
        delete m_resampler;
        m_resampler = new AudioFramesResampler(format, m_context->nativeAudioFrameFormat(), m_volume);
    }
    const int need = usable - filled;
    // Frames rarely match the gap exactly. Pulling stops once enough converted bytes are ready or
    // the source runs out; any surplus stays in the resampler for the next refill.
    while (m_resampler->nativeAudioPcmBytesAvailable() < need) {
        if (!m_source->hasAudioFrame())
            break;
        const AudioFrame frame = m_source->nextAudioFrame();
        if (frame.isNull())
            break;
        if (!m_resampler->resample(frame))
            return false;
    }
    m_resampler->read(m_ring, need);
    return true;
}

void AudioEndpoint::drainCapturedAudio()
{
    // Sized for a full ring, then cut to the number of bytes really read.
    QByteArray bytes(m_ring->usableSize(), Qt::Uninitialized);
    bytes.truncate(m_ring->read(bytes.data(), int(bytes.size())));
    // Armed before the conversion, so that the device can ask for the next drain while this block
    // is still being processed.
    armRefill();
    if (bytes.isEmpty())
        return;
    if (!m_resampler->resample(AudioFrame(m_context->nativeAudioFrameFormat(), bytes))) {
        m_reconfigurationTimer->start();
        return;
    }
    // One block may give no frame or several, so the resampler is emptied until it returns a null
    // frame.
    for (AudioFrame frame = m_resampler->nextAudioFrame(); !frame.isNull(); frame = m_resampler->nextAudioFrame())
        emit audioFrameReady(frame);
}

// On the device's render thread: no lock, no allocation, no log.
void AudioEndpoint::audioPcmDataCallback(void* endpoint, unsigned int frames, void* buffer)
{
    // The context passes back the pointer it was given when it was created.
    auto* self = static_cast<AudioEndpoint*>(endpoint);
    const int bytes = int(frames) * self->m_nativeBytesPerFrame;
    if (self->isOutput()) {
        if (!self->m_ring) {
            std::memset(buffer, 0, size_t(bytes));
            return;
        }
        auto* data = static_cast<char*>(buffer);
        // May be fewer bytes than asked for. If the device wants 1920 and the ring has 1500, the
        // last 420 are filled with silence below.
        const int n = self->m_ring->read(data, bytes);
        if (self->m_fade)
            self->m_fade->process(data, n, self->m_ring->size() == 0);
        std::memset(data + n, 0, size_t(bytes - n));
    } else {
        if (!self->m_ring)
            return;
        self->m_ring->write(static_cast<const char*>(buffer), bytes);
    }
    // At most one refill request is pending: the flag stays cleared until the
    // sound thread has handled it and made the next event.
    if (self->m_refillArmed.exchange(false, std::memory_order_acq_rel)) {
        QEvent* event = self->m_refillEvent;
        // Cleared before posting, because Qt deletes a posted event; a pointer left here would be
        // deleted again later.
        self->m_refillEvent = nullptr;
        if (event)
            QCoreApplication::postEvent(self, event, Qt::HighEventPriority);
    }
}

void AudioEndpoint::audioErrorCallback(void* endpoint)
{
    // Just passes the failure on. The context must not be deleted from inside its own callback, so
    // event() does the teardown in the endpoint's thread.
    QCoreApplication::postEvent(static_cast<AudioEndpoint*>(endpoint), new QEvent(DeviceFailureEventType), Qt::HighEventPriority);
}

bool AudioEndpoint::event(QEvent* event)
{
    if (event->type() == DeviceFailureEventType) {
        cleanup();
        m_reconfigurationTimer->start();
        return true;
    }
    if (event->type() == RefillEventType) {
        // A refill posted before a teardown can still arrive after it, when the ring is gone.
        if (!m_ring) {
            m_reconfigurationTimer->start();
        } else if (!isOutput()) {
            drainCapturedAudio();
        } else if (readAudioFramesFromAudioFrameSource()) {
            armRefill();
        } else {
            // No further requests come until the rebuild.
            m_reconfigurationTimer->start();
        }
        return true;
    }
    if (event->type() == QueueWarmUpEventType)
        return true;
    return QObject::event(event);
}

// Rebuilds in either case, but starts the device just when the endpoint was running; a paused one
// is left ready.
void AudioEndpoint::onAudioReconfigurationTimerTimeout(bool isRunning)
{
    recreateAudioContext();
    if (isRunning) {
        m_reconfigurationTimer->setRunning(true);
        if (!startContext())
            m_reconfigurationTimer->start();
    }
}

void AudioEndpoint::onSystemDefaultAudioDeviceChanged(bool isInput)
{
    // Unequal flags mean the same direction: a changed input (true) concerns an endpoint that is
    // not an output (false).
    if (isInput != isOutput())
        m_reconfigurationTimer->start();
}

bool AudioEndpoint::startContext()
{
    if (!m_context)
        return false;
    // Fills the ring before the device starts, so that the first callback finds sound if the
    // source has some.
    if (isOutput() && !readAudioFramesFromAudioFrameSource())
        return false;
    return m_context->start();
}

void AudioEndpoint::start()
{
    // Set before the attempt, so that a rebuild after a failed start knows it has to start the
    // device.
    m_reconfigurationTimer->setRunning(true);
    if (!startContext())
        m_reconfigurationTimer->start();
}

void AudioEndpoint::pause()
{
    // Cleared first, so that a rebuild after a failed pause does not set the device going again.
    m_reconfigurationTimer->setRunning(false);
    if (!m_context || !m_context->pause())
        m_reconfigurationTimer->start();
}

void AudioEndpoint::setVolume(double volume)
{
    // Stored even without a resampler, since each one created later is given this value.
    m_volume = volume;
    if (m_resampler && !m_resampler->setVolume(volume))
        m_reconfigurationTimer->start();
}

qint64 AudioEndpoint::outputLatencyInMilliseconds() const
{
    if (!isOutput() || !m_context || !m_ring || !m_resampler)
        return 0;
    // Adds the device's own delay to the sound still waiting in the ring and resampler, both
    // counted in native bytes. For 16-bit stereo at 48 kHz, 192 bytes last 1 ms, so 3840 waiting
    // bytes add 20 ms.
    const qint64 latency = m_context->outputLatencyInMilliseconds()
        + m_context->nativeAudioFrameFormat().millisecondsPerBytes(m_ring->size() + m_resampler->nativeAudioPcmBytesAvailable());
    return qMax<qint64>(0, latency);
}

} // namespace audio_kit_impl
