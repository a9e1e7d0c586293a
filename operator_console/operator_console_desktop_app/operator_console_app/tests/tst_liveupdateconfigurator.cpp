/*
 * Checks the configuration given to the update check, above all the text that names the accounts
 * and operators of the stored profiles. Each row of logins is turned into one profile per login.
 * As accountsParam() takes no argument and works from what is stored, other profiles have to be
 * removed before it is called.
 */
#include "config/config.h"
#include "config/loginconfig.h"
#include "operator_console_app/src/impl/liveupdateconfigurator.h"
#include "registryfixture.h"
#include "service_urls/serviceurls.h"
#include "test_support/testrunner.h"

#include <QSignalBlocker>
#include <QTest>

using operator_console_app_impl::LiveUpdateConfigurator;
using operator_console_app_test::RegistryFixture;

class tst_LiveUpdateConfigurator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accountsText_data();
    void accountsText();
    void configurationOfTheUpdateCheck();
};

void tst_LiveUpdateConfigurator::accountsText_data()
{
    QTest::addColumn<QList<QStringList>>("logins");
    QTest::addColumn<QString>("expected");
    // The second anna under acme adds nothing, and zeta, whose operator login is empty, is listed
    // without a colon.
    QTest::newRow("accounts with their operators")
        << QList<QStringList> { { "acme", "anna" }, { "acme", "bob" }, { "acme", "anna" }, { "zeta", "" } } << "acme:anna,bob;zeta";
    QTest::newRow("same account and operator twice") << QList<QStringList> { { "acme", "op" }, { "acme", "op" } } << "acme:op";
    QTest::newRow("only empty operator logins") << QList<QStringList> { { "acme", "" }, { "acme", "" } } << "acme";
    // Without an account login the entry is dropped, even when it has an operator.
    QTest::newRow("no account login") << QList<QStringList> { { "", "op" }, { "", "" } } << "";
    QTest::newRow("sorted") << QList<QStringList> { { "zeta", "zed" }, { "beta", "yan" }, { "beta", "al" } } << "beta:al,yan;zeta:zed";
}

void tst_LiveUpdateConfigurator::accountsText()
{
    QFETCH(QList<QStringList>, logins);
    QFETCH(QString, expected);
    // Blocks the global config's signals until the test ends, so making and removing profiles here
    // sets off no reactions elsewhere.
    const QSignalBlocker quiet(Config::global());
    QList<Profile*> created;
    for (int i = 0; i < logins.size(); ++i) {
        Profile* profile = view_context_test::freshProfile(QStringLiteral("update%1").arg(i));
        LoginConfig login = LoginConfig::getFrom(profile);
        login.setCompanyLogin(logins[i][0]);
        login.setOperatorLogin(logins[i][1]);
        login.saveTo(profile);
        created.append(profile);
    }
    // Profiles left from elsewhere would add their accounts to the text.
    RegistryFixture::keepOnlyProfiles(created);
    QCOMPARE(LiveUpdateConfigurator::accountsParam(), expected);
}

void tst_LiveUpdateConfigurator::configurationOfTheUpdateCheck()
{
    const LiveUpdateConfig config = LiveUpdateConfigurator::createConfig();
    QCOMPARE(config.m_productName, QStringLiteral("Operator Console"));
    QCOMPARE(config.m_currentVersion, Config::global()->version());
    QCOMPARE(config.m_targetPlatform, QStringLiteral("linux"));
    QCOMPARE(config.m_baseUrl, ServiceUrls::updateUrl().toString() + QStringLiteral("/operator-console-update"));
    // Only the key is compared, since the value depends on the stored profiles and accountsText()
    // covers it.
    QCOMPARE(config.m_extraRequestParams.keys(), QStringList { "accounts" });
    // Both intervals are in seconds: one hour between checks, and 24 times that between notices.
    QCOMPARE(config.m_checkIntervalSecs, 3600);
    QCOMPARE(config.m_notifyIntervalSecs, 86400);
}

TALVORA_TEST_CLASS(tst_LiveUpdateConfigurator)

#include "tst_liveupdateconfigurator.moc"
