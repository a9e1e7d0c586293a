/*
 * Writes small WAV files built by the wav_fixture functions, lets a WaveformFrameSource parse each
 * one in its constructor, and checks the format, the duration, the log and the delivered audio.
 * Each test gets its rows from the function of the same name ending in _data, and the row's tag
 * also names the file. Audio is drained by calling nextAudioFrame() as long as hasAudioFrame()
 * holds. The last test reads sound files from the resources folder instead of building them.
 */
#include "audio_kit/waveformframesource.h"
#include "qtaux_core_middle/standarddirs.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "wavfixture.h"

#include <QTemporaryDir>
#include <QTest>

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;
using SampleFormat = AudioFrameFormat::SampleFormat;
using namespace wav_fixture;

class tst_WaveformFrameSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesHeader_data();
    void parsesHeader();
    void rejectsFile_data();
    void rejectsFile();
    void deliversFramesOfAtMost2400Bytes_data();
    void deliversFramesOfAtMost2400Bytes();
    void shippedCuesDecode_data();
    void shippedCuesDecode();

private:
    QString write(const QByteArray& bytes);

    QTemporaryDir m_dir;
};

// The row's tag, with underscores for spaces, becomes the file name, so this works only in a test
// with data rows, and a repeated tag overwrites the earlier file. Returns an empty string if
// writing fails.
QString tst_WaveformFrameSource::write(const QByteArray& bytes)
{
    return writeFile(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))), bytes);
}

void tst_WaveformFrameSource::parsesHeader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QByteArray>("audio");

    // 44100 frames of 4 bytes are 176400 bytes, or 1000 ms; the 4410 frames below are 17640 bytes,
    // or 100 ms.
    const QByteArray second = countingBytes(176400);
    const QByteArray shortAudio = countingBytes(4410 * 4);
    QTest::newRow("16-bit stereo, one second") << wav(Fmt(), second) << int(SampleFormat::Int16) << 44100 << 2 << qint64(1000) << second;
    QTest::newRow("18-byte fmt chunk") << wav(Fmt { .extraBytes = 2 }, shortAudio) << int(SampleFormat::Int16) << 44100 << 2 << qint64(100)
                                       << shortAudio;
    // The LIST payload holds a complete fake data chunk with a size of 16. The parser must step
    // over all 28 payload bytes instead of searching for the tag.
    QTest::newRow("LIST chunk holding the word data")
        << riff({ fmtChunk(Fmt()), chunk("LIST", QByteArray("INFOdata\x10\0\0\0fake audio bytes", 28)), chunk("data", shortAudio) })
        << int(SampleFormat::Int16) << 44100 << 2 << qint64(100) << shortAudio;
    // The 3 payload bytes are followed by a pad byte that the size field does not count. The
    // parser must step 8 + 3 + 1 bytes, or it would read the next header one byte early.
    QTest::newRow("odd-sized chunk is padded") << riff({ fmtChunk(Fmt()), chunk("junk", "abc"), chunk("data", shortAudio) })
                                               << int(SampleFormat::Int16) << 44100 << 2 << qint64(100) << shortAudio;
    // The parser has to note where the data is, walk on to the format and then seek back.
    QTest::newRow("data before fmt") << riff({ chunk("data", shortAudio), fmtChunk(Fmt()) }) << int(SampleFormat::Int16) << 44100 << 2
                                     << qint64(100) << shortAudio;
    // The file goes on for 16 bytes after the audio, so only the count of remaining bytes can end
    // the delivery.
    QTest::newRow("chunk after the data is not audio") << riff({ fmtChunk(Fmt()), chunk("data", shortAudio), chunk("LIST", "INFOtail") })
                                                       << int(SampleFormat::Int16) << 44100 << 2 << qint64(100) << shortAudio;
    // The declared size is capped at the 176400 bytes present, which gives 1000 ms; the next row
    // caps 176400 at 17640.
    QTest::newRow("size 0xFFFFFFFF with one second present")
        << riff({ fmtChunk(Fmt()), chunk("data", second, 0xFFFFFFFF) }) << int(SampleFormat::Int16) << 44100 << 2 << qint64(1000) << second;
    QTest::newRow("size beyond the file end") << riff({ fmtChunk(Fmt()), chunk("data", shortAudio, 176400) }) << int(SampleFormat::Int16)
                                              << 44100 << 2 << qint64(100) << shortAudio;
    // 9600 bytes at 4 bytes a frame are 2400 frames, or 50 ms at 48000 Hz; the 8-byte samples
    // further down halve that to 25 ms.
    QTest::newRow("32-bit integer") << wav(Fmt { .channels = 1, .rate = 48000, .bits = 32 }, countingBytes(9600))
                                    << int(SampleFormat::Int32) << 48000 << 1 << qint64(50) << countingBytes(9600);
    QTest::newRow("32-bit float") << wav(Fmt { .tag = 3, .channels = 1, .rate = 48000, .bits = 32 }, countingBytes(9600))
                                  << int(SampleFormat::Float) << 48000 << 1 << qint64(50) << countingBytes(9600);
    QTest::newRow("64-bit float") << wav(Fmt { .tag = 3, .channels = 1, .rate = 48000, .bits = 64 }, countingBytes(9600))
                                  << int(SampleFormat::Double) << 48000 << 1 << qint64(25) << countingBytes(9600);
    // A valid header without audio is no error: nothing is logged and the format is set, but no
    // frame comes.
    QTest::newRow("empty data") << wav(Fmt(), QByteArray()) << int(SampleFormat::Int16) << 44100 << 2 << qint64(0) << QByteArray();
}

