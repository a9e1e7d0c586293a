/*
 * Feeds known PCM audio through AudioFramesResampler and checks the bytes that come out. Audio
 * goes in through resample(), collects as pending output whose size nativeAudioPcmBytesAvailable()
 * reports, and leaves as fixed 10 ms frames from nextAudioFrame() or as raw bytes copied into a
 * RingBuffer by read(). A rate conversion also leaves samples inside the converter, and these come
 * out when a null frame is passed together with an output array. The tests cover conversion,
 * volume, refused formats and frames, and how both ways out consume the pending bytes.
 */
#include "audio_kit/audioframesresampler.h"
#include "audio_kit/ringbuffer.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "wavfixture.h"

#include <QTest>

#include <cmath>

using audio_kit_impl::AudioFramesResampler;
using audio_kit_impl::RingBuffer;
using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;
using SampleFormat = AudioFrameFormat::SampleFormat;

namespace {

// A sample frame takes 2 x 2 = 4 bytes here and 2 x 4 = 8 bytes in the float format below. Byte
// counts in the tests follow from these sizes.
const AudioFrameFormat cdStereo(SampleFormat::Int16, 44100, 2);
const AudioFrameFormat floatStereo48k(SampleFormat::Float, 48000, 2);

// Feeds `frames` sample frames of a 440 Hz sine in pieces of 600 frames, as the
// WAV source does.
bool feedSine(AudioFramesResampler* resampler, const AudioFrameFormat& format, int frames)
{
    // The rate of the sine comes from the format, so 44100 frames of cdStereo are exactly one
    // second of sound.
    const QByteArray all = wav_fixture::sineInt16(frames, format.channelCount(), format.sampleRate(), 440);
    const int piece = 600 * format.bytesPerFrame();
    // mid() stops at the end of the data, so the last piece may be short: 44100 frames make 73
    // pieces of 600 and one of 300. A refused piece ends the feed at once.
    for (qsizetype offset = 0; offset < all.size(); offset += piece) {
        if (!resampler->resample(AudioFrame(format, all.mid(offset, piece))))
            return false;
    }
    return true;
}

// Returns the largest absolute sample value, or 0 for empty input. Widening to int before qAbs
// keeps -32768 from overflowing, and an odd trailing byte is ignored.
int peakInt16(const QByteArray& bytes)
{
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    int peak = 0;
    for (qsizetype i = 0; i < bytes.size() / 2; ++i)
        peak = qMax(peak, qAbs(int(samples[i])));
    return peak;
}

// Moves the pending output into a byte array by way of a ring of 4 MiB. That is far more than
// these tests produce, since one second of floatStereo48k is 384000 bytes, so read() is not cut
// short by a full ring. Samples still held inside the converter are not included.
QByteArray takeAll(AudioFramesResampler* resampler)
{
    RingBuffer ring(1 << 22);
    resampler->read(&ring, 1 << 22);
    QByteArray bytes(ring.size(), '\0');
    ring.read(bytes.data(), int(bytes.size()));
    return bytes;
}

} // namespace

// Q_OBJECT in a .cpp file needs the matching .moc include at the end of the file, because the
// slots below are found through the meta-object.
class tst_AudioFramesResampler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsRateAndSampleFormat();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row, with QFETCH reading the row's columns by name.
    void appliesVolume_data();
    void appliesVolume();
    void setVolume_data();
    void setVolume();
    void silenceKeepsTheInputFrameCount();
    void interleavesPlanarInput();
    void rejectsFormats_data();
    void rejectsFormats();
    void rejectsFrames();
    void handsOutTenMillisecondFrames();
    void readsIntoTheRingWhatFits();
};

