/*
 * Tests how a text is cut into plain text and links. describe() turns each token into a short
 * string of type letter, start index and text, so a whole result is compared in one step. The rows
 * of tokenize() settle case by case where a link begins, which characters end it and when a
 * candidate stays plain text. tokensCoverTheText() tests the general rule instead: the tokens
 * follow each other without gaps and together give back the input. Indexes count the UTF-16 units
 * of a QString.
 */
#include "qtaux_core_middle/hreftokenizer.h"

#include "test_support/testrunner.h"

#include <QTest>

namespace {

QString typeLetter(const HrefTokenType& type)
{
    // Without a default label the compiler can warn when a new type is added; a value outside the
    // enum falls through to "?".
    switch (type.value()) {
    case HrefTokenType::TextNormal:
        return QStringLiteral("T");
    case HrefTokenType::Url:
        return QStringLiteral("U");
    case HrefTokenType::WwwUrl:
        return QStringLiteral("W");
    case HrefTokenType::EmailAddress:
        return QStringLiteral("E");
    }
    return QStringLiteral("?");
}

/// "U@4:http://host.test/a." for a Url token at index 4.
QStringList describe(const QList<HrefToken>& tokens)
{
    QStringList texts;
    for (const HrefToken& token : tokens)
        texts.append(typeLetter(token.type()) + QLatin1Char('@') + QString::number(token.startIndex()) + QLatin1Char(':') + token.text());
    return texts;
}

} // namespace

class tst_HrefTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokenize_data();
    void tokenize();
    void tokensCoverTheText_data();
    void tokensCoverTheText();
    void tokenizerIsReusable();
};

