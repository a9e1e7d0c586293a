/*
 * Pins down the text that ToStringHelper builds, "Class[name=value, ...]", by appending pairs and
 * comparing the whole string. Two further tests cover StringToStringOrderedMap's text and
 * IndexRange's length and null state. The null and body tests are table driven: the slot ending in
 * _data fills the rows and the slot of the same name without it runs once per row.
 */
#include "qtaux_core_base/indexrange.h"
#include "qtaux_core_base/stringtostringorderedmap.h"
#include "qtaux_core_base/tostringhelper.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_ToStringHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toString();
    void isNullPair_data();
    void isNullPair();
    void baseText();
    void extractToStringBody_data();
    void extractToStringBody();
    void orderedMapToString();
    void indexRange();
};

void tst_ToStringHelper::toString()
{
    ToStringHelper helper("Sample");
    helper.append("m_id", QString::number(7));
    helper.append("m_name", "Ann");
    // The ending ".toString()" is cut from the name, so this pair prints as m_details=, while the
    // value goes in unchanged with its own brackets.
    helper.append("m_details.toString()", QString("Details[x=1]"));
    helper.append("m_isOnline", false);
    QCOMPARE(helper.toString(), QString("Sample[m_id=7, m_name=Ann, m_details=Details[x=1], m_isOnline=false]"));

    QCOMPARE(ToStringHelper("Empty").toString(), QString("Empty[]"));
}

void tst_ToStringHelper::isNullPair_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("m_isNull false left out") << "m_isNull" << "false" << "Sample[m_id=7]";
    // A first pair with the value true ends the text at [Null], so the m_id pair appended after it
    // is dropped.
    QTest::newRow("m_isNull true") << "m_isNull" << "true" << "Sample[Null]";
    QTest::newRow("isNull() true") << "isNull()" << "true" << "Sample[Null]";
    QTest::newRow("isNull() false left out") << "isNull()" << "false" << "Sample[m_id=7]";
    QTest::newRow("other first pair printed") << "m_isValid" << "true" << "Sample[m_isValid=true, m_id=7]";
    // clang-format on
}

void tst_ToStringHelper::isNullPair()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    ToStringHelper helper("Sample");
    // This pair has to go in before m_id, because the null check looks at the first pair.
    helper.append(name, value);
    helper.append("m_id", QString::number(7));
    QCOMPARE(helper.toString(), expected);
}

void tst_ToStringHelper::baseText()
{
    // The base text is stripped to a=1 and stored under an empty name, which is why it prints
    // without a leading "=".
    ToStringHelper helper("Sample", "Base[a=1]");
    helper.append("m_id", QString::number(7));
    QCOMPARE(helper.toString(), QString("Sample[a=1, m_id=7]"));

    // Only a first pair named m_isNull counts: a later one is printed.
    ToStringHelper nullLater("Sample", "Base[a=1]");
    nullLater.append("m_isNull", true);
    QCOMPARE(nullLater.toString(), QString("Sample[a=1, m_isNull=true]"));
}

void tst_ToStringHelper::extractToStringBody_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("class text") << "Base[a=1, b=2]" << "a=1, b=2";
    // The cut runs from the first "[" to the closing "]": with "[" at index 5 of 19 characters, 12
    // characters from index 6 are kept, inner brackets included.
    QTest::newRow("nested brackets") << "Outer[x=Inner[y=1]]" << "x=Inner[y=1]";
    QTest::newRow("empty body") << "Base[]" << "";
    // A "[" at index 0 has no class name before it, so the text comes back whole.
    QTest::newRow("bracket at start") << "[a=1]" << "[a=1]";
    QTest::newRow("no final bracket") << "Base[a=1" << "Base[a=1";
    QTest::newRow("plain text") << "abc" << "abc";
    // clang-format on
}

void tst_ToStringHelper::extractToStringBody()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ToStringHelper::extractToStringBody(text), expected);
}

void tst_ToStringHelper::orderedMapToString()
{
    StringToStringOrderedMap map;
    QCOMPARE(map.toString(), QString("StringToStringOrderedMap[]"));
    map.insert("b", "2");
    // Separators inside a value are not escaped, so the printed text cannot be split back into
    // pairs reliably.
    map.insert("a", "x=y, z");
    // Inserting an existing key replaces its value but keeps its place: b still comes before a.
    map.insert("b", "3");
    QCOMPARE(map.toString(), QString("StringToStringOrderedMap[b=3, a=x=y, z]"));
}

void tst_ToStringHelper::indexRange()
{
    const IndexRange range(5, 9);
    QVERIFY(!range.isNull());
    QCOMPARE(range.startIndex(), 5);
    QCOMPARE(range.endIndex(), 9);
    // 9 - 5 = 4, so the end index is not counted as part of the range.
    QCOMPARE(range.length(), 4);

    const IndexRange null;
    QVERIFY(null.isNull());
    QCOMPARE(null.length(), 0);
}

TALVORA_TEST_CLASS(tst_ToStringHelper)
#include "tst_tostringhelper.moc"
