/*
 * Checks a prefilter that spares running regular expressions which cannot match. From a pattern it
 * derives sets of fixed texts, and a match must contain at least one text of each set, case
 * ignored. The filter gathers those sets for many expressions and, after build(), marks in a bit
 * array the expressions whose sets all occur in a text. The answer may name too many expressions
 * but must not miss one that matches, so a pattern that cannot be analysed yields no sets and
 * stays a candidate.
 */
#include "qtaux_core_base/expressionfilter.h"

#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QTest>

using Sets = QList<QStringList>;

class tst_ExpressionFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requiredLiterals_data();
    void requiredLiterals();
    void requiredLiteralsOccurInEveryMatch();
    void candidates_data();
    void candidates();
};

void tst_ExpressionFilter::requiredLiterals_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Sets>("sets");

    // clang-format off
    QTest::newRow("plain word") << "chrome" << Sets { { "chrome" } };
    // Optional groups may be absent and so give nothing, which leaves the text that follows them.
    QTest::newRow("domain after optional labels") << "^(www\\.)?(\\S+\\.)?xanga\\.com" << Sets { { "xanga.com" } };
    QTest::newRow("inner label") << "\\.aol\\." << Sets { { ".aol." } };
    // The optional class may match nothing or any letter, so the run ends after "bing" and a new
    // one starts at the dot.
    QTest::newRow("quantified letter left out") << "^(www\\.)?(m\\.|cn\\.)?bing[a-z]?\\.com" << Sets { { "bing" }, { ".com" } };
    QTest::newRow("quantified escape left out") << "^ab\\.?cdef" << Sets { { "cdef" }, { "ab" } };
    QTest::newRow("optional digit") << "m(\\d)?\\.yahoo\\." << Sets { { ".yahoo." }, { "m" } };
    // The unescaped dot stands for any character and cuts the run after ".c". In these rows the
    // set whose shortest text is longest comes first, and equals keep the order of the pattern.
    QTest::newRow("class and any character") << "^se(\\d)?\\.c.mcast[0-9]\\.net" << Sets { { "mcast" }, { ".net" }, { "se" }, { ".c" } };
    QTest::newRow("required group after a literal") << "^(www\\.)?google\\.\\S+(/aclk(/)?)$" << Sets { { "google." }, { "/aclk" } };
    QTest::newRow("alternatives in a group") << "^(www\\.)?(\\S+\\.)?(vk\\.com|vkontakte\\.ru)" << Sets { { "vk.com", "vkontakte.ru" } };
    QTest::newRow("alternatives and a label") << "^(m|maps|images)\\.google\\." << Sets { { ".google." }, { "images", "m", "maps" } };
    QTest::newRow("top-level alternatives") << "abc|def" << Sets { { "abc", "def" } };
    // A match takes one branch or the other, so a set of the left branch is valid only when joined
    // with one of the right: {cdef} and {ab} each gain "xyz".
    QTest::newRow("alternatives combine their sets") << "ab(cdef)|xyz" << Sets { { "cdef", "xyz" }, { "ab", "xyz" } };
    // Joining every set with every other would give 3 * 3 * 3 = 27 sets here. One set per branch
    // is taken instead.
    QTest::newRow("many alternatives take their most telling sets")
        << "a.b.c|d.e.f|g.h.i" << Sets { { "a", "d", "g" } };
    // A match through the digits contains no fixed text, so "abc" cannot be required either.
    QTest::newRow("alternative with nothing fixed") << "abc|\\d+" << Sets {};
    QTest::newRow("empty alternative") << "(|abc)x" << Sets { { "x" } };
    QTest::newRow("optional group only") << "(abc)?" << Sets {};
    QTest::newRow("repeated group") << "(abc)+d" << Sets { { "abc" }, { "d" } };
    QTest::newRow("counted group") << "(abcd){2}x" << Sets { { "abcd" }, { "x" } };
    // A count that starts at zero makes the group optional, unlike {2} in the row above.
    QTest::newRow("group allowed zero times") << "(abcd){0,2}x" << Sets { { "x" } };
    // "abbcd" matches and contains "ab" and "cd" but not "abcd", so the run must end at the
    // repeated letter.
    QTest::newRow("repeated letter ends the run") << "ab+cd" << Sets { { "ab" }, { "cd" } };
    // The second mark belongs to the quantifier and is no atom of its own. Both b and e may be
    // absent, which leaves "a", "cd" and "f".
    QTest::newRow("lazy and possessive marks") << "ab*?cde?+f" << Sets { { "cd" }, { "a" }, { "f" } };
    QTest::newRow("non-capturing group") << "(?:opera|opr)" << Sets { { "opera", "opr" } };
    QTest::newRow("brace that is no quantifier") << "a{b}" << Sets { { "b}" }, { "a" } };
    // A closing bracket right after the opening one is a member of the class, so the class ends at
    // the second one.
    QTest::newRow("class with a bracket first") << "[]a]bcd" << Sets { { "bcd" } };
    QTest::newRow("escaped punctuation") << "os\\/2\\(x\\)" << Sets { { "os/2(x)" } };
    QTest::newRow("blanks count") << "opera\\s+mini|opera mobi" << Sets { { "opera", "opera mobi" }, { "mini", "opera mobi" } };
    QTest::newRow("non-ASCII character cuts") << u"caf\u00e9s"_qs << Sets { { "caf" }, { "s" } };
    // Equal texts within a set and equal sets are both reduced to one.
    QTest::newRow("same set once") << "(abc|abc)abc" << Sets { { "abc" } };
    QTest::newRow("empty pattern") << "" << Sets {};
    // "cd" is required here, yet constructs outside the understood subset give up on the whole
    // pattern. That costs an extra try, while a wrong set would lose matches.
    QTest::newRow("back reference") << "(ab)\\1cd" << Sets {};
    QTest::newRow("hex escape") << "\\x41bc" << Sets {};
    QTest::newRow("look-ahead") << "(?=abc)abc" << Sets {};
    QTest::newRow("inline option") << "(?i)abc" << Sets {};
    QTest::newRow("POSIX class") << "[[:alpha:]]abc" << Sets {};
    // Malformed patterns are answered in the same way, with no sets.
    QTest::newRow("unbalanced parenthesis") << "abc)" << Sets {};
    QTest::newRow("unclosed group") << "(abc" << Sets {};
    QTest::newRow("unclosed class") << "[abc" << Sets {};
    QTest::newRow("quantifier without atom") << "*abc" << Sets {};
    QTest::newRow("trailing backslash") << "abc\\" << Sets {};
    // clang-format on
}

