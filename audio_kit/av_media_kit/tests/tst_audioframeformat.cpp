/*
 * Checks AudioFrameFormat, and briefly AudioFrame, through their public methods. Most tests are
 * table-driven: a slot ending in _data fills rows of inputs and expected values, and Qt Test runs
 * the slot of the same name once per row, where QFETCH reads the columns by name. Invalid formats
 * are expected to give zeros, false or empty text. No state passes from one slot to the next.
 */
#include "av_media_kit/audioframe.h"
#include "av_media_kit/audioframeformat.h"

#include <QTest>

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;
using SampleFormat = AudioFrameFormat::SampleFormat;

class tst_AudioFrameFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sampleFormats_data();
    void sampleFormats();
    void validity_data();
    void validity();
    void durations_data();
    void durations();
    void textForm_data();
    void textForm();
    void equality();
    void frames();
};

void tst_AudioFrameFormat::sampleFormats_data()
{
    QTest::addColumn<SampleFormat>("sampleFormat");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytesPerSample");
    QTest::addColumn<bool>("planar");

    // sampleFormats() derives the frame size and the validity from the sample size, so 0 here also
    // expects an invalid format.
    QTest::newRow("unset") << SampleFormat::None << QString() << 0 << false;
    QTest::newRow("UInt8") << SampleFormat::UInt8 << QStringLiteral("UInt8") << 1 << false;
    QTest::newRow("UInt8P") << SampleFormat::UInt8P << QStringLiteral("UInt8P") << 1 << true;
    QTest::newRow("Int16") << SampleFormat::Int16 << QStringLiteral("Int16") << 2 << false;
    QTest::newRow("Int16P") << SampleFormat::Int16P << QStringLiteral("Int16P") << 2 << true;
    QTest::newRow("Int32") << SampleFormat::Int32 << QStringLiteral("Int32") << 4 << false;
    QTest::newRow("Int32P") << SampleFormat::Int32P << QStringLiteral("Int32P") << 4 << true;
    QTest::newRow("Int64") << SampleFormat::Int64 << QStringLiteral("Int64") << 8 << false;
    QTest::newRow("Int64P") << SampleFormat::Int64P << QStringLiteral("Int64P") << 8 << true;
    QTest::newRow("Float") << SampleFormat::Float << QStringLiteral("Float") << 4 << false;
    QTest::newRow("FloatP") << SampleFormat::FloatP << QStringLiteral("FloatP") << 4 << true;
    QTest::newRow("Double") << SampleFormat::Double << QStringLiteral("Double") << 8 << false;
    QTest::newRow("DoubleP") << SampleFormat::DoubleP << QStringLiteral("DoubleP") << 8 << true;
    // 13 lies just past DoubleP. The enum has quint8 as its fixed underlying type, so the cast is
    // well defined, and such a value must behave like the unset format.
    QTest::newRow("out of range") << SampleFormat(13) << QString() << 0 << false;
}

void tst_AudioFrameFormat::sampleFormats()
{
    QFETCH(SampleFormat, sampleFormat);
    QFETCH(QString, name);
    QFETCH(int, bytesPerSample);
    QFETCH(bool, planar);

    // Three channels make the frame size differ from the sample size: Int16 takes 2 * 3 = 6 bytes.
    // Rate and channel count are valid, so validity depends on the sample format alone.
    const AudioFrameFormat format(sampleFormat, 48000, 3);
    QCOMPARE(QString::fromLatin1(AudioFrameFormat::sampleFormatName(sampleFormat)), name);
    QCOMPARE(format.bytesPerSample(), bytesPerSample);
    QCOMPARE(format.bytesPerFrame(), bytesPerSample * 3);
    QCOMPARE(format.isValid(), bytesPerSample > 0);
    QCOMPARE(format.isPlanar(), planar);
}

void tst_AudioFrameFormat::validity_data()
{
    QTest::addColumn<AudioFrameFormat>("format");
    QTest::addColumn<bool>("valid");

    QTest::newRow("default") << AudioFrameFormat() << false;
    // Each row below spoils one field of this format, so a failing row points to the check of that
    // field.
    QTest::newRow("complete") << AudioFrameFormat(SampleFormat::Int16, 44100, 2) << true;
    QTest::newRow("no rate") << AudioFrameFormat(SampleFormat::Int16, 0, 2) << false;
    QTest::newRow("negative rate") << AudioFrameFormat(SampleFormat::Int16, -44100, 2) << false;
    QTest::newRow("no channels") << AudioFrameFormat(SampleFormat::Int16, 44100, 0) << false;
    QTest::newRow("no sample format") << AudioFrameFormat(SampleFormat::None, 44100, 2) << false;
}

