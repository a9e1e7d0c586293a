/*
 * Checks how notice types are read from their names, how a list of notices is searched by type,
 * and how a blocked address keeps its parts. The first two use data tables, where each row runs
 * the test function once. The search tests also pin down what a failed search returns: one shared
 * undefined notice that doesn't belong to any list.
 */
#include "logexpectation.h"
#include "test_support/testrunner.h"

#include "model_entities/accessrestrictionsipaddress.h"
#include "model_entities/billingmessagelist.h"

#include <QTest>

class tst_BillingMessageList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeFromName_data();
    void typeFromName();
    void findAndContains_data();
    void findAndContains();
    void missingTypeGivesOneSharedUndefinedNotice();
    void blockedAddress();
};

void tst_BillingMessageList::typeFromName_data()
{
    QTest::addColumn<QString>("wire");
    QTest::addColumn<int>("expected");
    // The exact line that must be logged; an empty text means that nothing may be logged.
    QTest::addColumn<QString>("log");

    QTest::newRow("default") << "default" << 1 << "";
    QTest::newRow("custom") << "custom" << 2 << "";
    QTest::newRow("undefined is never accepted") << "undefined" << 0 << "Unexpected name: undefined";
    // Names are case-sensitive, so "Custom" is not "custom".
    QTest::newRow("capitalised") << "Custom" << 0 << "Unexpected name: Custom";
    // The expected text keeps its trailing space: the name printed after it is empty.
    QTest::newRow("empty") << "" << 0 << "Unexpected name: ";
}

void tst_BillingMessageList::typeFromName()
{
    QFETCH(QString, wire);
    QFETCH(int, expected);
    QFETCH(QString, log);

    // Has to exist before fromName() runs: an expected message must be announced before it is
    // logged, and the counter must already be there to count.
    LogExpectation expectation(QtCriticalMsg, log);
    QCOMPARE(int(BillingMessageType::fromName(wire).m_value), expected);
    // Bites only in the rows without a log text. In the others the count is 0 by construction, and
    // QTest itself fails the test if the announced message never comes.
    QCOMPARE(expectation.unexpectedCount(), 0);
}

void tst_BillingMessageList::findAndContains_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("held");
    // The type of the notice find() returns, which is 0 when the wanted type is not held.
    QTest::addColumn<int>("foundType");
    QTest::addColumn<QString>("text");

    QTest::newRow("custom: the first one") << 2 << true << 2 << "first custom";
    QTest::newRow("default not held") << 1 << false << 0 << "";
    // Asking for Undefined gives the undefined notice too, yet it must not count as held.
    QTest::newRow("undefined") << 0 << false << 0 << "";
}

void tst_BillingMessageList::findAndContains()
{
    QFETCH(int, type);
    QFETCH(bool, held);
    QFETCH(int, foundType);
    QFETCH(QString, text);

    // Two notices of the same type, so that the custom row can tell the first match from the last.
    // No default notice is held, which the second row needs.
    const BillingMessageList list {
        BillingMessage(BillingMessageType::Custom, "first custom"),
        BillingMessage(BillingMessageType::Custom, "second custom"),
    };
    const BillingMessageType wanted { BillingMessageType::Value(type) };
    QCOMPARE(list.contains(wanted), held);
    const BillingMessage& found = list.find(wanted);
    QCOMPARE(int(found.m_billingMessageType.m_value), foundType);
    QCOMPARE(found.m_text, text);
}

void tst_BillingMessageList::missingTypeGivesOneSharedUndefinedNotice()
{
    const BillingMessageList empty;
    // The address is kept because the test is about identity: equal contents would not show that
    // the same object is returned each time.
    const BillingMessage* first = &empty.find(BillingMessageType::Default);
    {
        // A filled list that lacks the wanted type must return the very object the empty list
        // returned. The inner scope destroys this list before the checks below read through the
        // pointer.
        const BillingMessageList other { BillingMessage(BillingMessageType::Default, "x") };
        QCOMPARE(&other.find(BillingMessageType::Custom), first);
    }
    // Still valid after the list that returned it is gone.
    QCOMPARE(first->m_billingMessageType.m_value, BillingMessageType::Undefined);
    QVERIFY(first->m_text.isEmpty());
}

void tst_BillingMessageList::blockedAddress()
{
    const AccessRestrictionsIpAddress address("192.0.2.9", "spam");
    QVERIFY(!address.m_isNull);
    QCOMPARE(address.m_ipAddress, "192.0.2.9");
    QCOMPARE(address.m_comment, "spam");
}

TALVORA_TEST_CLASS(tst_BillingMessageList)
#include "tst_billingmessagelist.moc"
