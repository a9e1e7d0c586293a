/*
 * Tests the text form of the units exchanged with the server, in both directions. A DataFrame or
 * DataFrameConfirmation writes itself as id, payload and checksum with blanks between;
 * NetworkUnitStringEncoder turns that text into a reduced character set and back;
 * NetworkUnitStringPraser splits the plain text and builds the matching unit. The tests take these
 * steps one by one and compare exact texts, error lines included. The last ones check that
 * toString() masks the password of an OPLOGIN command while the frame text keeps it.
 */
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "network_core/dataframe.h"
#include "network_core/dataframeconfirmation.h"
#include "network_core/networkunitstringencoder.h"
#include "network_core/networkunitstringpraser.h"
#include "network_core/processidcounters.h"

#include <QDateTime>
#include <QTest>

using namespace network_core_impl;

class tst_NetworkUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unitTexts_data();
    void unitTexts();
    void outgoingFrameIdsFollowTheClock();
    void encode_data();
    void encode();
    void encodeDecodeRoundTrip_data();
    void encodeDecodeRoundTrip();
    void decodeShortGroupAtTheEnd();
    void decodeFailure_data();
    void decodeFailure();
    void parse_data();
    void parse();
    void dataFrameToString();
    void loginFrameToStringHidesPassword_data();
    void loginFrameToStringHidesPassword();
};

void tst_NetworkUnit::unitTexts_data()
{
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<int>("checksum");
    QTest::addColumn<QString>("encoded");

    // The checksum 1671781 is what "7 OK" gives when each character is added to 31 times the sum
    // so far: 55 * 29791 + 32 * 961 + 79 * 31 + 75.
    QTest::newRow("confirmation") << DataFrameConfirmation(7).toNetworkString() << 1671781 << "7-OK-1671781";
    const DataFrame presence(Q_INT64_C(1700000000001), QStringLiteral("PRESENCE 1 3"), false);
    QTest::newRow("presence frame") << presence.toDataFrameString() << presence.checksum() << "1700000000001-PRESENCE-1-3-1089100052";
    const DataFrame message(Q_INT64_C(1700000000002), QStringLiteral("MESSAGE 5 42 1700000000000 .8.Hi there"), false);
    // A checksum may be negative. Its minus sign becomes _2D, because a plain "-" in the encoded
    // text stands for a blank: " -1553449463" turns into "-_2D1553449463".
    QTest::newRow("message frame") << message.toDataFrameString() << message.checksum()
                                   << "1700000000002-MESSAGE-5-42-1700000000000-.8.Hi-there-_2D1553449463";
    // The "!" mark of a received frame is not part of its text.
    const DataFrame synchronized(12, QStringLiteral("MESSAGE 5 42 .2.Hi"), true);
    QTest::newRow("synchronized frame") << synchronized.toDataFrameString() << synchronized.checksum()
                                        << "12-MESSAGE-5-42-.2.Hi-1897394988";
}

void tst_NetworkUnit::unitTexts()
{
    QFETCH(QString, unitText);
    QFETCH(int, checksum);
    QFETCH(QString, encoded);

    QCOMPARE(unitText.section(u' ', -1), QString::number(checksum));
    QCOMPARE(NetworkUnitStringEncoder::encode(unitText), encoded);
    QString decoded;
    QVERIFY(NetworkUnitStringEncoder::decode(encoded, &decoded));
    QCOMPARE(decoded, unitText);
}

void tst_NetworkUnit::outgoingFrameIdsFollowTheClock()
{
    // Starts the counter afresh, so that the first id comes from the clock and not from frames
    // created earlier in the process.
    ProcessIdCounters::resetDataFrameIdCounter();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const DataFrame first(QStringLiteral("OPLOGOUT 1"));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const DataFrame second(QStringLiteral("OPLOGOUT 2"));

    // The first id is the clock reading plus one, so it lies between the readings taken before and
    // after, each plus one; the second frame just counts on.
    QVERIFY(first.dataFrameId() >= before + 1);
    QVERIFY(first.dataFrameId() <= after + 1);
    QCOMPARE(second.dataFrameId(), first.dataFrameId() + 1);
    QVERIFY(!first.isSynchronized());
    QCOMPARE(first.sendCounter(), 0);
    QCOMPARE(first.lastSendAttemptTimeMillis(), Q_INT64_C(0));
    QCOMPARE(first.type(), qint32(NetworkUnit::DataFrameType));
}

