/*
 * Checks, without any connection, how script commands from the event stream are taken apart and
 * how outgoing commands are put into a request. Table-driven cases feed text or bytes straight to
 * the static helpers of the channel, the poller and the command sender, and to the parser of
 * command replies. Incoming units are built here with the same encoder and hash the code under
 * test relies on, so the tables hold readable text. Where a case must fail, the captured log is
 * compared too, because the wording and the silence of each failure are part of what is pinned
 * down.
 */
#include "network_core/commandservletresponse.h"
#include "network_core/httpchannelutil.h"
#include "network_core/httpcommandsender.h"
#include "network_core/httppoller.h"
#include "network_core/networkunitstringencoder.h"

#include "qtaux_core_base/stringutil.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>
#include <QUrlQuery>

using namespace network_core_impl;

namespace {

// Appends a blank and the decimal hash of the body, the layout extractNetworkUnitString accepts.
// The body may hold blanks itself: in "7 Hello 3 x" plus its hash, only the text after the last
// blank is the checksum.
QString withChecksum(const QString& body)
{
    return body + u' ' + QString::number(StringUtil::hashCode(body));
}

// Builds the start of a GIF: the version text, then width and height as two bytes each, then zero
// bytes. With a six-character version and the default extra that makes 6 + 4 + 3 = 13 bytes.
QByteArray gif(const char* version, quint16 width, quint16 height, int extra = 3)
{
    QByteArray data(version);
    // GIF stores sizes low byte first: a width of 258 (0x0102) becomes the bytes 02 01.
    data.append(char(width & 0xff)).append(char(width >> 8)).append(char(height & 0xff)).append(char(height >> 8));
    data.append(QByteArray(extra, '\0'));
    return data;
}

} // namespace

/// The text side of the event stream and the command path: commands,
/// arguments, ping ids, unit checksums, the GIF reply and the shape of a post.
class tst_HttpChannelUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds a table by its name: the slot with the _data suffix runs first, then its
    // partner once for each row. Rename the two together, and keep column names and types equal to
    // those in QFETCH.
    void extractJSCommandArgs_data();
    void extractJSCommandArgs();
    void extractPingId_data();
    void extractPingId();
    void extractNetworkUnitString_data();
    void extractNetworkUnitString();
    void commandServletResponse_data();
    void commandServletResponse();
    void pollReplyStopsAtItsEndMark_data();
    void pollReplyStopsAtItsEndMark();
    void commandPostShape_data();
    void commandPostShape();
};

void tst_HttpChannelUtil::extractJSCommandArgs_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("args");

    QTest::newRow("none") << "top.connect()" << true << QStringList();
    QTest::newRow("quoted with blanks") << "top.frame(  \"1-X-2\"  )" << true << QStringList { "\"1-X-2\"" };
    // An empty piece between commas is dropped, while the blank one in the next row is kept and
    // trimmed to an empty string. So empty pieces are skipped before trimming, not after.
    QTest::newRow("adjacent commas") << "f(a,,b)" << true << QStringList { "a", "b" };
    QTest::newRow("blank piece") << "f(a, ,b)" << true << QStringList { "a", "", "b" };
    QTest::newRow("no parenthesis") << "top.connect" << false << QStringList { "untouched" };
    QTest::newRow("close before open") << "f)(" << false << QStringList { "untouched" };
}

void tst_HttpChannelUtil::extractJSCommandArgs()
{
    QFETCH(QString, command);
    QFETCH(bool, ok);
    QFETCH(QStringList, args);

    LogCapture log;
    // The marker shows that a failed extraction leaves the caller's list alone, and that a
    // successful one replaces it, even with an empty list.
    QStringList found { "untouched" };
    QCOMPARE(HttpChannelUtil::extractJSCommandArgs(command, &found), ok);
    QCOMPARE(found, args);
    QCOMPARE(log.anyLineContains("Cannot extract command arguments from jsCommand="), !ok);
}

void tst_HttpChannelUtil::extractPingId_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("critical");

    QTest::newRow("42") << "top.ping(42)" << true << qint64(42) << "";
    // Above 4294967295, so an id read into 32 bits would fail here.
    QTest::newRow("64-bit") << "top.ping( 9000000000 )" << true << qint64(9000000000) << "";
    // A malformed or overflowing number is refused without a log line, unlike a missing argument
    // or another command.
    QTest::newRow("not a number") << "top.ping(x)" << false << qint64(0) << "";
    // Twenty digits, beyond the qint64 maximum of 9223372036854775807.
    QTest::newRow("overflow") << "top.ping(99999999999999999999)" << false << qint64(0) << "";
    QTest::newRow("no argument") << "top.ping()" << false << qint64(0) << "The pingId argument expected.";
    QTest::newRow("other command") << "top.pong(1)" << false << qint64(0) << "top.ping(...) expected.";
}

