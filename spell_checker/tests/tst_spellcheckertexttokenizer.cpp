/*
 * Checks how text is cut into words, links, e-mail addresses and separators, and how a cache keeps
 * such tokens in order. The helpers walk a tokenizer from SpellChecker::tokenizer until
 * hasNextToken says no and turn tokens into strings, so a failed comparison shows kind, text and
 * range together. Ranges are half-open and count UTF-16 units. The classification of single units,
 * the refusal of a token whose text and range disagree, and the cache are tested directly, the
 * cache with tokens made by hand.
 */
#include "spell_checker/src/impl/spellcheckertexttokencache.h"
#include "spell_checker/src/spellchecker.h"
#include "spell_checker/src/spellcheckertexttokenizer.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

using spell_checker_impl::SpellCheckerTextTokenCache;

namespace {

/// "W:Hello[0,5)", "S:,[5,6)", "U:..." and "E:..." for links and addresses.
QString describe(const SpellCheckerTextToken& token)
{
    // Has to come first, so that the table below isn't indexed with the type of a null token.
    if (token.isNull())
        return QStringLiteral("null");
    // Indexed by the numeric value of the token's type, so the letters must stay in the order of
    // the enum: word, link, e-mail address, separator.
    static const char kinds[] = { 'W', 'U', 'E', 'S' };
    return QStringLiteral("%1:%2[%3,%4)")
        .arg(QLatin1Char(kinds[token.type()]))
        .arg(token.data())
        .arg(token.charRange().startIndex())
        .arg(token.charRange().endIndex());
}

// Gives the tokens from the one at startPos to the end of the text, not only the one found there.
QStringList tokensOf(const QString& text, int startPos = 0)
{
    QStringList result;
    SpellCheckerTextTokenizer tokenizer = SpellChecker::tokenizer(text, startPos);
    while (tokenizer.hasNextToken())
        result.append(describe(tokenizer.nextToken()));
    return result;
}

// Leaves out links and addresses as well as separators, for tests where only the words matter.
QStringList wordsOf(const QString& text)
{
    QStringList result;
    SpellCheckerTextTokenizer tokenizer = SpellChecker::tokenizer(text, 0);
    while (tokenizer.hasNextToken()) {
        const SpellCheckerTextToken token = tokenizer.nextToken();
        if (token.type() == SpellCheckerTextToken::Word)
            result.append(token.data());
    }
    return result;
}

// The text is as long as the range because a token whose two lengths differ turns out null, and
// the cache test needs real ones.
SpellCheckerTextToken wordAt(int start, int length)
{
    return SpellCheckerTextToken(SpellCheckerTextToken::Word, QString(length, QLatin1Char('x')), IndexRange(start, start + length));
}

} // namespace

// Has no init or members: each test builds its own tokenizer or cache, so their order doesn't
// matter.
class tst_SpellCheckerTextTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textIsCutIntoTokens_data();
    void textIsCutIntoTokens();
    void wordsOfText_data();
    void wordsOfText();
    void iterationStartsAtTheTokenOfTheStartPosition_data();
    void iterationStartsAtTheTokenOfTheStartPosition();
    void emptyTextHasNoTokens();
    void separators_data();
    void separators();
    void tokenWithARangeOfAnotherLengthIsNull();
    void cacheKeepsOneTokenPerStartInOrder();
};