// Rows for each form of output: kept as is, blank to minus, "_" with two hexadecimal digits up to
// 0xFF, "*" with four above it.
void tst_NetworkUnit::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("letters, digits, full stop") << "Az09.x"
                                                << "Az09.x";
    QTest::newRow("blank") << "a b"
                           << "a-b";
    // Minus, underscore and asterisk carry a meaning in the encoded text, so as plain characters
    // they must be escaped themselves; otherwise decoding would be ambiguous.
    QTest::newRow("minus") << "-"
                           << "_2D";
    QTest::newRow("underscore") << "_"
                                << "_5F";
    QTest::newRow("asterisk") << "*"
                              << "_2A";
    QTest::newRow("line feed") << "\n"
                               << "_0A";
    QTest::newRow("nul") << QString(QChar(0)) << "_00";
    QTest::newRow("latin-1") << QString::fromUtf8("é") << "_E9";
    QTest::newRow("cyrillic") << QString::fromUtf8("Ж") << "*0416";
    // Encoding works on UTF-16 units: U+1F600 is the pair D83D DE00, and each half gets its own
    // group.
    QTest::newRow("surrogate pair") << QString::fromUtf8("\U0001F600") << "*D83D*DE00";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_NetworkUnit::encode()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);

    QCOMPARE(NetworkUnitStringEncoder::encode(text), encoded);
}

void tst_NetworkUnit::encodeDecodeRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    QString everyUnitUpTo0x2FF;
    // Crosses 0xFF, where the two-digit form gives way to the four-digit one, and takes in NUL and
    // all the marker characters.
    for (char16_t unit = 0; unit < 0x300; ++unit)
        everyUnitUpTo0x2FF.append(QChar(unit));
    QTest::newRow("every unit below 0x300") << everyUnitUpTo0x2FF;
    // Markers side by side show that decoding does not take an escaped marker for the start of
    // another group.
    QTest::newRow("markers") << "-_*--__**";
    QTest::newRow("mixed") << QString::fromUtf8("12 MESSAGE 5 42 .9.Hé\nЖ \U0001F600 -1");
    QTest::newRow("highest unit") << QString(QChar(0xFFFF));
}

void tst_NetworkUnit::encodeDecodeRoundTrip()
{
    QFETCH(QString, text);

    const QString encoded = NetworkUnitStringEncoder::encode(text);
    for (const QChar c : encoded)
        QVERIFY2(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' || c == u'*', qPrintable(encoded));
    QString decoded;
    QVERIFY(NetworkUnitStringEncoder::decode(encoded, &decoded));
    QCOMPARE(decoded, text);
}

// A group cut off by the end of the text is read with the digits it has: "_4" gives U+0004 and
// "*41" gives 0x41, the letter A.
void tst_NetworkUnit::decodeShortGroupAtTheEnd()
{
    QString decoded;
    QVERIFY(NetworkUnitStringEncoder::decode(QStringLiteral("ab_4"), &decoded));
    QCOMPARE(decoded, QStringLiteral("ab") + QChar(4));
    QVERIFY(NetworkUnitStringEncoder::decode(QStringLiteral("x*41"), &decoded));
    QCOMPARE(decoded, QStringLiteral("xA"));
}

// The group column holds the characters after the marker as the error line quotes them: two for
// "_" and four for "*", or fewer at the end of the text.
void tst_NetworkUnit::decodeFailure_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("group");

    QTest::newRow("not hexadecimal") << "ab_zz"
                                     << "zz";
    QTest::newRow("long group not hexadecimal") << "x*g000"
                                                << "g000";
    QTest::newRow("marker at the end") << "ab_"
                                       << "";
    QTest::newRow("star at the end") << "ab*"
                                     << "";
    // What the number conversion alone would let through.
    QTest::newRow("sign") << "_-1"
                          << "-1";
    QTest::newRow("blank") << "_ 1x"
                           << " 1";
    // All four characters must be digits, so "0x" is no accepted prefix here.
    QTest::newRow("hex prefix") << "*0x41"
                                << "0x41";
}

void tst_NetworkUnit::decodeFailure()
{
    QFETCH(QString, encoded);
    QFETCH(QString, group);

    // A value the rows would not decode to, to show that a failed call leaves the output alone.
    QString decoded = QStringLiteral("untouched");
    LogCapture log;
    QVERIFY(!NetworkUnitStringEncoder::decode(encoded, &decoded));
    QCOMPARE(decoded, QStringLiteral("untouched"));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Error happen while Int64::ParseInt64(" + group + ", 16, &digit); str=" + encoded });
}

