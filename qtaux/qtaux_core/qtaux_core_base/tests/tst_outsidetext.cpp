/*
 * Checks how text from outside is prepared for display, so that it cannot reorder, flood or
 * imitate what surrounds it. Direction overrides and control characters are written as codes such
 * as <U+202E>, directional openers and closers are balanced line by line, and over-long lines,
 * words and graphemes are cut or made breakable. The functions differ in their target: a single
 * line, a text of several lines, a value isolated within a sentence, a button's label or HTML. The
 * layout test runs several of them over floods and checks the bounds on whatever comes out.
 */
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/stringutil.h"

#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextBoundaryFinder>

class tst_OutsideText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isolated_data();
    void isolated();
    void isolatedValue_data();
    void isolatedValue();
    void mnemonicEscaped_data();
    void mnemonicEscaped();
    void withVisibleControls_data();
    void withVisibleControls();
    void singleLine_data();
    void singleLine();
    void bounded_data();
    void bounded();
    void boundedTextIsCheapToLayOut_data();
    void boundedTextIsCheapToLayOut();
    void multiLine_data();
    void multiLine();
    void wrappableHtmlShowsLiterally_data();
    void wrappableHtmlShowsLiterally();
};

namespace {

// Directional characters are invisible and would reorder the source, so they are named here. Fsi
// and Lri open an isolate that Pdi closes; Rle opens an embedding and Rlo an override, both closed
// by Pdf.
const QString Fsi(QChar(0x2068));
const QString Pdi(QChar(0x2069));
const QString Lri(QChar(0x2066));
const QString Rlo(QChar(0x202E));
const QString Pdf(QChar(0x202C));
const QString Rle(QChar(0x202B));
const QString Ellipsis(QChar(0x2026));

// Combining acute accents. They attach to the character before them, so a letter with n of them is
// one grapheme of n + 1 code points.
QString marks(int count)
{
    return QString(count, QChar(0x0301));
}

} // namespace

void tst_OutsideText::isolated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Empty text gets no marks, so a caller's check for emptiness still works on the result.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << "Ann" << Fsi + "Ann" + Pdi;
    // An override shows as its code: "setupexe.png" is not what is stored.
    QTest::newRow("override") << "setup" + Rlo + "gnp.exe" << Fsi + "setup<U+202E>gnp.exe" + Pdi;
    // An embedding stays inside: the closing isolate ends it.
    QTest::newRow("embedding left open") << "a" + Rle + "b" << Fsi + "a" + Rle + "b" + Pdi;
    QTest::newRow("embedding closed by the text") << Rle + "x" + Pdf << Fsi + Rle + "x" + Pdf + Pdi;
    // The letter counts towards the limit too, which leaves room for one mark fewer.
    QTest::newRow("combining flood") << "a" + marks(10000) + "z" << Fsi + "a" + marks(OutsideText::LongestGrapheme - 1) + "z" + Pdi;
    // Two closers are needed: the first ends the isolate opened by the text, and with that one
    // alone the outer isolate would stay open.
    QTest::newRow("isolate left open") << "a" + Lri + "b" << Fsi + "a" + Lri + "b" + Pdi + Pdi;
    QTest::newRow("isolate closed by the text") << Lri + "b" + Pdi << Fsi + Lri + "b" + Pdi + Pdi;
    // A closer the text did not open would end the isolate around it.
    QTest::newRow("stray closer") << "a" + Pdi + Rle + "b" << Fsi + "a" + Rle + "b" + Pdi;
    // Each line is isolated by itself, because directional state does not carry over a paragraph's
    // end. The isolate left open on the first line is closed before the break.
    QTest::newRow("two lines") << "a" + Lri + "\n" + Rle + "b" << Fsi + "a" + Lri + Pdi + Pdi + "\n" + Fsi + Rle + "b" + Pdi;
    // Line ends stay outside the isolates and unchanged, and empty lines get no marks.
    QTest::newRow("line ends") << "a\r\n\nb\n" << Fsi + "a" + Pdi + "\r\n\n" + Fsi + "b" + Pdi + "\n";
    QTest::newRow("only a break") << "\n"
                                  << "\n";
}

void tst_OutsideText::isolated()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(OutsideText::isolated(text), expected);
    // The appended characters make sure that there is something to escape in each row, the empty
    // one included.
    QCOMPARE(OutsideText::isolatedHtml(text + "<b>&"), OutsideText::isolated(text + "<b>&").toHtmlEscaped());
}

