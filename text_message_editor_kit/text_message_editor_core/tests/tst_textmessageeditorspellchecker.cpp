/*
 * Tests the token value and the base class's position lookup without a real dictionary. A small
 * checker cuts the text into runs of letters and single separators, the inherited tokenAtPosition
 * walks those tokens, and the table's rows pin which one each position gives. Tokens compare by
 * all their fields, so a row checks type, text and start together.
 */
#include "text_message_editor_core/src/textmessageeditorspellchecker.h"

#include "test_support/testrunner.h"

#include <QTest>

namespace {

/// Letters make words; every other character is a separator of its own.
class LetterRunsChecker : public TextMessageEditorSpellChecker
{
public:
    LetterRunsChecker()
        : TextMessageEditorSpellChecker(nullptr)
    { }

    bool isEnabled() const override { return true; }
    bool isWordCorrect(const QString&) const override { return true; }
    QList<QString> suggestionList(const QString&) const override { return {}; }
    void addWordToUserDictionary(const QString&) override { }
    QList<TextToken> splitTextIntoTokens(const QString& text) const override
    {
        QList<TextToken> tokens;
        // Each branch moves i past the token it appended, so the tokens cover the text without
        // gaps: "hello world" gives "hello" at 0, the space at 5 and "world" at 6.
        for (int i = 0; i < text.size();) {
            int end = i;
            while (end < text.size() && text.at(end).isLetter())
                ++end;
            // No letter at i: the one character is taken as a separator, or the loop would never
            // advance.
            if (end == i) {
                tokens.append(TextToken(TextToken::Separator, text.mid(i, 1), i));
                ++i;
            } else {
                tokens.append(TextToken(TextToken::Word, text.mid(i, end - i), i));
                i = end;
            }
        }
        return tokens;
    }
    void showSpellCheckerOptions() const override { }
    void setWordIgnored(const QString&) override { }
    bool isSeparator(unsigned short character) const override { return !QChar(character).isLetter(); }
};

} // namespace

// Lets QCOMPARE print both tokens when they differ. It stands in TextToken's own namespace, where
// argument-dependent lookup finds it, and returns a qstrdup copy because QTest frees the string
// with delete[].
char* toString(const TextToken& token)
{
    if (token.isNull())
        return qstrdup("TextToken[null]");
    return qstrdup(qPrintable(QStringLiteral("TextToken[%1, \"%2\", %3]").arg(int(token.type())).arg(token.text()).arg(token.startPos())));
}

class tst_TextMessageEditorSpellChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokenKnowsItsEnd();
    void tokenAtPosition_data();
    void tokenAtPosition();
};

void tst_TextMessageEditorSpellChecker::tokenKnowsItsEnd()
{
    const TextToken word(TextToken::Word, QStringLiteral("cat"), 4);
    QVERIFY(!word.isNull());
    QCOMPARE(word.endPos(), 7);
    // Its type defaults to Word, so only the null flag tells it from an empty word at 0.
    const TextToken none;
    QVERIFY(none.isNull());
    QCOMPARE(none.type(), TextToken::Word);
    QCOMPARE(none.text(), QString());
    QCOMPARE(none.startPos(), 0);
}

void tst_TextMessageEditorSpellChecker::tokenAtPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<TextToken>("expected");

    const QString text = QStringLiteral("hello world");
    const TextToken hello(TextToken::Word, QStringLiteral("hello"), 0);
    const TextToken world(TextToken::Word, QStringLiteral("world"), 6);
    QTest::newRow("first character") << text << 0 << hello;
    QTest::newRow("inside the first word") << text << 3 << hello;
    QTest::newRow("just after a word: the earlier token wins") << text << 5 << hello;
    // Position 6 is the end of the space (5 to 6) and the start of "world"; the space comes first
    // in the list.
    QTest::newRow("border of separator and word") << text << 6 << TextToken(TextToken::Separator, QStringLiteral(" "), 5);
    QTest::newRow("inside the second word") << text << 8 << world;
    QTest::newRow("just after the last word") << text << 11 << world;
    // The text has 11 characters: 11 still touches "world", 12 touches nothing.
    QTest::newRow("beyond the end") << text << 12 << TextToken();
    QTest::newRow("negative") << text << -1 << TextToken();
    QTest::newRow("empty text") << QString() << 0 << TextToken();
}

void tst_TextMessageEditorSpellChecker::tokenAtPosition()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(TextToken, expected);
    const LetterRunsChecker checker;
    QCOMPARE(checker.tokenAtPosition(text, position), expected);
}

TALVORA_TEST_CLASS(tst_TextMessageEditorSpellChecker)

#include "tst_textmessageeditorspellchecker.moc"
