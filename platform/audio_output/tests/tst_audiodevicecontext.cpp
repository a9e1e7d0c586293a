/*
 * Checks how AudioDeviceContext finds a device, lists devices, judges formats, sizes its buffer
 * and passes on callbacks, with a fake back end in place of the system's. init() installs a new
 * back end before each test function and each data row, and cleanup() takes it out again. A test
 * sets up the fake devices, constructs a context and compares its answers, the streams open in the
 * back end and the captured log. The callbacks only count into m_calls, which the whole class
 * shares.
 */
#include "audio_output/audiodevicecontext.h"
#include "audio_output/fakeaudiobackend.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using audio_kit::Mode;
using audio_kit_impl::AudioDeviceContext;
using av_media_kit::AudioFrameFormat;
using FakeDevice = FakeAudioBackend::FakeDevice;
using SampleType = NativeStreamFormat::SampleType;

// Lets test tables hold this type as a column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(NativeStreamFormat)
namespace {

// What the callbacks saw, written on the render and error threads.
struct Calls
{
    std::atomic<int> pcm { 0 };
    std::atomic<unsigned> lastFrames { 0 };
    std::atomic<QThread*> pcmThread { nullptr };
    std::atomic<int> errors { 0 };
};

void onPcm(void* userData, unsigned int frames, void*)
{
    auto* calls = static_cast<Calls*>(userData);
    calls->lastFrames = frames;
    calls->pcmThread = QThread::currentThread();
    // Counted last, so a test that sees the new count also sees the frames and the thread of that
    // call.
    ++calls->pcm;
}

void onError(void* userData)
{
    ++static_cast<Calls*>(userData)->errors;
}

// Unless told otherwise, a device takes 512 frames at a time of 16-bit stereo at 44100 Hz.
FakeDevice device(const QString& id, const QString& name, int bufferFrameSize = 512,
    NativeStreamFormat format = { SampleType::SignedInteger, 16, 44100, 2 })
{
    return FakeDevice { id, name, format, bufferFrameSize };
}

} // namespace

class tst_AudioDeviceContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void findsTheDevice_data();
    void findsTheDevice();
    void aMissingDeviceIsToldOnceUntilFound();
    void listsDevices_data();
    void listsDevices();
    void mapsNativeFormats_data();
    void mapsNativeFormats();
    void rejectsUnsupportedFormat();
    void bufferCapacity_data();
    void bufferCapacity();
    void callsBackOnTheRenderThread();
    void reportsDeviceFailure();

private:
    std::unique_ptr<FakeAudioBackend> m_backend;
    Calls m_calls;
};

void tst_AudioDeviceContext::init()
{
    m_backend = std::make_unique<FakeAudioBackend>();
    AudioBackend::setInstance(m_backend.get());
    // One test object serves all the tests, so the counts would carry over. The last frames and
    // thread need no reset: they are read only after new calls were counted.
    m_calls.pcm = 0;
    m_calls.errors = 0;
}

void tst_AudioDeviceContext::cleanup()
{
    // Taken out before it is destroyed, so that the instance never points to a dead back end.
    AudioBackend::setInstance(nullptr);
    m_backend.reset();
}

void tst_AudioDeviceContext::findsTheDevice_data()
{
    QTest::addColumn<QList<FakeDevice>>("devices");
    QTest::addColumn<QString>("defaultId");
    QTest::addColumn<MediaDeviceInfo>("wanted");
    // The id of the stream expected to be open; empty when no device may be found.
    QTest::addColumn<QString>("opened");

    const QList<FakeDevice> two { device("a", "Speakers"), device("b", "Headphones") };
    // An empty MediaDeviceInfo asks for the system's default device.
    QTest::newRow("default") << two << "b" << MediaDeviceInfo() << "b";
    QTest::newRow("by id") << two << "b" << MediaDeviceInfo("a", "Speakers") << "a";
    QTest::newRow("the name is not compared") << two << "b" << MediaDeviceInfo("a", "Other name") << "a";
    // The device without an id must be skipped without ending the search.
    QTest::newRow("after a device without id") << QList<FakeDevice> { device("a", "Speakers"), device("", "Unnamed"), device("c", "Dock") }
                                               << "a" << MediaDeviceInfo("c", "Dock") << "c";
    QTest::newRow("an empty id never matches") << QList<FakeDevice> { device("", "Unnamed") } << "" << MediaDeviceInfo("", "Unnamed") << "";
    // Neither the equal name nor the default "a" may stand in for the missing id.
    QTest::newRow("unknown id") << two << "a" << MediaDeviceInfo("z", "Speakers") << "";
    // With no default named, the first device must not be taken instead.
    QTest::newRow("no default named") << two << "" << MediaDeviceInfo() << "";
    QTest::newRow("no devices") << QList<FakeDevice>() << "" << MediaDeviceInfo("a", "Speakers") << "";
}

