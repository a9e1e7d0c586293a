/*
 * Tests how stored settings reach the process-wide application log and network proxy. The tests
 * write settings through the save helpers, create a configurator and compare the resulting global
 * state, first right after construction and then after later changes. Changes are reported through
 * the event loop, so the tests poll or wait before they judge their effect. Settings, log and
 * proxy are shared by all tests here, which is why each test sets up its own starting values and
 * cleanup() resets the proxy.
 */
#include "registryfixture.h"

#include "application_config_core/configupdatedevent.h"
#include "application_logger_core/applicationlogger.h"
#include "config/diagnosticsconfig.h"
#include "config/networkproxyconfig.h"
#include "operator_console_app/src/impl/configurators.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTest>

using namespace operator_console_app_test;
using operator_console_app_impl::DiagnosticsConfigurator;
using operator_console_app_impl::NetworkProxyConfigurator;

/// The application log's and the network proxy's settings carried into the services.
class tst_Configurators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void freshStoreGetsTheDefaultLogSettingsOnce_data();
    void freshStoreGetsTheDefaultLogSettingsOnce();
    void changedToolsFlagAppliesTheLogSettingsAgain();
    void proxy_data();
    void proxy();
    void proxyChangeReconnectsWindowsThatSignInByThemselves();

private:
    ApplicationLoggerConfig m_quietLog;
    QtMessageHandler m_testHandler = nullptr;
};

namespace {

// Loads the whole section, lets the caller change it and saves it back, so the fields the caller
// does not touch keep their values.
void saveDiagnostics(const std::function<void(DiagnosticsConfig&)>& change)
{
    DiagnosticsConfig config = DiagnosticsConfig::getFrom(Config::global());
    change(config);
    config.saveTo(Config::global());
}

// Takes the access type as a plain int so that a test can also store a value outside the
// enumeration. Omitted arguments overwrite the stored address, port and login with empty values.
void saveProxy(int accessType, const QString& address = QString(), int port = 0, const QString& user = QString(),
    const QString& password = QString())
{
    NetworkProxyConfig config = NetworkProxyConfig::getFrom(Config::global());
    config.m_accessType = NetworkProxySettingsSource(NetworkProxySettingsSource::Value(accessType));
    config.m_proxyServerAddress = address;
    config.m_proxyServerPort = port;
    config.m_proxyUserName = user;
    config.m_proxyUserPasswd = password;
    config.saveTo(Config::global());
}

/// Settings changes that touched the diagnostics section.
int diagnosticsChanges(const QSignalSpy& spy)
{
    // Counts events by comparing the diagnostics section before and after, so that changes to
    // other sections are not mistaken for a save by the diagnostics configurator.
    int count = 0;
    for (const QList<QVariant>& arguments : spy) {
        const auto event = arguments.first().value<ConfigUpdatedEvent>();
        if (DiagnosticsConfig::getFrom(event.oldConfigSections()) != DiagnosticsConfig::getFrom(event.newConfigSections()))
            ++count;
    }
    return count;
}

} // namespace

void tst_Configurators::initTestCase()
{
    view_context_test::useMemoryCredentialStore();
    // Lets QSignalSpy keep the event as a QVariant, from which diagnosticsChanges() reads it back.
    qRegisterMetaType<ConfigUpdatedEvent>();
    // The application log takes over the process's messages when first made;
    // the other suites of this program keep the test framework's.
    m_testHandler = qInstallMessageHandler(nullptr);
    // Installing a handler is the way to learn the previous one, so the swap with null is undone
    // at once. This has to precede the creation of the log, or the saved handler would be the
    // log's own.
    qInstallMessageHandler(m_testHandler);
    ApplicationLogger::global();
    // Something other than the default, to see the configurator's hand.
    m_quietLog = ApplicationLoggerConfig(true, false, LogSeverity::Warning, 1 << 22, 3, false, QString(), QString());
}

void tst_Configurators::cleanupTestCase()
{
    // The log's handler would otherwise stay in place for the suites that run after this one.
    qInstallMessageHandler(m_testHandler);
}

void tst_Configurators::cleanup()
{
    // Both proxy settings belong to the process, so a test's proxy would affect later tests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    // Let the settings' change events of this test go by.
    QTest::qWait(20);
}

