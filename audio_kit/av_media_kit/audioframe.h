#pragma once

#include "av_media_kit/audioframeformat.h"

#include <QByteArray>
#include <QMetaType>

#include <limits>

namespace av_media_kit {

/// A block of audio bytes in one format; a default-constructed frame is null
/// and stands for "nothing could be read".
class AudioFrame
{
public:
    AudioFrame() = default;
    AudioFrame(const AudioFrameFormat& format, const QByteArray& data);

    bool isNull() const { return m_isNull; }
    const AudioFrameFormat& format() const { return m_format; }
    const QByteArray& data() const { return m_data; }
    double time() const { return m_time; }

private:
    bool m_isNull = true;
    AudioFrameFormat m_format;
    QByteArray m_data;
    double m_time = std::numeric_limits<double>::infinity();
};

} // namespace av_media_kit

Q_DECLARE_METATYPE(av_media_kit::AudioFrame)
