/*
 * Plays generated sine files through SoundEffectPlayer and checks when the output stream opens and
 * closes, how loud it is, which thread it uses and what is logged. One test class runs on a fake
 * back end that is rebuilt for each test, the other on a private PulseAudio server. Playback
 * happens on another thread, so the tests poll: for a QPointer to turn null, for the list of open
 * streams or for captured log lines. On the fake back end each test waits for its sounds to end,
 * since cleanup() destroys that back end.
 */
#include "audio_kit/soundeffectplayer.h"
#include "audio_kit/soundintervals.h"
#include "fakeaudio.h"
#include "test_support/logcapture.h"
#include "test_support/pulseaudioserver.h"
#include "test_support/testrunner.h"
#include "wavfixture.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using audio_kit_impl::SoundEffectThread;
using audio_kit_impl::SoundIntervals;

namespace {

// The loudest sample each device rendered, and the most streams open at once.
class PeakRecorder : public FakeAudioBackend::RenderObserver
{
public:
    // Scans the buffer before taking the lock, which then covers only the update of the shared
    // maximum. The device id is ignored: all streams feed one peak.
    void afterRender(const QString&, const char* data, int bytes, qint64) override
    {
        const auto* samples = reinterpret_cast<const qint16*>(data);
        int peak = 0;
        // Two bytes make one sample. Widening to int before qAbs() matters for -32768, whose
        // absolute value does not fit in a qint16.
        for (int i = 0; i < bytes / 2; ++i)
            peak = qMax(peak, qAbs(int(samples[i])));
        QMutexLocker locker(&m_lock);
        m_peak = qMax(m_peak, peak);
    }

    int peak() const
    {
        QMutexLocker locker(&m_lock);
        return m_peak;
    }

private:
    // Guards m_peak, which the device's thread raises while the test's thread reads it.
    mutable QMutex m_lock;
    int m_peak = 0;
};

} // namespace

// The player on the fake back end.
class tst_SoundEffectPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void playsAndGoesAfterTheSound();
    void playsAtTheVolume();
    void unplayableFileEndsThePlayer_data();
    void unplayableFileEndsThePlayer();
    void twoPlaysOverlap();
    void cuesShareOneLongLivedThread();
    void slowDeviceStopDoesNotEndTheProcess();

private:
    QString writeSine(int milliseconds) { return wav_fixture::writeSineFile(m_dir.path(), milliseconds); }
    /// Watched before it starts: an unplayable file can end it at once.
    static QPointer<SoundEffectPlayer> start(const QString& path, double volume = 1.0);

    QTemporaryDir m_dir;
    // Declared before m_audio, which is given a raw pointer to it, so that member destruction also
    // ends the audio first.
    std::unique_ptr<PeakRecorder> m_recorder;
    std::unique_ptr<FakeAudio> m_audio;
};

QPointer<SoundEffectPlayer> tst_SoundEffectPlayer::start(const QString& path, double volume)
{
    // No test deletes the player; it goes by itself. After start() only the QPointer may be used,
    // as this raw pointer may dangle.
    auto* made = new SoundEffectPlayer(path, MediaDeviceInfo(), volume);
    QPointer<SoundEffectPlayer> player = made;
    made->start();
    return player;
}

void tst_SoundEffectPlayer::init()
{
    // The recorder comes first because FakeAudio takes a raw pointer to it; cleanup() goes the
    // other way round.
    m_recorder = std::make_unique<PeakRecorder>();
    m_audio = std::make_unique<FakeAudio>(m_recorder.get());
}

void tst_SoundEffectPlayer::cleanup()
{
    m_audio.reset();
    m_recorder.reset();
}

void tst_SoundEffectPlayer::playsAndGoesAfterTheSound()
{
    LogCapture log;
    QElapsedTimer timer;
    // Starts before the file is written, so the measured time can only exceed the playback, and
    // the lower bound below holds on a slow machine too.
    timer.start();
    QPointer<SoundEffectPlayer> player = start(writeSine(200));
    QCOMPARE(SoundEffectThread::instance()->objectName(), QStringLiteral("SoundEffectPlayerThread"));
    QTRY_COMPARE(m_audio->backend().openStreamDeviceIds(), QStringList { FakeAudioBackend::OutputId });
    QTRY_VERIFY(player.isNull());
    // Duration plus the time after the sound.
    QVERIFY2(timer.elapsed() >= 200 + SoundIntervals::toTimerMillis(SoundIntervals::AfterSoundMillis),
        qPrintable(QString::number(timer.elapsed())));
    // Compared without a retry: the stream must already be closed when the player is gone.
    QCOMPARE(m_audio->backend().openStreamDeviceIds(), QStringList());
    QCOMPARE(log.countLinesContaining(QStringLiteral("Initialized output audio device: ")), 1);
    QCOMPARE(log.countLinesContaining(QStringLiteral("Destroyed output audio device: ") + MediaDeviceInfo().toString()), 1);
}

