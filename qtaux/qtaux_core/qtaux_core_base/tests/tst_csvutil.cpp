/*
 * Checks the conversion between lists and one CSV line in both directions, first for texts and
 * then for 64-bit integers in a given base. Writing quotes a field where the reader would
 * otherwise change or split it, and the round-trip rows check that the two sides agree. Reading
 * either succeeds and replaces the output list or fails and leaves it untouched, so the tests hand
 * it a list that already holds something. The rows run from plain fields to line breaks, open
 * quotes and numbers out of range.
 */
#include "qtaux_core_base/csvutil.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_CsvUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toCsv_data();
    void toCsv();
    void fromCsv_data();
    void fromCsv();
    void fromCsvRejectsAndKeepsList_data();
    void fromCsvRejectsAndKeepsList();
    void roundTrip_data();
    void roundTrip();
    void numbers();
    void numbersRejectBadField_data();
    void numbersRejectBadField();
};

void tst_CsvUtil::toCsv_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("quotes where needed") << QStringList { "abc", "a,b", "c " } << "abc,\"a,b\",\"c \"";
    QTest::newRow("inner quote doubled") << QStringList { "say \"hi\"" } << "\"say \"\"hi\"\"\"";
    // A blank at either end forces quotes, because the reader trims blanks around an unquoted
    // field.
    QTest::newRow("leading blank") << QStringList { " a" } << "\" a\"";
    QTest::newRow("line breaks") << QStringList { "a\nb", "c\rd" } << "\"a\nb\",\"c\rd\"";
    QTest::newRow("inner blank needs no quotes") << QStringList { "a b" } << "a b";
    QTest::newRow("empty list") << QStringList {} << "";
    // One empty field is written like an empty list, and the empty line reads back as no fields.
    // The round trip therefore has no row for this list.
    QTest::newRow("one empty field") << QStringList { "" } << "";
    QTest::newRow("two empty fields") << QStringList { "", "" } << ",";
    QTest::newRow("dictionaries") << QStringList { "en_US", "de_DE" } << "en_US,de_DE";
    // clang-format on
}

void tst_CsvUtil::toCsv()
{
    QFETCH(QStringList, list);
    QFETCH(QString, expected);
    QCOMPARE(CsvUtil::toCsv(list), expected);
}

void tst_CsvUtil::fromCsv_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");

    // clang-format off
    QTest::newRow("empty") << "" << QStringList {};
    QTest::newRow("blanks only") << "   " << QStringList {};
    // A pair of quotes alone also counts as an empty line, not as one empty field.
    QTest::newRow("empty quotes") << "\"\"" << QStringList {};
    QTest::newRow("single comma") << "," << QStringList { "", "" };
    QTest::newRow("letter and comma") << "a," << QStringList { "a", "" };
    QTest::newRow("plain fields") << "a,b,c" << QStringList { "a", "b", "c" };
    QTest::newRow("unquoted field trimmed before comma") << "  a  ,b" << QStringList { "a", "b" };
    // Trailing blanks go when a comma ends the field. The last field has no comma after it and
    // loses its leading blank only.
    QTest::newRow("last unquoted field keeps trailing blank") << "a, b " << QStringList { "a", "b " };
    QTest::newRow("single unquoted field keeps trailing blank") << "a " << QStringList { "a " };
    QTest::newRow("quoted comma") << "\"a,b\",c" << QStringList { "a,b", "c" };
    QTest::newRow("quoted blanks kept") << "\" a \",b" << QStringList { " a ", "b" };
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\"" << QStringList { "say \"hi\"" };
    QTest::newRow("blank between closing quote and comma") << "\"a\"  ,b" << QStringList { "a", "b" };
    // The comma after the open quote belongs to the field, so two fields come out and not three.
    QTest::newRow("open quote at end accepted") << "a,\"b,c" << QStringList { "a", "b,c" };
    QTest::newRow("quoted line break") << "\"a\nb\"" << QStringList { "a\nb" };
    QTest::newRow("quoted last field then comma") << "\"a\"," << QStringList { "a", "" };
    // clang-format on
}

void tst_CsvUtil::fromCsv()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);

    // The old entry must be gone afterwards: a successful read replaces the list and does not
    // append to it.
    QStringList list { "old" };
    QVERIFY(CsvUtil::fromCsv(line, &list));
    QCOMPARE(list, expected);
}

void tst_CsvUtil::fromCsvRejectsAndKeepsList_data()
{
    QTest::addColumn<QString>("line");

    // clang-format off
    QTest::newRow("quote inside unquoted field") << "ab\"c";
    QTest::newRow("letter after closing quote") << "\"a\"b,c";
    QTest::newRow("letter after blank after closing quote") << "\"a\" b";
    // clang-format on
}

void tst_CsvUtil::fromCsvRejectsAndKeepsList()
{
    QFETCH(QString, line);

    QStringList list { "kept" };
    QVERIFY(!CsvUtil::fromCsv(line, &list));
    QCOMPARE(list, QStringList { "kept" });
}

void tst_CsvUtil::roundTrip_data()
{
    QTest::addColumn<QStringList>("list");

    // clang-format off
    QTest::newRow("awkward fields") << QStringList { "a", " b", "c,d", "\"e\"", "f\ng", "" };
    QTest::newRow("empty in the middle") << QStringList { "a", "", "b" };
    // clang-format on
}

void tst_CsvUtil::roundTrip()
{
    QFETCH(QStringList, list);

    QStringList back;
    QVERIFY(CsvUtil::fromCsv(CsvUtil::toCsv(list), &back));
    QCOMPARE(back, list);
}

void tst_CsvUtil::numbers()
{
    const QList<qint64> numbers { 255, -1, Q_INT64_C(9223372036854775807) };
    QCOMPARE(CsvUtil::toCsv(numbers, 10), QString("255,-1,9223372036854775807"));
    // Base 16 writes a negative number as a sign and its magnitude, so -1 is "-1" and not sixteen
    // f digits.
    QCOMPARE(CsvUtil::toCsv(numbers, 16), QString("ff,-1,7fffffffffffffff"));

    QList<qint64> back;
    QVERIFY(CsvUtil::fromCsv(QString("ff, -1 ,7fffffffffffffff"), &back, 16));
    QCOMPARE(back, numbers);
    // A null line is a valid empty list and must clear the three numbers read before.
    QVERIFY(CsvUtil::fromCsv(QString(), &back, 10));
    QVERIFY(back.isEmpty());
}

void tst_CsvUtil::numbersRejectBadField_data()
{
    QTest::addColumn<QString>("line");

    // clang-format off
    QTest::newRow("letter") << "1,x,3";
    // An empty field between commas is an error, not a zero.
    QTest::newRow("empty field") << "1,,3";
    // One more than the largest qint64, 9223372036854775807.
    QTest::newRow("overflow") << "9223372036854775808";
    // Here the line itself fails, through the character after a closing quote, before any number
    // matters.
    QTest::newRow("malformed line") << "1,\"2\"3";
    // clang-format on
}

void tst_CsvUtil::numbersRejectBadField()
{
    QFETCH(QString, line);

    QList<qint64> list { 42 };
    QVERIFY(!CsvUtil::fromCsv(line, &list, 10));
    QCOMPARE(list, QList<qint64> { 42 });
}

TALVORA_TEST_CLASS(tst_CsvUtil)
#include "tst_csvutil.moc"