void tst_HrefTokenizer::tokenize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");

    // clang-format off
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("no link") << "just words" << QStringList{"T@0:just words"};
    // Once a path has begun, a full stop or a closing parenthesis belongs to it, even at the end
    // of a sentence.
    QTest::newRow("full stop is a path character") << "see http://host.test/a." << QStringList{"T@0:see ", "U@4:http://host.test/a."};
    // A host cannot contain a parenthesis. The URL starts at 1 and has 16 characters, so the rest
    // starts at 17.
    QTest::newRow("parenthesis after the host") << "(http://host.test)" << QStringList{"T@0:(", "U@1:http://host.test", "T@17:)"};
    QTest::newRow("parenthesis in the path") << "http://host.test/a)" << QStringList{"U@0:http://host.test/a)"};
    // Unlike the parenthesis, a less-than sign ends the path, so markup after a link is left out.
    QTest::newRow("less-than in the path") << "http://host.test/a<br>" << QStringList{"U@0:http://host.test/a", "T@18:<br>"};
    QTest::newRow("double quote after the host") << "\"http://host.test\"" << QStringList{"T@0:\"", "U@1:http://host.test", "T@17:\""};
    QTest::newRow("cut at a blank") << "http://a b" << QStringList{"U@0:http://a", "T@8: b"};
    QTest::newRow("cut at a line break") << "x\nhttp://h.test/p\ny" << QStringList{"T@0:x\n", "U@2:http://h.test/p", "T@17:\ny"};
    QTest::newRow("cut at a no-break space") << QString::fromUtf8("http://h.test/p\u00a0x") << QStringList{"U@0:http://h.test/p", QString::fromUtf8("T@15:\u00a0x")};
    QTest::newRow("www address") << "go www.site.test/page" << QStringList{"T@0:go ", "W@3:www.site.test/page"};
    // Two w and a digit count as the start of a www address.
    QTest::newRow("ww and a digit") << "ww2.site.test" << QStringList{"W@0:ww2.site.test"};
    // The "www" must begin a word, and the x before it prevents that.
    QTest::newRow("no word boundary before www") << "xwww.site.test" << QStringList{"T@0:xwww.site.test"};
    QTest::newRow("scheme in capitals") << "HTTP://HOST.TEST" << QStringList{"U@0:HTTP://HOST.TEST"};
    QTest::newRow("other schemes") << "ftp://f.test/a.zip or telnet://h.test:23" << QStringList{"U@0:ftp://f.test/a.zip", "T@18: or ", "U@22:telnet://h.test:23"};
    QTest::newRow("unknown scheme") << "gopher://h.test" << QStringList{"T@0:gopher://h.test"};
    // 99999 exceeds the largest port, 65535. The URL is cut back to its host, and the colon, the
    // port and the path after it become plain text.
    QTest::newRow("port too large") << "http://host:99999/x" << QStringList{"U@0:http://host", "T@11::99999/x"};
    QTest::newRow("port not a number") << "http://host:80abc" << QStringList{"U@0:http://host", "T@11::80abc"};
    // The underscore would carry on the word, so 80 does not stand alone as a port.
    QTest::newRow("port followed by underscore") << "http://host:80_" << QStringList{"U@0:http://host", "T@11::80_"};
    // The search resumes after the cut: 11 characters of URL and 9 of plain text put the next link
    // at 20.
    QTest::newRow("search goes on after a cut URL") << "http://host:99999/x http://b.test" << QStringList{"U@0:http://host", "T@11::99999/x ", "U@20:http://b.test"};
    QTest::newRow("largest port") << "http://host:65535/x" << QStringList{"U@0:http://host:65535/x"};
    // A colon without digits is accepted and does not cut the URL.
    QTest::newRow("empty port") << "http://host:/x" << QStringList{"U@0:http://host:/x"};
    QTest::newRow("IPv4 and port") << "http://192.168.0.1:8080/p" << QStringList{"U@0:http://192.168.0.1:8080/p"};
    QTest::newRow("IPv6") << "http://[2001:db8::1]/x" << QStringList{"U@0:http://[2001:db8::1]/x"};
    QTest::newRow("IPv6 of eight pieces") << "http://[1:2:3:4:5:6:7:8]/" << QStringList{"U@0:http://[1:2:3:4:5:6:7:8]/"};
    QTest::newRow("IPv6 with IPv4 end") << "http://[::ffff:10.0.0.1]/" << QStringList{"U@0:http://[::ffff:10.0.0.1]/"};
    // Three pieces without "::" make no address. A bad host rejects the whole URL, where a bad
    // port only shortens it.
    QTest::newRow("IPv6 too short") << "http://[1:2:3]/" << QStringList{"T@0:http://[1:2:3]/"};
    // Rejected text joins the plain text around it in one token of 16 characters, so the next link
    // starts at 16.
    QTest::newRow("search goes on after a rejected URL") << "http://[1:2:3]/ www.ok.test" << QStringList{"T@0:http://[1:2:3]/ ", "W@16:www.ok.test"};
    // "::" stands for a run of zero pieces; used twice, the lengths of the two runs could not be
    // told apart.
    QTest::newRow("IPv6 two elisions") << "http://[1::2::3]/" << QStringList{"T@0:http://[1::2::3]/"};
    QTest::newRow("no closing bracket") << "http://[::1/x" << QStringList{"T@0:http://[::1/x"};
    QTest::newRow("empty query") << "http://host.test/?" << QStringList{"U@0:http://host.test/?"};
    QTest::newRow("query then text") << "http://h.test/?a=1 b" << QStringList{"U@0:http://h.test/?a=1", "T@18: b"};
    // A fragment cannot contain another hash, so the URL ends after "#top", at 17 + 4 = 21.
    QTest::newRow("second hash ends the fragment") << "http://host.test/#top#x" << QStringList{"U@0:http://host.test/#top", "T@21:#x"};
    QTest::newRow("query stops at a less-than") << "http://h.test/?q=a<b" << QStringList{"U@0:http://h.test/?q=a", "T@18:<b"};
    // The colon before the at sign separates name and password and must not be read as the start
    // of a port.
    QTest::newRow("user information") << "http://user:pw@host/" << QStringList{"U@0:http://user:pw@host/"};
    QTest::newRow("at sign in the path") << "http://host/p@x" << QStringList{"U@0:http://host/p@x"};
    QTest::newRow("scheme only") << "http:// x" << QStringList{"T@0:http:// x"};
    // A percent sign belongs to the path only when two hex digits follow; otherwise the URL ends
    // before it.
    QTest::newRow("percent without hex digits") << "http://h.test/a%zz" << QStringList{"U@0:http://h.test/a", "T@15:%zz"};
    QTest::newRow("percent-encoded path") << "http://h.test/a%20b" << QStringList{"U@0:http://h.test/a%20b"};
    QTest::newRow("non-Latin host and path") << QString::fromUtf8("http://пример.испытание/путь") << QStringList{QString::fromUtf8("U@0:http://пример.испытание/путь")};
    // This letter takes two UTF-16 units, which have to be judged together to be recognised as a
    // letter.
    QTest::newRow("letter beyond the BMP in the path") << QString::fromUtf8("http://h.test/\U0001D49C") << QStringList{QString::fromUtf8("U@0:http://h.test/\U0001D49C")};
    // Also two units, but not a letter: the path ends before the first, and the pair stays whole
    // in the next token.
    QTest::newRow("emoji ends the path") << QString::fromUtf8("http://h.test/a\U0001F600") << QStringList{"U@0:http://h.test/a", QString::fromUtf8("T@15:\U0001F600")};
    // A URL within an anchor is linked already, so the anchor stays one piece of plain text.
    QTest::newRow("links inside an anchor") << "<a href=\"http://host.test\">http://host.test</a>" << QStringList{"T@0:<a href=\"http://host.test\">http://host.test</a>"};
    QTest::newRow("link after an anchor") << "<a href=\"x\">y</a> http://h.test" << QStringList{"T@0:<a href=\"x\">y</a> ", "U@18:http://h.test"};
    // An e-mail address inside an anchor, on the other hand, does become a token of its own, and
    // the tags around it stay text.
    QTest::newRow("e-mail inside an anchor") << "<a href=\"x\">user@site.test</a>" << QStringList{"T@0:<a href=\"x\">", "E@12:user@site.test", "T@26:</a>"};
    QTest::newRow("e-mail with mailto") << "MAILTO:user@site.test" << QStringList{"E@0:MAILTO:user@site.test"};
    // The URL claims the address in its query, so no second link is made inside it.
    QTest::newRow("e-mail inside a URL") << "http://host.test/?to=user@site.test" << QStringList{"U@0:http://host.test/?to=user@site.test"};
    QTest::newRow("e-mail and URL") << "mail user@site.test, www.site.test" << QStringList{"T@0:mail ", "E@5:user@site.test", "T@19:, ", "W@21:www.site.test"};
    // clang-format on
}