void tst_AudioFramesResampler::convertsRateAndSampleFormat()
{
    AudioFramesResampler resampler(cdStereo, floatStereo48k, 1.0);
    QVERIFY(feedSine(&resampler, cdStereo, 44100));
    // The pending output has to be taken before the converter is drained, because the drained
    // samples are the end of the sound and must be appended last.
    QByteArray bytes = takeAll(&resampler);
    QByteArray drained;
    // A null frame with an output array asks for the samples the converter still holds. The loop
    // ends on failure or as soon as a call yields nothing.
    while (resampler.resample(AudioFrame(), &drained) && !drained.isEmpty())
        bytes += drained;
    QCOMPARE(bytes.size() % floatStereo48k.bytesPerFrame(), 0);
    const int frames = int(bytes.size()) / floatStereo48k.bytesPerFrame();
    // One second in should be one second out, so 44100 input frames give about 48000. The margin
    // of 10 frames allows for what the rate conversion adds or drops at the edges.
    QVERIFY2(qAbs(frames - 48000) <= 10, qPrintable(QString::number(frames)));

    const auto* samples = reinterpret_cast<const float*>(bytes.constData());
    float peak = 0;
    for (int i = 0; i < frames * 2; ++i)
        peak = qMax(peak, std::abs(samples[i]));
    // The fixture's sine peaks at half of full scale, which is 0.5 in float samples. Interpolated
    // samples need not hit the crest exactly, hence the tolerance.
    QVERIFY2(std::abs(peak - 0.5f) < 0.02f, qPrintable(QString::number(peak)));
}

void tst_AudioFramesResampler::appliesVolume_data()
{
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("gain");

    QTest::newRow("unchanged") << 1.0 << 1.0;
    QTest::newRow("half") << 0.5 << 0.5;
    QTest::newRow("a tenth") << 0.1 << 0.1;
    QTest::newRow("silence") << 0.0 << 0.0;
}

void tst_AudioFramesResampler::appliesVolume()
{
    QFETCH(double, volume);
    QFETCH(double, gain);

    // Input and output formats are equal, so the volume is the one thing that can change the
    // samples.
    AudioFramesResampler resampler(cdStereo, cdStereo, volume);
    QVERIFY(feedSine(&resampler, cdStereo, 4410));
    const int peak = peakInt16(takeAll(&resampler));
    // At volume 0.5 this gives 0.5 * 32767 * 0.5 = 8191.75, and the peak may be off by 2 steps for
    // rounding. No draining is needed, as 4410 frames hold 44 full periods and the peak recurs in
    // them.
    const double expected = 0.5 * 32767 * gain;
    QVERIFY2(std::abs(peak - expected) <= 2, qPrintable(QStringLiteral("%1 vs %2").arg(peak).arg(expected)));
}

void tst_AudioFramesResampler::setVolume_data()
{
    QTest::addColumn<double>("initial");
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("kept");
    QTest::addColumn<bool>("drained");

    // Volumes are clamped to the range 0 to 2. The drained column tells whether the change moved
    // held samples to the pending output.
    QTest::newRow("above the maximum") << 1.0 << 3.0 << 2.0 << true;
    // At volume 0 the samples the converter held are silence anyway.
    QTest::newRow("negative") << 1.0 << -1.0 << 0.0 << false;
    QTest::newRow("same value") << 0.5 << 0.5 << 0.5 << false;
    // A difference of 1e-14 counts as no change. QCOMPARE on doubles is fuzzy as well, so the
    // drained column is what shows that the converter was left alone.
    QTest::newRow("within rounding") << 0.5 << 0.5 + 1e-14 << 0.5 << false;
    QTest::newRow("a new value") << 0.5 << 0.25 << 0.25 << true;
}

void tst_AudioFramesResampler::setVolume()
{
    QFETCH(double, initial);
    QFETCH(double, requested);
    QFETCH(double, kept);
    QFETCH(bool, drained);

    // A rate conversion keeps a few samples inside the converter; reopening it
    // for a new volume moves them to the pending output instead of losing them.
    AudioFramesResampler resampler(cdStereo, floatStereo48k, initial);
    QCOMPARE(resampler.volume(), initial);
    // Without this audio the converter would hold nothing and a reopen would not show in the byte
    // count.
    QVERIFY(feedSine(&resampler, cdStereo, 600));
    const int before = resampler.nativeAudioPcmBytesAvailable();

    QVERIFY(resampler.setVolume(requested));
    QCOMPARE(resampler.volume(), kept);
    // No audio was fed since the count was taken, so growth can come only from samples the volume
    // change pushed out of the converter.
    QCOMPARE(resampler.nativeAudioPcmBytesAvailable() > before, drained);
    // Feeding again shows that the resampler still accepts input after the volume call, whether or
    // not it reopened the converter.
    QVERIFY(feedSine(&resampler, cdStereo, 600));
}

