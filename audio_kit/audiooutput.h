#pragma once

#include "audio_output/audiomode.h"
#include "qtaux_core_middle/mediadeviceinfo.h"

#include <QObject>

class AudioFrameSource;

/// A sound output on one device, fed by a frame source. It recovers by itself
/// from a lost device, a failed start and a change of the followed system
/// default device.
class AudioOutput : public QObject
{
    Q_OBJECT

public:
    /// The output owns the source. The device is opened at once; the output
    /// starts paused. A null source captures instead of playing.
    static AudioOutput* createFrom(
        audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* source, QObject* parent = nullptr);
    /// The output devices: the system default first (empty id and name) when
    /// the system names one, then each device with an id and a name.
    static MediaDeviceInfoList availableAudioDevices();

    virtual const MediaDeviceInfo& device() const = 0;
    virtual void start() = 0;
    virtual void pause() = 0;
    virtual double volume() const = 0;
    /// 0.0 (silence) to 2.0; larger values play at 2.0.
    virtual void setVolume(double volume) = 0;
    virtual qint64 outputLatencyInMilliseconds() const = 0;

protected:
    explicit AudioOutput(QObject* parent = nullptr);
};
