#include "qtaux_network/networktostringhelper.h"

#include "fakenetworkreply.h"
#include "test_support/testrunner.h"

#include <QAuthenticator>
#include <QNetworkRequest>
#include <QSslPreSharedKeyAuthenticator>
#include <QTest>

class tst_NetworkToStringHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void names_data();
    void names();
    void requestText_data();
    void requestText();
    void replyAndErrorTexts_data();
    void replyAndErrorTexts();
    void proxyText_data();
    void proxyText();
    void sslErrorTexts();
    void authenticatorsShowNoCredentials();
};

void tst_NetworkToStringHelper::names_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("reply 0") << "reply" << 0 << "NoError";
    QTest::newRow("reply 4") << "reply" << 4 << "TimeoutError";
    QTest::newRow("reply 5") << "reply" << 5 << "OperationCanceledError";
    QTest::newRow("reply 6") << "reply" << 6 << "SslHandshakeFailedError";
    QTest::newRow("reply 105") << "reply" << 105 << "ProxyAuthenticationRequiredError";
    QTest::newRow("reply 203") << "reply" << 203 << "ContentNotFoundError";
    QTest::newRow("reply 399") << "reply" << 399 << "ProtocolFailure";
    QTest::newRow("reply 401") << "reply" << 401 << "InternalServerError";
    QTest::newRow("reply 403") << "reply" << 403 << "ServiceUnavailableError";
    QTest::newRow("reply 499") << "reply" << 499 << "UnknownServerError";
    // Undefined values stay inside each enumeration's range: a value outside it would be undefined behaviour.
    QTest::newRow("reply undefined") << "reply" << 500 << "500";
    QTest::newRow("ssl 0") << "ssl" << 0 << "NoError";
    QTest::newRow("ssl misspelt as Qt does") << "ssl" << 31 << "OcspSigRequred";
    QTest::newRow("ssl 36") << "ssl" << 36 << "OcspStatusUnknown";
    QTest::newRow("ssl -1") << "ssl" << -1 << "UnspecifiedError";
    QTest::newRow("ssl undefined") << "ssl" << 60 << "60";
    QTest::newRow("proxy default") << "proxy" << int(QNetworkProxy::DefaultProxy) << "DefaultProxy";
    QTest::newRow("proxy socks") << "proxy" << int(QNetworkProxy::Socks5Proxy) << "Socks5Proxy";
    QTest::newRow("proxy none") << "proxy" << int(QNetworkProxy::NoProxy) << "NoProxy";
    QTest::newRow("proxy http") << "proxy" << int(QNetworkProxy::HttpProxy) << "HttpProxy";
    QTest::newRow("proxy http caching") << "proxy" << int(QNetworkProxy::HttpCachingProxy) << "HttpCachingProxy";
    QTest::newRow("proxy ftp caching") << "proxy" << int(QNetworkProxy::FtpCachingProxy) << "FtpCachingProxy";
    QTest::newRow("proxy undefined") << "proxy" << 7 << "7";
    QTest::newRow("reachability unknown") << "reachability" << 0 << "QNetworkInformation::Reachability::Unknown";
    QTest::newRow("reachability online") << "reachability" << 4 << "QNetworkInformation::Reachability::Online";
    QTest::newRow("reachability undefined") << "reachability" << 9 << "";
}

void tst_NetworkToStringHelper::names()
{
    QFETCH(QString, kind);
    QFETCH(int, value);
    QFETCH(QString, expected);

    QString actual;
    if (kind == QLatin1String("reply"))
        actual = NetworkToStringHelper::name(QNetworkReply::NetworkError(value));
    else if (kind == QLatin1String("ssl"))
        actual = NetworkToStringHelper::name(QSslError::SslError(value));
    else if (kind == QLatin1String("proxy"))
        actual = NetworkToStringHelper::name(QNetworkProxy::ProxyType(value));
    else
        actual = NetworkToStringHelper::name(QNetworkInformation::Reachability(value));
    QCOMPARE(actual, expected);
}

void tst_NetworkToStringHelper::requestText_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("id"); // -1: none
    QTest::addColumn<QString>("expected");

    QTest::newRow("without id") << "http://host.example/p" << -1 << "QNetworkRequest[url=http://host.example/p]";
    QTest::newRow("with id") << "http://host.example/p" << 17 << "QNetworkRequest[id=17, url=http://host.example/p]";
    QTest::newRow("id 0 is an id") << "http://host.example/p" << 0 << "QNetworkRequest[id=0, url=http://host.example/p]";
    QTest::newRow("no password, no query") << "https://op:secret@host.example:8443/cmd/?frame=OPLOGIN%20secret&x=1" << 3
                                           << "QNetworkRequest[id=3, url=https://op@host.example:8443/cmd/]";
}

void tst_NetworkToStringHelper::requestText()
{
    QFETCH(QString, url);
    QFETCH(int, id);
    QFETCH(QString, expected);

    QNetworkRequest request { QUrl(url) };
    if (id >= 0)
        request.setAttribute(QNetworkRequest::User, id);
    QCOMPARE(NetworkToStringHelper::toString(request), expected);
}