void tst_AudioDeviceContext::findsTheDevice()
{
    QFETCH(QList<FakeDevice>, devices);
    QFETCH(QString, defaultId);
    QFETCH(MediaDeviceInfo, wanted);
    QFETCH(QString, opened);

    // Set up before the context exists, because its constructor already looks for the device.
    m_backend->setDevices(false, devices);
    m_backend->setDefaultDeviceId(false, defaultId);
    LogCapture log;
    AudioDeviceContext context(Mode::Regular, wanted, false, &m_calls, onPcm, onError);
    QCOMPARE(context.isValid(), !opened.isEmpty());
    // Compared while the context lives: its stream leaves this list when it closes.
    QCOMPARE(m_backend->openStreamDeviceIds(), opened.isEmpty() ? QStringList() : QStringList { opened });
    if (opened.isEmpty()) {
        // The failing rows each want a different device, so this message is never the repeat of
        // one already logged.
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Failed to find audio device, device: ") + wanted.toString() });
        // A context without a device must still answer, with failure or zero.
        QVERIFY(!context.start());
        QCOMPARE(context.audioBufferCapacityInFrames(), 0u);
        QCOMPARE(context.outputLatencyInMilliseconds(), qint64(0));
    } else {
        QCOMPARE(log.count(), 0);
    }
}

void tst_AudioDeviceContext::aMissingDeviceIsToldOnceUntilFound()
{
    const MediaDeviceInfo headset(QStringLiteral("headset"), QStringLiteral("Headset"));
    const MediaDeviceInfo dock(QStringLiteral("dock"), QStringLiteral("Dock"));
    // Each call makes a context of its own and closes it again, so whatever keeps a repeated
    // message back has to outlast the single context.
    const auto open = [this](const MediaDeviceInfo& wanted) {
        LogCapture log;
        AudioDeviceContext context(Mode::Regular, wanted, false, &m_calls, onPcm, onError);
        return log.texts(QtCriticalMsg);
    };
    const auto told = [](const MediaDeviceInfo& wanted) {
        return QStringList { QStringLiteral("Failed to find audio device, device: ") + wanted.toString() };
    };
    m_backend->setDevices(false, { device("a", "Speakers") });

    // Each cue and each retry on the missing headset.
    QCOMPARE(open(headset), told(headset));
    QCOMPARE(open(headset), QStringList());
    QCOMPARE(open(headset), QStringList());
    // Another missing device is news, and so is the first one again after it.
    QCOMPARE(open(dock), told(dock));
    // Only the last missing device is remembered: the dock has taken the headset's place.
    QCOMPARE(open(headset), told(headset));
    // Plugged in and out again.
    m_backend->setDevices(false, { device("a", "Speakers"), device("headset", "Headset") });
    // Finding the headset logs nothing and also ends the silence about it, which the next step
    // checks.
    QCOMPARE(open(headset), QStringList());
    m_backend->setDevices(false, { device("a", "Speakers") });
    QCOMPARE(open(headset), told(headset));
}

void tst_AudioDeviceContext::listsDevices_data()
{
    QTest::addColumn<QList<FakeDevice>>("devices");
    QTest::addColumn<QString>("defaultId");
    QTest::addColumn<MediaDeviceInfoList>("listed");

    // The empty entry for the default comes first, and the device behind it is still listed under
    // its own name.
    QTest::newRow("default first") << QList<FakeDevice> { device("a", "Speakers"), device("b", "Headphones") } << "b"
                                   << MediaDeviceInfoList { MediaDeviceInfo(), MediaDeviceInfo("a", "Speakers"),
                                          MediaDeviceInfo("b", "Headphones") };
    // Without a default there is no empty entry either.
    QTest::newRow("no default named") << QList<FakeDevice> { device("a", "Speakers") } << ""
                                      << MediaDeviceInfoList { MediaDeviceInfo("a", "Speakers") };
    QTest::newRow("devices without id or name left out") << QList<FakeDevice> { device("", "Unnamed"), device("a", ""),
        device("b", "Headphones") } << "b" << MediaDeviceInfoList { MediaDeviceInfo(), MediaDeviceInfo("b", "Headphones") };
    // A default id alone, with no device to go with it, must not produce an entry.
    QTest::newRow("none") << QList<FakeDevice>() << "a" << MediaDeviceInfoList();
}

