/*
 * Feeds ScriptBlockReader bodies cut at many different places and checks the commands it appends,
 * the lines it logs and the bytes it holds. The helper read() runs one body through a fresh reader
 * and returns commands and critical lines together, so the table tests can repeat a row for
 * several piece sizes. The last test keeps one reader over a thousand reads to show that memory
 * stays bounded both inside an endless block and outside blocks.
 */
#include "network_core/scriptblockreader.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using namespace network_core_impl;

namespace {

struct Reading
{
    QStringList commands;
    QStringList criticalLines;
};

/// Feeds `body` in pieces of `pieceBytes` (all at once for 0).
Reading read(const QByteArray& body, qsizetype pieceBytes, qsizetype maxBlockBytes = ScriptBlockReader::MaxBlockBytes)
{
    LogCapture log;
    ScriptBlockReader reader(maxBlockBytes);
    Reading reading;
    // With 0 the reader gets one append even for an empty body, while a positive piece size makes
    // no call at all for an empty body.
    if (pieceBytes <= 0) {
        reader.append(body, &reading.commands);
    } else {
        // The last piece is cut to what is left: 10 bytes in pieces of 3 arrive as 3, 3, 3 and 1.
        for (qsizetype i = 0; i < body.size(); i += pieceBytes)
            reader.append(QByteArrayView(body).sliced(i, qMin(pieceBytes, body.size() - i)), &reading.commands);
    }
    reading.criticalLines = log.texts(QtCriticalMsg);
    return reading;
}

} // namespace

/// The event stream's body cut into script commands as it arrives: the blocks
/// do not depend on how the body is split into reads, and neither a block over
/// the limit nor text outside blocks piles up.
class tst_ScriptBlockReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cutsBlocksWhateverTheReads_data();
    void cutsBlocksWhateverTheReads();
    void dropsBlocksOverTheLimit_data();
    void dropsBlocksOverTheLimit();
    void holdsBoundedBytes();
};