void tst_SoundEffectPlayer::playsAtTheVolume()
{
    // An event's volume of 50 % reaches the player as 0.5. The sound is long enough for the
    // device to render many buffers even when a busy machine lets its thread run late.
    SoundEffectPlayer::play(writeSine(1000), MediaDeviceInfo(), 50 / 100.0);
    QTRY_VERIFY(m_audio->backend().renderCallCount() > 10);
    // The file's sine peaks at half of full scale, about 16384, and the volume halves that to
    // about 8192. The division gives 8191; the tolerance of 50 leaves room for rounding.
    const int expected = 16383 / 2;
    QTRY_VERIFY2(qAbs(m_recorder->peak() - expected) <= 50, qPrintable(QString::number(m_recorder->peak())));
    QTRY_COMPARE(m_audio->backend().openStreamDeviceIds(), QStringList());
}

void tst_SoundEffectPlayer::unplayableFileEndsThePlayer_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("logged");

    QTest::newRow("missing file") << QByteArray() << QStringLiteral("Error opening file: ");
    QTest::newRow("not a WAV file") << QByteArray("ID3\3\0\0\0\0\0\0 an MP3 file") << QStringLiteral("Error reading WAV header, file: ");
    // Tag 2 is neither 1 nor 3, the two tags the parser takes, so this file is refused only after
    // its chunks were found.
    QTest::newRow("compressed") << wav_fixture::wav(wav_fixture::Fmt { .tag = 2 }, QByteArray(400, '\1'))
                                << QStringLiteral("WAV contains non-PCM audio data, file: ");
    // The header is accepted, but no audio bytes remain, so hasAudioFrame() is false from the
    // start and no message is expected.
    QTest::newRow("no audio") << wav_fixture::wav(wav_fixture::Fmt(), QByteArray()) << QString();
}

void tst_SoundEffectPlayer::unplayableFileEndsThePlayer()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, logged);

    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    // Only the "missing file" row has no bytes and yet expects a message, so only there is nothing
    // written.
    if (!file.isEmpty() || logged.isEmpty())
        QVERIFY(!wav_fixture::writeFile(path, file).isEmpty());
    LogCapture log;
    QPointer<SoundEffectPlayer> player = start(path);
    QTRY_VERIFY(player.isNull());
    QCOMPARE(m_audio->backend().renderCallCount(), 0);
    QCOMPARE(log.anyLineContains(QStringLiteral("Initialized")), false);
    if (!logged.isEmpty())
        QVERIFY(log.anyLineContains(logged + path));
}

void tst_SoundEffectPlayer::twoPlaysOverlap()
{
    LogCapture log;
    const QString path = writeSine(300);
    SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
    SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
    // Two entries with the same id mean two streams open at the same moment; sounds played in turn
    // would never show more than one.
    QTRY_COMPARE(m_audio->backend().openStreamDeviceIds(), QStringList({ FakeAudioBackend::OutputId, FakeAudioBackend::OutputId }));
    QTRY_COMPARE(m_audio->backend().openStreamDeviceIds(), QStringList());
    QTRY_COMPARE(log.countLinesContaining(QStringLiteral("Destroyed output")), 2);
}

void tst_SoundEffectPlayer::cuesShareOneLongLivedThread()
{
    const QString path = writeSine(300);
    QPointer<SoundEffectPlayer> first = start(path);
    QPointer<SoundEffectPlayer> second = start(path);
    QPointer<QThread> thread = first->thread();
    QCOMPARE(second->thread(), thread.data());
    QVERIFY(thread != QThread::currentThread());
    QTRY_VERIFY(first.isNull() && second.isNull());
    // Both players are gone, yet their thread must still run. The null check comes first because
    // the QPointer is cleared if the thread object is deleted.
    QVERIFY(thread && thread->isRunning());

    // A later cue plays there too.
    QPointer<SoundEffectPlayer> later = start(path);
    QCOMPARE(later->thread(), thread.data());
    QTRY_VERIFY(later.isNull());
}