void tst_AudioDeviceContext::listsDevices()
{
    QFETCH(QList<FakeDevice>, devices);
    QFETCH(QString, defaultId);
    QFETCH(MediaDeviceInfoList, listed);

    // Only the outputs are replaced; the inputs stay as the fake back end provides them.
    m_backend->setDevices(false, devices);
    m_backend->setDefaultDeviceId(false, defaultId);
    QCOMPARE(AudioDeviceContext::availableAudioDevices(false), listed);
    // The input list is a list of its own.
    QCOMPARE(AudioDeviceContext::availableAudioDevices(true),
        (MediaDeviceInfoList { MediaDeviceInfo(), MediaDeviceInfo(FakeAudioBackend::InputId, QStringLiteral("Fake Input")) }));
}

// Type and width decide together: 16 and 32 bits count as integers, 32 and 64 as floating point.
// Every other pair here must give an empty format, however usable its rate and channels are.
void tst_AudioDeviceContext::mapsNativeFormats_data()
{
    QTest::addColumn<NativeStreamFormat>("native");
    QTest::addColumn<AudioFrameFormat>("format");

    using SampleFormat = AudioFrameFormat::SampleFormat;
    QTest::newRow("Int16") << NativeStreamFormat { SampleType::SignedInteger, 16, 44100, 2 }
                           << AudioFrameFormat(SampleFormat::Int16, 44100, 2);
    QTest::newRow("Int32") << NativeStreamFormat { SampleType::SignedInteger, 32, 48000, 6 }
                           << AudioFrameFormat(SampleFormat::Int32, 48000, 6);
    QTest::newRow("Float") << NativeStreamFormat { SampleType::Float, 32, 96000, 1 } << AudioFrameFormat(SampleFormat::Float, 96000, 1);
    QTest::newRow("Double") << NativeStreamFormat { SampleType::Float, 64, 48000, 2 } << AudioFrameFormat(SampleFormat::Double, 48000, 2);
    QTest::newRow("24-bit integer") << NativeStreamFormat { SampleType::SignedInteger, 24, 48000, 2 } << AudioFrameFormat();
    QTest::newRow("unsigned 8-bit") << NativeStreamFormat { SampleType::UnsignedInteger, 8, 8000, 1 } << AudioFrameFormat();
    QTest::newRow("16-bit float") << NativeStreamFormat { SampleType::Float, 16, 48000, 2 } << AudioFrameFormat();
    // The width alone would suit Int16, but the type is not known.
    QTest::newRow("unknown") << NativeStreamFormat { SampleType::Unknown, 16, 48000, 2 } << AudioFrameFormat();
}

void tst_AudioDeviceContext::mapsNativeFormats()
{
    QFETCH(NativeStreamFormat, native);
    QFETCH(AudioFrameFormat, format);

    QVERIFY(AudioDeviceContext::fromNativeAudioFrameFormat(native) == format);
}

void tst_AudioDeviceContext::rejectsUnsupportedFormat()
{
    // The device is found, so only its 24-bit format can make the context invalid.
    m_backend->setDevices(false, { device("a", "Studio", 512, { SampleType::SignedInteger, 24, 48000, 2 }) });
    LogCapture log;
    AudioDeviceContext context(Mode::Regular, MediaDeviceInfo("a", "Studio"), false, &m_calls, onPcm, onError);
    QVERIFY(!context.isValid());
    QVERIFY(!context.nativeAudioFrameFormat().isValid());
    QCOMPARE(log.texts(QtWarningMsg),
        QStringList { QStringLiteral("Unsupported native audio frame format: signed integer, 24 bits, 48000 Hz, 2 channels") });
    QVERIFY(!context.start());
    QVERIFY(!context.pause());
}

