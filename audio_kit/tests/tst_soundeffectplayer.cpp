#include "audio_kit/soundeffectplayer.h"
#include "audio_kit/soundintervals.h"
#include "audio_output/fakeaudiobackend.h"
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

using audio_kit_impl::SoundIntervals;

namespace {

// The loudest sample each device rendered, and the most streams open at once.
class PeakRecorder : public FakeAudioBackend::RenderObserver
{
public:
    void afterRender(const QString&, const char* data, int bytes, qint64) override
    {
        const auto* samples = reinterpret_cast<const qint16*>(data);
        int peak = 0;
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
    mutable QMutex m_lock;
    int m_peak = 0;
};

int countLines(const LogCapture& log, const QString& text)
{
    int count = 0;
    for (const LogCapture::Line& line : log.all())
        count += line.text.contains(text) ? 1 : 0;
    return count;
}

QString writeSine(const QTemporaryDir& dir, int milliseconds)
{
    const int frames = 44100 * milliseconds / 1000;
    return wav_fixture::writeFile(dir.filePath(QStringLiteral("sine-%1.wav").arg(milliseconds)),
        wav_fixture::wav(wav_fixture::Fmt(), wav_fixture::sineInt16(frames, 2, 44100, 441, 0.5)));
}

} // namespace

// The player on the fake back end, with the intervals of the schedule ten
// times faster.
class tst_SoundEffectPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void playsAndGoesAfterTheSound();
    void playsAtTheVolume();
    void unplayableFileEndsTheThread_data();
    void unplayableFileEndsTheThread();
    void twoPlaysOverlap();
    void slowDeviceStopDoesNotEndTheProcess();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FakeAudioBackend> m_backend;
    std::unique_ptr<PeakRecorder> m_recorder;
};

void tst_SoundEffectPlayer::initTestCase()
{
    SoundIntervals::setTimeScale(0.1);
}

void tst_SoundEffectPlayer::cleanupTestCase()
{
    SoundIntervals::setTimeScale(1.0);
}

void tst_SoundEffectPlayer::init()
{
    m_backend = std::make_unique<FakeAudioBackend>();
    m_recorder = std::make_unique<PeakRecorder>();
    m_backend->setRenderObserver(m_recorder.get());
    AudioBackend::setInstance(m_backend.get());
}

void tst_SoundEffectPlayer::cleanup()
{
    AudioBackend::setInstance(nullptr);
    m_backend.reset();
    m_recorder.reset();
}

void tst_SoundEffectPlayer::playsAndGoesAfterTheSound()
{
    LogCapture log;
    QElapsedTimer timer;
    timer.start();
    QPointer<SoundEffectPlayer> player = new SoundEffectPlayer(writeSine(m_dir, 200), MediaDeviceInfo(), 1.0);
    QCOMPARE(player->objectName(), QStringLiteral("SoundEffectPlayerThread"));
    QTRY_COMPARE(m_backend->openStreamDeviceIds(), QStringList { FakeAudioBackend::OutputId });
    QTRY_VERIFY(player.isNull());
    // Duration plus the time after the sound.
    QVERIFY2(timer.elapsed() >= 200 + SoundIntervals::toTimerMillis(SoundIntervals::AfterSoundMillis),
        qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(m_backend->openStreamDeviceIds(), QStringList());
    QCOMPARE(countLines(log, QStringLiteral("Initialized output audio device: ")), 1);
    QCOMPARE(countLines(log, QStringLiteral("Destroyed output audio device: ") + MediaDeviceInfo().toString()), 1);
}

void tst_SoundEffectPlayer::playsAtTheVolume()
{
    // An event's volume of 50 % reaches the player as 0.5.
    SoundEffectPlayer::play(writeSine(m_dir, 200), MediaDeviceInfo(), 50 / 100.0);
    QTRY_VERIFY(m_backend->renderCallCount() > 10);
    const int expected = 16383 / 2;
    QTRY_VERIFY2(qAbs(m_recorder->peak() - expected) <= 50, qPrintable(QString::number(m_recorder->peak())));
    QTRY_COMPARE(m_backend->openStreamDeviceIds(), QStringList());
}

void tst_SoundEffectPlayer::unplayableFileEndsTheThread_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("logged");

    QTest::newRow("missing file") << QByteArray() << QStringLiteral("Error opening file: ");
    QTest::newRow("not a WAV file") << QByteArray("ID3\3\0\0\0\0\0\0 an MP3 file") << QStringLiteral("Error reading WAV header, file: ");
    QTest::newRow("compressed") << wav_fixture::wav(wav_fixture::Fmt { .tag = 2 }, QByteArray(400, '\1'))
                                << QStringLiteral("WAV contains non-PCM audio data, file: ");
    QTest::newRow("no audio") << wav_fixture::wav(wav_fixture::Fmt(), QByteArray()) << QString();
}

