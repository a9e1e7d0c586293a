/*
 * Runs the real audio back end against a private PulseAudio server: it plays, captures, adds and
 * removes devices and restarts the server, then checks what the callbacks and the device monitors
 * saw. The callbacks add to a BackendCalls handed over as user data, and the tests poll it from
 * the main thread. The server is shared by the tests, which Qt runs in the order of their
 * declaration, so what one test changes there the next one meets. Device news arrives late, which
 * is why most checks wait with a timeout.
 */
#include "audio_output/audiodevicecontext.h"
#include "audio_output/audiodevicesmonitor.h"
#include "test_support/logcapture.h"
#include "test_support/pulseaudioserver.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <QDeadlineTimer>

#include <atomic>
#include <memory>

using audio_kit::Mode;
using audio_kit_impl::AudioDeviceContext;
using av_media_kit::AudioFrameFormat;

namespace {

// Written by the audio callbacks while the test thread reads, hence the atomics. A test declares
// it before its context, so that it is destroyed after the context that points to it.
struct BackendCalls
{
    std::atomic<int> pcm { 0 };
    std::atomic<qint64> frames { 0 };
    std::atomic<unsigned> largest { 0 };
    // Only ever falls from true to false, and stays true when no callback came at all. It
    // therefore means something only after a test has seen frames arrive.
    std::atomic<bool> offMainThread { true };
    std::atomic<int> errors { 0 };
};

// Set in initTestCase(), before any context is opened, and only read afterwards.
QThread* mainThread = nullptr;

// Leaves the buffer as it is, since the tests judge the number and size of the calls and not the
// sound.
void countPcm(void* userData, unsigned int frames, void*)
{
    auto* calls = static_cast<BackendCalls*>(userData);
    ++calls->pcm;
    calls->frames += frames;
    if (frames > calls->largest)
        calls->largest = frames;
    if (QThread::currentThread() == mainThread)
        calls->offMainThread = false;
}

void countError(void* userData)
{
    ++static_cast<BackendCalls*>(userData)->errors;
}

const QString nullSink = QString::fromLatin1(PulseAudioServer::NullSinkName);

// Qt learns of a new device a moment after the server announced it; until
// then a context on it cannot open.
std::unique_ptr<AudioDeviceContext> openedContext(const MediaDeviceInfo& device, bool isInput, BackendCalls* calls)
{
    // Retries for ten seconds with a new context each time. After that the last one is returned
    // even if it is invalid, so callers check isValid() themselves.
    QDeadlineTimer deadline(10000);
    for (;;) {
        auto context = std::make_unique<AudioDeviceContext>(Mode::Regular, device, isInput, calls, countPcm, countError);
        if (context->isValid() || deadline.hasExpired())
            return context;
        // Unlike a plain sleep, qWait() keeps the event loop running, so events about new devices
        // can be handled between two tries.
        QTest::qWait(50);
    }
}

} // namespace

// The Linux back end against a PulseAudio server of the test's own with null
// sinks, which consume audio in real time, and null sources.
class tst_LinuxAudioBackend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listsTheNullSink();
    void playsInWholeFramesOnTheRenderThread();
    void capturesFromASource();
    void reportsDeviceChanges();
    void failsStreamsOfAVanishedDevice();
    void followsARestartedServer();

private:
    bool loadSink(const QString& name, QString* moduleIndex);

    PulseAudioServer m_server;
};

void tst_LinuxAudioBackend::initTestCase()
{
    QString why;
    // A skip in initTestCase() skips every test of the class, so a machine without PulseAudio
    // reports no failures.
    if (!m_server.start(&why))
        QSKIP(qPrintable(QStringLiteral("No PulseAudio server: ") + why));
    // Before Qt Multimedia first connects to PulseAudio.
    qputenv("PULSE_SERVER", m_server.address().toUtf8());
    AudioBackend::setInstance(nullptr);
    mainThread = QThread::currentThread();
}