void tst_HttpChannelUtil::extractPingId()
{
    QFETCH(QString, command);
    QFETCH(bool, ok);
    QFETCH(qint64, id);
    QFETCH(QString, critical);

    LogCapture log;
    qint64 found = 0;
    QCOMPARE(HttpChannelUtil::extractPingId(command, &found), ok);
    QCOMPARE(found, id);
    if (critical.isEmpty())
        QCOMPARE(log.count(), 0);
    else
        QVERIFY(log.anyLineContains(critical));
}

void tst_HttpChannelUtil::extractNetworkUnitString_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("critical");

    const QString good = withChecksum(QStringLiteral("7 Hello 3 x"));
    const QString encoded = NetworkUnitStringEncoder::encode(good);
    QTest::newRow("quoted") << "top.frame( \"" + encoded + "\" )" << true << good << "";
    QTest::newRow("bare") << "top.conf(" + encoded + ")" << true << good << "";
    QTest::newRow("no argument") << "top.frame()" << false << ""
                                 << "Cannot extract js command args jsCommand=";
    // The checksum is a proper number but one too high, so parsing succeeds and only the
    // comparison can refuse the unit.
    const QString wrong = QStringLiteral("7 Hello 3 x ") + QString::number(StringUtil::hashCode(QStringLiteral("7 Hello 3 x")) + 1);
    QTest::newRow("wrong checksum") << "top.frame(" + NetworkUnitStringEncoder::encode(wrong) + ")" << false << ""
                                    << ". Expected checksum is";
    // The last word, "x", stands where the checksum belongs.
    QTest::newRow("checksum not a number") << "top.frame(" + NetworkUnitStringEncoder::encode("7 Hello x") + ")" << false << ""
                                           << "Cannot parse checksumStr=";
    QTest::newRow("no blank") << "top.frame(Hello)" << false << ""
                              << "Space character expected.";
    // This text has no blank either, yet the decoder's error is expected: decoding comes before
    // the search for the checksum.
    QTest::newRow("bad escape") << "top.frame(1_ZZ)" << false << ""
                                << "Error happen while NetworkUnitStringEncoder::Decode(";
}

void tst_HttpChannelUtil::extractNetworkUnitString()
{
    QFETCH(QString, command);
    QFETCH(bool, ok);
    QFETCH(QString, unit);
    QFETCH(QString, critical);

    LogCapture log;
    QString found;
    QCOMPARE(HttpChannelUtil::extractNetworkUnitString(command, &found), ok);
    QCOMPARE(found, unit);
    // Critical lines must appear exactly in the rows that name one; a good unit logs none.
    QCOMPARE(log.texts(QtCriticalMsg).isEmpty(), critical.isEmpty());
    if (!critical.isEmpty())
        QVERIFY2(log.anyLineContains(critical), qPrintable(log.texts(QtCriticalMsg).join(" | ")));
    // The unit's content (a visitor's data in real units) stays below the critical level.
    QVERIFY2(!log.texts(QtCriticalMsg).join(" | ").contains(QStringLiteral("Hello")), qPrintable(log.texts(QtCriticalMsg).join(" | ")));
}

void tst_HttpChannelUtil::commandServletResponse_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("reconnect");
    QTest::addColumn<QString>("text");

    QTest::newRow("1x1") << gif("GIF89a", 1, 1) << false << "CommandServletResponse[GIF image 1x1 - Ok]";
    QTest::newRow("2x1") << gif("GIF89a", 2, 1) << true << "CommandServletResponse[GIF image 2x1 - JsStream reconnect required]";
    // The low byte of 258 is 2. A parser that looked at that byte alone would ask for a reconnect.
    QTest::newRow("width 258 is not 2") << gif("GIF89a", 258, 1) << false << "CommandServletResponse[GIF image 258x1 - Ok]";
    QTest::newRow("other version") << gif("GIF87a", 2, 1) << false << QString();
    // Nine of the 13 bytes: the version, the width and half of the height. The width already reads
    // 2, but a cut header must not trigger a reconnect.
    QTest::newRow("short") << gif("GIF89a", 2, 1).left(9) << false << QString();
    QTest::newRow("OK") << QByteArray("OK") << false << "CommandServletResponse[, m_responseData=OK]";
    // The length is given because the constructor would otherwise stop at the zero byte; the text
    // shows that byte as "?".
    QTest::newRow("zero byte") << QByteArray("a\0b", 3) << false << "CommandServletResponse[, m_responseData=a?b]";
}

