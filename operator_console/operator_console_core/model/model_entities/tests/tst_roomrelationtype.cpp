/*
 * Checks the conversion between relation names and RoomRelationType values in both directions.
 * Each direction has a table with the input, the result and the critical message expected in the
 * log, and the test function holds the call against all three.
 */
#include "logexpectation.h"
#include "test_support/testrunner.h"

#include "model_entities/roomrelationtype.h"

#include <QTest>

class tst_RoomRelationType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromName_data();
    void fromName();
    void name_data();
    void name();
};

void tst_RoomRelationType::fromName_data()
{
    QTest::addColumn<QString>("wire");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("log");

    QTest::newRow("talker") << "talker" << 1 << "";
    QTest::newRow("monitor") << "monitor" << 2 << "";
    // Names are matched exactly, with no case folding and no trimming. Anything else gives 0, and
    // the message repeats the input unchanged, including the trailing blank in the last row.
    QTest::newRow("capital first letter is no relation") << "Talker" << 0 << "Unexpected name: Talker";
    QTest::newRow("empty is no relation") << "" << 0 << "Unexpected name: ";
    QTest::newRow("trailing blank is no relation") << "monitor " << 0 << "Unexpected name: monitor ";
}

void tst_RoomRelationType::fromName()
{
    QFETCH(QString, wire);
    QFETCH(int, expected);
    QFETCH(QString, log);

    // Set up ahead of the conversion so that it is in place when the message is logged.
    LogExpectation expectation(QtCriticalMsg, log);
    QCOMPARE(int(RoomRelationType::fromName(wire).m_value), expected);
    QCOMPARE(expectation.unexpectedCount(), 0);
}

void tst_RoomRelationType::name_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("log");

    QTest::newRow("talker") << 1 << "talker"
                            << "";
    QTest::newRow("monitor") << 2 << "monitor"
                             << "";
    // The value 0 that fromName() yields for an unknown name has no name of its own. It turns into
    // "0" plus a message, so an unknown name does not survive a round trip: "Talker" becomes 0,
    // then "0".
    QTest::newRow("no relation") << 0 << "0"
                                 << "Unexpected m_value: 0";
    QTest::newRow("out of range") << 3 << "3"
                                  << "Unexpected m_value: 3";
}

void tst_RoomRelationType::name()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QFETCH(QString, log);

    LogExpectation expectation(QtCriticalMsg, log);
    // The cast lets the table feed in numbers such as 3 that lie outside the named values.
    QCOMPARE(RoomRelationType(RoomRelationType::Value(value)).name(), expected);
    QCOMPARE(expectation.unexpectedCount(), 0);
}

TALVORA_TEST_CLASS(tst_RoomRelationType)
#include "tst_roomrelationtype.moc"
