/*
 * Builds WAV files in memory from the inside out: chunk() frames a payload, fmtChunk() fills in
 * the format fields, riff() puts the chunks behind the file header, and wav() joins these into a
 * plain file. Numbers are stored little-endian on any host. Field values are not validated, so
 * that tests can build broken files too.
 */
#include "wavfixture.h"

#include <QFile>
#include <QtEndian>

#include <cmath>

namespace wav_fixture {

namespace {

void appendU16(QByteArray* bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes->append(raw, 2);
}

void appendU32(QByteArray* bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes->append(raw, 4);
}

} // namespace

// A declared size changes only the size field; payload and padding follow the real size, which
// does not count the pad byte.
QByteArray chunk(const char* tag, const QByteArray& payload, std::optional<quint32> declaredSize)
{
    QByteArray bytes(tag, 4);
    appendU32(&bytes, declaredSize.value_or(quint32(payload.size())));
    bytes += payload;
    if (payload.size() % 2 != 0)
        bytes += '\0';
    return bytes;
}

QByteArray fmtChunk(const Fmt& fmt)
{
    QByteArray payload;
    // 2 channels of 16 bits give 4 bytes a frame, hence 176400 bytes a second at 44100 Hz.
    const quint16 blockAlign = quint16(fmt.channels * fmt.bits / 8);
    appendU16(&payload, fmt.tag);
    appendU16(&payload, fmt.channels);
    appendU32(&payload, fmt.rate);
    appendU32(&payload, fmt.rate * blockAlign);
    appendU16(&payload, blockAlign);
    appendU16(&payload, fmt.bits);
    payload += QByteArray(fmt.extraBytes, '\0');
    return chunk("fmt ", payload);
}

QByteArray riff(const QList<QByteArray>& chunks)
{
    QByteArray body("WAVE");
    for (const QByteArray& c : chunks)
        body += c;
    QByteArray bytes("RIFF");
    appendU32(&bytes, quint32(body.size()));
    return bytes + body;
}

QByteArray wav(const Fmt& fmt, const QByteArray& audio)
{
    return riff({ fmtChunk(fmt), chunk("data", audio) });
}

QByteArray countingBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // 7 is odd, so the 256 bytes of a block all differ, and i / 256 shifts each block by one:
    // offset 0 holds 0, offset 256 holds 1.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 256);
    return bytes;
}

QByteArray sineInt16(int frames, int channels, int rate, double frequency, double amplitude)
{
    QByteArray bytes(frames * channels * 2, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(bytes.data());
    for (int i = 0; i < frames; ++i) {
        const auto value = qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * frequency * i / rate)));
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] = value;
    }
    return bytes;
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString writeSineFile(const QString& folder, int milliseconds, double amplitude)
{
    // 200 ms are 8820 frames. The product fits an int up to 48695 ms.
    const int frames = 44100 * milliseconds / 1000;
    return writeFile(QStringLiteral("%1/sine-%2-%3.wav").arg(folder).arg(milliseconds).arg(amplitude),
        wav(Fmt(), sineInt16(frames, 2, 44100, 441, amplitude)));
}

} // namespace wav_fixture