void tst_WaveformFrameSource::parsesHeader()
{
    QFETCH(QByteArray, file);
    QFETCH(int, sampleFormat);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(qint64, duration);
    QFETCH(QByteArray, audio);

    LogCapture log;
    WaveformFrameSource source(write(file));
    QCOMPARE(log.count(), 0);
    QVERIFY(source.audioFrameFormat() == AudioFrameFormat(SampleFormat(sampleFormat), rate, channels));
    QCOMPARE(source.duration(), duration);

    QByteArray delivered;
    while (source.hasAudioFrame()) {
        const AudioFrame frame = source.nextAudioFrame();
        QVERIFY(!frame.isNull());
        QVERIFY(frame.format() == source.audioFrameFormat());
        delivered += frame.data();
    }
    QCOMPARE(delivered, audio);
    // Reading past the end must give a null frame, even when another chunk follows the audio.
    QVERIFY(source.nextAudioFrame().isNull());
}

// A file that does not open or whose first 12 bytes are wrong gives a warning; the failures found
// after that are critical.
void tst_WaveformFrameSource::rejectsFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QtMsgType>("type");
    QTest::addColumn<QString>("text");

    const QByteArray audio = countingBytes(400);
    // Has the same empty bytes as the next row; rejectsFile() tells the two apart by the tag.
    QTest::newRow("missing file") << QByteArray() << QtWarningMsg << QStringLiteral("Error opening file: ");
    QTest::newRow("empty file") << QByteArray() << QtWarningMsg << QStringLiteral("Error reading WAV header, file: ");
    QTest::newRow("short header") << QByteArray("RIFF\0\0\0\0WAV", 11) << QtWarningMsg
                                  << QStringLiteral("Error reading WAV header, file: ");
    QTest::newRow("not RIFF") << QByteArray("RIFX").append(wav(Fmt(), audio).mid(4)) << QtWarningMsg
                              << QStringLiteral("Error reading WAV header, file: ");
    QTest::newRow("not WAVE") << QByteArray(wav(Fmt(), audio)).replace(8, 4, "AVI ") << QtWarningMsg
                              << QStringLiteral("Error reading WAV header, file: ");
    QTest::newRow("no data chunk") << riff({ fmtChunk(Fmt()) }) << QtCriticalMsg << QStringLiteral("Error reading WAV, file: ");
    QTest::newRow("no fmt chunk") << riff({ chunk("data", audio) }) << QtCriticalMsg << QStringLiteral("Error reading WAV, file: ");
    // Only 4 of the 8 chunk header bytes are there, so the walk ends without a data position.
    QTest::newRow("data tag without its size") << riff({ fmtChunk(Fmt()) }).append("data") << QtCriticalMsg
                                               << QStringLiteral("Error reading WAV, file: ");
    // The fmt chunk comes last so that the file ends inside it: the 14 bytes are its header and 6
    // of its 16 field bytes.
    QTest::newRow("fmt chunk cut short") << riff({ chunk("data", audio) }).append(fmtChunk(Fmt()).left(14)) << QtCriticalMsg
                                         << QStringLiteral("Error reading WAV 'fmt' chunk, file: ");
    // The declared size is 8, under the 16 needed. The data chunk behind it fills up the parser's
    // 20-byte read, so only the check of the declared size can catch this row.
    QTest::newRow("fmt chunk smaller than its fields") << riff({ chunk("fmt ", fmtChunk(Fmt()).mid(8, 8)), chunk("data", audio) })
                                                       << QtCriticalMsg << QStringLiteral("Error reading WAV 'fmt' chunk, file: ");
    QTest::newRow("ADPCM") << wav(Fmt { .tag = 2 }, audio) << QtCriticalMsg << QStringLiteral("WAV contains non-PCM audio data, file: ");
    // Tag 0xFFFE is refused as such; the 24 extra bytes are not looked at.
    QTest::newRow("extensible") << wav(Fmt { .tag = 0xFFFE, .extraBytes = 24 }, audio) << QtCriticalMsg
                                << QStringLiteral("WAV contains non-PCM audio data, file: ");
    QTest::newRow("8-bit") << wav(Fmt { .bits = 8 }, audio) << QtCriticalMsg << QStringLiteral("Unsupported AudioFrameFormat, WAV file: ");
    QTest::newRow("24-bit") << wav(Fmt { .bits = 24 }, audio) << QtCriticalMsg
                            << QStringLiteral("Unsupported AudioFrameFormat, WAV file: ");
    QTest::newRow("16-bit float") << wav(Fmt { .tag = 3, .bits = 16 }, audio) << QtCriticalMsg
                                  << QStringLiteral("Unsupported AudioFrameFormat, WAV file: ");
    // parse() divides by the bytes per frame and by the sample rate, so this row and the next must
    // be refused before it gets there.
    QTest::newRow("no channels") << wav(Fmt { .channels = 0 }, audio) << QtCriticalMsg
                                 << QStringLiteral("Unsupported AudioFrameFormat, WAV file: ");
    QTest::newRow("no sample rate") << wav(Fmt { .rate = 0 }, audio) << QtCriticalMsg
                                    << QStringLiteral("Unsupported AudioFrameFormat, WAV file: ");
}