void tst_NetworkToStringHelper::replyAndErrorTexts_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("errorString");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("expectedReplyText");
    QTest::addColumn<QString>("expectedErrorText");

    const QString request = QStringLiteral("QNetworkRequest[id=5, url=http://op@h.example/p]");
    QTest::newRow("no error shows only the request") << 0 << ""
                                                     << ""
                                                     << "QNetworkReply[request=" + request + "]"
                                                     << "NETWORK_ERROR: QNetworkReply[request=" + request + "]";
    const QString failed = "QNetworkReply[request=" + request + ", error=HostNotFoundError, errorString=Host h.example not found]";
    QTest::newRow("error") << int(QNetworkReply::HostNotFoundError) << "Host h.example not found"
                           << "" << failed << "NETWORK_ERROR: " + failed;
    QTest::newRow("error with prefix") << int(QNetworkReply::HostNotFoundError) << "Host h.example not found"
                                       << "Dispatch request failed" << failed
                                       << "NETWORK_ERROR: Dispatch request failed; Host h.example not found; HostNotFoundError; " + failed;
    // Qt writes the whole URL, query and password included, into HTTP error texts.
    QTest::newRow("URL in error text loses query and password")
        << int(QNetworkReply::ContentNotFoundError)
        << "Error transferring http://op:secret@h.example/p?frame=OPLOGIN%20secret - server replied: Not Found"
        << ""
        << "QNetworkReply[request=" + request
            + ", error=ContentNotFoundError, errorString=Error transferring http://op@h.example/p - server replied: Not Found]"
        << "NETWORK_ERROR: QNetworkReply[request=" + request
            + ", error=ContentNotFoundError, errorString=Error transferring http://op@h.example/p - server replied: Not Found]";
}

void tst_NetworkToStringHelper::replyAndErrorTexts()
{
    QFETCH(int, error);
    QFETCH(QString, errorString);
    QFETCH(QString, prefix);
    QFETCH(QString, expectedReplyText);
    QFETCH(QString, expectedErrorText);

    QNetworkRequest request(QUrl(QStringLiteral("http://op:secret@h.example/p?frame=OPLOGIN%20secret")));
    request.setAttribute(QNetworkRequest::User, 5);
    FakeNetworkReply reply(request);
    if (error != 0)
        reply.setFailure(QNetworkReply::NetworkError(error), errorString);

    QCOMPARE(NetworkToStringHelper::toString(&reply), expectedReplyText);
    if (prefix.isEmpty())
        QCOMPARE(NetworkToStringHelper::toNetworkErrorString(&reply), expectedErrorText);
    QCOMPARE(NetworkToStringHelper::toNetworkErrorString(prefix, &reply), expectedErrorText);

    QCOMPARE(NetworkToStringHelper::toString(static_cast<const QNetworkReply*>(nullptr)), QStringLiteral("nullptr"));
    QCOMPARE(NetworkToStringHelper::toNetworkErrorString(prefix, nullptr), QStringLiteral("nullptr"));
}

void tst_NetworkToStringHelper::proxyText_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");

    QTest::newRow("with password") << "pr0xy-secret"
                                   << "QNetworkProxy[type=HttpProxy, hostName=proxy.example, port=3128, user=alice, password=******]";
    QTest::newRow("without password") << ""
                                      << "QNetworkProxy[type=HttpProxy, hostName=proxy.example, port=3128, user=alice, password=]";
}

void tst_NetworkToStringHelper::proxyText()
{
    QFETCH(QString, password);
    QFETCH(QString, expected);

    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example"), 3128, QStringLiteral("alice"), password);
    QCOMPARE(NetworkToStringHelper::toString(proxy), expected);
}

void tst_NetworkToStringHelper::sslErrorTexts()
{
    const QSslError mismatch(QSslError::HostNameMismatch);
    const QSslError expired(QSslError::CertificateExpired);
    const QString mismatchText = QStringLiteral("QSslError[error=HostNameMismatch, errorString=") + mismatch.errorString() + ']';
    QVERIFY(!mismatch.errorString().isEmpty());

    QCOMPARE(NetworkToStringHelper::toString(mismatch), mismatchText);
    QCOMPARE(NetworkToStringHelper::toString(QList<QSslError>()), QStringLiteral("{}"));
    QCOMPARE(NetworkToStringHelper::toString(QList<QSslError>({ mismatch, expired })),
        '{' + mismatchText + QStringLiteral(", QSslError[error=CertificateExpired, errorString=") + expired.errorString() + "]}");
}

void tst_NetworkToStringHelper::authenticatorsShowNoCredentials()
{
    QAuthenticator authenticator;
    authenticator.setUser(QStringLiteral("alice"));
    authenticator.setPassword(QStringLiteral("secret"));
    authenticator.setRealm(QStringLiteral("realm"));
    QCOMPARE(NetworkToStringHelper::toString(&authenticator), QStringLiteral("QAuthenticator[]"));
    QCOMPARE(NetworkToStringHelper::toString(static_cast<const QAuthenticator*>(nullptr)), QStringLiteral("nullptr"));

    QSslPreSharedKeyAuthenticator psk;
    psk.setIdentity(QByteArray("Id\x01\xff", 4));
    psk.setPreSharedKey(QByteArray("secret"));
    QCOMPARE(NetworkToStringHelper::toString(&psk), QStringLiteral("QSslPreSharedKeyAuthenticator[identity=496401ff]"));
    QCOMPARE(NetworkToStringHelper::toString(static_cast<const QSslPreSharedKeyAuthenticator*>(nullptr)), QStringLiteral("nullptr"));
}

TALVORA_TEST_CLASS(tst_NetworkToStringHelper)
#include "tst_networktostringhelper.moc"
