/*
 * Checks that TextMessageType::fromName() maps three exact names to 0, 1 and 2, and that other
 * input becomes 0 with a critical message.
 */
#include "logexpectation.h"
#include "test_support/testrunner.h"

#include "model_entities/textmessagetype.h"

#include <QTest>

class tst_TextMessageType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromName_data();
    void fromName();
};

void tst_TextMessageType::fromName_data()
{
    QTest::addColumn<QString>("wire");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("log");

    QTest::newRow("system") << "system" << 0 << "";
    QTest::newRow("visitor") << "visitor" << 1 << "";
    QTest::newRow("operator") << "operator" << 2 << "";
    // The fallback has the same value as the real name "system", so the result alone cannot tell
    // them apart; the message does. "Operator" with a capital gives 0, not 2.
    QTest::newRow("empty is system") << "" << 0 << "Unexpected name: ";
    QTest::newRow("capitalised is system") << "Operator" << 0 << "Unexpected name: Operator";
}

void tst_TextMessageType::fromName()
{
    QFETCH(QString, wire);
    QFETCH(int, expected);
    QFETCH(QString, log);

    LogExpectation expectation(QtCriticalMsg, log);
    QCOMPARE(int(TextMessageType::fromName(wire).m_value), expected);
    QCOMPARE(expectation.unexpectedCount(), 0);
}

TALVORA_TEST_CLASS(tst_TextMessageType)
#include "tst_textmessagetype.moc"