void tst_WaveformFrameSource::rejectsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QtMsgType, type);
    QFETCH(QString, text);

    const bool missing = QByteArrayView(QTest::currentDataTag()) == "missing file";
    const QString path = missing ? m_dir.filePath(QStringLiteral("absent.wav")) : write(file);
    LogCapture log;
    WaveformFrameSource source(path);
    // Exactly one message, because parse() returns at its first failure. The exact text below also
    // shows that the path is printed without quotes.
    QCOMPARE(log.count(), 1);
    QCOMPARE(log.all().first().type, type);
    QCOMPARE(log.all().first().text, text + path);
    // parse() sets the format and the duration only after its last check, so a refused file leaves
    // both at their defaults.
    QVERIFY(!source.audioFrameFormat().isValid());
    QCOMPARE(source.duration(), qint64(0));
}

void tst_WaveformFrameSource::deliversFramesOfAtMost2400Bytes_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("audioBytes");
    QTest::addColumn<QList<int>>("lastFrameSizes");
    QTest::addColumn<int>("frameCount");

    // 176400 / 2400 is 73.5, so 73 full frames and one of 1200 bytes.
    QTest::newRow("one second of 16-bit stereo") << 2 << 176400 << QList<int> { 2400, 2400, 1200 } << 74;
    // An exact multiple must not end with an extra empty frame.
    QTest::newRow("a multiple of 2400") << 2 << 4800 << QList<int> { 2400, 2400 } << 2;
    // 2400 is no multiple of 14 bytes: frames end inside a sample frame.
    QTest::newRow("seven channels") << 7 << 2800 << QList<int> { 2400, 400 } << 2;
}