bool tst_LinuxAudioBackend::loadSink(const QString& name, QString* moduleIndex)
{
    // The name also serves as the description, which is why the tests build the expected
    // MediaDeviceInfo from the same string twice. The output of load-module is the module's index,
    // which unload-module needs later; callers trim the line end off it.
    return m_server.pactl({ QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + name,
                              QStringLiteral("sink_properties=device.description=") + name },
        moduleIndex);
}

void tst_LinuxAudioBackend::listsTheNullSink()
{
    const MediaDeviceInfoList devices = AudioDeviceContext::availableAudioDevices(false);
    // The default device's entry comes first and the sink is also listed under its own name, so a
    // single sink already makes two.
    QVERIFY2(devices.size() >= 2, qPrintable(QString::number(devices.size())));
    QVERIFY(devices.first().isDefault());
    QVERIFY(devices.contains(MediaDeviceInfo(nullSink, QStringLiteral("TalvoraNull"))));
}

void tst_LinuxAudioBackend::playsInWholeFramesOnTheRenderThread()
{
    BackendCalls calls;
    AudioDeviceContext context(
        Mode::Regular, MediaDeviceInfo(nullSink, QStringLiteral("TalvoraNull")), false, &calls, countPcm, countError);
    QVERIFY(context.isValid());
    // The null sink's own format: 16-bit stereo at 44100 Hz.
    QCOMPARE(context.nativeAudioFrameFormat(), AudioFrameFormat(AudioFrameFormat::SampleFormat::Int16, 44100, 2));
    QCOMPARE(context.audioBufferCapacityInFrames(), 4096u);

    QVERIFY(context.start());
    // A quarter of a second of sound, 11025 frames. With at most 1024 frames a call, that takes at
    // least 11 calls.
    QTRY_VERIFY(calls.frames.load() >= 44100 / 4);
    QVERIFY(calls.largest.load() <= 1024);
    QVERIFY(calls.offMainThread.load());
    QVERIFY(context.pause());
    // Gives a callback already under way time to finish before the count is taken. In the 200 ms
    // that follow, a running stream would use up 8820 frames, so an unchanged count shows that the
    // pause holds.
    QTest::qWait(100);
    const int paused = calls.pcm.load();
    QTest::qWait(200);
    QCOMPARE(calls.pcm.load(), paused);
    QVERIFY(context.start());
    QTRY_VERIFY(calls.pcm.load() > paused);
    QCOMPARE(calls.errors.load(), 0);
}

void tst_LinuxAudioBackend::capturesFromASource()
{
    QString module;
    QVERIFY(m_server.pactl({ QStringLiteral("load-module"), QStringLiteral("module-null-source"), QStringLiteral("source_name=talvora_mic"),
                               QStringLiteral("description=TalvoraMic") },
        &module));
    const MediaDeviceInfo microphone(QStringLiteral("talvora_mic"), QStringLiteral("TalvoraMic"));
    QTRY_VERIFY_WITH_TIMEOUT(AudioDeviceContext::availableAudioDevices(true).contains(microphone), 10000);
    // The null sink's monitor is no microphone.
    for (const MediaDeviceInfo& input : AudioDeviceContext::availableAudioDevices(true))
        QVERIFY2(!input.id().endsWith(QLatin1String(".monitor")), qPrintable(input.id()));

    BackendCalls calls;
    {
        // The inner scope closes the context before the source is unloaded, so the stream never
        // sees its device vanish.
        const auto context = openedContext(microphone, true, &calls);
        QVERIFY(context->isValid());
        QVERIFY(context->start());
        // A tenth of a second at whatever rate the source has: 4410 frames at 44100 Hz, for
        // instance.
        QTRY_VERIFY(calls.frames.load() >= context->nativeAudioFrameFormat().sampleRate() / 10);
        QVERIFY(calls.offMainThread.load());
    }
    QVERIFY(m_server.pactl({ QStringLiteral("unload-module"), module.trimmed() }));
}

