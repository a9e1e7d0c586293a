#pragma once

#include "audio_kit/audiooutput.h"

namespace audio_kit_impl {

class AudioEndpoint;

/// The output over one endpoint, its child: deleting the output deletes the
/// endpoint and, with it, the device context and the source.
class AudioOutputImpl : public AudioOutput
{
    Q_OBJECT

public:
    AudioOutputImpl(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* source, QObject* parent = nullptr);

    const MediaDeviceInfo& device() const override;
    void start() override;
    void pause() override;
    double volume() const override;
    void setVolume(double volume) override;
    qint64 outputLatencyInMilliseconds() const override;

    AudioEndpoint* endpoint() const { return m_endpoint; }

private:
    AudioEndpoint* const m_endpoint; // Child.
};

} // namespace audio_kit_impl