// At volume 0 the output has as many frames as the input despite the different rates: 600 frames
// in give 600 * 8 = 4800 zero bytes, where a real conversion would give about 653 frames.
void tst_AudioFramesResampler::silenceKeepsTheInputFrameCount()
{
    AudioFramesResampler resampler(cdStereo, floatStereo48k, 0.0);
    QVERIFY(resampler.resample(AudioFrame(cdStereo, wav_fixture::sineInt16(600, 2, 44100, 440))));
    const QByteArray bytes = takeAll(&resampler);
    QCOMPARE(bytes, QByteArray(600 * 8, '\0'));
    // The marker shows that a drain at volume 0 succeeds without writing to the output array, so
    // callers can't rely on the array being cleared.
    QByteArray drained = "untouched";
    QVERIFY(resampler.resample(AudioFrame(), &drained));
    QCOMPARE(drained, QByteArray("untouched"));
}

void tst_AudioFramesResampler::interleavesPlanarInput()
{
    const AudioFrameFormat planar(SampleFormat::Int16P, 44100, 2);
    AudioFramesResampler resampler(planar, cdStereo, 1.0);
    // Planar data holds one channel after the other: the first four samples are the left plane,
    // the next four the right. The output alternates them, one pair per frame.
    const qint16 samples[] = { 1, 2, 3, 4, -1, -2, -3, -4 };
    QVERIFY(resampler.resample(AudioFrame(planar, QByteArray(reinterpret_cast<const char*>(samples), sizeof samples))));
    const qint16 interleaved[] = { 1, -1, 2, -2, 3, -3, 4, -4 };
    QCOMPARE(takeAll(&resampler), QByteArray(reinterpret_cast<const char*>(interleaved), sizeof interleaved));
}

void tst_AudioFramesResampler::rejectsFormats_data()
{
    QTest::addColumn<AudioFrameFormat>("input");
    QTest::addColumn<AudioFrameFormat>("output");
    QTest::addColumn<QtMsgType>("type");
    QTest::addColumn<QString>("text");

    // Planar output is refused with a critical message of its own, while the invalid formats in
    // the other rows give a warning that prints both formats.
    QTest::newRow("planar output") << cdStereo << AudioFrameFormat(SampleFormat::FloatP, 48000, 2) << QtCriticalMsg
                                   << QStringLiteral("Conversions to planar formats are not supported");
    QTest::newRow("invalid input") << AudioFrameFormat() << floatStereo48k << QtWarningMsg
                                   << QStringLiteral(
                                          "Audio frame formats are not valid, input:  Sample Format:   , Sample Rate:  0 , Channel "
                                          "count:  0 , output:  Sample Format:  Float , Sample Rate:  48000 , Channel count:  2");
    QTest::newRow("invalid output") << cdStereo << AudioFrameFormat(SampleFormat::Float, 0, 2) << QtWarningMsg
                                    << QStringLiteral(
                                           "Audio frame formats are not valid, input:  Sample Format:  Int16 , Sample Rate:  44100 "
                                           ", Channel count:  2 , output:  Sample Format:  Float , Sample Rate:  0 , Channel "
                                           "count:  2");
}

void tst_AudioFramesResampler::rejectsFormats()
{
    QFETCH(AudioFrameFormat, input);
    QFETCH(AudioFrameFormat, output);
    QFETCH(QtMsgType, type);
    QFETCH(QString, text);

    // The capture must exist before the resampler, because the message is logged by the
    // constructor.
    LogCapture log;
    AudioFramesResampler resampler(input, output, 0.5);
    // This check also guards the two below: a failed QCOMPARE leaves the function, so first() is
    // not called on an empty list.
    QCOMPARE(log.count(), 1);
    QCOMPARE(log.all().first().type, type);
    QCOMPARE(log.all().first().text, text);

    // Every later call fails, quietly.
    QVERIFY(!resampler.setVolume(0.25));
    QByteArray out;
    QVERIFY(!resampler.resample(AudioFrame(input, QByteArray(2400, '\1')), &out));
    QVERIFY(!resampler.resample(AudioFrame(), &out));
    QCOMPARE(resampler.nativeAudioPcmBytesAvailable(), 0);
    QVERIFY(resampler.nextAudioFrame().isNull());
    RingBuffer ring(100);
    QCOMPARE(resampler.read(&ring, 100), 0);
    // The count is still the 1 from the constructor, which proves the calls above logged nothing.
    QCOMPARE(log.count(), 1);
}

