/*
 * Tests AudioEndpoint against the fake back end by watching rendered bytes, render call counts,
 * open streams and log lines. init() installs a fresh recorder and back end before each test
 * function or row and cleanup() removes them after it, so these share only the temporary
 * directory. The tests wait with QTRY macros for something to happen and with a fixed wait to show
 * that nothing does. FakeAudio shortens the reconfiguration delay from 500 to 50 ms, while sound
 * durations stay real.
 */
#include "audio_kit/audioendpoint.h"
#include "audio_kit/audiooutput.h"
#include "audio_kit/soundintervals.h"
#include "audio_kit/waveformframesource.h"
#include "fakeaudio.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "wavfixture.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

using audio_kit::Mode;
using audio_kit_impl::AudioEndpoint;
using audio_kit_impl::SoundIntervals;
using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;
using FakeDevice = FakeAudioBackend::FakeDevice;
using SampleType = NativeStreamFormat::SampleType;

// Lets Mode travel in a QVariant, which the table columns and QFETCH rely on.
Q_DECLARE_METATYPE(Mode)

namespace {

// Keeps what the fake devices rendered, in order.
class RenderRecorder : public FakeAudioBackend::RenderObserver
{
public:
    void afterRender(const QString& deviceId, const char* data, int bytes, qint64) override
    {
        // Devices render on threads of their own while the test thread reads the recording.
        QMutexLocker locker(&m_lock);
        m_rendered[deviceId].append(data, bytes);
    }

    QByteArray rendered(const QString& deviceId) const
    {
        QMutexLocker locker(&m_lock);
        return m_rendered.value(deviceId);
    }

private:
    mutable QMutex m_lock;
    QHash<QString, QByteArray> m_rendered;
};

// A source whose format the test changes while it plays.
class SwitchingFrameSource : public AudioFrameSource
{
public:
    bool hasAudioFrame() const override { return true; }
    // 2400 bytes are 600 stereo frames, about 13.6 ms. The frame carries m_format too, so changing
    // it affects both the reported format and the frames that follow.
    AudioFrame nextAudioFrame() override { return AudioFrame(m_format, QByteArray(2400, '\0')); }
    AudioFrameFormat audioFrameFormat() const override { return m_format; }

    AudioFrameFormat m_format { AudioFrameFormat::SampleFormat::Int16, 44100, 2 };
};

QList<qint16> samplesOf(const QByteArray& bytes)
{
    // Whole samples only: an odd last byte is dropped.
    QList<qint16> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 2);
    return samples;
}

// A sound thread of its own, as the player gives each endpoint: the test's
// thread polls and sleeps, and would let the ring run dry now and then.
class SoundThread
{
public:
    SoundThread()
    {
        m_thread.start();
        // m_context exists only to be addressed: functions invoked on it run in m_thread's event
        // loop.
        m_context.moveToThread(&m_thread);
    }
    ~SoundThread()
    {
        // The thread must have ended before the members are destroyed, since destroying a running
        // QThread aborts the process.
        m_thread.quit();
        m_thread.wait();
    }

    template <typename Function> void run(Function function)
    {
        // Blocks until the function has run, so it may capture the caller's locals by reference.
        // Calling it from the sound thread itself would deadlock.
        QMetaObject::invokeMethod(&m_context, function, Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_context;
};

} // namespace

// The endpoint on the fake back end, whose devices render in real time.
class tst_AudioEndpoint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void ringCapacity_data();
    void ringCapacity();
    void playsFadedInAtTheVolumeThenSilence();
    void rebuildsAfterDeviceFailure();
    void retriesMissingDevice();
    void followsTheSystemDefault_data();
    void followsTheSystemDefault();
    void pausedEndpointStaysPausedAfterRebuild();
    void retriesFailedStart();
    void keepsPlayingWhenTheSourceFormatTurnsInvalid();
    void reportsLatency();
    void capturesTenMillisecondFrames();

private:
    QString writeSine(int milliseconds) { return wav_fixture::writeSineFile(m_dir.path(), milliseconds); }

    QTemporaryDir m_dir;
    std::unique_ptr<RenderRecorder> m_recorder;
    std::unique_ptr<FakeAudio> m_audio;
};

void tst_AudioEndpoint::init()
{
    m_recorder = std::make_unique<RenderRecorder>();
    m_audio = std::make_unique<FakeAudio>(m_recorder.get());
}

void tst_AudioEndpoint::cleanup()
{
    // The back end goes first because it was given a plain pointer to the recorder, which must
    // outlive the rendering.
    m_audio.reset();
    m_recorder.reset();
}