void tst_OutsideText::isolatedValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");

    const int line = int(OutsideText::LongestLine);
    QTest::newRow("plain") << "Ann" << line << Fsi + "Ann" + Pdi;
    // The pair "\r\n" is one break and gives one mark.
    QTest::newRow("one line, an override as its code")
        << "a\r\nsetup" + Rlo + "gnp.exe" << line << Fsi + "a" + QChar(OutsideText::LineBreakMark) + "setup<U+202E>gnp.exe" + Pdi;
    // The limit counts the text itself. The ellipsis and the two isolate marks come on top of it.
    QTest::newRow("cut at the limit") << QString(400, QLatin1Char('v')) << 300 << Fsi + QString(300, QLatin1Char('v')) + Ellipsis + Pdi;
    // The codes written at the end of a line run past its limit: each stays whole.
    QTest::newRow("a line that ends in codes") << "a" + QString(line, QChar(7)) << line
                                               << Fsi + "a" + QStringLiteral("<U+0007>").repeated(line / 8) + Ellipsis + Pdi;
}

void tst_OutsideText::isolatedValue()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QCOMPARE(OutsideText::isolatedValue(text, limit), expected);
}

void tst_OutsideText::mnemonicEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    const QString rightToLeft = QString::fromUtf8("\u05e6\u05d5\u05d5\u05ea 42 & \u05e9\u05d5\u05ea\u05e4\u05d9\u05dd");
    // clang-format off
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << "Ann" << "Ann";
    QTest::newRow("ampersand") << "R&D" << "R&&D";
    // Ampersands are doubled one by one, so two become four. The one at the end must be doubled as
    // well, or a button would drop it.
    QTest::newRow("a run of them, one at the end") << "&&x&" << "&&&&x&&";
    QTest::newRow("right-to-left with digits, isolated")
        << Fsi + rightToLeft + Pdi << Fsi + QString(rightToLeft).replace("&", "&&") + Pdi;
    // clang-format on
}

void tst_OutsideText::mnemonicEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);

    // For example "R&D" becomes "R&&D", which a button shows as "R&D" again.
    QCOMPARE(OutsideText::mnemonicEscaped(text), escaped);
    // What a button or a menu shows of it is the text itself.
    QCOMPARE(StringUtil::withoutMnemonics(escaped), text);
}

void tst_OutsideText::withVisibleControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "setup.exe"
                           << "setup.exe";
    QTest::newRow("override") << "setup" + Rlo + "gnp.exe"
                              << "setup<U+202E>gnp.exe";
    // A tab becomes a code here, while multiLine() keeps it.
    QTest::newRow("controls and zero width") << QStringLiteral("a\tb\u200Bc\x7f") << "a<U+0009>b<U+200B>c<U+007F>";
    // A character outside the 16-bit range is written as one code with five digits, not as two
    // surrogates.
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
    // Besides "\n" and "\r" the next-line character (U+0085) and the line and paragraph separators
    // count as breaks, and "\r\n" counts once.
    QTest::newRow("line breaks of every kind") << QStringLiteral("a\nb\r\nc\rd\u0085e\u2028f\u2029g")
                                               << "a" + mark + "b" + mark + "c" + mark + "d" + mark + "e" + mark + "f" + mark + "g";
    QTest::newRow("two breaks in a row") << "a\n\nb"
                                         << "a" + mark + mark + "b";
    // QStringLiteral takes its length from the literal, so the null character at the end is part
    // of the text and must show as a code.
    QTest::newRow("controls") << QStringLiteral("a\u0007b\tc\u007Fd\u009Be\u0000") << "a<U+0007>b<U+0009>c<U+007F>d<U+009B>e<U+0000>";
    // The first half is followed by a letter and the other two are both second halves, so none of
    // the three forms a pair.
    QTest::newRow("lone surrogates") << QString(QChar(0xD83D)) + "x" + QChar(0xDE00) + QChar(0xDC00) << "<U+D83D>x<U+DE00><U+DC00>";
    QTest::newRow("a high surrogate at the end") << "x" + QString(QChar(0xD800)) << "x<U+D800>";
    QTest::newRow("a surrogate pair stays") << QString::fromUcs4(U"Anna \U0001F600\n") << QString::fromUcs4(U"Anna \U0001F600") + mark;
    QTest::newRow("overrides as codes") << QStringLiteral("setup\u202Egnp.exe \u202Dx") << "setup<U+202E>gnp.exe <U+202D>x";
    // Of the directional characters the overrides alone become codes here. Joiners, soft hyphens
    // and embeddings are left in.
    QTest::newRow("embeddings and joiners stay")
        << QStringLiteral("a\u202Bb\u200Dc\u00ADd\u202C") << QStringLiteral("a\u202Bb\u200Dc\u00ADd\u202C");
    QTest::newRow("combining flood") << "a" + marks(10000) + "z"
                                     << "a" + marks(OutsideText::LongestGrapheme - 1) + "z";
    // The cut leaves LongestLine units, and the ellipsis is one more.
    QTest::newRow("1 MB value") << QString(1000000, QLatin1Char('n')) << QString(OutsideText::LongestLine, QLatin1Char('n')) + Ellipsis;
    // The codes make a line longer: it is cut again.
    QTest::newRow("a line of controls") << QString(OutsideText::LongestLine, QChar(7))
                                        << QStringLiteral("<U+0007>").repeated(OutsideText::LongestLine / 8) + Ellipsis;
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