void tst_SpellCheckerTextTokenizer::textIsCutIntoTokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");

    // Separators aren't joined: the comma and the space after it are two tokens of one unit each.
    QTest::newRow("words and separators") << "Hello, world" << QStringList { "W:Hello[0,5)", "S:,[5,6)", "S: [6,7)", "W:world[7,12)" };
    QTest::newRow("hyphen") << "well-known" << QStringList { "W:well[0,4)", "S:-[4,5)", "W:known[5,10)" };
    QTest::newRow("apostrophe inside") << "don't" << QStringList { "W:don't[0,5)" };
    QTest::newRow("typographic apostrophe") << QString::fromUtf8("don’t") << QStringList { QString::fromUtf8("W:don’t[0,5)") };
    QTest::newRow("plus") << "A+B" << QStringList { "W:A[0,1)", "S:+[1,2)", "W:B[2,3)" };
    QTest::newRow("currency") << "$100" << QStringList { "S:$[0,1)", "W:100[1,4)" };
    // There is no special case for numbers; the point cuts one in two, just as the hyphen cuts
    // "well-known".
    QTest::newRow("decimal point") << "3.14" << QStringList { "W:3[0,1)", "S:.[1,2)", "W:14[2,4)" };
    QTest::newRow("letters and digits") << "abc123" << QStringList { "W:abc123[0,6)" };
    // Inside a link the colon, slashes, dots, question mark and equals sign don't cut. The 25
    // units from 4 up to 29 are a single token.
    QTest::newRow("link") << "see https://example.com/a?b=c now"
                          << QStringList { "W:see[0,3)", "S: [3,4)", "U:https://example.com/a?b=c[4,29)", "S: [29,30)", "W:now[30,33)" };
    QTest::newRow("www address") << "at www.example.com now"
                                 << QStringList { "W:at[0,2)", "S: [2,3)", "U:www.example.com[3,18)", "S: [18,19)", "W:now[19,22)" };
    QTest::newRow("e-mail address") << "mail me@example.com" << QStringList { "W:mail[0,4)", "S: [4,5)", "E:me@example.com[5,19)" };
    QTest::newRow("object replacement between letters")
        << QStringLiteral(u"ab\uFFFCcd") << QStringList { "W:ab[0,2)", QStringLiteral(u"S:\uFFFC[2,3)"), "W:cd[3,5)" };
    // U+1F600 takes two UTF-16 units, so the word is four units long, and neither half of the pair
    // may end it.
    QTest::newRow("surrogate pair inside a word")
        << QStringLiteral(u"a\U0001F600b") << QStringList { QStringLiteral(u"W:a\U0001F600b[0,4)") };
    // U+2603 is a single unit, which makes the range one shorter than in the row above.
    QTest::newRow("pictograph inside a word") << QStringLiteral(u"a\u2603b") << QStringList { QStringLiteral(u"W:a\u2603b[0,3)") };
    QTest::newRow("trailing separator") << "end." << QStringList { "W:end[0,3)", "S:.[3,4)" };
}

void tst_SpellCheckerTextTokenizer::textIsCutIntoTokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);

    QCOMPARE(tokensOf(text), tokens);
}

void tst_SpellCheckerTextTokenizer::wordsOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    // A carriage return followed by a line feed is two separators in a row, and no empty word may
    // appear between them.
    QTest::newRow("lines and tabs") << "one\ttwo\nthree\r\nfour" << QStringList { "one", "two", "three", "four" };
    QTest::newRow("no-break space") << QStringLiteral(u"one\u00A0two") << QStringList { "one", "two" };
    QTest::newRow("quotes and brackets") << "\"quoted\" (paren) [b]" << QStringList { "quoted", "paren", "b" };
    QTest::newRow("maths") << "a=b<c" << QStringList { "a", "b", "c" };
    QTest::newRow("Cyrillic and accents") << QString::fromUtf8("привет, naïve") << QStringList { "привет", "naïve" };
    // The accent is a unit of its own after the e. If it cut the word, the result would be "cafe"
    // and "s".
    QTest::newRow("combining mark") << QStringLiteral(u"cafe\u0301s") << QStringList { QStringLiteral(u"cafe\u0301s") };
}

void tst_SpellCheckerTextTokenizer::wordsOfText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);

    QCOMPARE(wordsOf(text), words);
}

// A position inside a token starts at the beginning of that token: 3 lies in "Hello", so the first
// token is the whole word and not "lo".
void tst_SpellCheckerTextTokenizer::iterationStartsAtTheTokenOfTheStartPosition_data()
{
    QTest::addColumn<int>("startPos");
    QTest::addColumn<QString>("first");

    // "Hello, world"
    QTest::newRow("start") << 0 << "W:Hello[0,5)";
    QTest::newRow("inside the first word") << 3 << "W:Hello[0,5)";
    QTest::newRow("on a separator") << 6 << "S: [6,7)";
    QTest::newRow("inside the last word") << 9 << "W:world[7,12)";
    // A position outside the text is moved to the nearest token, here the last one, and doesn't
    // give an empty iteration; a negative one gives the first.
    QTest::newRow("past the end") << 40 << "W:world[7,12)";
    QTest::newRow("negative") << -5 << "W:Hello[0,5)";
}

void tst_SpellCheckerTextTokenizer::iterationStartsAtTheTokenOfTheStartPosition()
{
    QFETCH(int, startPos);
    QFETCH(QString, first);

    // value(0) gives an empty string if there are no tokens, so that case fails the comparison and
    // doesn't read past the list.
    QCOMPARE(tokensOf(QStringLiteral("Hello, world"), startPos).value(0), first);
}

void tst_SpellCheckerTextTokenizer::emptyTextHasNoTokens()
{
    SpellCheckerTextTokenizer tokenizer = SpellChecker::tokenizer(QString(), 0);
    QVERIFY(!tokenizer.hasNextToken());
    // Asking for a token beyond the end is allowed and gives a null one.
    QVERIFY(tokenizer.nextToken().isNull());

    SpellCheckerTextTokenizer moved = SpellChecker::tokenizer(QStringLiteral("one"), 0);
    SpellCheckerTextTokenizer target(std::move(moved));
    // A moved-from tokenizer can still be asked and has nothing left; the token has gone over to
    // the target.
    QVERIFY(!moved.hasNextToken());
    QCOMPARE(describe(target.nextToken()), QStringLiteral("W:one[0,3)"));
    QVERIFY(!target.hasNextToken());
    QVERIFY(target.nextToken().isNull());
}