void tst_AudioEndpoint::ringCapacity_data()
{
    QTest::addColumn<int>("bufferFrameSize");
    QTest::addColumn<int>("rate");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("ringFrames");

    // 4096 frames at 44100 Hz are about 93 ms, the bound reportsLatency() uses.
    QTest::newRow("512 frames, regular") << 512 << 44100 << Mode::Regular << 4096;
    QTest::newRow("8192 frames, regular") << 8192 << 48000 << Mode::Regular << 8192;
    // 200 ms at 48000 Hz are 9600 frames, fewer than the 16384 of one device buffer.
    QTest::newRow("capped at 200 ms") << 16384 << 48000 << Mode::Regular << 9600;
    QTest::newRow("512 frames, tight") << 512 << 48000 << Mode::Tight << 1200;
    // The lower bound (50 ms) wins over the upper one, the capacity over both.
    QTest::newRow("low rate") << 512 << 8000 << Mode::Regular << 1600;
}

void tst_AudioEndpoint::ringCapacity()
{
    QFETCH(int, bufferFrameSize);
    QFETCH(int, rate);
    QFETCH(Mode, mode);
    QFETCH(int, ringFrames);

    m_audio->backend().setDevices(
        false, { FakeDevice { QStringLiteral("a"), QStringLiteral("Speakers"), { SampleType::Float, 32, rate, 2 }, bufferFrameSize } });
    m_audio->backend().setDefaultDeviceId(false, QStringLiteral("a"));
    // Installed before the endpoint, because the constructor already logs the line under test; the
    // endpoint is not started here.
    LogCapture log;
    AudioEndpoint endpoint(mode, MediaDeviceInfo(), new WaveformFrameSource(writeSine(100)));
    const QString expected = QStringLiteral("Initialized output audio device: ") + MediaDeviceInfo().toString()
        + QStringLiteral(
            ", native audio format:  Sample Format:  Float , Sample Rate:  %1 , Channel count:  2 , ring buffer capacity (frames): %2")
              .arg(rate)
              .arg(ringFrames);
    QCOMPARE(log.texts(QtDebugMsg), QStringList { expected });
}

void tst_AudioEndpoint::playsFadedInAtTheVolumeThenSilence()
{
    SoundThread soundThread;
    AudioEndpoint* endpoint = nullptr;
    const QString path = writeSine(300);
    soundThread.run([&] {
        endpoint = new AudioEndpoint(Mode::Regular, MediaDeviceInfo(), new WaveformFrameSource(path));
        endpoint->setVolume(0.5);
        endpoint->start();
    });
    // 300 ms of sound, then silence.
    QTRY_VERIFY(m_recorder->rendered(FakeAudioBackend::OutputId).size() >= 44100 * 4 * 5 / 10);
    // Deleted on the thread it lives on, before soundThread ends.
    soundThread.run([&] { delete endpoint; });

    // At least 88200 bytes are recorded by now, which is 500 ms of 16-bit stereo at 44100 Hz: the
    // sound and about 200 ms of silence.
    const QList<qint16> samples = samplesOf(m_recorder->rendered(FakeAudioBackend::OutputId));
    QCOMPARE(samples.first(), qint16(0));
    int peak = 0;
    int lastSound = 0;
    for (int i = 0; i < samples.size(); ++i) {
        peak = qMax(peak, qAbs(int(samples[i])));
        if (samples[i] != 0)
            lastSound = i;
    }
    // The expected peak is 16383 halved by the volume of 0.5, so 8191. The fades only lower
    // samples, so the unfaded middle of the sound sets it.
    QVERIFY2(qAbs(peak - 16383 / 2) <= 50, qPrintable(QString::number(peak)));
    // The sound is as long as the file: 300 ms, up to one buffer either way.
    const int lastFrame = lastSound / 2;
    // 300 ms at 44100 Hz are 13230 frames; the loop counted interleaved samples, two to a frame.
    QVERIFY2(qAbs(lastFrame - 13230) <= 512, qPrintable(QString::number(lastFrame)));
    // It fades out over its last buffer instead of stopping with a click: the
    // last of k frames plays at 1/k.
    const int framesInLastBuffer = lastFrame % 512 + 1;
    // If the last audible frame were 13229, it would be number 13229 % 512 + 1 = 430 of its buffer
    // and could reach at most 8192 / 430 + 1 = 20.
    QVERIFY2(qAbs(int(samples[lastSound])) <= 8192 / framesInLastBuffer + 1,
        qPrintable(QStringLiteral("%1 of %2").arg(samples[lastSound]).arg(framesInLastBuffer)));
    // 4410 frames are 100 ms of zeros: the device keeps rendering after the source has run out.
    QVERIFY(samples.size() / 2 - lastFrame > 4410);
}

