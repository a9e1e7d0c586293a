/*
 * Tests the stack walker along its two routes: walk(), which returns StackFrame objects, and
 * writeFrame() and writeStack(), which put text straight into a fixed buffer. The first route is
 * checked against a caller with a known name and against the limits for skipped and total frames.
 * The second must give the same text as the first for the same address, and must drop whole frames
 * when the buffer is short.
 */
#include "execution_monitor/crashtextwriter.h"
#include "execution_monitor/stackwalkerimplunix.h"

#include "test_support/sanitizers.h"
#include "test_support/testrunner.h"

#include <QTest>

#include <execinfo.h>

#include <vector>

using namespace execution_monitor_impl;

// Exported (the test executable links with -rdynamic) and never inlined, so
// that the walker has a known caller to name.
__attribute__((noinline)) QList<StackFrame> walkFromKnownCaller(int skip, int max)
{
    StackWalkerImplUnix walker;
    QList<StackFrame> frames = walker.walk(skip, max);
    asm volatile("" ::: "memory"); // keeps the call from becoming a tail call
    return frames;
}

class tst_StackWalkerImplUnix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walkNamesItsCallers();
    void walkHonoursSkipAndMax_data();
    void walkHonoursSkipAndMax();
    void handlerTextEqualsDisplayText();
    void handlerTextLeavesOutWholeFrames();
};

void tst_StackWalkerImplUnix::walkNamesItsCallers()
{
    // The extra frame would move every index checked below by one.
    if (BuiltWithAddressSanitizer)
        QSKIP("The sanitizer's backtrace() interceptor is the walker's first frame");
    const QList<StackFrame> frames = walkFromKnownCaller(0, 10);
    QVERIFY(frames.size() >= 3);
    // With nothing skipped, frame 0 is the walker itself and frame 1 its caller.
    QCOMPARE(frames.at(0).functionName, QStringLiteral("execution_monitor_impl::StackWalkerImplUnix::walk(int, int)"));
    QCOMPARE(frames.at(1).functionName, QStringLiteral("walkFromKnownCaller(int, int)"));
    QCOMPARE(frames.at(1).moduleName, QStringLiteral("tst_execution_monitor"));
    QCOMPARE(frames.at(1).displayText(), QStringLiteral("tst_execution_monitor - walkFromKnownCaller(int, int)"));
    // The walker supplies no source position, so the text above ends after the function name.
    QVERIFY(frames.at(1).sourceFile.isEmpty());
    QCOMPARE(frames.at(1).line, 0);

    std::unique_ptr<StackWalkerImpl> walker = StackWalkerImpl::createStackWalker(nullptr);
    const QString dump = walker->dumpStack(0, 5);
    QVERIFY(!dump.endsWith(QLatin1Char('\n')));
    // Five frames are joined by four line breaks, with none after the last.
    QCOMPARE(dump.count(QLatin1Char('\n')), 4);
}

void tst_StackWalkerImplUnix::walkHonoursSkipAndMax_data()
{
    QTest::addColumn<int>("skip");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<QString>("first");

    // clang-format off
    QTest::newRow("skip the walker") << 1 << 4 << 3 << "walkFromKnownCaller(int, int)";
    // Here 2 less 2 leaves nothing, although the stack is deeper.
    QTest::newRow("max counts the skipped") << 2 << 2 << 0 << "";
    QTest::newRow("max zero") << 0 << 0 << 0 << "";
    // A negative maximum counts as nothing to walk and gives an empty list.
    QTest::newRow("max negative") << 0 << -3 << 0 << "";
    // clang-format on
}

void tst_StackWalkerImplUnix::walkHonoursSkipAndMax()
{
    QFETCH(int, skip);
    QFETCH(int, max);
    QFETCH(int, expectedSize);
    QFETCH(QString, first);

    // Rows that expect an empty list do not depend on which frame comes first, so they still run
    // with the sanitizer.
    if (BuiltWithAddressSanitizer && !first.isEmpty())
        QSKIP("The sanitizer's backtrace() interceptor is the walker's first frame");
    const QList<StackFrame> frames = walkFromKnownCaller(skip, max);
    QCOMPARE(frames.size(), expectedSize);
    if (!first.isEmpty())
        QCOMPARE(frames.first().functionName, first);
}

void tst_StackWalkerImplUnix::handlerTextEqualsDisplayText()
{
    std::vector<void*> addresses(64);
    // backtrace() returns how many entries it filled; the unused rest of the 64 is cut off before
    // more addresses are added.
    addresses.resize(static_cast<size_t>(backtrace(addresses.data(), static_cast<int>(addresses.size()))));
    // Addresses no image holds print as numbers.
    addresses.push_back(reinterpret_cast<void*>(quintptr(0x10)));
    addresses.push_back(reinterpret_cast<void*>(quintptr(0x7ffffffff000)));

    for (void* address : addresses) {
        char buffer[4096];
        CrashTextWriter out(buffer, sizeof buffer);
        // True means the whole frame fitted into the buffer.
        QVERIFY(StackWalkerImplUnix::writeFrame(out, address));
        // The frame is formatted twice, once into the raw buffer and once through Qt strings, so a
        // change to one route alone shows up here.
        QCOMPARE(QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size())), StackWalkerImplUnix::frameAt(address).displayText());
    }
    char buffer[64];
    CrashTextWriter out(buffer, sizeof buffer);
    QVERIFY(StackWalkerImplUnix::writeFrame(out, reinterpret_cast<void*>(quintptr(0x10))));
    QCOMPARE(QByteArray(out.data(), static_cast<qsizetype>(out.size())), QByteArray("0x00000010()"));
}

void tst_StackWalkerImplUnix::handlerTextLeavesOutWholeFrames()
{
    const StackWalkerImplUnix walker;
    char large[16384];
    CrashTextWriter all(large, sizeof large);
    // A buffer large enough for the whole stack gives the reference text for the short one below.
    walker.writeStack(all, 0, 20);
    const QByteArray full(all.data(), static_cast<qsizetype>(all.size()));
    // Three line breaks mean at least four frames, so the first three lines can be indexed.
    QVERIFY(full.count('\n') >= 3);

    // Room for a little more than two frames: exactly two whole ones are written.
    const QList<QByteArray> lines = full.split('\n');
    // Two frames with their line breaks plus half of the third. With lines of 40, 30 and 20 bytes
    // the room is 40 + 1 + 30 + 1 + 10 = 82, while the expected text takes 71.
    const size_t room = static_cast<size_t>(lines.at(0).size() + 1 + lines.at(1).size() + 1 + lines.at(2).size() / 2);
    std::vector<char> small(room);
    CrashTextWriter some(small.data(), small.size());
    walker.writeStack(some, 0, 20);
    // The line break before the frame that did not fit must be missing too.
    QCOMPARE(QByteArray(some.data(), static_cast<qsizetype>(some.size())), lines.at(0) + '\n' + lines.at(1));
}

TALVORA_TEST_CLASS(tst_StackWalkerImplUnix)
#include "tst_stackwalkerimplunix.moc"
