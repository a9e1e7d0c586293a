/*
 * Forwards the public output interface to one AudioEndpoint, which does the work and holds the
 * state. The factory returns the implementation as its base type, so callers depend only on
 * AudioOutput.
 */
#include "audio_kit/audiooutputimpl.h"

#include "audio_kit/audioendpoint.h"

AudioOutput::AudioOutput(QObject* parent)
    : QObject(parent)
{ }

AudioOutput* AudioOutput::createFrom(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* source, QObject* parent)
{
    return new audio_kit_impl::AudioOutputImpl(mode, device, source, parent);
}

MediaDeviceInfoList AudioOutput::availableAudioDevices()
{
    // False asks for output devices rather than inputs.
    return audio_kit_impl::AudioEndpoint::availableAudioDevices(false);
}

namespace audio_kit_impl {

// The endpoint gets this object as its parent, which works here because the QObject base is
// already constructed when the member is initialized.
AudioOutputImpl::AudioOutputImpl(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* source, QObject* parent)
    : AudioOutput(parent)
    , m_endpoint(new AudioEndpoint(mode, device, source, this))
{ }

const MediaDeviceInfo& AudioOutputImpl::device() const
{
    return m_endpoint->device();
}

void AudioOutputImpl::start()
{
    m_endpoint->start();
}

void AudioOutputImpl::pause()
{
    m_endpoint->pause();
}

double AudioOutputImpl::volume() const
{
    return m_endpoint->volume();
}

void AudioOutputImpl::setVolume(double volume)
{
    m_endpoint->setVolume(volume);
}

qint64 AudioOutputImpl::outputLatencyInMilliseconds() const
{
    return m_endpoint->outputLatencyInMilliseconds();
}

} // namespace audio_kit_impl
