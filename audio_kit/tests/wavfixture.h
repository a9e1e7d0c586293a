#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Small RIFF/WAVE files built byte by byte, so that each test shows the layout
// it is about.
namespace wav_fixture {

struct Fmt
{
    quint16 tag = 1;
    quint16 channels = 2;
    quint32 rate = 44100;
    quint16 bits = 16;
    // Bytes after the 16 standard ones (2 makes the 18-byte chunk of some writers).
    int extraBytes = 0;
};

/// A chunk with its tag, size and payload, padded to an even size; the size
/// field says `declaredSize` when given.
QByteArray chunk(const char* tag, const QByteArray& payload, std::optional<quint32> declaredSize = std::nullopt);
QByteArray fmtChunk(const Fmt& fmt);
/// "RIFF", the size, "WAVE" and the chunks.
QByteArray riff(const QList<QByteArray>& chunks);
/// A plain file: the format chunk and the data chunk.
QByteArray wav(const Fmt& fmt, const QByteArray& audio);
/// Audio bytes whose values tell their offset, so a test sees which bytes it got.
QByteArray countingBytes(int size);
/// 16-bit interleaved samples of a sine at `frequency` Hz, `amplitude` of full scale.
QByteArray sineInt16(int frames, int channels, int rate, double frequency, double amplitude = 0.5);
/// Writes the bytes to the file and returns its path; an empty string on failure.
QString writeFile(const QString& path, const QByteArray& bytes);
/// A 16-bit stereo file at 44100 Hz in the folder: a 441 Hz sine lasting that long.
QString writeSineFile(const QString& folder, int milliseconds, double amplitude = 0.5);

} // namespace wav_fixture
