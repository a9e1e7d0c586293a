#pragma once

#include <QList>
#include <QString>

/// The owner's function that fills (output) or takes (input) `frameCount`
/// whole frames of the native format in `buffer`; called on the stream's
/// render thread.
using Audio_pcmDataCallback = void (*)(void* userData, unsigned int frameCount, void* buffer);
/// The owner's function told that the device failed; called on any thread.
using Audio_errorCallback = void (*)(void* userData);

/// The sample layout in which a device exchanges audio, as the system
/// describes it.
struct NativeStreamFormat
{
    enum class SampleType
    {
        Unknown,
        UnsignedInteger,
        SignedInteger,
        Float,
    };

    SampleType sampleType = SampleType::Unknown;
    int bitsPerSample = 0;
    int sampleRate = 0;
    int channelCount = 0;

    /// For log lines: type, bits, rate and channels.
    QString toString() const;
};

/// One device opened for one direction. It is created paused; after its
/// destructor returns, none of its callbacks runs any more.
class AudioBackendStream
{
public:
    virtual ~AudioBackendStream();

    virtual NativeStreamFormat format() const = 0;
    /// The most frames one render call asks for; 0 when the system cannot say.
    virtual int bufferFrameSize() const = 0;
    /// Frames queued between the render call and the speaker; 0 when unknown.
    virtual int latencyFrames() const = 0;
    /// Both log why they fail.
    virtual bool start() = 0;
    virtual bool pause() = 0;
};

/// The system's audio devices as the device contexts see them: the device
/// lists, the default devices and the streams. One back end serves the whole
/// process: the Qt Multimedia one, or a fake that a test installs.
class AudioBackend
{
public:
    struct Device
    {
        /// The system's unique id; may be empty for a device the system cannot name.
        QString id;
        QString name;
    };

    struct StreamCallbacks
    {
        void* userData = nullptr;
        Audio_pcmDataCallback pcmDataCallback = nullptr;
        Audio_errorCallback errorCallback = nullptr;
    };

    virtual ~AudioBackend();

    /// The devices of the direction in the system's order; false when the
    /// list cannot be read.
    virtual bool devices(bool isInput, QList<Device>* devices) = 0;
    /// The direction's default device; false when the system names none.
    virtual bool defaultDevice(bool isInput, Device* device) = 0;
    /// Opens the device with this id in its own format, paused; null (logged)
    /// when it cannot.
    virtual AudioBackendStream* openStream(const QString& deviceId, bool isInput, const StreamCallbacks& callbacks) = 0;
    /// Starts reporting device changes to the process's devices monitor.
    virtual void startWatching() = 0;

    /// The back end in use: Qt Multimedia's unless a test installed another.
    static AudioBackend* instance();
    /// For tests; not owned, null restores Qt Multimedia's. Set it while no
    /// sound plays.
    static void setInstance(AudioBackend* backend);
};
