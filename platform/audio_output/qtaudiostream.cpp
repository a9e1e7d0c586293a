/*
 * Moves PCM data between the owner's callback and a Qt sink or source. QtAudioStream is the
 * owner's handle; it starts a thread and puts a QtRenderer there, which creates, runs and deletes
 * the Qt objects, and PcmDevice turns Qt's reads and writes into callback calls. Opening,
 * starting, pausing and closing are blocking calls into that thread, so none of them may be made
 * from it: the thread would wait for itself. Errors travel the other way, through reportError().
 */
#include "audio_output/qtaudiostream.h"

#include "audio_output/linuxaudiobackend.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QDebug>
#include <QIODevice>

#include <cstring>

namespace audio_output_impl {

namespace {

// The width is not part of the result, so Int16 and Int32 map to the same type; format() adds it
// from the bytes per sample. Unknown makes the constructor open nothing.
NativeStreamFormat::SampleType sampleTypeOf(QAudioFormat::SampleFormat sampleFormat)
{
    switch (sampleFormat) {
    case QAudioFormat::UInt8:
        return NativeStreamFormat::SampleType::UnsignedInteger;
    case QAudioFormat::Int16:
    case QAudioFormat::Int32:
        return NativeStreamFormat::SampleType::SignedInteger;
    case QAudioFormat::Float:
        return NativeStreamFormat::SampleType::Float;
    default:
        return NativeStreamFormat::SampleType::Unknown;
    }
}

/// The device between Qt and the PCM callback: the sink reads from it, the
/// source writes into it, always in whole frames.
class PcmDevice : public QIODevice
{
public:
    PcmDevice(const QAudioFormat& format, const AudioBackend::StreamCallbacks& callbacks, QObject* parent)
        : QIODevice(parent)
        , m_bytesPerFrame(format.bytesPerFrame())
        , m_callbacks(callbacks)
    { }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_bytesPerFrame <= 0)
            return 0;
        // With 4 bytes per frame, a request for 10000 bytes holds 2500 frames, is cut to 1024 and
        // returns 4096 bytes; one for 3 bytes returns 0.
        const qint64 frames = qMin<qint64>(maxSize / m_bytesPerFrame, QtAudioStream::BufferFrameSize);
        if (frames <= 0)
            return 0;
        // The callback has to fill all the frames, with silence if need be, since they are
        // reported as read whatever it does.
        m_callbacks.pcmDataCallback(m_callbacks.userData, unsigned(frames), data);
        return frames * m_bytesPerFrame;
    }

    qint64 writeData(const char* data, qint64 size) override
    {
        // Such data is dropped but reported as written. The limit is what m_partialFrame holds: 64
        // channels of 32-bit samples make 256 bytes and still fit.
        if (m_bytesPerFrame <= 0 || m_bytesPerFrame > int(sizeof m_partialFrame))
            return size;
        qint64 offset = 0;
        // A frame split between two writes is put together first.
        if (m_partialBytes > 0) {
            // With 4-byte frames, 3 bytes held and 9 arriving, 1 byte completes the held frame,
            // which is passed on alone; the other 8 go out below as 2 frames.
            const int missing = int(qMin<qint64>(m_bytesPerFrame - m_partialBytes, size));
            std::memcpy(m_partialFrame + m_partialBytes, data, size_t(missing));
            m_partialBytes += missing;
            offset = missing;
            if (m_partialBytes < m_bytesPerFrame)
                return size;
            m_callbacks.pcmDataCallback(m_callbacks.userData, 1, m_partialFrame);
            m_partialBytes = 0;
        }
        while (offset < size) {
            const qint64 frames = qMin<qint64>((size - offset) / m_bytesPerFrame, QtAudioStream::BufferFrameSize);
            if (frames == 0)
                break;
            // The callback has one signature for both directions, hence the cast; for input it
            // must only read the data.
            m_callbacks.pcmDataCallback(m_callbacks.userData, unsigned(frames), const_cast<char*>(data + offset));
            offset += frames * m_bytesPerFrame;
        }
        // Less than one frame is left, so it fits the buffer. It waits there for the next write.
        m_partialBytes = int(size - offset);
        std::memcpy(m_partialFrame, data + offset, size_t(m_partialBytes));
        return size;
    }

private:
    const int m_bytesPerFrame;
    const AudioBackend::StreamCallbacks m_callbacks;
    char m_partialFrame[256];
    int m_partialBytes = 0;
};

} // namespace

