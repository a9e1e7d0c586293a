#include "service_urls/serviceurls.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

class tst_ServiceUrls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void httpsUrlFrom_data();
    void httpsUrlFrom();
    void environmentReplacesTheDefaults_data();
    void environmentReplacesTheDefaults();
    void builtInDefaultsAreHttps();
};

namespace {

using Getter = QUrl (*)();

struct Variable
{
    const char* name;
    Getter getter;
    const QString* builtIn;
};

const Variable Variables[] = {
    { ServiceUrls::WebSiteUrlVariable, &ServiceUrls::webSiteUrl, &ServiceUrls::BuiltInWebSiteUrl },
    { ServiceUrls::UpdateUrlVariable, &ServiceUrls::updateUrl, &ServiceUrls::BuiltInUpdateUrl },
    { ServiceUrls::ErrorReportUrlVariable, &ServiceUrls::errorReportUrl, &ServiceUrls::BuiltInErrorReportUrl },
    { ServiceUrls::SupportChatUrlVariable, &ServiceUrls::supportChatUrl, &ServiceUrls::BuiltInSupportChatUrl },
};

} // namespace

void tst_ServiceUrls::cleanup()
{
    for (const Variable& v : Variables)
        qunsetenv(v.name);
}

void tst_ServiceUrls::httpsUrlFrom_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("logged");

    const QString builtIn = QStringLiteral("https://www.talvora.com");
    QTest::newRow("unset") << "" << builtIn << false;
    QTest::newRow("https with port") << "https://127.0.0.1:4443"
                                     << "https://127.0.0.1:4443" << false;
    QTest::newRow("trailing slashes dropped") << "https://example.com/base//"
                                              << "https://example.com/base" << false;
    QTest::newRow("http") << "http://127.0.0.1:8080" << builtIn << true;
    QTest::newRow("no scheme") << "127.0.0.1:4443" << builtIn << true;
    QTest::newRow("no host") << "https:///path" << builtIn << true;
    QTest::newRow("user") << "https://user:secret@example.com" << builtIn << true;
    QTest::newRow("query") << "https://example.com/?a=1" << builtIn << true;
    QTest::newRow("fragment") << "https://example.com/#x" << builtIn << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << builtIn << true;
}

void tst_ServiceUrls::httpsUrlFrom()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QFETCH(bool, logged);
    LogCapture log;
    QCOMPARE(ServiceUrls::httpsUrlFrom("TALVORA_WEB_SITE_URL", value, QStringLiteral("https://www.talvora.com")).toString(), expected);
    QCOMPARE(log.texts(QtCriticalMsg).size(), logged ? 1 : 0);
    if (logged) {
        QVERIFY(log.texts(QtCriticalMsg).first().startsWith(QStringLiteral("Ignored TALVORA_WEB_SITE_URL:")));
        QVERIFY(!log.anyLineContains(QStringLiteral("secret")));
    }
}

void tst_ServiceUrls::environmentReplacesTheDefaults_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(Variables)); ++i)
        QTest::newRow(Variables[i].name) << i;
}

void tst_ServiceUrls::environmentReplacesTheDefaults()
{
    QFETCH(int, index);
    const Variable& v = Variables[index];
    QCOMPARE(v.getter().toString(), *v.builtIn);
    qputenv(v.name, "https://127.0.0.1:4443/x/");
    QCOMPARE(v.getter().toString(), QStringLiteral("https://127.0.0.1:4443/x"));
    qputenv(v.name, "http://127.0.0.1:4443");
    LogCapture log;
    QCOMPARE(v.getter().toString(), *v.builtIn);
    QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
}

void tst_ServiceUrls::builtInDefaultsAreHttps()
{
    for (const QUrl& url : { ServiceUrls::webSiteUrl(), ServiceUrls::browserConsoleUrl(), ServiceUrls::updateUrl(),
             ServiceUrls::errorReportUrl(), ServiceUrls::supportChatUrl() }) {
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QVERIFY(url.host().endsWith(QStringLiteral("talvora.com")));
    }
    QVERIFY(!ServiceUrls::secondInHouseAccountPrefix().isEmpty());
}

TALVORA_TEST_CLASS(tst_ServiceUrls)

#include "tst_serviceurls.moc"
