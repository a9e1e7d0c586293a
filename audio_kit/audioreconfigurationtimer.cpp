/*
 * Wraps a single-shot QTimer and passes its expiry on together with the stored running flag.
 */
#include "audio_kit/audioreconfigurationtimer.h"

#include "audio_kit/soundintervals.h"

#include <QTimer>

namespace audio_kit_impl {

AudioReconfigurationTimer::AudioReconfigurationTimer(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(SoundIntervals::toTimerMillis(SoundIntervals::ReconfigurationMillis));
    connect(m_timer, &QTimer::timeout, this, &AudioReconfigurationTimer::onTimeout);
}

void AudioReconfigurationTimer::start()
{
    m_timer->start();
}

void AudioReconfigurationTimer::stop()
{
    m_timer->stop();
}

void AudioReconfigurationTimer::onTimeout()
{
    // The flag is read at expiry, so a setRunning call made during the count decides what is
    // reported.
    emit timeout(m_running);
}

} // namespace audio_kit_impl