void tst_AudioEndpoint::rebuildsAfterDeviceFailure()
{
    LogCapture log;
    AudioEndpoint endpoint(Mode::Regular, MediaDeviceInfo(), new WaveformFrameSource(writeSine(2000)));
    endpoint.start();
    QTRY_VERIFY(m_audio->backend().renderCallCount() > 3);

    QElapsedTimer timer;
    timer.start();
    m_audio->backend().failDevice(FakeAudioBackend::OutputId);
    // The device is released at once, and opened again after the delay.
    QTRY_COMPARE(m_audio->backend().openStreamDeviceIds(), QStringList());
    QTRY_COMPARE(m_audio->backend().openStreamDeviceIds(), QStringList { FakeAudioBackend::OutputId });
    // 50 ms at the test's scale, less 5 ms for a timer that fires a little early.
    QVERIFY2(timer.elapsed() >= SoundIntervals::toTimerMillis(SoundIntervals::ReconfigurationMillis) - 5,
        qPrintable(QString::number(timer.elapsed())));
    const int calls = m_audio->backend().renderCallCount();
    QTRY_VERIFY(m_audio->backend().renderCallCount() > calls + 3);
    // One line from the constructor, one from the rebuild.
    QCOMPARE(log.countLinesContaining(QStringLiteral("Initialized output")), 2);
}

void tst_AudioEndpoint::retriesMissingDevice()
{
    const MediaDeviceInfo headset(QStringLiteral("headset"), QStringLiteral("Headset"));
    LogCapture log;
    AudioEndpoint endpoint(Mode::Regular, headset, new WaveformFrameSource(writeSine(2000)));
    endpoint.start();
    // Told once, however often it is tried again.
    const QString failure = QStringLiteral("Failed to find audio device, device: ") + headset.toString();
    QTRY_COMPARE(log.countLinesContaining(failure), 1);
    // Leaves room for several retries 50 ms apart, none of which may log the failure again.
    QTest::qWait(4 * SoundIntervals::toTimerMillis(SoundIntervals::ReconfigurationMillis));
    QCOMPARE(log.countLinesContaining(failure), 1);
    // A missing chosen device is not replaced by the default one.
    QCOMPARE(m_audio->backend().renderCallCount(), 0);

    // Plugged in: the next retry plays on it.
    m_audio->backend().setDevices(
        false, { FakeDevice { FakeAudioBackend::OutputId, QStringLiteral("Fake Output") }, FakeDevice { headset.id(), headset.name() } });
    QTRY_COMPARE(m_audio->backend().openStreamDeviceIds(), QStringList { headset.id() });
    QTRY_VERIFY(m_audio->backend().renderCallCount() > 0);
}

void tst_AudioEndpoint::followsTheSystemDefault_data()
{
    QTest::addColumn<MediaDeviceInfo>("device");
    QTest::addColumn<bool>("isInputChange");
    QTest::addColumn<QString>("playsOn");

    QTest::newRow("default follows") << MediaDeviceInfo() << false << "b";
    // The default output moves to b in this row too, but it is announced as an input change, so
    // the endpoint must not react.
    QTest::newRow("a new default input is not followed") << MediaDeviceInfo() << true << "a";
    QTest::newRow("a chosen device stays") << MediaDeviceInfo("a", "Speakers") << false << "a";
}

void tst_AudioEndpoint::followsTheSystemDefault()
{
    QFETCH(MediaDeviceInfo, device);
    QFETCH(bool, isInputChange);
    QFETCH(QString, playsOn);

    m_audio->backend().setDevices(false,
        { FakeDevice { QStringLiteral("a"), QStringLiteral("Speakers") },
            FakeDevice { QStringLiteral("b"), QStringLiteral("Headphones") } });
    m_audio->backend().setDefaultDeviceId(false, QStringLiteral("a"));
    AudioEndpoint endpoint(Mode::Regular, device, new WaveformFrameSource(writeSine(2000)));
    endpoint.start();
    // Checked without waiting: start() has to open the stream before it returns.
    QCOMPARE(m_audio->backend().openStreamDeviceIds(), QStringList { QStringLiteral("a") });

    m_audio->backend().setDefaultDeviceId(false, QStringLiteral("b"));
    m_audio->backend().announceDevicesChanged(isInputChange, true);
    // A fixed wait of 150 ms, three delays long, because two rows expect no change and a QTRY
    // check would pass at once.
    QTest::qWait(SoundIntervals::toTimerMillis(SoundIntervals::ReconfigurationMillis) * 3);
    QCOMPARE(m_audio->backend().openStreamDeviceIds(), QStringList { playsOn });
    const int calls = m_audio->backend().renderCallCount();
    QTRY_VERIFY(m_audio->backend().renderCallCount() > calls);
}