void tst_SoundEffectPlayer::slowDeviceStopDoesNotEndTheProcess()
{
    // At the application's end a sound still plays on a device that takes
    // longer to stop than the end waits for the sound thread.
    const int closeDelay = SoundIntervals::toTimerMillis(SoundIntervals::ThreadQuitWaitMillis) + 300;
    m_audio->backend().setCloseDelayMillis(closeDelay);
    LogCapture log;
    // Two seconds of sound, so that the stream is still open when shutDown() is called.
    QPointer<SoundEffectPlayer> player = start(writeSine(2000));
    QPointer<QThread> thread = player->thread();
    QTRY_COMPARE(m_audio->backend().openStreamDeviceIds(), QStringList { FakeAudioBackend::OutputId });

    SoundEffectThread::shutDown();

    // Exactly one critical message, there as soon as shutDown() returns: the wait ran out and the
    // call came back without the thread having ended.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Failed to gracefully wait for thread quit...") });
    // The thread left behind must still finish once the device has closed, and the player must go
    // too.
    QTRY_VERIFY_WITH_TIMEOUT(player.isNull() && thread.isNull(), closeDelay + 5000);
    // The next cue starts a new thread.
    m_audio->backend().setCloseDelayMillis(0);
    QPointer<SoundEffectPlayer> next = start(writeSine(300));
    // The old thread was seen gone above, so a running thread found here must be a new one.
    QVERIFY(next->thread() != thread && next->thread()->isRunning());
    QTRY_VERIFY(next.isNull());
}

// Real audio through a PulseAudio server of the test's own with a null sink,
// which plays in real time. Skipped where PulseAudio cannot run.
class tst_SoundEffectPlayerOnPulseAudio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void playsOneSecondOnTheNullSink();
    void twoPlaysOverlap();

private:
    PulseAudioServer m_server;
    QTemporaryDir m_dir;
};

// A skip in initTestCase() makes Qt Test skip the whole class, so a machine without PulseAudio
// reports no failure.
void tst_SoundEffectPlayerOnPulseAudio::initTestCase()
{
    QString why;
    if (!m_server.start(&why))
        QSKIP(qPrintable(QStringLiteral("No PulseAudio server: ") + why));
    qputenv("PULSE_SERVER", m_server.address().toUtf8());
    AudioBackend::setInstance(nullptr);
}

void tst_SoundEffectPlayerOnPulseAudio::playsOneSecondOnTheNullSink()
{
    LogCapture log;
    // The bounds below are plain numbers, 1000 ms of sound plus 500 ms, so a change of
    // AfterSoundMillis has to be carried over here.
    QElapsedTimer timer;
    timer.start();
    auto* made = new SoundEffectPlayer(wav_fixture::writeSineFile(m_dir.path(), 1000), MediaDeviceInfo(), 1.0);
    QPointer<SoundEffectPlayer> player = made;
    made->start();
    QTRY_VERIFY_WITH_TIMEOUT(log.anyLineContains(QStringLiteral("Initialized output audio device: ")), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(player.isNull(), 10000);
    // One second of sound and half a second after it; a loaded machine adds some.
    QVERIFY2(timer.elapsed() >= 1500 && timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(log.anyLineContains(QStringLiteral("Destroyed output audio device: ") + MediaDeviceInfo().toString()));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList());
}

void tst_SoundEffectPlayerOnPulseAudio::twoPlaysOverlap()
{
    LogCapture log;
    const QString path = wav_fixture::writeSineFile(m_dir.path(), 1000);
    SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
    SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(log.countLinesContaining(QStringLiteral("Destroyed output")) == 2, 10000);
    // Both opened their device before either closed it.
    QStringList order;
    // Keeps the first word of each device line. Sounds played in turn would give Initialized,
    // Destroyed, Initialized, Destroyed.
    for (const LogCapture::Line& line : log.all()) {
        if (line.text.startsWith(QLatin1String("Initialized output")) || line.text.startsWith(QLatin1String("Destroyed output")))
            order.append(line.text.section(QLatin1Char(' '), 0, 0));
    }
    QCOMPARE(order, QStringList({ "Initialized", "Initialized", "Destroyed", "Destroyed" }));
}

TALVORA_TEST_CLASS(tst_SoundEffectPlayer)
TALVORA_TEST_CLASS(tst_SoundEffectPlayerOnPulseAudio)
#include "tst_soundeffectplayer.moc"