void tst_ScriptBlockReader::cutsBlocksWhateverTheReads_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("critical");

    QTest::newRow("empty") << QByteArray() << QStringList() << "";
    QTest::newRow("text outside blocks") << QByteArray("<html><body>") << QStringList() << "";
    // Trailing semicolons and surrounding blanks are not part of the command; the next row shows
    // that several semicolons go as well.
    QTest::newRow("one block, trailing ;") << QByteArray("<script>top.ping(42);</script>") << QStringList { "top.ping(42)" } << "";
    QTest::newRow("blanks and several ;") << QByteArray("<script>  top.connect();; </script>") << QStringList { "top.connect()" } << "";
    QTest::newRow("two blocks and an unfinished one")
        << QByteArray("x<script>a()</script>y<script>b()</script><scr") << QStringList { "a()", "b()" } << "";
    // "<br>" is removed before tags are looked for, so one that lands inside a tag must not hide
    // the tag.
    QTest::newRow("br inside the start tag") << QByteArray("<scr<br>ipt>a()</script>") << QStringList { "a()" } << "";
    QTest::newRow("br inside the end tag") << QByteArray("<script>a()</scr<br>ipt>") << QStringList { "a()" } << "";
    QTest::newRow("br in the code") << QByteArray("<script>a(<br>1)</script>") << QStringList { "a(1)" } << "";
    // The removal is a single pass: taking the inner "<br>" out of "<b<br>r>" leaves a new "<br>",
    // which stays in the command as text.
    QTest::newRow("br formed by a removal is text") << QByteArray("<script>x<b<br>r>y</script>") << QStringList { "x<br>y" } << "";
    // A block without code yields no command but one critical line that quotes the whole block,
    // tags included.
    QTest::newRow("empty block") << QByteArray("<script></script>") << QStringList()
                                 << "Cannot extract JavaScript code from: \"<script></script>\"";
    // An end tag with no open block counts as outside text, so it is skipped without a log line
    // and the next block is still found.
    QTest::newRow("end without start") << QByteArray("a()</script><script>b()</script>") << QStringList { "b()" } << "";
    // The block runs from the first start tag to the first end tag. A second start tag inside it
    // spoils the whole block, so neither a() nor b() comes out.
    QTest::newRow("nested start") << QByteArray("<script>a()<script>b()</script>") << QStringList()
                                  << "Cannot extract JavaScript code from: \"<script>a()<script>b()</script>\"";
    QTest::newRow("upper-case tags are text") << QByteArray("<SCRIPT>a()</SCRIPT>") << QStringList() << "";

    // UTF-8 is decoded a block at a time, so a bad byte never takes the tag
    // after it along, whatever the reads.
    QTest::newRow("bad byte before the end tag")
        << QByteArray("\x00<script>\xC6</script><script>b()</script>", 40) << QStringList { QStringLiteral("\uFFFD"), "b()" } << "";
    // These characters take two, three and four bytes, so the small pieces and the two-read splits
    // cut through the middle of each of them.
    QTest::newRow("characters of several bytes") << QByteArray("<script>f(\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\")</script>")
                                                 << QStringList { QStringLiteral("f(\"é€\U0001F600\")") } << "";
    // The literal is split before "a" because a hex escape takes in every hex digit that follows,
    // so "\x80a" would be read as one escape. Each stray byte becomes its own U+FFFD.
    QTest::newRow("stray continuation bytes") << QByteArray("<script>\x80\x80"
                                                            "a</script>")
                                              << QStringList { QStringLiteral("\uFFFD\uFFFDa") } << "";
    // The body is text before "<br>" goes: a sequence that a "<br>" cuts short
    // stays a bad one and does not join the bytes after the "<br>".
    QTest::newRow("two-byte sequence cut by br") << QByteArray("<script>a\xC6<br>\x80"
                                                               "b</script>")
                                                 << QStringList { QStringLiteral("a\uFFFD\uFFFDb") } << "";
    // The expected text for the cut-off E2 82 comes from Qt's own decoder, so the row does not fix
    // how many replacement characters that makes. The AC after the "<br>" then adds one U+FFFD of
    // its own.
    QTest::newRow("three-byte sequence cut by br")
        << QByteArray("<script>\xE2\x82<br>\xAC"
                      "x</script>")
        << QStringList { QString::fromUtf8(QByteArray("\xE2\x82")) + QStringLiteral("\uFFFDx") } << "";
}

void tst_ScriptBlockReader::cutsBlocksWhateverTheReads()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, commands);
    QFETCH(QString, critical);
    // An empty text in the table stands for no critical line at all, not for an empty line.
    const QStringList criticalLines = critical.isEmpty() ? QStringList() : QStringList { critical };

    for (const qsizetype pieceBytes : { 0, 1, 2, 3, 7 }) {
        const Reading reading = read(body, pieceBytes);
        QVERIFY2(
            reading.commands == commands, qPrintable(QStringLiteral("pieces of %1: %2").arg(pieceBytes).arg(reading.commands.join(u'|'))));
        QCOMPARE(reading.criticalLines, criticalLines);
    }
    // Every split into two reads.
    for (qsizetype cut = 1; cut < body.size(); ++cut) {
        LogCapture log;
        ScriptBlockReader reader;
        QStringList found;
        reader.append(QByteArrayView(body).first(cut), &found);
        reader.append(QByteArrayView(body).sliced(cut), &found);
        QVERIFY2(found == commands, qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(found.join(u'|'))));
        QCOMPARE(log.texts(QtCriticalMsg), criticalLines);
    }
}

void tst_ScriptBlockReader::dropsBlocksOverTheLimit_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("taken");

    constexpr qsizetype Limit = 32;
    const QByteArray start("<script>");
    const QByteArray end("</script>");
    // The limit covers the tags as well: 32 - 8 - 9 leaves 15 bytes of code.
    const qsizetype codeAtLimit = Limit - start.size() - end.size();
    QTest::newRow("at the limit") << start + QByteArray(codeAtLimit, 'a') + end << true;
    QTest::newRow("one byte over") << start + QByteArray(codeAtLimit + 1, 'a') + end << false;
    QTest::newRow("far over") << start + QByteArray(50 * Limit, 'a') + end << false;
    // The raw block is 40 bytes long, but the two "<br>" take off 8, which brings it to exactly
    // the limit of 32.
    QTest::newRow("br does not count") << start + QByteArray(codeAtLimit, 'a') + "<br><br>" + end << true;
}

