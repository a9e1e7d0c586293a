/*
 * Runs small step functions on a fresh writer and compares the complete text it produced, so a
 * single line break too many or too few fails. Each data row pairs the steps with the exact text
 * they must give, and one test method serves them all.
 */
#include "error_report/src/impl/errorreportwriter.h"

#include "test_support/testrunner.h"

#include <QTest>

#include <functional>

using error_report_impl::ErrorReportWriter;

class tst_ErrorReportWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
};

using Steps = std::function<void(ErrorReportWriter&)>;
// Lets the test data table store the function in a column and QFETCH read it back.
Q_DECLARE_METATYPE(Steps)

void tst_ErrorReportWriter::layout_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << Steps([](ErrorReportWriter&) {}) << QString();
    QTest::newRow("section header") << Steps([](ErrorReportWriter& w) { w.beginSection(QStringLiteral("Name")); })
                                    << QStringLiteral("-------------------- Name\n");
    // The line break comes before an item, not after it.
    QTest::newRow("item with a key") << Steps([](ErrorReportWriter& w) { w.append(QStringLiteral("Key"), QStringLiteral("value")); })
                                     << QStringLiteral("\nKey: value");
    // With an empty key the colon and the blank go as well.
    QTest::newRow("item with an empty key") << Steps([](ErrorReportWriter& w) { w.append(QString(), QStringLiteral("value")); })
                                            << QStringLiteral("\nvalue");
    QTest::newRow("empty key and empty value") << Steps([](ErrorReportWriter& w) { w.append(QStringLiteral(""), QString()); })
                                               << QStringLiteral("\n");
    // The overload with one argument adds nothing, not even the leading line break.
    QTest::newRow("raw text, unchanged") << Steps([](ErrorReportWriter& w) { w.append(QStringLiteral("  <b>&amp;\r\n\t")); })
                                         << QStringLiteral("  <b>&amp;\r\n\t");
    // One line break comes from the header and two from endSection, which makes three.
    QTest::newRow("section without items") << Steps([](ErrorReportWriter& w) {
        w.beginSection(QStringLiteral("Empty"));
        w.endSection();
    }) << QStringLiteral("-------------------- Empty\n\n\n");
    // After "x" come the two breaks of endSection, so one blank line separates it from the next
    // header.
    QTest::newRow("two sections, one with two items, values over several lines") << Steps([](ErrorReportWriter& w) {
        w.beginSection(QStringLiteral("First"));
        w.append(QStringLiteral("A"), QStringLiteral("1\n2"));
        w.append(QStringLiteral("B"), QStringLiteral("x"));
        w.endSection();
        w.beginSection(QStringLiteral("Second"));
        w.endSection();
    }) << QStringLiteral("-------------------- First\n\nA: 1\n2\nB: x\n\n-------------------- Second\n\n\n");
}

void tst_ErrorReportWriter::layout()
{
    QFETCH(Steps, steps);
    QFETCH(QString, expected);
    ErrorReportWriter writer;
    steps(writer);
    QCOMPARE(writer.text(), expected);
}

TALVORA_TEST_CLASS(tst_ErrorReportWriter)
#include "tst_errorreportwriter.moc"
