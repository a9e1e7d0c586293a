/*
 * Checks the integer conversion from both sides: known values come back unchanged and unlogged,
 * other numbers give the default and one critical message. Qt Test runs each test slot once per
 * row of the table that its _data slot fills.
 */
#include "text_message_editor_core/src/enterkeybehavior.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_EnterKeyBehavior : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromIntKeepsKnownValues_data();
    void fromIntKeepsKnownValues();
    void fromIntTakesOtherNumbersAsTheDefault_data();
    void fromIntTakesOtherNumbersAsTheDefault();
};

void tst_EnterKeyBehavior::fromIntKeepsKnownValues_data()
{
    QTest::addColumn<int>("value");
    for (int value = 0; value <= 6; ++value)
        QTest::addRow("%d", value) << value;
}

void tst_EnterKeyBehavior::fromIntKeepsKnownValues()
{
    QFETCH(int, value);
    LogCapture log;
    QCOMPARE(int(EnterKeyBehavior::fromInt(value).value), value);
    QCOMPARE(log.count(), 0);
}

void tst_EnterKeyBehavior::fromIntTakesOtherNumbersAsTheDefault_data()
{
    QTest::addColumn<int>("value");
    // 7 and -1 lie just outside 0 to 6, so a bound that is off by one fails here.
    QTest::newRow("one past the last") << 7;
    QTest::newRow("negative") << -1;
    QTest::newRow("large") << 1000000;
}

void tst_EnterKeyBehavior::fromIntTakesOtherNumbersAsTheDefault()
{
    QFETCH(int, value);
    LogCapture log;
    QCOMPARE(EnterKeyBehavior::fromInt(value).value, EnterKeyBehavior::SendByEnterNewLineByCtrlOrShiftEnter);
    // Comparing the whole list also catches a second critical message.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Unexpected value: %1").arg(value) });
}

TALVORA_TEST_CLASS(tst_EnterKeyBehavior)

#include "tst_enterkeybehavior.moc"