void tst_LinuxAudioBackend::reportsDeviceChanges()
{
    AudioDevicesMonitor monitor;
    // The spies record only what is emitted after they are attached, so they must exist before the
    // sink is loaded.
    QSignalSpy listChanged(&monitor, &AudioDevicesMonitor::availableAudioDevicesChanged);
    QSignalSpy defaultChanged(&monitor, &AudioDevicesMonitor::systemDefaultAudioDeviceChanged);

    QString module;
    QVERIFY(loadSink(QStringLiteral("talvora_second"), &module));
    QTRY_VERIFY_WITH_TIMEOUT(AudioDeviceContext::availableAudioDevices(false).contains(
                                 MediaDeviceInfo(QStringLiteral("talvora_second"), QStringLiteral("talvora_second"))),
        10000);
    QTRY_VERIFY_WITH_TIMEOUT(listChanged.count() > 0, 10000);

    QVERIFY(m_server.pactl({ QStringLiteral("set-default-sink"), QStringLiteral("talvora_second") }));
    // Looks for one emission with false, meaning an output, among however many came; reports about
    // inputs do not disturb the check.
    QTRY_VERIFY_WITH_TIMEOUT(defaultChanged.contains(QList<QVariant> { false }), 10000);

    // The null sink becomes the default again before the second sink goes, so that later tests
    // find the server as it was.
    QVERIFY(m_server.pactl({ QStringLiteral("set-default-sink"), nullSink }));
    QVERIFY(m_server.pactl({ QStringLiteral("unload-module"), module.trimmed() }));
}

void tst_LinuxAudioBackend::failsStreamsOfAVanishedDevice()
{
    QString module;
    QVERIFY(loadSink(QStringLiteral("talvora_unplugged"), &module));
    const MediaDeviceInfo device(QStringLiteral("talvora_unplugged"), QStringLiteral("talvora_unplugged"));
    QTRY_VERIFY_WITH_TIMEOUT(AudioDeviceContext::availableAudioDevices(false).contains(device), 10000);

    BackendCalls calls;
    const auto context = openedContext(device, false, &calls);
    QVERIFY(context->isValid());
    QVERIFY(context->start());
    // Waits for a first callback, so that the sink disappears under a stream that is running and
    // not one still starting.
    QTRY_VERIFY(calls.pcm.load() > 0);
    QVERIFY(m_server.pactl({ QStringLiteral("unload-module"), module.trimmed() }));
    QTRY_VERIFY_WITH_TIMEOUT(calls.errors.load() > 0, 10000);
}

void tst_LinuxAudioBackend::followsARestartedServer()
{
    AudioDevicesMonitor monitor;
    QSignalSpy listChanged(&monitor, &AudioDevicesMonitor::availableAudioDevicesChanged);
    QSignalSpy defaultChanged(&monitor, &AudioDevicesMonitor::systemDefaultAudioDeviceChanged);
    BackendCalls calls;
    const auto context = openedContext(MediaDeviceInfo(), false, &calls);
    QVERIFY(context->isValid());
    QVERIFY(context->start());

    // Every device is gone while no server answers, and the streams fail.
    m_server.stop();
    QTRY_VERIFY_WITH_TIMEOUT(calls.errors.load() > 0, 10000);
    QTRY_COMPARE(AudioDeviceContext::availableAudioDevices(false), MediaDeviceInfoList());
    // Not polled: by the time the list reads as empty, the monitor is expected to have reported
    // both changes.
    QVERIFY(listChanged.count() > 0);
    QVERIFY(defaultChanged.contains(QList<QVariant> { false }));

    // Forgets the reports of the shutdown, so that the checks below can be met only by reports of
    // the restart.
    listChanged.clear();
    defaultChanged.clear();
    QString why;
    // PULSE_SERVER was set once in initTestCase(), so the new server has to answer at the same
    // address to be found.
    QVERIFY2(m_server.start(&why), qPrintable(why));
    QTRY_VERIFY_WITH_TIMEOUT(
        AudioDeviceContext::availableAudioDevices(false).contains(MediaDeviceInfo(nullSink, QStringLiteral("TalvoraNull"))), 10000);
    QVERIFY(listChanged.count() > 0);
    QVERIFY(defaultChanged.contains(QList<QVariant> { false }));
}

TALVORA_TEST_CLASS(tst_LinuxAudioBackend)
#include "tst_linuxaudiobackend.moc"
