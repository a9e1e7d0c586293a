/*
 * Checks that RoomStatus::fromName() maps three exact names to 1, 2 and 3, and that other input
 * falls back to 1 with a critical message.
 */
#include "logexpectation.h"
#include "test_support/testrunner.h"

#include "model_entities/roomstatus.h"

#include <QTest>

class tst_RoomStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromName_data();
    void fromName();
};

void tst_RoomStatus::fromName_data()
{
    QTest::addColumn<QString>("wire");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("log");

    QTest::newRow("regular") << "regular" << 1 << "";
    QTest::newRow("visitor-calling") << "visitor-calling" << 2 << "";
    QTest::newRow("visitor-missed") << "visitor-missed" << 3 << "";
    // Unlike a relation name, an unknown status still gives a usable value: "VISITOR-MISSED"
    // becomes 1 (regular), not 3, and only the log shows the difference.
    QTest::newRow("empty is regular") << "" << 1 << "Unexpected name: ";
    QTest::newRow("upper case is regular") << "VISITOR-MISSED" << 1 << "Unexpected name: VISITOR-MISSED";
}

void tst_RoomStatus::fromName()
{
    QFETCH(QString, wire);
    QFETCH(int, expected);
    QFETCH(QString, log);

    LogExpectation expectation(QtCriticalMsg, log);
    QCOMPARE(int(RoomStatus::fromName(wire).m_value), expected);
    QCOMPARE(expectation.unexpectedCount(), 0);
}

TALVORA_TEST_CLASS(tst_RoomStatus)
#include "tst_roomstatus.moc"
