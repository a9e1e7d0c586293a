/*
 * Checks that RingBuffer returns bytes in the order they were written and moves only what fits or
 * what is there. write() and read() return the number of bytes moved, which may be less than
 * asked, so callers must go on from that count. The first test runs scripted steps on one thread,
 * and the second has one thread writing while another reads.
 */
#include "audio_kit/ringbuffer.h"
#include "test_support/testrunner.h"

#include <QTest>

#include <thread>

using audio_kit_impl::RingBuffer;

class tst_RingBuffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesAndReadsInOrder_data();
    void writesAndReadsInOrder();
    void producerAndConsumerThreads();
};

void tst_RingBuffer::writesAndReadsInOrder_data()
{
    // Each step writes (positive) or reads (negative) that many bytes; the
    // bytes written count up, and every read checks that they come back in
    // order, across the end of the storage too.
    QTest::addColumn<int>("ringSize");
    // The columns run in parallel: for step i, moved is the count the call must return and sizes
    // is the fill level after it.
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QList<int>>("moved");
    QTest::addColumn<QList<int>>("sizes");

    // The full capacity is usable: 10 bytes fit in a ring of 10. An eleventh is refused with 0
    // until a read makes room.
    QTest::newRow("holds exactly its size") << 10 << QList<int> { 10, 1, -1, 1, 1 } << QList<int> { 10, 0, 1, 1, 0 }
                                            << QList<int> { 10, 10, 9, 10, 10 };
    QTest::newRow("write into 3 free bytes") << 10 << QList<int> { 7, 8 } << QList<int> { 7, 3 } << QList<int> { 7, 10 };
    QTest::newRow("read more than it holds") << 10 << QList<int> { 7, -100 } << QList<int> { 7, 7 } << QList<int> { 7, 0 };
    QTest::newRow("read from empty") << 10 << QList<int> { -5 } << QList<int> { 0 } << QList<int> { 0 };
    // After 8 in and 6 out, 2 bytes remain. Writing 7 more brings the total written to 15, past
    // the 10 the ring holds, so the data has to wrap.
    QTest::newRow("across the end") << 10 << QList<int> { 8, -6, 7, -9 } << QList<int> { 8, 6, 7, 9 } << QList<int> { 8, 2, 9, 0 };
    // The ring runs empty after 4, 13 and 23 bytes in total. Being empty must not depend on where
    // that happens, and the last round must again take the full 10.
    QTest::newRow("empty wherever the indices stand")
        << 10 << QList<int> { 4, -4, 9, -9, 10, -10 } << QList<int> { 4, 4, 9, 9, 10, 10 } << QList<int> { 4, 0, 9, 0, 10, 0 };
    QTest::newRow("one piece up to the end") << 4 << QList<int> { 3, -3, 2, -2 } << QList<int> { 3, 3, 2, 2 } << QList<int> { 3, 0, 2, 0 };
    // A step of 0 takes the write branch below, so these are writes of no bytes.
    QTest::newRow("zero lengths") << 4 << QList<int> { 0, 2, 0 } << QList<int> { 0, 2, 0 } << QList<int> { 0, 2, 2 };
    QTest::newRow("ring of no bytes") << 0 << QList<int> { 1, -1 } << QList<int> { 0, 0 } << QList<int> { 0, 0 };
}

void tst_RingBuffer::writesAndReadsInOrder()
{
    QFETCH(int, ringSize);
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, moved);
    QFETCH(QList<int>, sizes);

    RingBuffer ring(ringSize);
    QCOMPARE(ring.usableSize(), ringSize);
    QCOMPARE(ring.size(), 0);
    char nextWritten = 0;
    char nextRead = 0;
    for (int i = 0; i < steps.size(); ++i) {
        const int length = qAbs(steps[i]);
        QByteArray bytes(length, '\0');
        int n = 0;
        if (steps[i] >= 0) {
            for (int j = 0; j < length; ++j)
                bytes[j] = char(nextWritten + j);
            n = ring.write(bytes.constData(), length);
            // Only accepted bytes advance the counter. With 7 bytes held, a write of 8 offers the
            // values 7 to 14 and the ring takes 7, 8 and 9, so the next value expected in the ring
            // is 10.
            nextWritten = char(nextWritten + n);
        } else {
            n = ring.read(bytes.data(), length);
            for (int j = 0; j < n; ++j)
                QCOMPARE(bytes[j], char(nextRead + j));
            nextRead = char(nextRead + n);
        }
        QCOMPARE(n, moved[i]);
        QCOMPARE(ring.size(), sizes[i]);
    }
}

void tst_RingBuffer::producerAndConsumerThreads()
{
    // The sound thread and the render thread at once: every byte arrives once
    // and in order. Run under ThreadSanitizer, this also shows that the index
    // handshake publishes the copied bytes.
    constexpr int total = 4 << 20;
    // The ring holds 16384 bytes, so the 4 MiB go round it 256 times.
    RingBuffer ring(4096 * 4);
    std::thread producer([&ring] {
        char chunk[997];
        int written = 0;
        int step = 1;
        while (written < total) {
            const int length = qMin(int(sizeof chunk), qMin(step, total - written));
            // The pattern repeats every 251 bytes. The ring size isn't a multiple of that, so data
            // that is one lap old shows up as a mismatch.
            for (int j = 0; j < length; ++j)
                chunk[j] = char((written + j) % 251);
            int offset = 0;
            // A write may take just part of the chunk. The loop offers the rest again and yields
            // when the ring is full so the reader can run.
            while (offset < length) {
                const int n = ring.write(chunk + offset, length - offset);
                if (n == 0)
                    std::this_thread::yield();
                offset += n;
            }
            written += length;
            // Varies the piece length between 1 and 997, starting 1, 8, 57, 400, so that pieces
            // meet the end of the storage at changing offsets.
            step = step * 7 % 997 + 1;
        }
    });
    int received = 0;
    // Mismatches are counted rather than compared inside the loop, because a failing QCOMPARE
    // returns from the function, and destroying a std::thread that hasn't been joined ends the
    // program.
    int mismatches = 0;
    char chunk[4096 + 17];
    int step = 1;
    while (received < total) {
        const int n = ring.read(chunk, qMin(int(sizeof chunk), step));
        if (n == 0)
            std::this_thread::yield();
        for (int j = 0; j < n; ++j)
            mismatches += chunk[j] != char((received + j) % 251);
        received += n;
        // The reader uses a different sequence, 1, 6, 31, 156, up to 4113 bytes, so reads and
        // writes don't fall into step.
        step = step * 5 % int(sizeof chunk) + 1;
    }
    // The join has to come before the checks that can return, and before the ring, which the
    // producer uses by reference, goes out of scope.
    producer.join();
    QCOMPARE(mismatches, 0);
    QCOMPARE(received, total);
    QCOMPARE(ring.size(), 0);
}

TALVORA_TEST_CLASS(tst_RingBuffer)
#include "tst_ringbuffer.moc"