void tst_NetworkUnit::parse_data()
{
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<int>("type"); // -1: not a unit
    QTest::addColumn<qint64>("dataFrameId");
    QTest::addColumn<QString>("networkString");
    QTest::addColumn<bool>("isSynchronized");
    QTest::addColumn<QString>("criticalLine");

    // The message comes in two parts because the rows join them differently: directly when the
    // text has no blank at all, with a blank between when one is there but no payload.
    const QString twoBlanks = QStringLiteral("At the least two space chars expected:");
    const QString explained = QStringLiteral("first space char after dataFrameId and last space char before checksum.");
    const int none = -1;
    const int frame = NetworkUnit::DataFrameType;
    const int confirmation = NetworkUnit::DataFrameConfirmationType;

    QTest::newRow("confirmation") << "7 OK 1671781" << confirmation << Q_INT64_C(7) << "" << false << "";
    // The mark is taken off before the payload is compared with "OK".
    QTest::newRow("marked confirmation") << "7 !OK 1" << confirmation << Q_INT64_C(7) << "" << false << "";
    // Extra white space around OK does not matter in that comparison, here blanks and further down
    // a tab.
    QTest::newRow("confirmation with extra blanks") << "7  OK  5" << confirmation << Q_INT64_C(7) << "" << false << "";
    QTest::newRow("frame") << "12 MESSAGE 5 42 .2.Hi 1897394988" << frame << Q_INT64_C(12) << "MESSAGE 5 42 .2.Hi" << false << "";
    QTest::newRow("synchronized frame") << "12 !PING 3 1" << frame << Q_INT64_C(12) << "PING 3" << true << "";
    QTest::newRow("payload OK is a confirmation") << "12 OK 1" << confirmation << Q_INT64_C(12) << "" << false << "";
    // The comparison heeds case, so this payload makes a frame.
    QTest::newRow("ok in lower case is a frame") << "12 ok 1" << frame << Q_INT64_C(12) << "ok" << false << "";
    QTest::newRow("white space before the id") << "\t 7 OK 1" << confirmation << Q_INT64_C(7) << "" << false << "";
    QTest::newRow("confirmation before a tab") << "7 OK\t 1" << confirmation << Q_INT64_C(7) << "" << false << "";
    // The payload runs to the blank before the checksum: an item's own white
    // space at either end stays.
    QTest::newRow("last item ends in a blank") << "12 MESSAGE 5 42 .6.hello  1" << frame << Q_INT64_C(12) << "MESSAGE 5 42 .6.hello "
                                               << false << "";
    QTest::newRow("last item ends in a line feed") << "12 MESSAGE 5 .5.line\n 1" << frame << Q_INT64_C(12) << "MESSAGE 5 .5.line\n"
                                                   << false << "";
    // U+3000 counts as white space in Unicode, yet here it is the content of an item and has to
    // survive.
    QTest::newRow("last item a full-width space")
        << QString::fromUtf8("12 Ev 5 a \u3000 1") << frame << Q_INT64_C(12) << QString::fromUtf8("Ev 5 a \u3000") << false << "";
    // In front of the payload white space is skipped, a no-break space too, and the mark is looked
    // for after it.
    QTest::newRow("white space before the payload")
        << QString::fromUtf8("12 \u00a0\t!Ev 5 a 1") << frame << Q_INT64_C(12) << "Ev 5 a" << true << "";
    // There is something between the blanks, so the blank check passes; once the mark is off
    // nothing is left, hence the other message.
    QTest::newRow("only a mark") << "7 ! 1" << none << Q_INT64_C(0) << "" << false
                                 << "Unable to parse networkUnitString=7 ! 1; Data frame string or \"OK\" expected.";
    QTest::newRow("id not a number") << "x OK 1" << none << Q_INT64_C(0) << "" << false
                                     << "Unable to parse networkUnitString=x OK 1; An error happen during parsing of dataFrameIdStr=x.";
    // One more than the largest qint64, 9223372036854775807.
    QTest::newRow("id beyond 64 bits") << "9223372036854775808 OK 1" << none << Q_INT64_C(0) << "" << false
                                       << "Unable to parse networkUnitString=9223372036854775808 OK 1; An error happen during parsing of "
                                          "dataFrameIdStr=9223372036854775808.";
    QTest::newRow("no blank") << "OK" << none << Q_INT64_C(0) << "" << false
                              << "Unable to parse networkUnitString=OK; " + twoBlanks + explained;
    QTest::newRow("empty") << "" << none << Q_INT64_C(0) << "" << false << "Unable to parse networkUnitString=; " + twoBlanks + explained;
    // The single blank would have to be both the one after the id and the one before the checksum.
    QTest::newRow("one blank") << "7 1" << none << Q_INT64_C(0) << "" << false
                               << "Unable to parse networkUnitString=7 1; " + twoBlanks + u' ' + explained;
    QTest::newRow("only white space after the id")
        << "7 \t 1" << none << Q_INT64_C(0) << "" << false << "Unable to parse networkUnitString=7 \t 1; " + twoBlanks + u' ' + explained;
    QTest::newRow("only white space after the mark") << "7 ! \t 1" << none << Q_INT64_C(0) << "" << false
                                                     << "Unable to parse networkUnitString=7 ! \t 1; Data frame string or \"OK\" expected.";
}

