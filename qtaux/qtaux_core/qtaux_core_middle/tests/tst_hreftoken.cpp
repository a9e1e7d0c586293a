/*
 * Tests a single token of a text with links: the name of its type, the URL it leads to, its HTML
 * and its position. Tokens are built by hand from type, text and start index, so no tokenizer is
 * involved. Types pass through the tables as int and are cast back. The value 9 lies outside the
 * enum and reaches the fallback paths, which log and still return a value.
 */
#include "qtaux_core_middle/hreftoken.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_HrefToken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeNames();
    void toUrl_data();
    void toUrl();
    void toHtml_data();
    void toHtml();
    void positions();
};

void tst_HrefToken::typeNames()
{
    QCOMPARE(HrefTokenType(HrefTokenType::TextNormal).name(), QStringLiteral("TextNormal"));
    QCOMPARE(HrefTokenType(HrefTokenType::Url).name(), QStringLiteral("Url"));
    QCOMPARE(HrefTokenType(HrefTokenType::WwwUrl).name(), QStringLiteral("WwwUrl"));
    QCOMPARE(HrefTokenType(HrefTokenType::EmailAddress).name(), QStringLiteral("EmailAddress"));
    // Has to be announced before the call that logs it; a message that is announced but never
    // logged fails the test.
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 9");
    QCOMPARE(HrefTokenType(static_cast<HrefTokenType::Value>(9)).name(), QStringLiteral("9"));
}

void tst_HrefToken::toUrl_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");

    // clang-format off
    QTest::newRow("plain text") << int(HrefTokenType::TextNormal) << "hello" << "";
    QTest::newRow("URL") << int(HrefTokenType::Url) << "https://h.test/a?b=1#c" << "https://h.test/a?b=1#c";
    QTest::newRow("www address") << int(HrefTokenType::WwwUrl) << "www.site.test/page" << "http://www.site.test/page";
    QTest::newRow("e-mail") << int(HrefTokenType::EmailAddress) << "user@site.test" << "mailto:user@site.test";
    // A prefix already there is recognised in capitals too: it is not doubled and comes out in
    // lower case.
    QTest::newRow("e-mail with MAILTO") << int(HrefTokenType::EmailAddress) << "MAILTO:user@site.test" << "mailto:user@site.test";
    // clang-format on
}

void tst_HrefToken::toUrl()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, url);

    const HrefToken token(static_cast<HrefTokenType::Value>(type), text, 0);
    QCOMPARE(token.toUrl().toString(), url);
    // toString() also returns an empty text for an invalid URL, so emptiness is compared on the
    // URL itself as well.
    QCOMPARE(token.toUrl().isEmpty(), url.isEmpty());
}

void tst_HrefToken::toHtml_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("coloredHtml");

    // clang-format off
    QTest::newRow("plain text is escaped") << int(HrefTokenType::TextNormal) << "a<b & \"c\"" << "a&lt;b &amp; &quot;c&quot;" << "a&lt;b &amp; &quot;c&quot;";
    // The ampersand is escaped twice over, once in the attribute and once in the visible text.
    QTest::newRow("URL") << int(HrefTokenType::Url) << "http://h.test/?a=1&b=2" << "<a href=\"http://h.test/?a=1&amp;b=2\">http://h.test/?a=1&amp;b=2</a>"
                         << "<a style=\"color:#0a84ff\" href=\"http://h.test/?a=1&amp;b=2\">http://h.test/?a=1&amp;b=2</a>";
    // Only the href gets the scheme; the visible text stays as it was typed.
    QTest::newRow("www address") << int(HrefTokenType::WwwUrl) << "www.site.test" << "<a href=\"http://www.site.test\">www.site.test</a>"
                                 << "<a style=\"color:#0a84ff\" href=\"http://www.site.test\">www.site.test</a>";
    QTest::newRow("e-mail") << int(HrefTokenType::EmailAddress) << "user@site.test" << "<a href=\"mailto:user@site.test\">user@site.test</a>"
                            << "<a style=\"color:#0a84ff\" href=\"mailto:user@site.test\">user@site.test</a>";
    // clang-format on
}

void tst_HrefToken::toHtml()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, coloredHtml);

    const HrefToken token(static_cast<HrefTokenType::Value>(type), text, 3);
    QCOMPARE(token.toHtml(), html);
    // Plain text has no anchor to colour, so its row expects the same HTML with and without a
    // colour.
    QCOMPARE(token.toHtml(QStringLiteral("#0a84ff")), coloredHtml);
}

void tst_HrefToken::positions()
{
    const HrefToken token(HrefTokenType::Url, QStringLiteral("http://h.test"), 4);
    QCOMPARE(token.startIndex(), 4);
    // The end is exclusive: start 4 plus 13 characters gives 17, the index where a following token
    // would start.
    QCOMPARE(token.endIndex(), 17);

    // Building this token and asking for its URL must log both messages, and the result is an
    // empty URL.
    QTest::ignoreMessage(QtCriticalMsg, "Unexpected m_value: 9");
    QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: 9");
    QVERIFY(HrefToken(static_cast<HrefTokenType::Value>(9), QStringLiteral("x"), 0).toUrl().isEmpty());
}

TALVORA_TEST_CLASS(tst_HrefToken)
#include "tst_hreftoken.moc"