void tst_OutsideText::bounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");

    // A family of four people held together by joiners: seven code points, eleven UTF-16 units,
    // one grapheme.
    const QString family
        = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6");
    // Ten code points make one grapheme here, with skin tones, a variation selector and joiners,
    // so a limit on graphemes below ten would break real emoji.
    const QString kiss = QString::fromUcs4(U"\U0001F469\U0001F3FB\u200D\u2764\uFE0F\u200D\U0001F48B\u200D\U0001F468\U0001F3FC");
    QTest::newRow("empty") << QString() << 10 << QString();
    QTest::newRow("at the limit") << "abcde" << 5 << "abcde";
    // The ellipsis comes after the limit: five units are kept and the result has six.
    QTest::newRow("past the limit") << "abcdef" << 5 << "abcde" + Ellipsis;
    // The text has six units, and a cut after five would leave half of the emoji. The cut moves
    // back to four.
    QTest::newRow("a pair of surrogates at the cut goes whole") << QString::fromUcs4(U"abcd\U0001F600") << 5 << "abcd" + Ellipsis;
    QTest::newRow("combining flood") << "a" + marks(10000) + "z" << 100 << "a" + marks(OutsideText::LongestGrapheme - 1) + "z";
    // The letter and nine marks are ten code points, which must still pass unchanged.
    QTest::newRow("a few marks stay") << "a" + marks(9) + "z" + marks(2) << 100 << "a" + marks(9) + "z" + marks(2);
    QTest::newRow("joiner flood") << "x" + QString(500, QChar(0x200D)) << 1000
                                  << "x" + QString(OutsideText::LongestGrapheme - 1, QChar(0x200D));
    QTest::newRow("emoji sequences stay whole") << family + kiss + family << 100 << family + kiss + family;
    QTest::newRow("Vietnamese and Devanagari stay")
        << QStringLiteral("Nguyễn Thị Ánh क्षत्रिय") << 100 << QStringLiteral("Nguyễn Thị Ánh क्षत्रिय");
    // Jamo that chain on: each grapheme of eleven leading consonants and a
    // vowel keeps ten consonants, which would join the next one.
    const QString jamo = QString(11, QChar(0x1111)) + QChar(0x1161);
    // A leading consonant joins a leading consonant before it. After the first head is cut to ten,
    // the second and third would merge with it and pass the limit again, so they are left out and
    // " ok" follows.
    QTest::newRow("Hangul jamo folded one after another") << jamo.repeated(3) + " ok" << 100 << QString(10, QChar(0x1111)) + " ok";
    // The fourteen consonants and the first syllable are one grapheme, cut to ten consonants. The
    // second syllable stood alone before but would now join them, so it goes too.
    QTest::newRow("a folded head joins no syllable after it")
        << QString(14, QChar(0x1111)) + QChar(0xCC11) + QChar(0xCC8A) + "!" << 100 << QString(10, QChar(0x1111)) + "!";
    // These signs attach to the character after them. One place is kept for the "1", so no digit
    // is lost.
    QTest::newRow("signs that join the letter after them")
        << QString(20, QChar(0x0600)) + "123" << 100 << QString(OutsideText::LongestGrapheme - 1, QChar(0x0600)) + "123";
    // The marks that go do not count against the limit.
    QTest::newRow("flood past the limit") << "a" + marks(10000) + QString(100, QLatin1Char('b')) << 50
                                          << "a" + marks(OutsideText::LongestGrapheme - 1) + QString(40, QLatin1Char('b')) + Ellipsis;
}

void tst_OutsideText::bounded()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    QCOMPARE(OutsideText::bounded(text, limit), expected);
    // Text left as it is is not copied.
    if (text == expected)
        QCOMPARE(OutsideText::bounded(text, limit).constData(), text.constData());
}

