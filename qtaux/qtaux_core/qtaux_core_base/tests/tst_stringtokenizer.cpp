/*
 * Tests StringTokenizer, which cuts a text at the earliest occurrence of a listed delimiter and
 * hands out one token per next() call. The table behind tokens() covers the choice of delimiter
 * and the dropping of empty tokens, while the other slots check the end state, the unread rest and
 * a longer mixed stream. The tokenizer keeps its position between calls, so the order of next()
 * and tail() calls matters.
 */
#include "qtaux_core_base/stringtokenizer.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_StringTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokens_data();
    void tokens();
    void endSetsNullToken();
    void tail();
    void scriptStream();
};

void tst_StringTokenizer::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("delimiters");
    QTest::addColumn<bool>("returnDelimiters");
    // Delimiter tokens are written with a leading "!" to check the flag.
    QTest::addColumn<QStringList>("expected");

    // clang-format off
    QTest::newRow("skip delimiters") << "a;;b" << QStringList { ";" } << false << QStringList { "a", "b" };
    // Adjacent delimiters come out one by one, with no empty token between them.
    QTest::newRow("return delimiters") << "a;;b" << QStringList { ";" } << true << QStringList { "a", "!;", "!;", "b" };
    // Both delimiters match at index 1, so list order decides and ";;" is returned as two tokens.
    QTest::newRow("first listed wins at equal position")
        << "a;;b" << QStringList { ";", ";;" } << true << QStringList { "a", "!;", "!;", "b" };
    QTest::newRow("longer listed first wins") << "a;;b" << QStringList { ";;", ";" } << true << QStringList { "a", "!;;", "b" };
    // "," at index 1 beats ";" at index 3, although ";" is listed first.
    QTest::newRow("earliest position wins over list order")
        << "a,b;c" << QStringList { ";", "," } << true << QStringList { "a", "!,", "b", "!;", "c" };
    QTest::newRow("leading and trailing delimiters skipped") << ";a;" << QStringList { ";" } << false << QStringList { "a" };
    QTest::newRow("only delimiters") << ";;;" << QStringList { ";" } << false << QStringList {};
    QTest::newRow("no delimiter in text") << "abc" << QStringList { ";" } << true << QStringList { "abc" };
    QTest::newRow("empty text") << "" << QStringList { ";" } << true << QStringList {};
    QTest::newRow("case-sensitive") << "a<SCRIPT>b<script>c" << QStringList { "<script>" } << false << QStringList { "a<SCRIPT>b", "c" };
    QTest::newRow("no delimiters at all") << "a;b" << QStringList {} << true << QStringList { "a;b" };
    // An empty string occurs at every position, so it must not count as a match.
    QTest::newRow("empty delimiter ignored") << "a;b" << QStringList { "", ";" } << false << QStringList { "a", "b" };
    // clang-format on
}

void tst_StringTokenizer::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, delimiters);
    QFETCH(bool, returnDelimiters);
    QFETCH(QStringList, expected);

    StringTokenizer tokenizer(text, delimiters, returnDelimiters);
    QStringList tokens;
    QString token;
    bool isDelimiter = false;
    // The size check stops one token past the expected count, so a tokenizer that never ends fails
    // the comparison instead of hanging the test.
    while (tokens.size() <= expected.size() && tokenizer.next(&token, &isDelimiter))
        tokens.append(isDelimiter ? "!" + token : token);
    QCOMPARE(tokens, expected);
}

void tst_StringTokenizer::endSetsNullToken()
{
    StringTokenizer tokenizer("a", { ";" }, false);
    QString token;
    bool isDelimiter = true;
    QVERIFY(tokenizer.next(&token, &isDelimiter));
    QCOMPARE(token, QString("a"));
    QVERIFY(!isDelimiter);

    // Stale values show that the failing call itself resets both outputs.
    token = "stale";
    isDelimiter = true;
    QVERIFY(!tokenizer.next(&token, &isDelimiter));
    QVERIFY(token.isNull());
    QVERIFY(!isDelimiter);
    // The flag argument is optional, and calls after the end keep returning false.
    QVERIFY(!tokenizer.next(&token));
}

void tst_StringTokenizer::tail()
{
    StringTokenizer tokenizer("a;b;c", { ";" }, false);
    QCOMPARE(tokenizer.tail(), QString("a;b;c"));
    QString token;
    QVERIFY(tokenizer.next(&token));
    // The delimiter after "a" is still unread, even though this tokenizer does not return
    // delimiters; the next call skips it and yields "b".
    QCOMPARE(tokenizer.tail(), QString(";b;c"));
    QVERIFY(tokenizer.next(&token));
    QVERIFY(tokenizer.next(&token));
    QCOMPARE(token, QString("c"));
    QCOMPARE(tokenizer.tail(), QString());
}

void tst_StringTokenizer::scriptStream()
{
    // The chat server's stream: script blocks whose bodies hold ";"-separated
    // commands. A delimiter that no longer occurs must not be found again later.
    StringTokenizer tokenizer("x<script>a;b</script><script>c</script>tail", { "<script>", "</script>", ";" }, true);
    // The only ";" lies in the first block, so the second body must come out as the single token
    // "c".
    QStringList tokens;
    QString token;
    bool isDelimiter = false;
    while (tokenizer.next(&token, &isDelimiter))
        tokens.append(isDelimiter ? "!" + token : token);
    QCOMPARE(tokens, QStringList({ "x", "!<script>", "a", "!;", "b", "!</script>", "!<script>", "c", "!</script>", "tail" }));
}

TALVORA_TEST_CLASS(tst_StringTokenizer)
#include "tst_stringtokenizer.moc"