void tst_HttpChannelUtil::commandServletResponse()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, reconnect);
    QFETCH(QString, text);

    const CommandServletResponse response(data);
    QCOMPARE(response.isJsStreamReconnectRequired(), reconnect);
    // A null text marks rows whose description is not checked.
    if (!text.isNull())
        QCOMPARE(response.toString(), text);
}

void tst_HttpChannelUtil::pollReplyStopsAtItsEndMark_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("logged");

    QTest::newRow("end mark last") << QStringList { "a()", "b()", "top.pollComplete()" } << QStringList { "a()", "b()" } << false;
    QTest::newRow("only end mark") << QStringList { "top.pollComplete()" } << QStringList() << false;
    QTest::newRow("nothing") << QStringList() << QStringList() << false;
    // Both b() and c() are discarded, but only the first of them is logged.
    QTest::newRow("after the mark") << QStringList { "a()", "top.pollComplete()", "b()", "c()" } << QStringList { "a()" } << true;
}

void tst_HttpChannelUtil::pollReplyStopsAtItsEndMark()
{
    QFETCH(QStringList, commands);
    QFETCH(QStringList, kept);
    QFETCH(bool, logged);

    LogCapture log;
    QCOMPARE(HttpPoller::filterJsCommands(commands), kept);
    QCOMPARE(
        log.texts(QtCriticalMsg), logged ? QStringList { "The jsCommand encountered after \"top.pollComplete(\": b() ." } : QStringList());
}

void tst_HttpChannelUtil::commandPostShape_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("isFormPostRequired");
    QTest::addColumn<bool>("isPost");

    // The limit counts the commands before encoding: escaping "&" alone turns these 2047
    // characters into 2049, and they still travel in the URL.
    QTest::newRow("2047 characters") << 2047 << false << false;
    QTest::newRow("2048 characters") << 2048 << false << true;
    // A login is posted whatever its length, which keeps it out of the URL.
    QTest::newRow("short login") << 20 << true << true;
}

void tst_HttpChannelUtil::commandPostShape()
{
    QFETCH(int, length);
    QFETCH(bool, isFormPostRequired);
    QFETCH(bool, isPost);

    QNetworkRequest commandTemplate(QUrl(QStringLiteral("https://chat.example/command/acme/operator")));
    // "&", "+" and "=" must survive the form encoding.
    const QString commands = QStringLiteral("a&b+c=d").leftJustified(length, u'x');
    const HttpCommandSender::Request request
        = HttpCommandSender::createRequest(commandTemplate, QStringLiteral("conn"), 1234, commands, isFormPostRequired);
    QCOMPARE(request.isPost, isPost);
    const QUrl url = request.request.url();
    QUrlQuery items;
    if (isPost) {
        QCOMPARE(url, commandTemplate.url());
        QCOMPARE(
            request.request.header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("application/x-www-form-urlencoded"));
        QVERIFY(request.body.startsWith("connection-id=conn&time=1234&commands=a%26b%2Bc%3Dd"));
        // A form decoder reads "+" as a blank: none may be left unescaped.
        QVERIFY(!request.body.contains('+'));
        items.setQuery(QString::fromLatin1(request.body));
    } else {
        QVERIFY(request.body.isEmpty());
        // Without its query the URL must equal the template, so the parameters are the only
        // addition.
        QCOMPARE(url.adjusted(QUrl::RemoveQuery), commandTemplate.url());
        // The query is taken still encoded. Decoded first, the "&" inside the commands would act
        // as a separator and yield a fourth pair.
        items.setQuery(url.query(QUrl::FullyEncoded));
    }
    const auto pairs = items.queryItems(QUrl::FullyDecoded);
    QCOMPARE(pairs.size(), 3);
    QCOMPARE(pairs.at(0), qMakePair(QStringLiteral("connection-id"), QStringLiteral("conn")));
    QCOMPARE(pairs.at(1), qMakePair(QStringLiteral("time"), QStringLiteral("1234")));
    // Comparing the whole text also proves that long commands are not cut.
    QCOMPARE(pairs.at(2), qMakePair(QStringLiteral("commands"), commands));
}

TALVORA_TEST_CLASS(tst_HttpChannelUtil)
#include "tst_httpchannelutil.moc"