// Three kinds of stored text that yield no usable log settings; the same defaults are expected for
// all of them.
void tst_Configurators::freshStoreGetsTheDefaultLogSettingsOnce_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("nothing stored") << QString();
    QTest::newRow("unreadable text") << QStringLiteral("zz-not-hex");
    // Six hex digits are three bytes: the text decodes as hex but the record ends too early, which
    // is a different failure from the row before.
    QTest::newRow("truncated record") << DiagnosticsConfigurator::defaultLoggerConfig().toHex().left(6);
}

void tst_Configurators::freshStoreGetsTheDefaultLogSettingsOnce()
{
    QFETCH(QString, stored);

    saveDiagnostics([&stored](DiagnosticsConfig& config) { config.m_applicationLoggerConfig = stored; });
    // Lets the event of the preparing save pass before the spy exists, so that it is not counted
    // below.
    QTest::qWait(20);
    ApplicationLogger::global()->setConfig(m_quietLog);
    QSignalSpy updates(Config::global(), &ApplicationConfig::configUpdated);

    // The settings are read directly after this line, so the constructor itself has to apply them
    // without waiting for an event.
    DiagnosticsConfigurator configurator(nullptr);
    const ApplicationLoggerConfig applied = ApplicationLogger::global()->config();
    QVERIFY(!applied.isConsoleOutputEnabled());
    QVERIFY(!applied.isFileOutputEnabled());
    QCOMPARE(applied.maxSeverity().value(), LogSeverity::Debug);
    QCOMPARE(applied.maxFileSize(), 1048576);
    QCOMPARE(applied.maxFileCount(), 10);
    QVERIFY(!applied.isFilterEnabled());
    // The defaults must also have been written back in readable form, so the next start finds them
    // stored.
    QCOMPARE(ApplicationLoggerConfig::fromHex(DiagnosticsConfig::getFrom(Config::global()).m_applicationLoggerConfig), applied);

    // The save's own change event applies the same again and saves nothing more.
    QTest::qWait(50);
    QCOMPARE(diagnosticsChanges(updates), 1);
    QCOMPARE(ApplicationLogger::global()->config(), applied);
}

// Checks that any change in the diagnostics section makes the configurator apply the log settings,
// even if their stored text is unchanged.
void tst_Configurators::changedToolsFlagAppliesTheLogSettingsAgain()
{
    saveDiagnostics([](DiagnosticsConfig& config) {
        config.m_applicationLoggerConfig = DiagnosticsConfigurator::defaultLoggerConfig().toHex();
        config.m_isDiagnosticToolsEnabled = false;
    });
    DiagnosticsConfigurator configurator(nullptr);
    QCOMPARE(ApplicationLogger::global()->config(), DiagnosticsConfigurator::defaultLoggerConfig());

    // Changed behind its back, then the flag alone changes.
    ApplicationLogger::global()->setConfig(m_quietLog);
    saveDiagnostics([](DiagnosticsConfig& config) { config.m_isDiagnosticToolsEnabled = true; });
    // Only the event caused by the flag can have replaced the quiet settings, as the stored log
    // text is the same as before.
    QTRY_COMPARE(ApplicationLogger::global()->config(), DiagnosticsConfigurator::defaultLoggerConfig());

    // A change of another section leaves the log alone.
    ApplicationLogger::global()->setConfig(m_quietLog);
    saveProxy(NetworkProxySettingsSource::DirectConnection);
    // A fixed wait is needed to show that nothing happens; a polling check would succeed at once,
    // before the event had arrived.
    QTest::qWait(50);
    QCOMPARE(ApplicationLogger::global()->config(), m_quietLog);
    saveDiagnostics([](DiagnosticsConfig& config) { config.m_isDiagnosticToolsEnabled = false; });
}

void tst_Configurators::proxy_data()
{
    QTest::addColumn<int>("accessType");
    QTest::addColumn<int>("proxyType");
    QTest::addColumn<bool>("systemConfiguration");

    // With system settings the application proxy itself is expected to be NoProxy; the choice is
    // left to the system configuration, which the third column checks.
    QTest::newRow("system settings") << int(NetworkProxySettingsSource::SystemSettings) << int(QNetworkProxy::NoProxy) << true;
    QTest::newRow("direct connection") << int(NetworkProxySettingsSource::DirectConnection) << int(QNetworkProxy::NoProxy) << false;
    QTest::newRow("custom server") << int(NetworkProxySettingsSource::CustomProxyServer) << int(QNetworkProxy::HttpProxy) << false;
}

