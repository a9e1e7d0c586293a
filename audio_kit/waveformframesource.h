#pragma once

#include "audio_kit/audioframesource.h"

#include <QFile>

/// Frames of a RIFF/WAVE file of uncompressed integer (16, 32 bits) or
/// floating-point (32, 64 bits) PCM. A file that cannot be read leaves the
/// format unset, so that nothing plays it.
class WaveformFrameSource : public AudioFrameSource
{
    Q_OBJECT

public:
    /// The largest frame nextAudioFrame() returns, in bytes.
    static constexpr int MaxFrameBytes = 2400;

    explicit WaveformFrameSource(const QString& filePath, QObject* parent = nullptr);

    bool hasAudioFrame() const override;
    av_media_kit::AudioFrame nextAudioFrame() override;
    av_media_kit::AudioFrameFormat audioFrameFormat() const override;

    /// Milliseconds of audio the file holds; 0 unless its header was accepted.
    qint64 duration() const { return m_duration; }

private:
    void parse();

    QFile m_file;
    av_media_kit::AudioFrameFormat m_format;
    qint64 m_duration = 0;
    qint64 m_remaining = 0;
};