void tst_OutsideText::boundedTextIsCheapToLayOut_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("combining flood") << "a" + marks(100000) + "z";
    QTest::newRow("flood in every letter") << ("a" + marks(200)).repeated(1000);
    QTest::newRow("1 MB value") << QString(1000000, QLatin1Char('n'));
    QTest::newRow("Hangul jamo folded one after another") << (QString(11, QChar(0x1111)) + QChar(0x1161)).repeated(2000);
    // Each group is one grapheme of 1 + 8 * 2 = 17 code points. A cut that ends in a joiner would
    // draw in the emoji that begins the next group.
    QTest::newRow("emoji joiners folded one after another")
        << (QString::fromUcs4(U"\U0001F469") + QString::fromUcs4(U"\u200D\U0001F469").repeated(8)).repeated(1000);
    // Each character grows to the eight units of "<U+200B>", so 10000 of them would come to 80000.
    // The length has to be limited after the codes are written, too.
    QTest::newRow("invisible characters, each written as its code") << QString(10000, QChar(0x200B));
}

void tst_OutsideText::boundedTextIsCheapToLayOut()
{
    QFETCH(QString, text);
    // What a layout is handed is short, and so is every grapheme in it.
    for (const QString& shown : { OutsideText::bounded(text), OutsideText::singleLine(text), OutsideText::multiLine(text),
             OutsideText::isolated(text), OutsideText::withVisibleControls(text) }) {
        // The three units on top are room for the ellipsis and for the two marks that isolated()
        // puts around a line.
        QVERIFY2(shown.size() <= OutsideText::LongestText + 3, qPrintable(QString::number(shown.size())));
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
        qsizetype start = 0;
        // toNextBoundary() returns -1 after the last boundary, which ends the loop.
        for (qsizetype end = graphemes.toNextBoundary(); end > start; start = end, end = graphemes.toNextBoundary()) {
            // The limit is in code points, so a surrogate pair counts as one.
            const qsizetype codePoints = QStringView(shown).mid(start, end - start).toUcs4().size();
            QVERIFY2(codePoints <= OutsideText::LongestGrapheme, qPrintable(QString::number(codePoints)));
        }
    }
    QVERIFY(OutsideText::singleLine(text).size() <= OutsideText::LongestLine + 1);
}

void tst_OutsideText::multiLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "Hello,\nhow are you?"
                           << "Hello,\nhow are you?";
    QTest::newRow("line ends and tabs") << "a\r\nb\rc\td"
                                        << "a\nb\nc\td";
    // Separators other than the usual line ends show as codes, so they do not break the line as
    // "\n" does.
    QTest::newRow("separators from outside as codes") << QStringLiteral("a\u2028b\u2029c\u0085d") << "a<U+2028>b<U+2029>c<U+0085>d";
    QTest::newRow("controls as codes") << QStringLiteral("a\u0007b\u009Bc\u0000") << "a<U+0007>b<U+009B>c<U+0000>";
    // There are two breaks more than allowed. The first MostLines stay breaks, and the last two
    // become visible marks on one line.
    QTest::newRow("breaks past the most lines as marks") << QStringLiteral("a\r\n").repeated(OutsideText::MostLines + 2)
                                                        << QStringLiteral("a\n").repeated(OutsideText::MostLines) + QStringLiteral("a\u21B5a\u21B5");
    QTest::newRow("override as its code") << "setup" + Rlo + "gnp.exe\nok"
                                          << "setup<U+202E>gnp.exe\nok";
    // No isolate surrounds the text here, so an embedding left open has to be closed by its own
    // kind of closer. The second line opens two and closes one, so one closer is added.
    QTest::newRow("embedding closed at the end of its line")
        << "a" + Rle + "b\nc" + Rle + Rle + "d" + Pdf << "a" + Rle + "b" + Pdf + "\nc" + Rle + Rle + "d" + Pdf + Pdf;
    // The isolate is already closed at the end of its line, so the closer on the next line matches
    // nothing and goes.
    QTest::newRow("isolate closed, stray closer dropped") << "a" + Lri + "b\n" + Pdi + "c"
                                                          << "a" + Lri + "b" + Pdi + "\nc";
    // A closer past the deepest level closes an opener past it first: the
    // line closes every opener it keeps.
    QTest::newRow("isolates past the deepest level closed")
        << Fsi.repeated(130) + "x\ny" << Fsi.repeated(125) + "x" + Pdi.repeated(125) + "\ny";
    // The Unicode bidirectional algorithm nests at most 125 levels. The five openers past that are
    // dropped, so openers and closers stay equal in number.
    QTest::newRow("embeddings past the deepest level closed") << Rle.repeated(130) + "x" << Rle.repeated(125) + "x" + Pdf.repeated(125);
    QTest::newRow("letters of other scripts") << QStringLiteral("Анна\nمحمد 李") << QStringLiteral("Анна\nمحمد 李");
    QTest::newRow("combining flood") << "a" + marks(10000) + "z\n"
                                     << "a" + marks(OutsideText::LongestGrapheme - 1) + "z\n";
    const QString word(OutsideText::LongestWord, QLatin1Char('w'));
    const QString zwsp(QChar(0x200B));
    // A zero-width space follows each full run of LongestWord letters. The blank then starts the
    // count anew, so the last "w" needs none.
    QTest::newRow("a long word gets break opportunities") << word + word + "w w" << word + zwsp + word + zwsp + "w w";
    // A run is measured as it is written: a code or a pair of surrogates
    // takes as many code units of the line as it has.
    const QString bell = QStringLiteral("<U+0007>");
    // A code takes eight units and is not split, so the division rounds down.
    const int bellsPerRun = OutsideText::LongestWord / int(bell.size());
    QTest::newRow("a run of controls gets break opportunities")
        << QString(250, QChar(0x0007)) << bell.repeated(bellsPerRun) + zwsp + bell.repeated(250 - bellsPerRun);
    const QString formFeed = QStringLiteral("<U+000C>");
    const QString letterAndFeed = "x" + formFeed;
    // 111 pairs of nine units make 999 and the next "x" makes 1000. The code after it would reach
    // 1008, so the break goes between the two, and eight whole pairs remain of the 120.
    QTest::newRow("blanks written as codes are no break")
        << QStringLiteral("x\f").repeated(120) << letterAndFeed.repeated(111) + "x" + zwsp + formFeed + letterAndFeed.repeated(8);
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    const int grinsPerRun = OutsideText::LongestWord / 2;
    // An emoji takes two units, so the 600 of them are 1200 units long and need a break between
    // two whole pairs.
    QTest::newRow("a run of emoji gets break opportunities")
        << grin.repeated(600) << grin.repeated(grinsPerRun) + zwsp + grin.repeated(600 - grinsPerRun);
    // The inserted break characters count towards LongestText as well, so the text consists of
    // periods of LongestWord + 1 units, a partial one and the ellipsis.
    QTest::newRow("1 MB value") << QString(1000000, QLatin1Char('w'))
                                << (word + zwsp).repeated(OutsideText::LongestText / (OutsideText::LongestWord + 1))
            + word.left(OutsideText::LongestText % (OutsideText::LongestWord + 1)) + Ellipsis;
}

