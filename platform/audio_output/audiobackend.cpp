/*
 * Chooses the back end for the whole process, an installed one before the Linux one, and words
 * native formats for the log.
 */
#include "audio_output/audiobackend.h"

#include "audio_output/linuxaudiobackend.h"

#include <atomic>

namespace {

// Null means that no back end is installed.
std::atomic<AudioBackend*> installedBackend { nullptr };

const char* sampleTypeName(NativeStreamFormat::SampleType type)
{
    switch (type) {
    case NativeStreamFormat::SampleType::UnsignedInteger:
        return "unsigned integer";
    case NativeStreamFormat::SampleType::SignedInteger:
        return "signed integer";
    case NativeStreamFormat::SampleType::Float:
        return "float";
    case NativeStreamFormat::SampleType::Unknown:
        break;
    }
    return "unknown";
}

} // namespace

QString NativeStreamFormat::toString() const
{
    // A 16-bit stereo format reads "signed integer, 16 bits, 44100 Hz, 2 channels".
    return QStringLiteral("%1, %2 bits, %3 Hz, %4 channels")
        .arg(QLatin1String(sampleTypeName(sampleType)))
        .arg(bitsPerSample)
        .arg(sampleRate)
        .arg(channelCount);
}

AudioBackendStream::~AudioBackendStream() = default;

AudioBackend::~AudioBackend() = default;

AudioBackend* AudioBackend::instance()
{
    // Loaded once, so the pointer tested is the pointer returned even if setInstance() runs in
    // between.
    if (AudioBackend* backend = installedBackend.load())
        return backend;
    return audio_output_impl::LinuxAudioBackend::instance();
}

void AudioBackend::setInstance(AudioBackend* backend)
{
    installedBackend.store(backend);
}