void tst_AudioFramesResampler::rejectsFrames()
{
    AudioFramesResampler resampler(cdStereo, floatStereo48k, 1.0);
    LogCapture log;
    // Without an output array a null frame is an error and not a request to drain, so it fails
    // with a message.
    QVERIFY(!resampler.resample(AudioFrame()));
    QVERIFY(!resampler.resample(AudioFrame(floatStereo48k, QByteArray(64, '\0'))));
    // The mismatch message names the format the resampler was opened with first and the format of
    // the refused frame second.
    QCOMPARE(log.texts(QtCriticalMsg),
        QStringList({ QStringLiteral("Failed to resample AudioFrame, AudioFrame is NULL"),
            QStringLiteral("Failed to resample AudioFrame, AudioFrameFormat mismatch:  Sample Format:  Int16 , Sample Rate:  44100 , "
                           "Channel count:  2 Sample Format:  Float , Sample Rate:  48000 , Channel count:  2") }));
    QCOMPARE(resampler.nativeAudioPcmBytesAvailable(), 0);
}

void tst_AudioFramesResampler::handsOutTenMillisecondFrames()
{
    const AudioFrameFormat mono48k(SampleFormat::Int16, 48000, 1);
    AudioFramesResampler resampler(mono48k, mono48k, 1.0);
    // 10 ms at 48000 Hz is 480 frames, so 432 frames fall 48 short and no frame can be handed out.
    // The failed attempt must leave the pending bytes in place.
    QVERIFY(resampler.resample(AudioFrame(mono48k, QByteArray(432 * 2, '\1'))));
    QCOMPARE(resampler.nativeAudioPcmBytesAvailable(), 432 * 2);
    QVERIFY(resampler.nextAudioFrame().isNull());
    QCOMPARE(resampler.nativeAudioPcmBytesAvailable(), 432 * 2);

    QVERIFY(resampler.resample(AudioFrame(mono48k, QByteArray(600 * 2, '\2'))));
    const AudioFrame frame = resampler.nextAudioFrame();
    QVERIFY(!frame.isNull());
    QVERIFY(frame.format() == mono48k);
    // The frame joins the two inputs: 432 old frames and the first 48 of the new ones. Of the 432
    // + 600 = 1032 pending frames, 552 remain.
    QCOMPARE(frame.data(), QByteArray(432 * 2, '\1') + QByteArray(48 * 2, '\2'));
    QCOMPARE(resampler.nativeAudioPcmBytesAvailable(), 552 * 2);
}

void tst_AudioFramesResampler::readsIntoTheRingWhatFits()
{
    AudioFramesResampler resampler(cdStereo, cdStereo, 1.0);
    const QByteArray audio = wav_fixture::countingBytes(2400);
    QVERIFY(resampler.resample(AudioFrame(cdStereo, audio)));
    RingBuffer ring(1000);
    QCOMPARE(resampler.read(&ring, 300), 300);
    // The ring has 1000 - 300 = 700 bytes free, so that is all that moves although 5000 were asked
    // for. The rest stays pending: 2400 - 1000 = 1400 bytes.
    QCOMPARE(resampler.read(&ring, 5000), 700);
    QCOMPARE(resampler.nativeAudioPcmBytesAvailable(), 1400);
    QByteArray out(1000, '\0');
    QCOMPARE(ring.read(out.data(), 1000), 1000);
    QCOMPARE(out, audio.left(1000));
    // Now the ring limits the transfer to 1000 of the 1400 bytes. The comparison below shows that
    // reading resumes at byte 1000, with nothing skipped or repeated.
    QCOMPARE(resampler.read(&ring, 5000), 1000);
    QCOMPARE(ring.read(out.data(), 1000), 1000);
    QCOMPARE(out, audio.mid(1000, 1000));
}

TALVORA_TEST_CLASS(tst_AudioFramesResampler)
#include "tst_audioframesresampler.moc"
