// The render callback under load, run by hand:
//   bench_sound_output [rounds]
// Each round plays 16 overlapping copies of the longest shipped cue through
// SoundEffectPlayer on the fake device (a thread per stream calling back with
// 512-frame buffers in real time), once on a 16-bit 44100 Hz device (no
// resampling) and once on a 32-bit float 48000 Hz one (resampled on the sound
// threads). It prints how long one render call took, how many allocations
// happened inside render calls (malloc is counted on render threads while a
// call runs) and how many refill requests the calls posted.

#include "audio_kit/audioendpoint.h"
#include "audio_kit/soundeffectplayer.h"
#include "audio_output/fakeaudiobackend.h"
#include "qtaux_core_middle/standarddirs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* pointer, size_t size);

namespace {

thread_local bool inRenderCall = false;
std::atomic<long> renderAllocations { 0 };

} // namespace

extern "C" void* malloc(size_t size)
{
    if (inRenderCall)
        ++renderAllocations;
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    if (inRenderCall)
        ++renderAllocations;
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* pointer, size_t size)
{
    if (inRenderCall)
        ++renderAllocations;
    return __libc_realloc(pointer, size);
}

namespace {

constexpr int Sounds = 16;

class RenderTimer : public FakeAudioBackend::RenderObserver
{
public:
    RenderTimer()
        : m_nanoseconds(1 << 20)
    { }

    void beforeRender() override { inRenderCall = true; }

    void afterRender(const QString&, const char*, int, qint64 nanoseconds) override
    {
        inRenderCall = false;
        const int index = m_count++;
        if (index < int(m_nanoseconds.size()))
            m_nanoseconds[size_t(index)] = nanoseconds;
    }

    void reset() { m_count = 0; }

    std::vector<qint64> samples() const
    {
        const int count = std::min<int>(m_count.load(), int(m_nanoseconds.size()));
        return std::vector<qint64>(m_nanoseconds.begin(), m_nanoseconds.begin() + count);
    }

private:
    std::vector<qint64> m_nanoseconds;
    std::atomic<int> m_count { 0 };
};

// Counts the refill requests as they are delivered to the endpoints.
class CountingApplication : public QCoreApplication
{
public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() == audio_kit_impl::AudioEndpoint::RefillEventType)
            ++refillRequests;
        return QCoreApplication::notify(receiver, event);
    }

    std::atomic<long> refillRequests { 0 };
};

void runRound(CountingApplication& app, FakeAudioBackend& backend, RenderTimer& timer, const char* label, const NativeStreamFormat& format)
{
    backend.setDevices(false, { FakeAudioBackend::FakeDevice { FakeAudioBackend::OutputId, QStringLiteral("Fake Output"), format, 512 } });
    timer.reset();
    renderAllocations = 0;
    app.refillRequests = 0;
    const QString path = StandardDirs::resourcesDir().filePath(QStringLiteral("sound/visitor-call.wav"));
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < Sounds; ++i)
        SoundEffectPlayer::play(path, MediaDeviceInfo(), 0.8);
    int mostOpen = 0;
    while (elapsed.elapsed() < 500 || !backend.openStreamDeviceIds().isEmpty()) {
        mostOpen = std::max<int>(mostOpen, int(backend.openStreamDeviceIds().size()));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // Let the players delete themselves.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }

    std::vector<qint64> samples = timer.samples();
    std::sort(samples.begin(), samples.end());
    const auto at
        = [&samples](double quantile) { return samples.empty() ? 0.0 : samples[size_t(quantile * double(samples.size() - 1))] / 1000.0; };
    double total = 0;
    for (qint64 sample : samples)
        total += double(sample);
    std::printf("%s: %d sounds, at most %d streams at once, %zu render calls of 512 frames in %.1f s\n", label, Sounds, mostOpen,
        samples.size(), double(elapsed.elapsed()) / 1000.0);
    std::printf("  render call: mean %.2f us, median %.2f us, 99th percentile %.2f us, 99.9th %.2f us, longest %.2f us (objective: under "
                "1000 us)\n",
        samples.empty() ? 0.0 : total / double(samples.size()) / 1000.0, at(0.5), at(0.99), at(0.999), at(1.0));
    std::printf("  allocations inside render calls: %ld; refill requests posted: %ld (%.2f per render call)\n", renderAllocations.load(),
        app.refillRequests.load(), samples.empty() ? 0.0 : double(app.refillRequests.load()) / double(samples.size()));
}

} // namespace

int main(int argc, char** argv)
{
    CountingApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 1;
    FakeAudioBackend backend;
    RenderTimer timer;
    backend.setRenderObserver(&timer);
    AudioBackend::setInstance(&backend);

    // The debug lines of every sound would only add noise.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    for (int round = 0; round < rounds; ++round) {
        runRound(app, backend, timer, "16-bit stereo 44100 Hz device", { NativeStreamFormat::SampleType::SignedInteger, 16, 44100, 2 });
        runRound(app, backend, timer, "float stereo 48000 Hz device", { NativeStreamFormat::SampleType::Float, 32, 48000, 2 });
    }
    AudioBackend::setInstance(nullptr);
    return 0;
}
