/*
 * Checks the gain ramp that FadeInFadeOutEffect puts on PCM buffers, at two levels. apply() is
 * given a start gain and a step and changes the buffer in place, which is tested per sample format
 * with exact bytes. process() chooses the ramp itself from state kept between calls: a pending
 * fade-in and the caller's flag for the last buffer. Its tests therefore send a series of buffers
 * through one effect, in order.
 */
#include "audio_kit/fadeinfadeouteffect.h"
#include "test_support/testrunner.h"

#include <QTest>

#include <vector>

using audio_kit_impl::FadeInFadeOutEffect;
using av_media_kit::AudioFrameFormat;
using SampleFormat = AudioFrameFormat::SampleFormat;

namespace {

// Copies the samples into a byte array in the machine's byte order, so rows can list typed values
// while apply() gets raw bytes.
template <typename Sample> QByteArray bytesOf(const std::vector<Sample>& samples)
{
    return QByteArray(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(Sample)));
}

// One sample per frame and 2 bytes per sample, so a sample index is also a frame index.
const AudioFrameFormat int16Mono(SampleFormat::Int16, 48000, 1);

} // namespace

class tst_FadeInFadeOutEffect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apply_data();
    void apply();
    void processFadesFirstAndLastBuffers_data();
    void processFadesFirstAndLastBuffers();
};

void tst_FadeInFadeOutEffect::apply_data()
{
    // Frame i is scaled by startGain + i * step. The ramp starts with startGain itself, so four
    // frames from 0.0 in steps of 0.25 end at 0.75 and not at 1.0.
    QTest::addColumn<AudioFrameFormat>("format");
    QTest::addColumn<double>("startGain");
    QTest::addColumn<double>("step");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    const std::vector<qint16> thousands { 1000, 1000, 1000, 1000 };
    QTest::newRow("Int16 fade-in") << int16Mono << 0.0 << 0.25 << bytesOf(thousands) << bytesOf<qint16>({ 0, 250, 500, 750 });
    // The fade-out likewise stops one step before silence, at gain 0.25.
    QTest::newRow("Int16 fade-out") << int16Mono << 1.0 << -0.25 << bytesOf(thousands) << bytesOf<qint16>({ 1000, 750, 500, 250 });
    // The exact products are 0, -250.25, -500.5 and 750.75. Dropping the fraction gives -250, -500
    // and 750, where rounding down would give -251 and -501.
    QTest::newRow("Int16 truncates toward zero")
        << int16Mono << 0.0 << 0.25 << bytesOf<qint16>({ -1001, -1001, -1001, 1001 }) << bytesOf<qint16>({ 0, -250, -500, 750 });
    // Both samples of a frame share a gain: frame 0 gets 0.0 and frame 1 gets 0.5. A gain that
    // advanced per sample would scale the two channels differently.
    QTest::newRow("Int16 stereo, one gain per frame") << AudioFrameFormat(SampleFormat::Int16, 44100, 2) << 0.0 << 0.5
                                                      << bytesOf<qint16>({ 100, -100, 100, -100 }) << bytesOf<qint16>({ 0, 0, 50, -50 });
    QTest::newRow("Int32") << AudioFrameFormat(SampleFormat::Int32, 48000, 1) << 0.0 << 0.5 << bytesOf<qint32>({ 1 << 30, 1 << 30 })
                           << bytesOf<qint32>({ 0, 1 << 29 });
    QTest::newRow("Int64") << AudioFrameFormat(SampleFormat::Int64, 48000, 1) << 1.0 << -0.5 << bytesOf<qint64>({ 1000, 1000 })
                           << bytesOf<qint64>({ 1000, 500 });
    // The expected values are multiplied in double and then narrowed to float. The bytes are
    // compared exactly, so the order of these operations matters.
    QTest::newRow("Float") << AudioFrameFormat(SampleFormat::Float, 48000, 1) << 0.0 << 0.25 << bytesOf<float>({ 0.8f, 0.8f, -0.8f })
                           << bytesOf<float>({ 0.0f, float(0.8f * 0.25), float(-0.8f * 0.5) });
    QTest::newRow("Double") << AudioFrameFormat(SampleFormat::Double, 48000, 1) << 1.0 << -0.5 << bytesOf<double>({ 0.5, 0.5 })
                            << bytesOf<double>({ 0.5, 0.25 });
    // Three samples in stereo are one whole frame and half of another. The whole frame gets gain
    // 0, and the leftover sample keeps its value of 100.
    QTest::newRow("partial frame stays") << AudioFrameFormat(SampleFormat::Int16, 48000, 2) << 0.0 << 0.5
                                         << bytesOf<qint16>({ 100, 100, 100 }) << bytesOf<qint16>({ 0, 0, 100 });
    // This row and the two after it cover formats that apply() leaves alone: the bytes must come
    // out as they went in.
    QTest::newRow("planar passes") << AudioFrameFormat(SampleFormat::Int16P, 48000, 1) << 0.0 << 0.25 << bytesOf(thousands)
                                   << bytesOf(thousands);
    QTest::newRow("unset format passes") << AudioFrameFormat() << 0.0 << 0.25 << bytesOf(thousands) << bytesOf(thousands);
    QTest::newRow("8-bit passes") << AudioFrameFormat(SampleFormat::UInt8, 48000, 1) << 0.0 << 0.25 << QByteArray("\x80\x90\xa0\xb0")
                                  << QByteArray("\x80\x90\xa0\xb0");
}

