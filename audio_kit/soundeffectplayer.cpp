#include "audio_kit/soundeffectplayer.h"

#include "audio_kit/audiooutput.h"
#include "audio_kit/soundintervals.h"
#include "audio_kit/waveformframesource.h"
#include "execution_monitor/executionmonitor.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QTimer>

using audio_kit_impl::SoundIntervals;

void SoundEffectPlayer::play(const QString& filePath, const MediaDeviceInfo& device, double volume)
{
    new SoundEffectPlayer(filePath, device, volume);
}

SoundEffectPlayer::SoundEffectPlayer(const QString& filePath, const MediaDeviceInfo& device, double volume)
    : m_filePath(filePath)
    , m_device(device)
    , m_volume(volume)
{
    setObjectName(QStringLiteral("SoundEffectPlayerThread"));
    // Whenever the thread ends (a file it could not play, a sound it played, a
    // thread that took long to quit), the player goes.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start(QThread::HighPriority);
}

void SoundEffectPlayer::run()
{
    ExecutionMonitor::execute([this] { playOnThisThread(); });
}

void SoundEffectPlayer::playOnThisThread()
{
    auto* source = new WaveformFrameSource(m_filePath);
    if (!source->audioFrameFormat().isValid() || !source->hasAudioFrame()) {
        delete source;
        return;
    }
    const qint64 duration = source->duration();
    AudioOutput* output = AudioOutput::createFrom(audio_kit::Mode::Regular, m_device, source);
    // The player lives on the caller's thread, so this is a queued call there.
    connect(output, &QObject::destroyed, this, &SoundEffectPlayer::onOutputDestroyed);
    output->setVolume(m_volume);
    output->start();
    QTimer::singleShot(int(qMin<qint64>(duration + SoundIntervals::toTimerMillis(SoundIntervals::AfterSoundMillis), INT_MAX)), output,
        &QObject::deleteLater);
    exec();
}

void SoundEffectPlayer::onOutputDestroyed()
{
    quit();
    if (wait(QDeadlineTimer(SoundIntervals::toTimerMillis(SoundIntervals::ThreadQuitWaitMillis)))) {
        deleteLater();
        return;
    }
    // Destroying a thread that still runs would end the process: the player
    // goes once the thread has ended.
    qCritical() << "Failed to gracefully wait for thread quit...";
}