void tst_HrefTokenizer::tokenize()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);

    const HrefTokenizer tokenizer;
    QCOMPARE(describe(tokenizer.tokenize(text)), tokens);
}

void tst_HrefTokenizer::tokensCoverTheText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("mixed") << "a http://x.test b user@y.test c www.z.test d <a href=\"q\">http://w.test</a> e";
    // Links parted by a single character, where an index that is off by one would show.
    QTest::newRow("adjacent links") << "http://x.test/user@y.test www.a.test,user@b.test";
    // Beginnings of links that lead nowhere. How they are cut is left open here; no character may
    // be lost or doubled.
    QTest::newRow("broken pieces") << "http://[ ftp:// www. @ mailto: http://:1 http://[v1.x]/ http://a:1:2";
}

void tst_HrefTokenizer::tokensCoverTheText()
{
    QFETCH(QString, text);

    const QList<HrefToken> tokens = HrefTokenizer().tokenize(text);
    QString joined;
    int end = 0;
    for (const HrefToken& token : tokens) {
        // end is where the previous token stopped, so both a gap and an overlap fail here. The
        // first token must start at 0.
        QCOMPARE(token.startIndex(), end);
        QVERIFY(!token.text().isEmpty());
        QCOMPARE(text.mid(token.startIndex(), token.text().size()), token.text());
        end = token.endIndex();
        joined += token.text();
    }
    // The loop cannot see text missing after the last token; comparing the joined text does.
    QCOMPARE(joined, text);
}

void tst_HrefTokenizer::tokenizerIsReusable()
{
    const HrefTokenizer tokenizer;
    QCOMPARE(describe(tokenizer.tokenize("www.a.test x")), QStringList({ "W@0:www.a.test", "T@10: x" }));
    // A second, shorter text on the same object would reveal tokens or positions left over from
    // the first.
    QCOMPARE(describe(tokenizer.tokenize("y")), QStringList({ "T@0:y" }));
}

TALVORA_TEST_CLASS(tst_HrefTokenizer)
#include "tst_hreftokenizer.moc"