void tst_SoundEffectPlayer::unplayableFileEndsTheThread()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, logged);

    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    if (!file.isEmpty() || logged.isEmpty())
        QVERIFY(!wav_fixture::writeFile(path, file).isEmpty());
    LogCapture log;
    QPointer<SoundEffectPlayer> player = new SoundEffectPlayer(path, MediaDeviceInfo(), 1.0);
    QTRY_VERIFY(player.isNull());
    QCOMPARE(m_backend->renderCallCount(), 0);
    QCOMPARE(log.anyLineContains(QStringLiteral("Initialized")), false);
    if (!logged.isEmpty())
        QVERIFY(log.anyLineContains(logged + path));
}

void tst_SoundEffectPlayer::twoPlaysOverlap()
{
    LogCapture log;
    const QString path = writeSine(m_dir, 300);
    SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
    SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
    QTRY_COMPARE(m_backend->openStreamDeviceIds(), QStringList({ FakeAudioBackend::OutputId, FakeAudioBackend::OutputId }));
    QTRY_COMPARE(m_backend->openStreamDeviceIds(), QStringList());
    QTRY_COMPARE(countLines(log, QStringLiteral("Destroyed output")), 2);
}

void tst_SoundEffectPlayer::slowDeviceStopDoesNotEndTheProcess()
{
    // The device takes longer to stop than the player waits for its thread.
    const int closeDelay = SoundIntervals::toTimerMillis(SoundIntervals::ThreadQuitWaitMillis) + 300;
    m_backend->setCloseDelayMillis(closeDelay);
    LogCapture log;
    QPointer<SoundEffectPlayer> player = new SoundEffectPlayer(writeSine(m_dir, 100), MediaDeviceInfo(), 1.0);
    QTRY_VERIFY(log.anyLineContains(QStringLiteral("Failed to gracefully wait for thread quit...")));
    QVERIFY(player);
    QTRY_VERIFY_WITH_TIMEOUT(player.isNull(), closeDelay + 5000);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Failed to gracefully wait for thread quit...") });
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
    QElapsedTimer timer;
    timer.start();
    QPointer<SoundEffectPlayer> player = new SoundEffectPlayer(writeSine(m_dir, 1000), MediaDeviceInfo(), 1.0);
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
    const QString path = writeSine(m_dir, 1000);
    SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
    SoundEffectPlayer::play(path, MediaDeviceInfo(), 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(countLines(log, QStringLiteral("Destroyed output")) == 2, 10000);
    // Both opened their device before either closed it.
    QStringList order;
    for (const LogCapture::Line& line : log.all()) {
        if (line.text.startsWith(QLatin1String("Initialized output")) || line.text.startsWith(QLatin1String("Destroyed output")))
            order.append(line.text.section(QLatin1Char(' '), 0, 0));
    }
    QCOMPARE(order, QStringList({ "Initialized", "Initialized", "Destroyed", "Destroyed" }));
}

TALVORA_TEST_CLASS(tst_SoundEffectPlayer)
TALVORA_TEST_CLASS(tst_SoundEffectPlayerOnPulseAudio)
#include "tst_soundeffectplayer.moc"