void tst_WaveformFrameSource::deliversFramesOfAtMost2400Bytes()
{
    QFETCH(int, channels);
    QFETCH(int, audioBytes);
    QFETCH(QList<int>, lastFrameSizes);
    QFETCH(int, frameCount);

    // The cast is needed because braces do not allow narrowing an int to quint16.
    WaveformFrameSource source(write(wav(Fmt { .channels = quint16(channels) }, countingBytes(audioBytes))));
    QList<int> sizes;
    while (source.hasAudioFrame())
        sizes.append(int(source.nextAudioFrame().data().size()));
    // Checked first: it keeps the start offset of mid() below from going negative, and it alone
    // covers the frames before the listed last ones.
    QCOMPARE(sizes.size(), frameCount);
    QCOMPARE(sizes.mid(sizes.size() - lastFrameSizes.size()), lastFrameSizes);
}

void tst_WaveformFrameSource::shippedCuesDecode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("longest");

    // Still a limit, of one minute, for the cues that have no tighter one.
    const qint64 unlimited = 60000;
    QTest::newRow("message") << QStringLiteral("message") << unlimited;
    QTest::newRow("new visitor") << QStringLiteral("new-visitor-alert") << unlimited;
    QTest::newRow("operator call") << QStringLiteral("operator-call") << unlimited;
    QTest::newRow("system message") << QStringLiteral("system-message") << unlimited;
    QTest::newRow("visitor call") << QStringLiteral("visitor-call") << qint64(4000);
    QTest::newRow("operator online") << QStringLiteral("operator-online") << unlimited;
    QTest::newRow("operator offline") << QStringLiteral("operator-offline") << unlimited;
    QTest::newRow("operator away") << QStringLiteral("operator-away") << unlimited;
    QTest::newRow("not online alarm") << QStringLiteral("not-online-alarm") << qint64(1000);
    QTest::newRow("unstable channel alarm") << QStringLiteral("unstable-channel-alarm") << qint64(1000);
}

void tst_WaveformFrameSource::shippedCuesDecode()
{
    QFETCH(QString, name);
    QFETCH(qint64, longest);

    LogCapture log;
    WaveformFrameSource source(StandardDirs::resourcesDir().filePath(QStringLiteral("sound/%1.wav").arg(name)));
    QCOMPARE(log.count(), 0);
    QVERIFY(source.audioFrameFormat() == AudioFrameFormat(SampleFormat::Int16, 44100, 2));
    QVERIFY(source.duration() > 0);
    QVERIFY2(source.duration() <= longest, qPrintable(QString::number(source.duration())));
    qint64 bytes = 0;
    while (source.hasAudioFrame())
        bytes += source.nextAudioFrame().data().size();
    // The delivered bytes must add up to the announced duration, so reading did not stop early.
    // The cast to int holds: 60 seconds at 176400 bytes a second are 10584000 bytes.
    QCOMPARE(source.audioFrameFormat().millisecondsPerBytes(int(bytes)), source.duration());
}

TALVORA_TEST_CLASS(tst_WaveformFrameSource)
#include "tst_waveformframesource.moc"
