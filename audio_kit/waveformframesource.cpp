#include "audio_kit/waveformframesource.h"

#include <QtEndian>

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace {

constexpr int RiffHeaderSize = 12;
constexpr int ChunkHeaderSize = 8;
// Chunk size, format tag, channels, sample rate, byte rate, block alignment, bits.
constexpr int FmtFieldsSize = 20;
constexpr quint16 IntegerPcmTag = 1;
constexpr quint16 FloatPcmTag = 3;

quint16 u16At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 u32At(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

AudioFrameFormat::SampleFormat sampleFormatOf(quint16 formatTag, quint16 bitsPerSample)
{
    if (formatTag == IntegerPcmTag && bitsPerSample == 16)
        return AudioFrameFormat::SampleFormat::Int16;
    if (formatTag == IntegerPcmTag && bitsPerSample == 32)
        return AudioFrameFormat::SampleFormat::Int32;
    if (formatTag == FloatPcmTag && bitsPerSample == 32)
        return AudioFrameFormat::SampleFormat::Float;
    if (formatTag == FloatPcmTag && bitsPerSample == 64)
        return AudioFrameFormat::SampleFormat::Double;
    return AudioFrameFormat::SampleFormat::None;
}

} // namespace

WaveformFrameSource::WaveformFrameSource(const QString& filePath, QObject* parent)
    : AudioFrameSource(parent)
    , m_file(filePath)
{
    parse();
}

void WaveformFrameSource::parse()
{
    const QString fileName = m_file.fileName();
    // Unbuffered: the header is read in a few small pieces between seeks, and
    // a buffered file would fill its whole buffer again after each seek, for
    // every cue a busy site plays; the sound itself is read in large frames.
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qWarning().noquote() << "Error opening file: " + fileName;
        return;
    }
    const QByteArray header = m_file.read(RiffHeaderSize);
    if (header.size() < RiffHeaderSize || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE") {
        qWarning().noquote() << "Error reading WAV header, file: " + fileName;
        return;
    }

    // Walk the top-level chunks by their sizes; tags inside other chunks
    // (a LIST chunk may hold the text "data") are never looked at. Each
    // position is where the chunk's size field begins.
    qint64 fmtPos = -1;
    qint64 dataPos = -1;
    quint32 fmtSize = 0;
    qint64 chunkPos = RiffHeaderSize;
    while (fmtPos < 0 || dataPos < 0) {
        if (!m_file.seek(chunkPos))
            break;
        const QByteArray chunkHeader = m_file.read(ChunkHeaderSize);
        if (chunkHeader.size() < ChunkHeaderSize)
            break;
        const quint32 chunkSize = u32At(chunkHeader, 4);
        if (fmtPos < 0 && chunkHeader.startsWith("fmt ")) {
            fmtPos = chunkPos + 4;
            fmtSize = chunkSize;
        } else if (dataPos < 0 && chunkHeader.startsWith("data")) {
            dataPos = chunkPos + 4;
        }
        // Chunks are padded to an even size.
        chunkPos += ChunkHeaderSize + qint64(chunkSize) + (chunkSize & 1);
    }
    if (fmtPos < 0 || dataPos < 0) {
        qCritical().noquote() << "Error reading WAV, file: " + fileName;
        return;
    }

    if (!m_file.seek(fmtPos)) {
        qCritical().noquote() << "Error seeking to 'fmt' chunk, file: " + fileName;
        return;
    }
    const QByteArray fmt = m_file.read(FmtFieldsSize);
    if (fmt.size() < FmtFieldsSize || fmtSize < FmtFieldsSize - 4) {
        qCritical().noquote() << "Error reading WAV 'fmt' chunk, file: " + fileName;
        return;
    }
    const quint16 formatTag = u16At(fmt, 4);
    const quint16 channelCount = u16At(fmt, 6);
    const quint32 sampleRate = u32At(fmt, 8);
    const quint16 bitsPerSample = u16At(fmt, 18);
    if (formatTag != IntegerPcmTag && formatTag != FloatPcmTag) {
        qCritical().noquote() << "WAV contains non-PCM audio data, file: " + fileName;
        return;
    }

    if (!m_file.seek(dataPos)) {
        qCritical().noquote() << "Error seeking to 'data' chunk, file: " + fileName;
        return;
    }
    const QByteArray dataSizeBytes = m_file.read(4);
    if (dataSizeBytes.size() < 4) {
        qCritical().noquote() << "Error reading WAV 'data' chunk, file: " + fileName;
        return;
    }

    const AudioFrameFormat format(sampleFormatOf(formatTag, bitsPerSample), int(qMin<quint32>(sampleRate, INT_MAX)), channelCount);
    if (!format.isValid()) {
        qCritical().noquote() << "Unsupported AudioFrameFormat, WAV file: " + fileName;
        return;
    }

    // The header's size may promise more than the file holds (a streaming
    // writer leaves 0xFFFFFFFF); the sound lasts as long as the bytes present.
    const qint64 present = qMax<qint64>(0, m_file.size() - m_file.pos());
    const qint64 audioBytes = qMin<qint64>(u32At(dataSizeBytes, 0), present);
    m_format = format;
    m_duration = audioBytes / format.bytesPerFrame() * 1000 / format.sampleRate();
    m_remaining = audioBytes;
}

bool WaveformFrameSource::hasAudioFrame() const
{
    return m_file.isOpen() && !m_file.atEnd() && m_remaining != 0;
}

AudioFrame WaveformFrameSource::nextAudioFrame()
{
    const QByteArray bytes = m_file.read(qMin<qint64>(m_remaining, MaxFrameBytes));
    if (bytes.isEmpty())
        return AudioFrame();
    m_remaining -= bytes.size();
    return AudioFrame(m_format, bytes);
}

AudioFrameFormat WaveformFrameSource::audioFrameFormat() const
{
    return m_format;
}