void tst_OutsideText::multiLine()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(OutsideText::multiLine(text), expected);
}

void tst_OutsideText::wrappableHtmlShowsLiterally_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("image with handler") << "<img src=x onerror=alert(1)>";
    QTest::newRow("attribute break-out") << "\"><b>x";
    QTest::newRow("entity") << "&lt;b&gt;";
    QTest::newRow("long word") << QString(300, QLatin1Char('W'));
    // Seventeen letters put the two halves of the emoji at places 18 and 19, where a break must
    // not come between them.
    QTest::newRow("emoji across a break") << QString(17, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + "tail";
    QTest::newRow("lone surrogates") << QString(100, QChar(0xDBDB));
}

void tst_OutsideText::wrappableHtmlShowsLiterally()
{
    QFETCH(QString, text);
    const QString html = OutsideText::toWrappableHtml(text);
    QVERIFY(!html.contains(QLatin1Char('<')));
    QString decoded = html;
    // The ampersand is decoded last. Otherwise the text "&lt;b&gt;", whose own ampersands were
    // escaped, would decode twice and become a tag.
    decoded.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    // None of the rows contains a zero-width space, so removing them takes away just the inserted
    // ones.
    QCOMPARE(decoded.remove(QChar(0x200B)), text);
    // No run without a break opportunity is longer than the limit (a pair of
    // surrogates stays whole, which may make it one longer).
    // An entity stands for one character. (Counted by hand: a regular
    // expression matches nothing in text with a lone surrogate.)
    int run = 0;
    for (qsizetype i = 0; i < html.size(); ++i) {
        // A blank or a zero-width space lets the line break, so the count starts again.
        if (html.at(i).isSpace() || html.at(i) == QChar(0x200B)) {
            run = 0;
            continue;
        }
        // Skips to the end of the entity, so that for instance "&quot;" counts as one character
        // and not as six.
        if (html.at(i) == QLatin1Char('&'))
            i = html.indexOf(QLatin1Char(';'), i);
        QVERIFY2(++run <= OutsideText::LongestUnbrokenRun + 1, qPrintable(QString::number(i)));
    }
}

TALVORA_TEST_CLASS(tst_OutsideText)

#include "tst_outsidetext.moc"