// The latency is the buffer in whole milliseconds, rounded down: 512 * 1000 / 44100 = 11.6 gives
// 11, and 8192 * 1000 / 48000 = 170.7 gives 170.
void tst_AudioDeviceContext::bufferCapacity_data()
{
    QTest::addColumn<int>("bufferFrameSize");
    QTest::addColumn<int>("rate");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<unsigned>("capacity");
    QTest::addColumn<qint64>("latency");

    QTest::newRow("512, regular") << 512 << 44100 << Mode::Regular << 4096u << qint64(11);
    QTest::newRow("8192, regular") << 8192 << 48000 << Mode::Regular << 8192u << qint64(170);
    // 1200 frames are 25 ms at 48 kHz, far below the 4096 that the regular mode gives for the same
    // buffer.
    QTest::newRow("512, tight, 48 kHz") << 512 << 48000 << Mode::Tight << 1200u << qint64(10);
    // In tight mode the capacity may be smaller than the device's buffer, but the latency still
    // counts the whole buffer.
    QTest::newRow("8192, tight") << 8192 << 48000 << Mode::Tight << 4096u << qint64(170);
    QTest::newRow("2048, tight") << 2048 << 44100 << Mode::Tight << 2048u << qint64(46);
    // An unknown size yields zeros, yet the context has to stay valid, as the test checks for
    // every row.
    QTest::newRow("unknown buffer size") << 0 << 48000 << Mode::Regular << 0u << qint64(0);
}

void tst_AudioDeviceContext::bufferCapacity()
{
    QFETCH(int, bufferFrameSize);
    QFETCH(int, rate);
    QFETCH(Mode, mode);
    QFETCH(unsigned, capacity);
    QFETCH(qint64, latency);

    m_backend->setDevices(false, { device("a", "Speakers", bufferFrameSize, { SampleType::Float, 32, rate, 2 }) });
    AudioDeviceContext context(mode, MediaDeviceInfo("a", "Speakers"), false, &m_calls, onPcm, onError);
    QVERIFY(context.isValid());
    QCOMPARE(context.audioBufferCapacityInFrames(), capacity);
    QCOMPARE(context.outputLatencyInMilliseconds(), latency);
}

void tst_AudioDeviceContext::callsBackOnTheRenderThread()
{
    AudioDeviceContext context(Mode::Regular, MediaDeviceInfo(), false, &m_calls, onPcm, onError);
    QVERIFY(context.isValid());
    QCOMPARE(context.nativeAudioFrameFormat(), AudioFrameFormat(AudioFrameFormat::SampleFormat::Int16, 44100, 2));
    // Created paused.
    QTest::qWait(50);
    QCOMPARE(m_calls.pcm.load(), 0);

    QVERIFY(context.start());
    // Waits until three calls have come, which shows a running stream and not a single call at the
    // start.
    QTRY_VERIFY(m_calls.pcm.load() >= 3);
    QCOMPARE(m_calls.lastFrames.load(), 512u);
    QVERIFY(m_calls.pcmThread.load() != QThread::currentThread());

    QVERIFY(context.pause());
    // Gives a call already under way at the pause time to finish before the count is taken; after
    // that the count must stand still.
    QTest::qWait(30);
    const int paused = m_calls.pcm.load();
    QTest::qWait(60);
    QCOMPARE(m_calls.pcm.load(), paused);
    QVERIFY(context.start());
    // Compared with the count at the pause, since the earlier calls are still included.
    QTRY_VERIFY(m_calls.pcm.load() > paused);
}

void tst_AudioDeviceContext::reportsDeviceFailure()
{
    {
        AudioDeviceContext context(Mode::Regular, MediaDeviceInfo(), false, &m_calls, onPcm, onError);
        QVERIFY(context.start());
        // A failure of some other device must not reach this context.
        m_backend->failDevice(QStringLiteral("another device"));
        QCOMPARE(m_calls.errors.load(), 0);
        m_backend->failDevice(FakeAudioBackend::OutputId);
        // Read without waiting, so failDevice() has to have run the callback by the time it
        // returns.
        QCOMPARE(m_calls.errors.load(), 1);
    }
    // A closed context hears nothing more of its device.
    QCOMPARE(m_backend->openStreamDeviceIds(), QStringList());
    m_backend->failDevice(FakeAudioBackend::OutputId);
    QCOMPARE(m_calls.errors.load(), 1);
}

TALVORA_TEST_CLASS(tst_AudioDeviceContext)
#include "tst_audiodevicecontext.moc"
