#include "qtaux_core_base/outsidetext.h"

#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QTest>

class tst_OutsideText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isolated_data();
    void isolated();
    void withVisibleControls_data();
    void withVisibleControls();
    void singleLine_data();
    void singleLine();
    void wrappableHtmlShowsLiterally_data();
    void wrappableHtmlShowsLiterally();
};

namespace {

const QString Fsi(QChar(0x2068));
const QString Pdi(QChar(0x2069));
const QString Lri(QChar(0x2066));
const QString Rlo(QChar(0x202E));
const QString Pdf(QChar(0x202C));

} // namespace

void tst_OutsideText::isolated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << "Ann" << Fsi + "Ann" + Pdi;
    // An override stays inside: the closing isolate ends it.
    QTest::newRow("override") << "setup" + Rlo + "gnp.exe" << Fsi + "setup" + Rlo + "gnp.exe" + Pdi;
    QTest::newRow("override closed by the text") << Rlo + "x" + Pdf << Fsi + Rlo + "x" + Pdf + Pdi;
    QTest::newRow("isolate left open") << "a" + Lri + "b" << Fsi + "a" + Lri + "b" + Pdi + Pdi;
    QTest::newRow("isolate closed by the text") << Lri + "b" + Pdi << Fsi + Lri + "b" + Pdi + Pdi;
    // A closer the text did not open would end the isolate around it.
    QTest::newRow("stray closer") << "a" + Pdi + Rlo + "b" << Fsi + "a" + Rlo + "b" + Pdi;
    QTest::newRow("two lines") << "a" + Lri + "\n" + Rlo + "b" << Fsi + "a" + Lri + Pdi + Pdi + "\n" + Fsi + Rlo + "b" + Pdi;
    QTest::newRow("line ends") << "a\r\n\nb\n" << Fsi + "a" + Pdi + "\r\n\n" + Fsi + "b" + Pdi + "\n";
    QTest::newRow("only a break") << "\n"
                                  << "\n";
}

void tst_OutsideText::isolated()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(OutsideText::isolated(text), expected);
    QCOMPARE(OutsideText::isolatedHtml(text + "<b>&"), OutsideText::isolated(text + "<b>&").toHtmlEscaped());
}

void tst_OutsideText::withVisibleControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "setup.exe"
                           << "setup.exe";
    QTest::newRow("override") << "setup" + Rlo + "gnp.exe"
                              << "setup<U+202E>gnp.exe";
    QTest::newRow("controls and zero width") << QStringLiteral("a\tb\u200Bc\x7f") << "a<U+0009>b<U+200B>c<U+007F>";
    QTest::newRow("astral format character") << QString::fromUcs4(U"x\U000E0001y") << "x<U+E0001>y";
    QTest::newRow("letters of other scripts") << QStringLiteral("файл_ملف.txt") << QStringLiteral("файл_ملف.txt");
}

void tst_OutsideText::withVisibleControls()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(OutsideText::withVisibleControls(text), expected);
}

void tst_OutsideText::singleLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString mark = QString(QChar(OutsideText::LineBreakMark));
    QTest::newRow("plain") << "Anna Berg"
                           << "Anna Berg";
    QTest::newRow("line breaks of every kind") << QStringLiteral("a\nb\r\nc\rd\u0085e\u2028f\u2029g")
                                               << "a" + mark + "b" + mark + "c" + mark + "d" + mark + "e" + mark + "f" + mark + "g";
    QTest::newRow("two breaks in a row") << "a\n\nb"
                                         << "a" + mark + mark + "b";
    QTest::newRow("controls") << QStringLiteral("a\u0007b\tc\u007Fd\u009Be\u0000") << "a<U+0007>b<U+0009>c<U+007F>d<U+009B>e<U+0000>";
    QTest::newRow("lone surrogates") << QString(QChar(0xD83D)) + "x" + QChar(0xDE00) + QChar(0xDC00) << "<U+D83D>x<U+DE00><U+DC00>";
    QTest::newRow("a high surrogate at the end") << "x" + QString(QChar(0xD800)) << "x<U+D800>";
    QTest::newRow("a surrogate pair stays") << QString::fromUcs4(U"Anna \U0001F600\n") << QString::fromUcs4(U"Anna \U0001F600") + mark;
    QTest::newRow("direction and joiners stay") << QStringLiteral("a\u202Eb\u200Dc\u00ADd") << QStringLiteral("a\u202Eb\u200Dc\u00ADd");
    QTest::newRow("letters of other scripts") << QStringLiteral("Анна محمد 李") << QStringLiteral("Анна محمد 李");
}

void tst_OutsideText::singleLine()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(OutsideText::singleLine(text), expected);
    // Text without anything to show otherwise is not copied.
    if (text == expected)
        QCOMPARE(OutsideText::singleLine(text).constData(), text.constData());
}

void tst_OutsideText::wrappableHtmlShowsLiterally_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("image with handler") << "<img src=x onerror=alert(1)>";
    QTest::newRow("attribute break-out") << "\"><b>x";
    QTest::newRow("entity") << "&lt;b&gt;";
    QTest::newRow("long word") << QString(300, QLatin1Char('W'));
    QTest::newRow("emoji across a break") << QString(17, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + "tail";
}

void tst_OutsideText::wrappableHtmlShowsLiterally()
{
    QFETCH(QString, text);
    const QString html = OutsideText::toWrappableHtml(text);
    QVERIFY(!html.contains(QLatin1Char('<')));
    QString decoded = html;
    decoded.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    QCOMPARE(decoded.remove(QChar(0x200B)), text);
    // No run without a break opportunity is longer than the limit (a pair of
    // surrogates stays whole, which may make it one longer).
    static const QRegularExpression breaks(QStringLiteral("[\\s\\x{200B}]+"));
    for (const QString& run : html.split(breaks, Qt::SkipEmptyParts))
        QVERIFY2(QString(run).remove(QRegularExpression("&[a-z]+;")).size() <= OutsideText::LongestUnbrokenRun + 1, qPrintable(run));
}

TALVORA_TEST_CLASS(tst_OutsideText)

#include "tst_outsidetext.moc"