// Each row is one UTF-16 unit, given as an int so that it can be written as a code.
void tst_SpellCheckerTextTokenizer::separators_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<bool>("separator");

    QTest::newRow("apostrophe") << 0x27 << false;
    // Also serves as the typographic apostrophe and so stays inside a word, as in the "don’t" row.
    // Its left counterpart U+2018 only opens a quotation and does cut.
    QTest::newRow("right single quotation mark") << 0x2019 << false;
    QTest::newRow("hyphen") << int('-') << true;
    QTest::newRow("object replacement") << 0xFFFC << true;
    QTest::newRow("comma") << int(',') << true;
    QTest::newRow("left single quotation mark") << 0x2018 << true;
    QTest::newRow("tab") << 0x09 << true;
    QTest::newRow("carriage return") << 0x0D << true;
    QTest::newRow("space") << 0x20 << true;
    QTest::newRow("next line") << 0x85 << true;
    QTest::newRow("no-break space") << 0xA0 << true;
    QTest::newRow("em space") << 0x2003 << true;
    QTest::newRow("other control") << 0x01 << true;
    QTest::newRow("plus") << int('+') << true;
    QTest::newRow("dollar") << int('$') << true;
    QTest::newRow("euro") << 0x20AC << true;
    QTest::newRow("circumflex accent") << int('^') << true;
    QTest::newRow("letter") << int('a') << false;
    QTest::newRow("digit") << int('7') << false;
    QTest::newRow("combining acute") << 0x0301 << false;
    QTest::newRow("zero-width joiner") << 0x200D << false;
    // The function sees one unit at a time, so half of a surrogate pair must not count as a
    // separator, or characters beyond 16 bits would be torn apart.
    QTest::newRow("high surrogate") << 0xD83D << false;
    QTest::newRow("private use") << 0xE000 << false;
    // Not every symbol cuts: mathematical, currency and modifier symbols such as plus, dollar and
    // circumflex do, but the snowman, in Unicode's class of other symbols, doesn't.
    QTest::newRow("snowman") << 0x2603 << false;
}

void tst_SpellCheckerTextTokenizer::separators()
{
    QFETCH(int, ch);
    QFETCH(bool, separator);

    QCOMPARE(SpellCheckerTextTokenizer::isSeparator(static_cast<unsigned short>(ch)), separator);
}

void tst_SpellCheckerTextTokenizer::tokenWithARangeOfAnotherLengthIsNull()
{
    // Has to exist before the token, whose constructor logs the message.
    LogCapture log;
    // Three characters against a range of two: the token gives up both and comes out null, so text
    // and range can't contradict each other.
    const SpellCheckerTextToken token(SpellCheckerTextToken::Word, QStringLiteral("abc"), IndexRange(0, 2));
    QVERIFY(token.isNull());
    QVERIFY(token.data().isEmpty());
    QVERIFY(token.charRange().isNull());
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "data.length() != charRange.length()" });
}

void tst_SpellCheckerTextTokenizer::cacheKeepsOneTokenPerStartInOrder()
{
    SpellCheckerTextTokenCache cache;
    QCOMPARE(cache.getIndexByCursorPosition(0), -1);
    QVERIFY(cache.findTokenByIndex(0).isNull());
    // Inserted out of order on purpose; the indexes below follow the start positions 0, 5 and 10.
    cache.insert(wordAt(10, 2));
    cache.insert(wordAt(0, 3));
    cache.insert(wordAt(5, 1));
    // Starts at 5 like the token before it and replaces it, so the size stays at three and the
    // token at index 1 is four long.
    cache.insert(wordAt(5, 4));
    QCOMPARE(cache.size(), 3);
    QCOMPARE(cache.findTokenByIndex(1).data().size(), 4);
    QCOMPARE(cache.findTokenByIndex(2).charRange().startIndex(), 10);
    QVERIFY(cache.findTokenByIndex(3).isNull());
    QVERIFY(cache.findTokenByIndex(-1).isNull());
    QCOMPARE(cache.getIndexByCursorPosition(-1), -1);
    // Position 4 lies in the gap between [0,3) and [5,9). The answer is the last token that starts
    // at or before the position, hence index 0, and -1 if none does.
    QCOMPARE(cache.getIndexByCursorPosition(4), 0);
    QCOMPARE(cache.getIndexByCursorPosition(5), 1);
    QCOMPARE(cache.getIndexByCursorPosition(100), 2);
}

TALVORA_TEST_CLASS(tst_SpellCheckerTextTokenizer)
#include "tst_spellcheckertexttokenizer.moc"
