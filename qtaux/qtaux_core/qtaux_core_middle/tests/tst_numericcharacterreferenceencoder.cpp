/*
 * Checks the decoding of numeric character references such as "&#65;" and "&#x41;" in text.
 * Whatever is not a complete, valid reference has to come out unchanged, and decoding has to go on
 * after it. Two long texts, built to make repeated scanning expensive, are also decoded against a
 * limit on CPU time.
 */
#include "qtaux_core_middle/numericcharacterreferenceencoder.h"

#include "test_support/cputime.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_NumericCharacterReferenceEncoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data();
    void decode();
    void decodeLongTextWithinAFrame_data();
    void decodeLongTextWithinAFrame();
};

void tst_NumericCharacterReferenceEncoder::decode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("plain text") << "no references"
                                << "no references";
    QTest::newRow("decimal") << "a&#65;b"
                             << "aAb";
    QTest::newRow("hexadecimal") << "&#x41;"
                                 << "A";
    QTest::newRow("hexadecimal lower-case digits") << "&#x3b1;" << QString(QChar(0x3b1));
    QTest::newRow("upper-case X stays") << "&#X41;"
                                        << "&#X41;";
    QTest::newRow("no semicolon") << "&#65"
                                  << "&#65";
    // 70000 is above 65535, the largest value of one UTF-16 unit. Such a reference is left as
    // text, neither cut to 16 bits nor turned into a surrogate pair.
    QTest::newRow("beyond 16 bits stays") << "&#70000;"
                                          << "&#70000;";
    QTest::newRow("largest unit") << "&#65535;" << QString(QChar(0xffff));
    QTest::newRow("empty body stays") << "&#;"
                                      << "&#;";
    QTest::newRow("x without digits stays") << "&#x;"
                                            << "&#x;";
    QTest::newRow("named entity stays") << "&amp;"
                                        << "&amp;";
    QTest::newRow("trailing ampersand") << "a&"
                                        << "a&";
    QTest::newRow("trailing ampersand and number sign") << "a&#"
                                                        << "a&#";
    QTest::newRow("several") << "&#72;&#x69;!"
                             << "Hi!";
    // The failed body is copied as text, so a later reference still decodes.
    QTest::newRow("failed body then a reference") << "&#z;&#65;"
                                                  << "&#z;A";
    // Read up to the semicolon, the first "&#" has the body "&#65", which is no number. Only that
    // "&#" stays as text; the reference inside it still becomes "A".
    QTest::newRow("reference inside a failed one") << "&#&#65;"
                                                   << "&#A";
    QTest::newRow("no semicolon anywhere after") << "x&#65 and &#66"
                                                 << "x&#65 and &#66";
}

void tst_NumericCharacterReferenceEncoder::decode()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(NumericCharacterReferenceEncoder::decode(text), decoded);
}

// Texts of 64 KB whose bodies, each read from its "&#" up to the next ";",
// would together be many times as long as the text.
void tst_NumericCharacterReferenceEncoder::decodeLongTextWithinAFrame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");

    // Counted in UTF-16 units: 32768 times "&#" plus the semicolon gives 65537 units.
    const int length = 64 * 1024;
    // If each "&#" were read up to the one semicolon at the end, 32768 bodies of 32768 units on
    // average would mean about a billion steps.
    QTest::newRow("number signs before one semicolon")
        << QStringLiteral("&#").repeated(length / 2) + u';' << QStringLiteral("&#").repeated(length / 2) + u';';
    // Here the semicolon belongs to a valid reference, so the 21845 copies of "&#1" must stay as
    // text and only the final "&#65;" may turn into "A".
    QTest::newRow("failed bodies before a reference")
        << QStringLiteral("&#1").repeated(length / 3) + QStringLiteral("&#65;") << QStringLiteral("&#1").repeated(length / 3) + u'A';
}

void tst_NumericCharacterReferenceEncoder::decodeLongTextWithinAFrame()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QString result;
    // Only the decode call is measured; the comparison of the long strings stays outside the timed
    // part.
    const double cpuMs = cpu_time::of([&] { result = NumericCharacterReferenceEncoder::decode(text); });
    // Comes before the time check, so a fast but wrong result is reported as wrong.
    QCOMPARE(result, decoded);
    TALVORA_VERIFY_WITHIN_FRAME(cpuMs, nullptr);
}

TALVORA_TEST_CLASS(tst_NumericCharacterReferenceEncoder)
#include "tst_numericcharacterreferenceencoder.moc"