void tst_ScriptBlockReader::dropsBlocksOverTheLimit()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, taken);

    // Has to equal the Limit in the data function, whose rows are sized around it; the log text
    // checked below also names 32.
    constexpr qsizetype Limit = 32;
    // The second block shows that the reader picks up again right after a dropped one.
    const QByteArray body = block + "<script>next()</script>";
    for (const qsizetype pieceBytes : { 0, 1, 5 }) {
        const Reading reading = read(body, pieceBytes, Limit);
        QStringList expected { QStringLiteral("next()") };
        // The 17 is the length of both tags, so a block that is taken gives 15 letters, ahead of
        // next().
        if (taken)
            expected.prepend(QString(Limit - 17, u'a'));
        QCOMPARE(reading.commands, expected);
        if (taken) {
            QCOMPARE(reading.criticalLines, QStringList());
            continue;
        }
        // One critical line that names the size, never the text.
        QCOMPARE(reading.criticalLines.size(), 1);
        QVERIFY2(reading.criticalLines.first().startsWith(QStringLiteral("Dropping a script block of ")),
            qPrintable(reading.criticalLines.first()));
        QVERIFY(reading.criticalLines.first().endsWith(QStringLiteral("bytes (the limit is 32 bytes).")));
        QVERIFY(!reading.criticalLines.first().contains(QStringLiteral("aaa")));
    }
}

void tst_ScriptBlockReader::holdsBoundedBytes()
{
    constexpr qsizetype Limit = 1024;
    constexpr qsizetype PieceBytes = 100;
    const QByteArray piece(PieceBytes, 'a');

    // A block that does not end: held up to the limit, then skipped to its end.
    {
        LogCapture log;
        ScriptBlockReader reader(Limit);
        QStringList commands;
        reader.append("<script>", &commands);
        qsizetype mostHeld = 0;
        for (int i = 0; i < 1000; ++i) {
            reader.append(piece, &commands);
            mostHeld = qMax(mostHeld, reader.heldBytes());
        }
        // The reader is asked after each append, so the bound leaves room for one piece beyond the
        // limit.
        QVERIFY2(mostHeld <= Limit + PieceBytes, qPrintable(QString::number(mostHeld)));
        // The block went over 1024 bytes within the first dozen pieces, and from then on the
        // reader skips: less than one piece is still held after 100,000 bytes.
        QVERIFY(reader.heldBytes() < PieceBytes);
        QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
        // The end tag closes the skipped block, and the block that follows in the same read must
        // come out as usual.
        reader.append("</script><script>after()</script>", &commands);
        QCOMPARE(commands, QStringList { "after()" });
        QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
        // The size counts both tags: 8 + 100,000 + 9 = 100,017 bytes. The end of a dropped block
        // is logged as info, so the critical count stays at 1.
        QCOMPARE(log.texts(QtInfoMsg),
            QStringList { QStringLiteral("The dropped script block ended after %1 bytes.").arg(8 + 1000 * PieceBytes + 9) });
    }
    // Text outside blocks that does not end: nothing piles up, nothing is dropped.
    {
        LogCapture log;
        ScriptBlockReader reader(Limit);
        QStringList commands;
        for (int i = 0; i < 1000; ++i) {
            reader.append(piece, &commands);
            QVERIFY(reader.heldBytes() <= PieceBytes);
        }
        reader.append("<script>after()</script>", &commands);
        QCOMPARE(commands, QStringList { "after()" });
        // No line of any level is expected, since text outside blocks is normal input.
        QCOMPARE(log.all().size(), 0);
    }
}

TALVORA_TEST_CLASS(tst_ScriptBlockReader)
#include "tst_scriptblockreader.moc"
