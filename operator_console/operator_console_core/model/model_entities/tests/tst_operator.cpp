/*
 * Checks how an operator's presence is read from an integer and shown in several languages, and
 * that Operator equality looks at its fields one by one. The presence tests run per data row and
 * also compare what is logged. The display language is shared by the whole process, so cleanup()
 * puts it back after each run. The equality rows carry small functions that alter one copy of
 * sampleOperator(), which is then compared with a fresh one.
 */
#include "logexpectation.h"
#include "test_support/testrunner.h"

#include "model_entities/operator.h"
#include "model_entities/operatorpresencestatus.h"
#include "qtaux_core_base/tr.h"

#include <QTest>

#include <functional>

class tst_Operator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void fromInt_data();
    void fromInt();
    void displayName_data();
    void displayName();
    void displayNameOfUnknownValue();
    void equality_data();
    void equality();
};

namespace {

// Returns a new object on each call, so a change made to one result cannot leak into the value it
// is compared with.
Operator sampleOperator()
{
    return Operator(7, 70007, "extra", "jane", "Jane Roe", "jane@example.com", "Sales<br>Support", 2, OperatorPresenceStatus::Online);
}

} // namespace

// Qt Test runs this after each data row, not just after each function. Without it the row that
// sets Vietnamese would leave that language active for displayNameOfUnknownValue() and later
// tests.
void tst_Operator::cleanup()
{
    Tr::setDisplayLanguage(Tr::English);
}

void tst_Operator::fromInt_data()
{
    QTest::addColumn<int>("wire");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("log");

    QTest::newRow("online") << 1 << 1 << "";
    QTest::newRow("offline") << 2 << 2 << "";
    QTest::newRow("away") << 3 << 3 << "";
    // Numbers outside 1 to 3 do not fail: they become 1 (online) and leave one critical message
    // that names the number.
    QTest::newRow("0 is taken as online") << 0 << 1 << "Unexpected value: 0";
    QTest::newRow("4 is taken as online") << 4 << 1 << "Unexpected value: 4";
    QTest::newRow("negative is taken as online") << -2 << 1 << "Unexpected value: -2";
}

void tst_Operator::fromInt()
{
    QFETCH(int, wire);
    QFETCH(int, expected);
    QFETCH(QString, log);

    // Must exist before fromInt() is called, since the message is logged during that call. An
    // empty text stands for rows that expect no message.
    LogExpectation expectation(QtCriticalMsg, log);
    QCOMPARE(int(OperatorPresenceStatus::fromInt(wire).m_value), expected);
    QCOMPARE(expectation.unexpectedCount(), 0);
}

void tst_Operator::displayName_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("online") << int(Tr::English) << 1 << "Online";
    QTest::newRow("offline") << int(Tr::English) << 2 << "Offline";
    QTest::newRow("away") << int(Tr::English) << 3 << "Away";
    QTest::newRow("German away") << int(Tr::German) << 3 << "Abwesend";
    QTest::newRow("Russian offline") << int(Tr::Russian) << 2 << "Не в сети";
    // A language without its own text falls back to English instead of giving an empty string.
    QTest::newRow("Spanish has no text: English") << int(Tr::Spanish) << 2 << "Offline";
    QTest::newRow("Vietnamese has no text: English") << int(Tr::Vietnamese) << 1 << "Online";
}

void tst_Operator::displayName()
{
    QFETCH(int, language);
    QFETCH(int, value);
    QFETCH(QString, expected);

    // Language and value travel through the table as int and are cast back to their enums here.
    Tr::setDisplayLanguage(Tr::LanguageId(language));
    QCOMPARE(OperatorPresenceStatus(OperatorPresenceStatus::Value(value)).displayName(), expected);
}

void tst_Operator::displayNameOfUnknownValue()
{
    // The expected message has to be announced before the call; Qt Test fails the function if it
    // never arrives. The value 9 has no name, so the number itself becomes the text.
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 9");
    QCOMPARE(OperatorPresenceStatus(OperatorPresenceStatus::Value(9)).displayName(), "9");
}

using OperatorChange = std::function<void(Operator&)>;

void tst_Operator::equality_data()
{
    QTest::addColumn<OperatorChange>("change");
    QTest::addColumn<bool>("equal");

    // clang-format off
    QTest::newRow("unchanged") << OperatorChange([](Operator&) {}) << true;
    // From here on each row changes a single field, so a field left out of operator== makes
    // exactly its own row fail. For example, the session id goes from 70007 to 1 while the other
    // fields keep their sample values.
    QTest::newRow("operator number") << OperatorChange([](Operator& o) { o.m_operatorNumber = 8; }) << false;
    QTest::newRow("session id") << OperatorChange([](Operator& o) { o.m_operatorSessionId = 1; }) << false;
    QTest::newRow("additional text only") << OperatorChange([](Operator& o) { o.m_additionalText = "other"; }) << false;
    QTest::newRow("nickname") << OperatorChange([](Operator& o) { o.m_nickName = "Jane"; }) << false;
    QTest::newRow("full name") << OperatorChange([](Operator& o) { o.m_fullName = "Jane Doe"; }) << false;
    QTest::newRow("e-mail address") << OperatorChange([](Operator& o) { o.m_emailAddress = "j@example.com"; }) << false;
    QTest::newRow("departments") << OperatorChange([](Operator& o) { o.m_departments = "Sales"; }) << false;
    QTest::newRow("room count") << OperatorChange([](Operator& o) { o.m_roomCount = 3; }) << false;
    QTest::newRow("presence") << OperatorChange([](Operator& o) { o.m_presenceStatus = OperatorPresenceStatus::Away; }) << false;
    // clang-format on
}

void tst_Operator::equality()
{
    QFETCH(OperatorChange, change);
    QFETCH(bool, equal);

    Operator changed = sampleOperator();
    change(changed);
    // Compared in both directions, so that an operator== that is not symmetric is noticed.
    QCOMPARE(changed == sampleOperator(), equal);
    QCOMPARE(sampleOperator() == changed, equal);
}

TALVORA_TEST_CLASS(tst_Operator)
#include "tst_operator.moc"
