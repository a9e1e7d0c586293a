/*
 * Checks how a request is put together, without sending anything: the choice of base address, the
 * password digest, the JSON for "params", the form body and the path. Each test compares an exact
 * result, because the service has to decode the same text again. The static helpers are called
 * directly; the body and path tests build a small request from a made-up path template.
 */
#include "web_api/webapirequest.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_WebApiRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apiBaseUrlFrom_data();
    void apiBaseUrlFrom();
    void md5Hex_data();
    void md5Hex();
    void paramsJson();
    void bodyEncodesEveryReservedCharacter();
    void pathArgumentsStayOneSegmentEach_data();
    void pathArgumentsStayOneSegmentEach();
};

// Rows that expect the built-in address and a critical log line are refused values; an unset value
// gives the same address but is no error and logs nothing.
void tst_WebApiRequest::apiBaseUrlFrom_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("logsCritical");

    const QString builtIn = WebApiRequest::BuiltInApiBaseUrl;
    QTest::newRow("unset") << "" << builtIn << false;
    QTest::newRow("test service") << "https://127.0.0.1:47003"
                                  << "https://127.0.0.1:47003" << false;
    // Path templates begin with a slash, so one kept here would be doubled when the two are
    // joined.
    QTest::newRow("trailing slash dropped") << "https://api.example.test/"
                                            << "https://api.example.test" << false;
    // Only the final slash goes; the rest of the path stays in front of every request path.
    QTest::newRow("path prefix kept") << "https://api.example.test/prefix/"
                                      << "https://api.example.test/prefix" << false;
    // A refused value is replaced as a whole by the built-in address; it is not upgraded to https.
    QTest::newRow("plain http refused") << "http://127.0.0.1:47003" << builtIn << true;
    QTest::newRow("no host") << "https://" << builtIn << true;
    QTest::newRow("not a URL") << "127.0.0.1:47003" << builtIn << true;
    QTest::newRow("credentials refused") << "https://user:pw@127.0.0.1:47003" << builtIn << true;
    QTest::newRow("query refused") << "https://127.0.0.1:47003/?token=1" << builtIn << true;
}

void tst_WebApiRequest::apiBaseUrlFrom()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QFETCH(bool, logsCritical);

    // Has to exist before the call below, so that the messages logged by that call are captured.
    LogCapture log;
    QCOMPARE(WebApiRequest::apiBaseUrlFrom(value).toString(), expected);
    // Exactly one message for a refused value, and none for an accepted or unset one.
    QCOMPARE(log.texts(QtCriticalMsg).size(), logsCritical ? 1 : 0);
    // A refused address is named without its credentials or query.
    QVERIFY(!log.anyLineContains(QStringLiteral("pw")));
    // Both words occur only in the credentials and query rows, so for the others these two checks
    // hold trivially.
    QVERIFY(!log.anyLineContains(QStringLiteral("token")));
}

void tst_WebApiRequest::md5Hex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ASCII") << "secret"
                           << "5ebe2294ecd0e0f08eab7690d2a6ee69";
    QTest::newRow("empty: digest of no bytes") << ""
                                               << "d41d8cd98f00b204e9800998ecf8427e";
    // Six Cyrillic letters make 12 bytes in UTF-8. Another encoding would give the digest
    // different bytes, and so a different result.
    QTest::newRow("UTF-8 bytes") << QString::fromUtf8("пароль") << "e242f36f4f95f12966da8fa2efd59992";
}

void tst_WebApiRequest::md5Hex()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(WebApiRequest::md5Hex(text), expected);
}

void tst_WebApiRequest::paramsJson()
{
    // Members sorted by name whatever order they come in; quotes, line breaks
    // and non-ASCII text kept as JSON strings.
    const QString json = WebApiRequest::paramsJson({
        { QStringLiteral("ipAddress"), QStringLiteral("203.0.113.7") },
        { QStringLiteral("description"), QString::fromUtf8("say \"hi\"\n\u00fc") },
    });
    QCOMPARE(json,
        QString::fromUtf8("{\n"
                          "    \"description\": \"say \\\"hi\\\"\\n\u00fc\",\n"
                          "    \"ipAddress\": \"203.0.113.7\"\n"
                          "}\n"));
}

void tst_WebApiRequest::bodyEncodesEveryReservedCharacter()
{
    // The template has no placeholders, so the argument list is empty.
    WebApiRequest request(QStringLiteral("/x"), {});
    request.addField(QStringLiteral("a b"), QStringLiteral("1+1=2 & more"));
    request.addField(QStringLiteral("text"), QString::fromUtf8("\u00fc/%\n~-._"));
    // A space becomes %20 and a plus %2B, so neither can be mistaken for the other when a form
    // decoder reads "+" as a space. "ü" is encoded as its two UTF-8 bytes, C3 BC. The characters ~
    // - . _ are unreserved and stay as they are.
    QCOMPARE(request.body(), QByteArray("a%20b=1%2B1%3D2%20%26%20more&text=%C3%BC%2F%25%0A~-._"));
    QCOMPARE(request.networkRequest().rawHeader("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // Names come back unencoded and in the order they were added.
    QCOMPARE(request.fieldNames(), (QStringList { QStringLiteral("a b"), QStringLiteral("text") }));
    QCOMPARE(request.field(QStringLiteral("a b")), QStringLiteral("1+1=2 & more"));
    // A field that was never added gives a null string, which isNull tells apart from one that is
    // merely empty.
    QVERIFY(request.field(QStringLiteral("missing")).isNull());
}

void tst_WebApiRequest::pathArgumentsStayOneSegmentEach_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expectedPath");

    QTest::newRow("plain") << QStringList { "Acme", "john" } << "/c/Acme/o/john";
    // The slashes inside "a/../b" become %2F, so the dots are no segment of their own and cannot
    // shorten the path.
    QTest::newRow("slash, query and fragment characters") << QStringList { "a/../b", "x?y#z" } << "/c/a%2F..%2Fb/o/x%3Fy%23z";
    // The "%" is encoded to %25, giving "%252". If the placeholders were filled one after another,
    // the "%2" brought in by the first argument could be taken for the second placeholder.
    QTest::newRow("a placeholder inside an argument stays text") << QStringList { "%2", "john" } << "/c/%252/o/john";
    QTest::newRow("dots inside a name kept") << QStringList { "a..b", "john.doe" } << "/c/a..b/o/john.doe";
    QTest::newRow("non-ASCII") << QStringList { QString::fromUtf8("\u00fc"), "j" } << "/c/%C3%BC/o/j";
}

void tst_WebApiRequest::pathArgumentsStayOneSegmentEach()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expectedPath);

    const WebApiRequest request(QStringLiteral("/c/%1/o/%2"), arguments);
    // Compared in encoded form, since a decoded path would show %2F and a real separator alike.
    // The exact match also requires a base address without a path prefix.
    QCOMPARE(request.url().path(QUrl::FullyEncoded), expectedPath);
    // A "?" or "#" left unencoded in an argument would start a query or fragment and cut the path
    // short.
    QVERIFY(!request.url().hasQuery());
    QVERIFY(!request.url().hasFragment());
}

TALVORA_TEST_CLASS(tst_WebApiRequest)
#include "tst_webapirequest.moc"