void tst_FadeInFadeOutEffect::apply()
{
    QFETCH(AudioFrameFormat, format);
    QFETCH(double, startGain);
    QFETCH(double, step);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);

    // The length is in bytes, not in samples or frames. The fetched input is a local copy, so
    // changing it in place doesn't touch the row.
    FadeInFadeOutEffect(format).apply(input.data(), int(input.size()), startGain, step);
    QCOMPARE(input, output);
}

void tst_FadeInFadeOutEffect::processFadesFirstAndLastBuffers_data()
{
    // Buffers of constant samples go through one effect in turn; "in" means
    // the buffer came out faded in, "out" faded out, "-" untouched.
    QTest::addColumn<QList<int>>("frames");
    QTest::addColumn<QList<bool>>("isLast");
    QTest::addColumn<QStringList>("fades");

    // A faded-out last buffer arms the fade-in again, so the fourth buffer starts a new sound.
    QTest::newRow("first in, last out") << QList<int> { 4, 4, 4, 4 } << QList<bool> { false, false, true, false }
                                        << QStringList { "in", "-", "out", "in" };
    // When a buffer is both first and last, the fade-in wins and no new one is armed: the second
    // buffer passes untouched, and the third, again flagged as last, fades out.
    QTest::newRow("first buffer also the last fades in")
        << QList<int> { 4, 4, 4 } << QList<bool> { true, false, true } << QStringList { "in", "-", "out" };
    // An empty buffer has no samples to ramp, so it doesn't use up the fade-in, even when flagged
    // as last.
    QTest::newRow("empty buffer keeps the pending fade-in")
        << QList<int> { 0, 0, 4, 4 } << QList<bool> { true, false, false, false } << QStringList { "-", "-", "in", "-" };
    // Empty last buffers after the fade-out change nothing, and the next sound still fades in.
    QTest::newRow("dry ring between sounds") << QList<int> { 4, 4, 0, 0, 4 } << QList<bool> { false, true, true, true, false }
                                             << QStringList { "in", "out", "-", "-", "in" };
    QTest::newRow("512 frames") << QList<int> { 512 } << QList<bool> { false } << QStringList { "in" };
}

void tst_FadeInFadeOutEffect::processFadesFirstAndLastBuffers()
{
    QFETCH(QList<int>, frames);
    QFETCH(QList<bool>, isLast);
    QFETCH(QStringList, fades);

    constexpr qint16 level = 32767;
    // One effect serves the whole row, since the pending fade-in has to carry over from buffer to
    // buffer.
    FadeInFadeOutEffect effect(int16Mono);
    for (int i = 0; i < frames.size(); ++i) {
        std::vector<qint16> samples(size_t(frames[i]), level);
        // Empty buffers are passed in too, because their effect on the state shows in later
        // buffers. The size is in bytes, at 2 per mono frame.
        effect.process(samples.data(), frames[i] * 2, isLast[i]);
        // front() and back() are undefined on an empty vector.
        if (samples.empty())
            continue;
        const int n = frames[i];
        const qint16 first = samples.front();
        const qint16 last = samples.back();
        if (fades[i] == QLatin1String("in")) {
            QCOMPARE(first, qint16(0));
            // The ramp rises by 1/n per frame from 0, so the last gain is (n - 1)/n. For 4 frames
            // that is 32767 * 3 / 4 = 24575, and for 512 frames 32703, with the fraction cut off
            // as in the effect.
            QCOMPARE(last, qint16(level * (n - 1) / n));
        } else if (fades[i] == QLatin1String("out")) {
            QCOMPARE(first, level);
            // The fade-out falls from 1 by 1/n per frame, so the last gain is 1/n: 32767 / 4 =
            // 8191 for 4 frames.
            QCOMPARE(last, qint16(level / n));
        } else {
            QCOMPARE(first, level);
            QCOMPARE(last, level);
        }
    }
}

TALVORA_TEST_CLASS(tst_FadeInFadeOutEffect)
#include "tst_fadeinfadeouteffect.moc"