void tst_ExpressionFilter::requiredLiterals()
{
    QFETCH(QString, pattern);
    QTEST(ExpressionFilter::requiredLiterals(pattern), "sets");
}

// Compares the derived sets with the real expression engine: wherever a pattern matches a text,
// each of its sets must have a member in that text.
void tst_ExpressionFilter::requiredLiteralsOccurInEveryMatch()
{
    const QStringList patterns = {
        "(MSIE|Trident/7.0)",
        "chrome[\\d\\.\\/\\s]+(mobile\\s?)?safari[\\d\\.\\/]+",
        "m?qq(browser)?",
        "(Mobile.*Safari|Safari.*Mobile|AppleWebKit.*Mobile)",
        "opera\\s+mobi|opr",
        "(Win\\w*\\s*NT|Win\\w*\\s*\\d{1,2})",
        "android[\\w\\s\\d.;-]*tv|pov_tv",
        "(SymbOS|SymbianOS|Symbian|Series\\s*60|Series\\s*40|S60|S40)",
    };
    const QStringList texts = {
        "Mozilla/5.0 (Windows NT 10.0; Trident/7.0; rv:11.0)",
        "Mozilla/4.0 (compatible; MSIE 8.0)",
        "Chrome/120.0 Mobile Safari/537.36",
        "MQQBrowser/45 Mobile",
        "qq/1",
        "Opera/9.80 (Android; Opera Mobi/ADR) OPR/1",
        "Windows NT 6.1",
        "win 10",
        "WinNT4",
        "Android 9; AFTMM TV",
        "Series 60; SymbianOS/9.4",
        "Safari/604.1 Mobile",
        "AppleWebKit/605 MOBILE",
    };
    int matches = 0;
    for (const QString& pattern : patterns) {
        const QList<QStringList> sets = ExpressionFilter::requiredLiterals(pattern);
        QVERIFY2(!sets.isEmpty(), qPrintable(pattern));
        // Inverted greediness changes how much a match covers, not whether there is one.
        const QRegularExpression expression(
            pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption);
        for (const QString& text : texts) {
            if (!expression.match(text).hasMatch())
                continue;
            ++matches;
            for (const QStringList& set : sets) {
                const bool found = std::any_of(
                    set.cbegin(), set.cend(), [&text](const QString& literal) { return text.contains(literal, Qt::CaseInsensitive); });
                QVERIFY2(found, qPrintable(pattern + " / " + text + " / " + set.join(',')));
            }
        }
    }
    // Guards against a test that checks nothing: without matches the loops above would pass
    // silently.
    QVERIFY(matches >= patterns.size());
}

void tst_ExpressionFilter::candidates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("indexes");

    // Expressions: 0 "google\.\S+/aclk", 1 "\d+" (no fixed text), 2 "(vk|ok)\.ru",
    // 3 "^(www\.)?google\.", then 70 expressions "site<n>\.com" (4 to 73).
    QTest::newRow("every set must occur") << "www.google.com/search" << QList<int> { 1, 3 };
    QTest::newRow("all sets occur") << "www.google.com/aclk" << QList<int> { 0, 1, 3 };
    QTest::newRow("one of a set") << "ok.ru" << QList<int> { 1, 2 };
    // "site7" is expression 4 + 7 = 11 and "site69" is 4 + 69 = 73, which is bit 9 of the second
    // word.
    QTest::newRow("second word") << "site69.com/site7.com" << QList<int> { 1, 11, 73 };
    // Expression 1 stays a candidate although the text has no digit, because it has no fixed text
    // that could rule it out.
    QTest::newRow("nothing fixed occurs") << "example.org" << QList<int> { 1 };
}

void tst_ExpressionFilter::candidates()
{
    QFETCH(QString, text);

    ExpressionFilter filter;
    for (const char* pattern : { "google\\.\\S+/aclk", "\\d+", "(vk|ok)\\.ru", "^(www\\.)?google\\." })
        filter.add(QString::fromLatin1(pattern));
    for (int n = 0; n < 70; ++n)
        filter.add(QStringLiteral("site%1\\.com").arg(n));
    filter.build();
    QCOMPARE(filter.expressionCount(), 74);
    // 74 expressions need two words of 64 bits.
    QCOMPARE(filter.wordCount(), 2);

    // Starts with all bits set, so candidates() must also clear what does not apply.
    std::vector<quint64> bits(2, ~quint64(0));
    filter.candidates(text, bits.data());
    QList<int> indexes;
    // Goes through both words to the end, so a bit left set past the last expression, 73, would
    // show up.
    for (int i = 0; i < 128; ++i) {
        if (bits[size_t(i / 64)] & (quint64(1) << (i % 64)))
            indexes.append(i);
    }
    QTEST(indexes, "indexes");
}

TALVORA_TEST_CLASS(tst_ExpressionFilter)
#include "tst_expressionfilter.moc"
