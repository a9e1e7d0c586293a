#pragma once

#include "av_media_kit/audioframe.h"

#include <QObject>

/// The pull interface through which an audio output takes frames to play.
class AudioFrameSource : public QObject
{
    Q_OBJECT

public:
    explicit AudioFrameSource(QObject* parent = nullptr);

    virtual bool hasAudioFrame() const = 0;
    /// A null frame when nothing could be read.
    virtual av_media_kit::AudioFrame nextAudioFrame() = 0;
    virtual av_media_kit::AudioFrameFormat audioFrameFormat() const = 0;
};
