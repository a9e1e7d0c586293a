/*
 * Checks how a canned response splits its joined text and puts it together again, what the null
 * response holds, and how owner numbers are read. The split rows run the text through the
 * constructor and then through pathAndTitle(), so both directions are covered together. Most of
 * them are edge cases of the brackets.
 */
#include "logexpectation.h"
#include "test_support/testrunner.h"

#include "model_entities/cannedresponse.h"

#include <QTest>

class tst_CannedResponse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitsPathAndTitle_data();
    void splitsPathAndTitle();
    void nullResponse();
    void ownerTypeFromInt_data();
    void ownerTypeFromInt();
};

void tst_CannedResponse::splitsPathAndTitle_data()
{
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // What pathAndTitle() gives back; it equals the input in all rows but the one with an empty
    // path.
    QTest::addColumn<QString>("joined");

    // The closing bracket is at 6: the five characters before it, after the opening one, are the
    // path, and the title starts at 7.
    QTest::newRow("path and title") << "[Sales]Prices"
                                    << "Sales"
                                    << "Prices"
                                    << "[Sales]Prices";
    // Nothing follows the bracket, so the title is empty while the path is still split off.
    QTest::newRow("path only") << "[Sales]"
                               << "Sales"
                               << ""
                               << "[Sales]";
    // The closing bracket is at 1, so the path has length 0. An empty path is not written back,
    // and the brackets are lost.
    QTest::newRow("empty path") << "[]Prices"
                                << ""
                                << "Prices"
                                << "Prices";
    // indexOf() gives -1 here, and the whole text, opening bracket included, becomes the title.
    QTest::newRow("no closing bracket") << "[Sales"
                                        << ""
                                        << "[Sales"
                                        << "[Sales";
    // A closing bracket is found at 5, but without an opening one at the start it has no meaning.
    QTest::newRow("no opening bracket") << "Sales]Prices"
                                        << ""
                                        << "Sales]Prices"
                                        << "Sales]Prices";
    // The leading space is not trimmed, so the text does not start with a bracket and stays whole
    // as the title.
    QTest::newRow("bracket not first") << " [Sales]Prices"
                                       << ""
                                       << " [Sales]Prices"
                                       << " [Sales]Prices";
    // Only the bracket at 6 counts; the later one stays in the title. Searching from the end would
    // give the path "Sales]Prices".
    QTest::newRow("the first closing bracket ends the path") << "[Sales]Prices]2024"
                                                             << "Sales"
                                                             << "Prices]2024"
                                                             << "[Sales]Prices]2024";
    QTest::newRow("no group") << "Prices"
                              << ""
                              << "Prices"
                              << "Prices";
    // An empty text is no error: the response has an empty path and title but is still not null,
    // as the test checks for every row.
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void tst_CannedResponse::splitsPathAndTitle()
{
    QFETCH(QString, wire);
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QString, joined);

    // The id, owner and text are the same for all rows, since only the joined text affects the
    // split.
    const CannedResponse response("a1b2", CannedResponseOwnerType::OperatorOwner, wire, "text");
    QVERIFY(!response.m_isNull);
    QCOMPARE(response.m_path, path);
    QCOMPARE(response.m_title, title);
    QCOMPARE(response.pathAndTitle(), joined);
}

void tst_CannedResponse::nullResponse()
{
    const CannedResponse null;
    QVERIFY(null.m_isNull);
    // The null response still carries a valid owner type, so m_isNull has to be checked to tell it
    // from a company response.
    QCOMPARE(null.m_ownerType.m_value, CannedResponseOwnerType::CompanyOwner);
    QVERIFY(null.m_idHash.isEmpty() && null.m_path.isEmpty() && null.m_title.isEmpty() && null.m_text.isEmpty());
}

void tst_CannedResponse::ownerTypeFromInt_data()
{
    QTest::addColumn<int>("wire");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("log");

    QTest::newRow("company") << 1 << 1 << "";
    QTest::newRow("department") << 2 << 2 << "";
    QTest::newRow("operator") << 3 << 3 << "";
    // The first number above the valid range; with 0 below, both ends of 1..3 are covered.
    QTest::newRow("4 is company") << 4 << 1 << "Unexpected intValue: 4";
    QTest::newRow("0 is company") << 0 << 1 << "Unexpected intValue: 0";
}

void tst_CannedResponse::ownerTypeFromInt()
{
    QFETCH(int, wire);
    QFETCH(int, expected);
    QFETCH(QString, log);

    // Set up before the conversion, so that the critical line from fromInt() is either expected or
    // counted. Rows 1 to 3 must log nothing.
    LogExpectation expectation(QtCriticalMsg, log);
    // Compared as int, because the table holds plain numbers.
    QCOMPARE(int(CannedResponseOwnerType::fromInt(wire).m_value), expected);
    QCOMPARE(expectation.unexpectedCount(), 0);
}

TALVORA_TEST_CLASS(tst_CannedResponse)
#include "tst_cannedresponse.moc"