void tst_AudioEndpoint::pausedEndpointStaysPausedAfterRebuild()
{
    LogCapture log;
    AudioEndpoint endpoint(Mode::Regular, MediaDeviceInfo(), new WaveformFrameSource(writeSine(2000)));
    endpoint.start();
    QTRY_VERIFY(m_audio->backend().renderCallCount() > 0);
    endpoint.pause();
    m_audio->backend().failDevice(FakeAudioBackend::OutputId);
    // The second line shows that the rebuild is done; render calls are counted only from here on.
    QTRY_COMPARE(log.countLinesContaining(QStringLiteral("Initialized output")), 2);
    const int calls = m_audio->backend().renderCallCount();
    // A 512-frame buffer at 44100 Hz lasts 11.6 ms, so a running stream would render about eight
    // times in this wait.
    QTest::qWait(100);
    QCOMPARE(m_audio->backend().renderCallCount(), calls);
    QCOMPARE(m_audio->backend().openStreamDeviceIds(), QStringList { FakeAudioBackend::OutputId });
}

void tst_AudioEndpoint::retriesFailedStart()
{
    m_audio->backend().setStartFails(true);
    LogCapture log;
    AudioEndpoint endpoint(Mode::Regular, MediaDeviceInfo(), new WaveformFrameSource(writeSine(2000)));
    endpoint.start();
    // Two lines prove a retry; unlike a missing device, a repeated failure to start is logged
    // again.
    QTRY_VERIFY(log.countLinesContaining(QStringLiteral("Failed to start audio stream")) >= 2);
    QCOMPARE(m_audio->backend().renderCallCount(), 0);
    m_audio->backend().setStartFails(false);
    // The endpoint recovers by its own retry, without another start().
    QTRY_VERIFY(m_audio->backend().renderCallCount() > 0);
}

void tst_AudioEndpoint::keepsPlayingWhenTheSourceFormatTurnsInvalid()
{
    auto* source = new SwitchingFrameSource;
    AudioEndpoint endpoint(Mode::Regular, MediaDeviceInfo(), source);
    endpoint.start();
    QTRY_VERIFY(m_audio->backend().renderCallCount() > 0);
    LogCapture log;
    source->m_format = AudioFrameFormat();
    QTRY_VERIFY(log.anyLineContains(QStringLiteral("Failed to write to RingBuffer, invalid source audio frame format")));
    const int calls = m_audio->backend().renderCallCount();
    // Rendering goes on although the source has nothing usable, and the stream stays open.
    QTRY_VERIFY(m_audio->backend().renderCallCount() > calls + 2);
    QCOMPARE(m_audio->backend().openStreamDeviceIds(), QStringList { FakeAudioBackend::OutputId });
}

void tst_AudioEndpoint::reportsLatency()
{
    auto output
        = std::unique_ptr<AudioOutput>(AudioOutput::createFrom(Mode::Regular, MediaDeviceInfo(), new WaveformFrameSource(writeSine(2000))));
    QCOMPARE(output->device(), MediaDeviceInfo());
    output->setVolume(3.0);
    // A volume above 1 is reported back as set, not clamped.
    QCOMPARE(output->volume(), 3.0);
    output->start();
    // The device's buffer (11 ms) and what waits in the ring (up to 93 ms).
    const qint64 latency = output->outputLatencyInMilliseconds();
    // 512 frames last 11.6 ms and a full ring of 4096 frames 92.9 ms; the extra 2 ms make up for
    // the dropped fractions.
    QVERIFY2(latency > 11 && latency <= 11 + 93 + 2, qPrintable(QString::number(latency)));

    // Without a source the endpoint captures instead of playing, so it has no output latency to
    // report.
    AudioEndpoint capture(Mode::Regular, MediaDeviceInfo(), nullptr);
    capture.start();
    QCOMPARE(capture.outputLatencyInMilliseconds(), qint64(0));
}

void tst_AudioEndpoint::capturesTenMillisecondFrames()
{
    AudioEndpoint endpoint(Mode::Regular, MediaDeviceInfo(), nullptr);
    QSignalSpy frames(&endpoint, &AudioEndpoint::audioFrameReady);
    endpoint.start();
    QTRY_VERIFY(frames.count() >= 10);
    for (const QList<QVariant>& arguments : std::as_const(frames)) {
        const auto frame = arguments.first().value<AudioFrame>();
        QCOMPARE(frame.format(), AudioFrameFormat(AudioFrameFormat::SampleFormat::Int16, 48000, 1));
        // 10 ms at 48000 Hz are 480 mono frames of 2 bytes.
        QCOMPARE(frame.data().size(), 960);
    }
}

TALVORA_TEST_CLASS(tst_AudioEndpoint)
#include "tst_audioendpoint.moc"