// The same address and login are stored for all rows, so the direct connection row also shows that
// a stored address is ignored unless the custom server is selected.
void tst_Configurators::proxy()
{
    QFETCH(int, accessType);
    QFETCH(int, proxyType);
    QFETCH(bool, systemConfiguration);

    RegistryFixture f;
    saveProxy(accessType, QStringLiteral("proxy.acme.test"), 3128, QStringLiteral("anna"), QStringLiteral("s3cret"));
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("stale.test"), 1));
    // Starts from the opposite of what the row expects, and with a stale SOCKS proxy, so a
    // configurator that did nothing would fail.
    QNetworkProxyFactory::setUseSystemConfiguration(!systemConfiguration);

    NetworkProxyConfigurator configurator(&f.registry, nullptr);
    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    QCOMPARE(int(proxy.type()), proxyType);
    QCOMPARE(QNetworkProxyFactory::usesSystemConfiguration(), systemConfiguration);
    if (proxyType == QNetworkProxy::HttpProxy) {
        QCOMPARE(proxy.hostName(), QStringLiteral("proxy.acme.test"));
        QCOMPARE(proxy.port(), 3128);
        QCOMPARE(proxy.user(), QStringLiteral("anna"));
        QCOMPARE(proxy.password(), QStringLiteral("s3cret"));
    }

    // A value outside the known ones changes nothing and is logged.
    LogCapture log;
    // The address is cleared along with the type, yet the proxy type from the row must survive.
    saveProxy(7);
    // Waiting for the message also proves that the event was handled before the proxy is compared.
    QTRY_VERIFY2(log.texts(QtCriticalMsg).contains(QStringLiteral("Unhandled case: 7")), qPrintable(log.texts(QtCriticalMsg).join(" / ")));
    QCOMPARE(int(QNetworkProxy::applicationProxy().type()), proxyType);
}

// Shows that a new proxy reconnects only the window whose profile has automatic login, and only if
// the proxy settings really differ.
void tst_Configurators::proxyChangeReconnectsWindowsThatSignInByThemselves()
{
    RegistryFixture f;
    // A known starting value makes the custom server saved later a real change.
    saveProxy(NetworkProxySettingsSource::SystemSettings);
    Profile* automatic = RegistryFixture::profile(QStringLiteral("proxyAuto"));
    GeneralConfig general = GeneralConfig::getFrom(automatic);
    general.m_bAutologin = true;
    general.saveTo(automatic);
    Profile* manual = RegistryFixture::profile(QStringLiteral("proxyManual"));
    f.registry.getOrCreateMainWindow(automatic);
    f.registry.getOrCreateMainWindow(manual);
    // The fixture appends networks as they are created, so the order of the two windows above
    // decides the indexes.
    FakeNetwork* automaticNetwork = f.networks[0];
    FakeNetwork* manualNetwork = f.networks[1];
    // This window is online and still must be left alone: the automatic login setting decides, not
    // the current state.
    manualNetwork->setState(NetworkState::LoggedIn);
    NetworkProxyConfigurator configurator(&f.registry, nullptr);
    // Nothing reconnects at start; the automatic login of the window may connect by itself.
    QTest::qWait(main_window_impl::MainWindowIntervals::autoLoginDelayMillis * 3);
    // The counts are taken after the automatic login has had three times its delay to run, so its
    // connection is not mistaken for a reconnection.
    const int automaticConnects = automaticNetwork->connectCount;
    const int automaticDisconnects = automaticNetwork->disconnectCount;

    saveProxy(NetworkProxySettingsSource::CustomProxyServer, QStringLiteral("proxy.acme.test"), 8080);
    QTRY_COMPARE(automaticNetwork->disconnectCount, automaticDisconnects + 1);
    // Not polled: the connect has to follow the disconnect within the same handling of the change.
    QCOMPARE(automaticNetwork->connectCount, automaticConnects + 1);
    QCOMPARE(manualNetwork->disconnectCount, 0);
    QCOMPARE(manualNetwork->connectCount, 0);

    // An unchanged proxy section in a settings change does nothing.
    saveDiagnostics([](DiagnosticsConfig& config) { config.m_isDiagnosticToolsEnabled = !config.m_isDiagnosticToolsEnabled; });
    // Saves exactly the values already stored, so the counts must stay at one reconnection.
    saveProxy(NetworkProxySettingsSource::CustomProxyServer, QStringLiteral("proxy.acme.test"), 8080);
    QTest::qWait(50);
    QCOMPARE(automaticNetwork->disconnectCount, automaticDisconnects + 1);
    QCOMPARE(automaticNetwork->connectCount, automaticConnects + 1);
}

TALVORA_TEST_CLASS(tst_Configurators)

#include "tst_configurators.moc"
