/*
 * Checks the writer that formats crash text into a buffer supplied by its caller: conversion to
 * UTF-8, padded hexadecimal numbers, cutting off at the capacity, and a tail kept free for closing
 * text. Each test puts a writer over a small stack buffer, appends to it and compares the bytes
 * written so far. The two table tests take their rows from the slot with the same name and the
 * suffix _data.
 */
#include "execution_monitor/crashtextwriter.h"

#include "test_support/testrunner.h"

#include <QTest>

using namespace execution_monitor_impl;

namespace {

// Uses the writer's own size, so a comparison covers exactly the bytes written and needs no
// terminating null.
QByteArray written(const CrashTextWriter& out)
{
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace

class tst_CrashTextWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void utf16AsUtf8_data();
    void utf16AsUtf8();
    void hex_data();
    void hex();
    void dropsWhatDoesNotFit();
    void reserveKeepsRoomForTheEnd();
};

void tst_CrashTextWriter::utf16AsUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("utf8");

    // clang-format off
    QTest::newRow("ascii") << "MonitoredThread" << QByteArray("MonitoredThread");
    QTest::newRow("two and three bytes") << QString::fromUtf8("Ärger – 線程") << QByteArray("Ärger – 線程");
    QTest::newRow("surrogate pair") << QString::fromUtf8("a😀b") << QByteArray("a😀b");
    // Half a pair cannot be encoded, so U+FFFD (bytes EF BF BD) replaces it; the "x" that follows
    // must survive.
    QTest::newRow("lone high surrogate") << QString(QChar(0xd83d)) + "x" << QByteArray("\xef\xbf\xbdx");
    QTest::newRow("lone low surrogate") << QString(QChar(0xde00)) << QByteArray("\xef\xbf\xbd");
    QTest::newRow("empty") << "" << QByteArray();
    // clang-format on
}

void tst_CrashTextWriter::utf16AsUtf8()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, utf8);

    char buffer[64];
    CrashTextWriter out(buffer, sizeof buffer);
    out.appendUtf16(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    QCOMPARE(written(out), utf8);
}

void tst_CrashTextWriter::hex_data()
{
    QTest::addColumn<quintptr>("value");
    QTest::addColumn<int>("minDigits");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("padded") << quintptr(0x1a2b) << 8 << QByteArray("00001a2b");
    QTest::newRow("zero") << quintptr(0) << 8 << QByteArray("00000000");
    // The digit count is a minimum, not a limit: this value needs twelve digits and keeps them
    // all.
    QTest::newRow("longer than minimum") << quintptr(0x7f3a12345678) << 8 << QByteArray("7f3a12345678");
    QTest::newRow("sixteen digits") << quintptr(0xabcdef) << 16 << QByteArray("0000000000abcdef");
    // Sixteen digits for the largest value hold where quintptr has 64 bits.
    QTest::newRow("largest") << ~quintptr(0) << 16 << QByteArray("ffffffffffffffff");
}

void tst_CrashTextWriter::hex()
{
    QFETCH(quintptr, value);
    QFETCH(int, minDigits);
    QFETCH(QByteArray, text);

    char buffer[32];
    CrashTextWriter out(buffer, sizeof buffer);
    out.appendHex(value, minDigits);
    QCOMPARE(written(out), text);
}

void tst_CrashTextWriter::dropsWhatDoesNotFit()
{
    char buffer[8] = {};
    // The capacity is 6 of the 8 bytes, which leaves two zero bytes to show an overrun. "abcd"
    // takes four, so "efgh" is cut to "ef".
    CrashTextWriter out(buffer, 6);
    out.append("abcd");
    out.append("efgh");
    QCOMPARE(written(out), QByteArray("abcdef"));
    QCOMPARE(buffer[6], '\0'); // nothing beyond the capacity is touched

    // A character that does not fit whole is left out.
    CrashTextWriter narrow(buffer, 3);
    // The characters take 1, 2 and 3 bytes. A capacity of 3 holds "a" and "Ä" exactly, and the
    // euro sign must not leave a partial sequence behind.
    const QString text = QString::fromUtf8("aÄ€");
    narrow.appendUtf16(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    QCOMPARE(written(narrow), QByteArray("aÄ"));
}

void tst_CrashTextWriter::reserveKeepsRoomForTheEnd()
{
    char buffer[10];
    CrashTextWriter out(buffer, sizeof buffer);
    // With 4 of 10 bytes held back, ordinary text stops after 6, and fits(1) must say no although
    // the buffer still has space.
    out.reserveTail(4);
    out.append("0123456789");
    QCOMPARE(written(out), QByteArray("012345"));
    QVERIFY(!out.fits(1));
    // Giving the reserve back frees exactly the four bytes that "end!" needs.
    out.reserveTail(0);
    out.append("end!");
    QCOMPARE(written(out), QByteArray("012345end!"));
}

TALVORA_TEST_CLASS(tst_CrashTextWriter)
#include "tst_crashtextwriter.moc"
