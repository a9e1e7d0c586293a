#include "live_update/src/impl/outsidetext.h"

#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

using namespace live_update_impl;

class tst_OutsideText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsLiterally_data();
    void showsLiterally();
    void directionOverridesEndWithTheText();
};

namespace {

const QChar ZeroWidthSpace(0x200B);

} // namespace

void tst_OutsideText::showsLiterally_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("image with handler") << "<img src=x onerror=alert(1)>";
    QTest::newRow("attribute break-out") << "\"><b>x";
    QTest::newRow("entity") << "&lt;b&gt;";
    QTest::newRow("script") << "<script>alert(1)</script>";
    QTest::newRow("long word") << QString(300, QLatin1Char('W'));
    QTest::newRow("emoji across a break") << QString(19, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + "tail";
    QTest::newRow("blanks") << "two  blanks and\ttab";
}

void tst_OutsideText::showsLiterally()
{
    QFETCH(QString, text);
    const QString html = OutsideText::toHtml(text);
    QTextDocument document;
    document.setHtml(QStringLiteral("<p>") + html + QStringLiteral("</p>"));
    const QString withBreaks = document.toPlainText();
    // Rich text folds runs of white space, as it would in any label.
    QCOMPARE(QString(withBreaks).remove(ZeroWidthSpace), text.simplified());
    // No run without a break opportunity is longer than the limit (a pair of
    // surrogates stays whole, which may make it one longer).
    static const QRegularExpression breaks(QStringLiteral("[\\s\\x{200B}]+"));
    for (const QString& run : withBreaks.split(breaks, Qt::SkipEmptyParts))
        QVERIFY2(run.size() <= OutsideText::LongestUnbrokenRun + 1, qPrintable(run));
}

void tst_OutsideText::directionOverridesEndWithTheText()
{
    const QString rlo(QChar(0x202E));
    const QString fsi(QChar(0x2068));
    const QString pdf(QChar(0x202C));
    const QString pdi(QChar(0x2069));
    QCOMPARE(OutsideText::toHtml(QStringLiteral("setup") + rlo + QStringLiteral("zg.rat")),
        QStringLiteral("setup") + rlo + QStringLiteral("zg.rat") + pdf);
    QCOMPARE(OutsideText::toHtml(rlo + rlo + fsi + QStringLiteral("x") + pdf), rlo + rlo + fsi + QStringLiteral("x") + pdf + pdf + pdi);
    // Closers that close nothing add nothing.
    QCOMPARE(OutsideText::toHtml(pdf + pdi), pdf + pdi);
    // A plain message seals its outside part where it ends, not at the message's end.
    QCOMPARE(QStringLiteral("Opening \"%1\" for writing...").arg(OutsideText::sealed(rlo + QStringLiteral("x"))),
        QStringLiteral("Opening \"") + rlo + QStringLiteral("x") + pdf + QStringLiteral("\" for writing..."));
}

TALVORA_TEST_CLASS(tst_OutsideText)

#include "tst_outsidetext.moc"
