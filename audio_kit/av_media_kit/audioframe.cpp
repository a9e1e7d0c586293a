/*
 * Builds a frame that is non-null even when its data is empty.
 */
#include "av_media_kit/audioframe.h"

namespace av_media_kit {

AudioFrame::AudioFrame(const AudioFrameFormat& format, const QByteArray& data)
    : m_isNull(false)
    , m_format(format)
    , m_data(data)
{ }

} // namespace av_media_kit
