/*
 * Plays each sound cue as a self-deleting player on one shared thread. start() moves the player
 * there and queues playOnThisThread(), which builds a source and an output and sets a timer to
 * delete the output; the output's end then deletes the player. Players become children of the
 * thread's host object, so ending the thread deletes those still playing.
 */
#include "audio_kit/soundeffectplayer.h"

#include "audio_kit/audiooutput.h"
#include "audio_kit/soundintervals.h"
#include "audio_kit/waveformframesource.h"
#include "execution_monitor/executionmonitor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

#include <utility>

namespace audio_kit_impl {

namespace {

QMutex instanceLock;
SoundEffectThread* current = nullptr; // Guarded by instanceLock.

} // namespace

SoundEffectThread::SoundEffectThread()
    : m_host(new QObject)
{
    setObjectName(QStringLiteral("SoundEffectPlayerThread"));
    // Qt requires parent and child to share a thread, so the host has to live where the players
    // do.
    m_host->moveToThread(this);
}

SoundEffectThread* SoundEffectThread::instance()
{
    QMutexLocker locker(&instanceLock);
    if (current == nullptr) {
        // The initializer of the static runs once, so a thread created after a shutDown() does not
        // register the routine again.
        static const bool registered = [] {
            qAddPostRoutine(&SoundEffectThread::shutDown);
            return true;
        }();
        Q_UNUSED(registered)
        current = new SoundEffectThread();
        current->start(QThread::HighPriority);
    }
    return current;
}

void SoundEffectThread::run()
{
    ExecutionMonitor::execute([this] {
        exec();
        // The players and their outputs go on their own thread, which closes their devices.
        delete m_host;
        m_host = nullptr;
    });
}

void SoundEffectThread::shutDown()
{
    SoundEffectThread* thread = nullptr;
    {
        // The lock covers only the swap, so instance() is not held up during the wait below.
        QMutexLocker locker(&instanceLock);
        thread = std::exchange(current, nullptr);
    }
    if (thread == nullptr)
        return;
    thread->quit();
    if (thread->wait(QDeadlineTimer(SoundIntervals::toTimerMillis(SoundIntervals::ThreadQuitWaitMillis)))) {
        delete thread;
        return;
    }
    qCritical() << "Failed to gracefully wait for thread quit...";
    // Without an event loop any more (the application's end) it stays behind.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}

} // namespace audio_kit_impl

using audio_kit_impl::SoundEffectThread;
using audio_kit_impl::SoundIntervals;

void SoundEffectPlayer::play(const QString& filePath, const MediaDeviceInfo& device, double volume)
{
    (new SoundEffectPlayer(filePath, device, volume))->start();
}

void SoundEffectPlayer::prepare()
{
    SoundEffectThread::instance();
}

SoundEffectPlayer::SoundEffectPlayer(const QString& filePath, const MediaDeviceInfo& device, double volume)
    : m_filePath(filePath)
    , m_device(device)
    , m_volume(volume)
{
    setObjectName(QStringLiteral("SoundEffectPlayer"));
}

void SoundEffectPlayer::start()
{
    SoundEffectThread* thread = SoundEffectThread::instance();
    // Comes before setParent(): Qt refuses to move an object that has a parent.
    moveToThread(thread);
    QObject* host = thread->host();
    QMetaObject::invokeMethod(this, [this, host] {
        setParent(host);
        ExecutionMonitor::execute([this] { playOnThisThread(); });
    });
}

void SoundEffectPlayer::playOnThisThread()
{
    auto* source = new WaveformFrameSource(m_filePath);
    // No output exists yet on this path, so the source and the player are removed here.
    if (!source->audioFrameFormat().isValid() || !source->hasAudioFrame()) {
        delete source;
        deleteLater();
        return;
    }
    const qint64 duration = source->duration();
    AudioOutput* output = AudioOutput::createFrom(audio_kit::Mode::Regular, m_device, source, this);
    // The output, which closes the device, goes first and the player after it.
    connect(output, &QObject::destroyed, this, &QObject::deleteLater);
    output->setVolume(m_volume);
    output->start();
    // At time scale 1 the output of a 300 ms sound is deleted after 300 + 500 = 800 ms. With the
    // output as context, the timer does nothing if the output is already gone.
    QTimer::singleShot(int(qMin<qint64>(duration + SoundIntervals::toTimerMillis(SoundIntervals::AfterSoundMillis), INT_MAX)), output,
        &QObject::deleteLater);
}