void tst_AudioFrameFormat::validity()
{
    QFETCH(AudioFrameFormat, format);
    QFETCH(bool, valid);

    QCOMPARE(format.isValid(), valid);
    // A planar sample format alone does not make an invalid format planar.
    QCOMPARE(AudioFrameFormat(SampleFormat::FloatP, format.sampleRate(), format.channelCount()).isPlanar(),
        format.sampleRate() > 0 && format.channelCount() > 0);
}

void tst_AudioFrameFormat::durations_data()
{
    QTest::addColumn<AudioFrameFormat>("format");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("fromFrames");
    QTest::addColumn<qint64>("fromBytes");

    const AudioFrameFormat stereo48k(SampleFormat::Int16, 48000, 2);
    // 480 frames at 48000 Hz last 10 ms. Taken as bytes, 480 / 4 = 120 frames last 2.5 ms, which
    // truncates to 2.
    QTest::newRow("10 ms of frames") << stereo48k << 480 << qint64(10) << qint64(2);
    QTest::newRow("less than a frame of bytes") << stereo48k << 3 << qint64(0) << qint64(0);
    // 1923 bytes hold 480 whole frames and 3 spare bytes, giving 10 ms; 1923 frames last 40.06 ms.
    QTest::newRow("partial frames do not count") << stereo48k << 1923 << qint64(40) << qint64(10);
    // 44099 frames last 999.98 ms, and 44099 bytes are 11024 whole frames of 4 bytes, or 249.98
    // ms; rounding would give 1000 and 250.
    QTest::newRow("44.1 kHz truncates") << AudioFrameFormat(SampleFormat::Float, 44100, 1) << 44099 << qint64(999) << qint64(249);
    // One byte is one frame and one millisecond here, but the count times 1000 no longer fits an
    // int.
    QTest::newRow("no overflow") << AudioFrameFormat(SampleFormat::UInt8, 1000, 1) << INT_MAX << qint64(INT_MAX) * 1000 / 1000
                                 << qint64(INT_MAX);
    // Rate and frame size are both 0, so neither may be used as a divisor.
    QTest::newRow("invalid format") << AudioFrameFormat() << 48000 << qint64(0) << qint64(0);
}

void tst_AudioFrameFormat::durations()
{
    QFETCH(AudioFrameFormat, format);
    QFETCH(int, count);
    QFETCH(qint64, fromFrames);
    QFETCH(qint64, fromBytes);

    QCOMPARE(format.millisecondsPerFrames(count), fromFrames);
    QCOMPARE(format.millisecondsPerBytes(count), fromBytes);
}

void tst_AudioFrameFormat::textForm_data()
{
    QTest::addColumn<AudioFrameFormat>("format");
    QTest::addColumn<QString>("text");

    QTest::newRow("Int16") << AudioFrameFormat(SampleFormat::Int16, 44100, 2)
                           << QStringLiteral("Sample Format:  Int16 , Sample Rate:  44100 , Channel count:  2");
    // The empty name still gets its separating space, hence three spaces before the comma.
    QTest::newRow("unset") << AudioFrameFormat() << QStringLiteral("Sample Format:   , Sample Rate:  0 , Channel count:  0");
}

void tst_AudioFrameFormat::textForm()
{
    QFETCH(AudioFrameFormat, format);
    QFETCH(QString, text);

    QString spaced;
    QDebug(&spaced) << format;
    // trimmed() drops the space QDebug adds after an item; the spaces inside the text must match
    // exactly.
    QCOMPARE(spaced.trimmed(), text);
}

void tst_AudioFrameFormat::equality()
{
    const AudioFrameFormat base(SampleFormat::Int16, 44100, 2);
    QVERIFY(!(base != AudioFrameFormat(SampleFormat::Int16, 44100, 2)));
    // Each of these differs from base in a single field, so leaving a field out of the comparison
    // fails one line.
    QVERIFY(base != AudioFrameFormat(SampleFormat::Int32, 44100, 2));
    QVERIFY(base != AudioFrameFormat(SampleFormat::Int16, 48000, 2));
    QVERIFY(base != AudioFrameFormat(SampleFormat::Int16, 44100, 1));
}

void tst_AudioFrameFormat::frames()
{
    const AudioFrame null;
    QVERIFY(null.isNull());
    QVERIFY(!null.format().isValid());
    QVERIFY(null.data().isEmpty());

    const AudioFrameFormat format(SampleFormat::Float, 48000, 1);
    const AudioFrame frame(format, QByteArray(8, '\1'));
    QVERIFY(!frame.isNull());
    QVERIFY(!(frame.format() != format));
    QCOMPARE(frame.data(), QByteArray(8, '\1'));
    // A frame built without a time reports infinity.
    QCOMPARE(frame.time(), qInf());

    // The frame travels in queued signals.
    const QVariant copy = QVariant::fromValue(frame);
    QCOMPARE(copy.value<AudioFrame>().data(), frame.data());
}

QTEST_GUILESS_MAIN(tst_AudioFrameFormat)
#include "tst_audioframeformat.moc"