/// The sink or source and its device, on the render thread.
class QtRenderer : public QObject
{
public:
    // Runs on the thread that creates the stream. The PCM device is made a child so that
    // moveToThread() takes it along, and the renderer has no parent, which moving requires.
    QtRenderer(
        QtAudioStream* stream, const QAudioDevice& device, const QAudioFormat& format, const AudioBackend::StreamCallbacks& callbacks)
        : m_stream(stream)
        , m_device(device)
        , m_format(format)
        , m_pcmDevice(new PcmDevice(format, callbacks, this))
    { }

    // Must run on the render thread, so that the sink or source belongs to it. Sound does not flow
    // before start().
    bool open()
    {
        if (m_stream->isInput()) {
            m_source = new QAudioSource(m_device, m_format, this);
            // The duration is in microseconds. At 48000 Hz with 4-byte frames, 60 ms are 2880
            // frames or 11520 bytes.
            m_source->setBufferSize(m_format.bytesForDuration(QtAudioStream::SinkBufferMillis * 1000));
            connect(m_source, &QAudioSource::stateChanged, this, [this] { onStateChanged(m_source->error()); });
        } else {
            m_sink = new QAudioSink(m_device, m_format, this);
            m_sink->setBufferSize(m_format.bytesForDuration(QtAudioStream::SinkBufferMillis * 1000));
            connect(m_sink, &QAudioSink::stateChanged, this, [this] { onStateChanged(m_sink->error()); });
        }
        return m_pcmDevice->open(
            m_stream->isInput() ? QIODevice::WriteOnly | QIODevice::Unbuffered : QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool start()
    {
        // A paused stream is resumed and a stopped one started; one already active or idle is left
        // as it is, so a repeated call does no harm.
        const QAudio::State state = m_sink ? m_sink->state() : m_source->state();
        if (state == QAudio::SuspendedState) {
            m_sink ? m_sink->resume() : m_source->resume();
        } else if (state == QAudio::StoppedState) {
            m_sink ? m_sink->start(m_pcmDevice) : m_source->start(m_pcmDevice);
        }
        // Read after the start, as Qt may settle on another size than the one asked for.
        m_bufferBytes.store(int(m_sink ? m_sink->bufferSize() : m_source->bufferSize()));
        return checked("Failed to start audio stream, error: ");
    }

    bool pause()
    {
        // A stream that is not running has nothing to suspend; the call then succeeds unless an
        // earlier failure is still recorded.
        const QAudio::State state = m_sink ? m_sink->state() : m_source->state();
        if (state == QAudio::ActiveState || state == QAudio::IdleState)
            m_sink ? m_sink->suspend() : m_source->suspend();
        return checked("Failed to pause audio stream, error: ");
    }

    void close()
    {
        if (m_sink) {
            // Disconnected before stopping, or the state change caused by stop() could be reported
            // as a device error.
            m_sink->disconnect(this);
            m_sink->stop();
        }
        if (m_source) {
            m_source->disconnect(this);
            m_source->stop();
        }
        // Deleted before the base class deletes the PCM device, so that neither outlives the
        // device it reads from or writes to. One of the two is null.
        delete m_sink;
        delete m_source;
        m_sink = nullptr;
        m_source = nullptr;
    }

    int bufferBytes() const { return m_bufferBytes.load(); }

private:
    static bool isFailure(QAudio::Error error)
    {
        // An underrun is left out: data that came late is no reason to fail the stream.
        return error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError;
    }

    void onStateChanged(QAudio::Error error)
    {
        if (isFailure(error))
            m_stream->reportError();
    }

    bool checked(const char* text)
    {
        const QAudio::Error error = m_sink ? m_sink->error() : m_source->error();
        if (!isFailure(error))
            return true;
        qCritical().noquote() << QLatin1String(text) + QString::number(int(error));
        return false;
    }

    QtAudioStream* const m_stream; // Not owned.
    const QAudioDevice m_device;
    const QAudioFormat m_format;
    PcmDevice* const m_pcmDevice; // Child.
    QAudioSink* m_sink = nullptr; // Child.
    QAudioSource* m_source = nullptr; // Child.
    // Written on the render thread and read by latencyFrames() on the caller's.
    std::atomic<int> m_bufferBytes { 0 };
};

QtAudioStream::QtAudioStream(
    LinuxAudioBackend* backend, const QAudioDevice& device, bool isInput, const AudioBackend::StreamCallbacks& callbacks)
    : m_backend(backend)
    , m_device(device)
    , m_format(device.preferredFormat())
    , m_isInput(isInput)
    , m_callbacks(callbacks)
{
    if (sampleTypeOf(m_format.sampleFormat()) == NativeStreamFormat::SampleType::Unknown || m_format.bytesPerFrame() <= 0) {
        // Nothing can be exchanged; the context rejects the format.
        return;
    }
    m_renderThread.setObjectName(QStringLiteral("AudioRenderThread"));
    m_renderThread.start(QThread::TimeCriticalPriority);
    auto* renderer = new QtRenderer(this, m_device, m_format, m_callbacks);
    renderer->moveToThread(&m_renderThread);
    bool opened = false;
    // The lambda may write to a local variable only because the call blocks until it has run.
    QMetaObject::invokeMethod(
        renderer, [renderer, &opened] { opened = renderer->open(); }, Qt::BlockingQueuedConnection);
    if (!opened) {
        qCritical().noquote() << "Failed to open audio stream, device: " + QString::fromUtf8(m_device.id());
        m_failed = true;
        QMetaObject::invokeMethod(
            renderer, [renderer] { delete renderer; }, Qt::BlockingQueuedConnection);
        m_renderThread.quit();
        m_renderThread.wait();
        return;
    }
    // Set and registered only after a successful open, so a null m_renderer tells the other
    // methods, the destructor included, that there is neither a running thread nor a registration.
    m_renderer = renderer;
    m_backend->addStream(this);
}

QtAudioStream::~QtAudioStream()
{
    if (!m_renderer)
        return;
    // A vanished device no longer reaches this stream once it is removed.
    m_backend->removeStream(this);
    QtRenderer* renderer = m_renderer;
    QMetaObject::invokeMethod(
        renderer,
        [renderer] {
            renderer->close();
            delete renderer;
        },
        Qt::BlockingQueuedConnection);
    // The renderer is gone by now. The wait is needed because a QThread must not be destroyed
    // while it runs.
    m_renderThread.quit();
    m_renderThread.wait();
}

void QtAudioStream::reportError()
{
    m_callbacks.errorCallback(m_callbacks.userData);
}

NativeStreamFormat QtAudioStream::format() const
{
    return NativeStreamFormat { sampleTypeOf(m_format.sampleFormat()), m_format.bytesPerSample() * 8, m_format.sampleRate(),
        m_format.channelCount() };
}

int QtAudioStream::latencyFrames() const
{
    const int bytesPerFrame = m_format.bytesPerFrame();
    // Zero before the first start, when no buffer size is known yet. Afterwards 11520 bytes of
    // 4-byte frames give 2880.
    return m_renderer && bytesPerFrame > 0 ? m_renderer->bufferBytes() / bytesPerFrame : 0;
}

bool QtAudioStream::start()
{
    if (!m_renderer)
        return false;
    bool started = false;
    QtRenderer* renderer = m_renderer;
    QMetaObject::invokeMethod(
        renderer, [renderer, &started] { started = renderer->start(); }, Qt::BlockingQueuedConnection);
    return started;
}

bool QtAudioStream::pause()
{
    if (!m_renderer)
        return false;
    bool paused = false;
    QtRenderer* renderer = m_renderer;
    QMetaObject::invokeMethod(
        renderer, [renderer, &paused] { paused = renderer->pause(); }, Qt::BlockingQueuedConnection);
    return paused;
}

} // namespace audio_output_impl