void tst_NetworkUnit::parse()
{
    QFETCH(QString, unitText);
    QFETCH(int, type);
    QFETCH(qint64, dataFrameId);
    QFETCH(QString, networkString);
    QFETCH(bool, isSynchronized);
    QFETCH(QString, criticalLine);

    LogCapture log;
    // The caller owns the result; a null pointer means that the text is no unit.
    const std::unique_ptr<NetworkUnit> unit = NetworkUnitStringPraser::prase(unitText);
    if (type < 0) {
        QVERIFY(!unit);
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { criticalLine });
        return;
    }
    QVERIFY(unit);
    QCOMPARE(log.all().size(), 0);
    QCOMPARE(unit->type(), type);
    // type() decides which static_cast is valid. A confirmation has only its id compared, so the
    // remaining columns of its rows are fillers.
    if (type == NetworkUnit::DataFrameConfirmationType) {
        QCOMPARE(static_cast<const DataFrameConfirmation*>(unit.get())->dataFrameId(), dataFrameId);
        return;
    }
    const auto* dataFrame = static_cast<const DataFrame*>(unit.get());
    QCOMPARE(dataFrame->dataFrameId(), dataFrameId);
    QCOMPARE(dataFrame->networkString(), networkString);
    QCOMPARE(dataFrame->isSynchronized(), isSynchronized);
    QCOMPARE(dataFrame->sendCounter(), 0);
    QCOMPARE(dataFrame->lastSendAttemptTimeMillis(), Q_INT64_C(0));
}

void tst_NetworkUnit::dataFrameToString()
{
    // Send counter and time are moved away from zero, so the text proves to carry the current
    // values.
    DataFrame frame(Q_INT64_C(1700000000001), QStringLiteral("PRESENCE 1 3"), true);
    frame.incSendCounter();
    frame.setLastSendAttemptTimeMillis(Q_INT64_C(1700000000500));
    QCOMPARE(frame.toString(),
        QStringLiteral("DataFrame[m_dataFrameId=1700000000001, m_networkString=\"PRESENCE 1 3\", m_isSynchronized=true, "
                       "m_sendCounter=1, m_lastSendAttemptTimeMillis=1700000000500]"));
}

void tst_NetworkUnit::loginFrameToStringHidesPassword_data()
{
    QTest::addColumn<QString>("networkString");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("shown");

    // The password column holds a fragment that must not show up. The prefix .9. covers the nine
    // characters of "s3cr3t pw", its blank included.
    QTest::newRow("plain logins") << "OPLOGIN 5 acme john .9.s3cr3t pw 1"
                                  << "s3cr3t"
                                  << "OPLOGIN 5 acme john";
    QTest::newRow("logins with blanks") << "OPLOGIN 5 .9.Acme Corp .8.John Doe .6.secret 3"
                                        << "secret"
                                        << "OPLOGIN 5 .9.Acme Corp .8.John Doe";
    QTest::newRow("password without prefix") << "OPLOGIN 5 acme john hunter2 1"
                                             << "hunter2"
                                             << "OPLOGIN 5 acme john";
    // The dot opens a length prefix but the second dot is missing, so this login cannot be read;
    // what is shown stops before it, at acme, and the rest is masked.
    QTest::newRow("malformed prefix before the password") << "OPLOGIN 5 acme .4john hunter2 1"
                                                          << "hunter2"
                                                          << "OPLOGIN 5 acme";
    QTest::newRow("negative prefix before the password") << "OPLOGIN 5 acme .-9.john hunter2 1"
                                                         << "hunter2"
                                                         << "OPLOGIN 5 acme";
    // Here the password itself has the bad prefix; both logins before it are read and stay
    // visible.
    QTest::newRow("malformed password prefix") << "OPLOGIN 5 acme john .x.hunter2 1"
                                               << "hunter2"
                                               << "OPLOGIN 5 acme john";
}

void tst_NetworkUnit::loginFrameToStringHidesPassword()
{
    QFETCH(QString, networkString);
    QFETCH(QString, password);
    QFETCH(QString, shown);

    const DataFrame frame(100, networkString, false);
    LogCapture log;
    const QString text = frame.toString();
    // The mask replaces everything from the cut on: the closing quote and the fields after it are
    // left out too.
    QCOMPARE(text, "DataFrame[m_dataFrameId=100, m_networkString=\"" + shown + " ******]");
    QVERIFY(!text.contains(password));
    // Reading the login to mask it must not log the command either.
    QCOMPARE(log.all().size(), 0);
    // The frame itself still carries the password to the server.
    QVERIFY(frame.toDataFrameString().contains(password));
}

TALVORA_TEST_CLASS(tst_NetworkUnit)
#include "tst_networkunit.moc"
