/*
 * Checks how NetworkProxyConfig reads its access type, compares user names and keeps its password
 * out of the plain settings. The access type is fed in as text through fromOpts; a text that gives
 * no known type falls back to the system settings and logs one critical message. The last test
 * saves and loads through ConfigSectionUtil and expects an equal section back.
 */
#include "sectiontesthelpers.h"

#include "application_config_core/configsections.h"
#include "application_config_core/configsectionutil.h"
#include "config/networkproxyconfig.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QJsonObject>
#include <QSettings>
#include <QTest>

// Test data columns need a type known to Qt's meta-type system, so the enum is declared before
// accessType_data uses it.
Q_DECLARE_METATYPE(NetworkProxySettingsSource::Value)

using application_config_core_impl::ConfigSectionUtil;

class tst_NetworkProxyConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void defaults();
    void accessType_data();
    void accessType();
    void userNameComparesCaseSensitively();
    void passwordStaysOutOfTheSettingsStore();
};

void tst_NetworkProxyConfig::initTestCase()
{
    // The section holds a password, so the memory store has to be in place before anything is
    // saved or loaded.
    section_tests::useMemoryCredentialStore();
}

void tst_NetworkProxyConfig::defaults()
{
    const NetworkProxyConfig config;
    QCOMPARE(config.m_accessType.value(), NetworkProxySettingsSource::SystemSettings);
    QVERIFY(config.m_proxyServerAddress.isEmpty());
    QCOMPARE(config.m_proxyServerPort, 0);
    QVERIFY(config.m_proxyUserName.isEmpty());
    QVERIFY(config.m_proxyUserPasswd.isEmpty());
    QCOMPARE(config.toOpts().values().keys(),
        (QList<QString> { QStringLiteral("m_accessType"), QStringLiteral("m_proxyServerAddress"), QStringLiteral("m_proxyServerPort"),
            QStringLiteral("m_proxyUserName"), QStringLiteral("m_proxyUserPasswd") }));
}

void tst_NetworkProxyConfig::accessType_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<NetworkProxySettingsSource::Value>("expected");
    QTest::addColumn<QString>("critical");

    // The store holds the enum's number as text, so 0, 1 and 2 must keep their meanings or
    // existing settings would be read as another type.
    QTest::newRow("0") << "0" << NetworkProxySettingsSource::SystemSettings << QString();
    QTest::newRow("1") << "1" << NetworkProxySettingsSource::DirectConnection << QString();
    QTest::newRow("2") << "2" << NetworkProxySettingsSource::CustomProxyServer << QString();
    // Both 7 and -1 parse as integers but match no type, whereas "two" fails in the parsing; the
    // expected message tells the two paths apart.
    QTest::newRow("7") << "7" << NetworkProxySettingsSource::SystemSettings << "Unexpected intValue: 7";
    QTest::newRow("negative") << "-1" << NetworkProxySettingsSource::SystemSettings << "Unexpected intValue: -1";
    QTest::newRow("no number") << "two" << NetworkProxySettingsSource::SystemSettings << "Cannot parse string";
}

void tst_NetworkProxyConfig::accessType()
{
    QFETCH(QString, stored);
    QFETCH(NetworkProxySettingsSource::Value, expected);
    QFETCH(QString, critical);

    Opts opts;
    opts.putString(QStringLiteral("m_accessType"), stored);
    NetworkProxyConfig config;
    // Capturing starts after the constructor, so only messages from the fromOpts call below are
    // counted.
    LogCapture log;
    config.fromOpts(opts);
    QCOMPARE(config.m_accessType.value(), expected);
    if (critical.isEmpty()) {
        // A known type must log nothing at all, not merely nothing critical.
        QCOMPARE(log.count(), 0);
    } else {
        // A failing QCOMPARE returns from the test, so first() below is not reached with an empty
        // list.
        QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
        QVERIFY2(log.texts(QtCriticalMsg).first().startsWith(critical), qPrintable(log.texts(QtCriticalMsg).first()));
    }
}

void tst_NetworkProxyConfig::userNameComparesCaseSensitively()
{
    NetworkProxyConfig a;
    a.m_proxyUserName = QStringLiteral("Proxy");
    NetworkProxyConfig b;
    b.m_proxyUserName = QStringLiteral("proxy");
    QVERIFY(a != b);
    // The operator and the virtual comparison are separate entry points, so both have to see the
    // difference in case.
    QVERIFY(!a.onSubclassEquals(b));
    b.m_proxyUserName = QStringLiteral("Proxy");
    QVERIFY(a == b);
}

void tst_NetworkProxyConfig::passwordStaysOutOfTheSettingsStore()
{
    MemoryCredentialStore& credentials = section_tests::useMemoryCredentialStore();
    NetworkProxyConfig config;
    config.m_accessType = NetworkProxySettingsSource::CustomProxyServer;
    config.m_proxyServerAddress = QStringLiteral("proxy.invalid");
    config.m_proxyServerPort = 3128;
    config.m_proxyUserName = QStringLiteral("someone");
    config.m_proxyUserPasswd = QStringLiteral("s3cret");
    QVERIFY(!config.toJson().value(QStringLiteral("subsystemConfig")).toObject().contains(QStringLiteral("m_proxyUserPasswd")));

    ConfigSectionUtil::save(QStringLiteral("tst_proxy"), ConfigSections({ new NetworkProxyConfig(config) }));
    QSettings settings;
    // The type is saved as its number: CustomProxyServer becomes the text 2.
    QCOMPARE(settings.value(QStringLiteral("tst_proxy/connection/m_accessType")).toString(), QStringLiteral("2"));
    QVERIFY(!settings.contains(QStringLiteral("tst_proxy/connection/m_proxyUserPasswd")));
    QVERIFY(credentials.contains(QStringLiteral("tst_proxy/connection/m_proxyUserPasswd")));

    ConfigSections loaded({ new NetworkProxyConfig() });
    ConfigSectionUtil::load(QStringLiteral("tst_proxy"), &loaded);
    // The password takes part in this comparison, so it must have come back from the credential
    // store.
    QVERIFY(NetworkProxyConfig::getFrom(loaded) == config);
}

TALVORA_TEST_CLASS(tst_NetworkProxyConfig)
#include "tst_networkproxyconfig.moc"
