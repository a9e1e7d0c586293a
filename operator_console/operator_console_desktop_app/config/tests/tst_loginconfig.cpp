/*
 * Follows logins and passwords from the setters through the settings store and the credential
 * store and back. Setters trim but keep the case, saving lowers the case of the two logins, and
 * the password goes to the credential store instead of QSettings. Tests that save or load do so
 * through ConfigSectionUtil, under a group of their own, so their entries do not meet. The
 * remember flag governs the stored password only; the copy in memory stays usable for the session.
 */
#include "sectiontesthelpers.h"

#include "application_config_core/configsections.h"
#include "application_config_core/configsectionutil.h"
#include "config/loginconfig.h"

#include "test_support/testrunner.h"

#include <QJsonObject>
#include <QSettings>
#include <QTest>

using application_config_core_impl::ConfigSectionUtil;

class tst_LoginConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void freshSectionIsNotReadyToLogIn();
    void settersTrimAndKeepTheCase();
    void loginsAreStoredAndReadInLowerCase();
    void validForLogin_data();
    void validForLogin();
    void forgottenPasswordIsNotLoaded();
    void notRememberingRemovesTheStoredPassword();
    void passwordIsLeftOutOfTheJsonForm();

private:
    static LoginConfig loadFrom(const QString& group);
};

void tst_LoginConfig::initTestCase()
{
    // Installed before the first test, since saving or loading a section with a password goes
    // through the credential store.
    section_tests::useMemoryCredentialStore();
}

LoginConfig tst_LoginConfig::loadFrom(const QString& group)
{
    // The set gets a fresh section, load fills it in place and getFrom finds it there. Returning
    // by value copies the section out before the local set goes out of scope.
    ConfigSections sections({ new LoginConfig() });
    ConfigSectionUtil::load(group, &sections);
    return LoginConfig::getFrom(sections);
}

void tst_LoginConfig::freshSectionIsNotReadyToLogIn()
{
    const LoginConfig config;
    QVERIFY(config.companyLogin().isEmpty());
    QVERIFY(config.operatorLogin().isEmpty());
    QVERIFY(config.operatorPassword().isEmpty());
    // Remembering is on from the start, so it is the empty logins and password that keep a fresh
    // section from being valid.
    QVERIFY(config.m_bRememberPassword);
    QVERIFY(!config.isValidForLogin());
    // The password key is written even while its value is empty, and it comes last.
    QCOMPARE(config.toOpts().values().keys(),
        (QList<QString> { QStringLiteral("m_szCompanyLogin"), QStringLiteral("m_szOperatorLogin"), QStringLiteral("m_bRememberPassword"),
            QStringLiteral("m_szOperatorPassword") }));
}

void tst_LoginConfig::settersTrimAndKeepTheCase()
{
    LoginConfig config;
    config.setCompanyLogin(QStringLiteral("  Acme \t"));
    config.setOperatorLogin(QStringLiteral(" Jane "));
    config.setOperatorPassword(QStringLiteral(" Pa55 "));
    // Tabs are trimmed like spaces, and the capital stays: the case is lowered when the section is
    // saved, not when it is set.
    QCOMPARE(config.companyLogin(), QStringLiteral("Acme"));
    QCOMPARE(config.operatorLogin(), QStringLiteral("Jane"));
    QCOMPARE(config.operatorPassword(), QStringLiteral("Pa55"));
}

void tst_LoginConfig::loginsAreStoredAndReadInLowerCase()
{
    // The reference is to the store that save and load use below, so the test can look into it
    // directly.
    MemoryCredentialStore& credentials = section_tests::useMemoryCredentialStore();
    LoginConfig config;
    config.setCompanyLogin(QStringLiteral("Acme"));
    config.setOperatorLogin(QStringLiteral("Jane"));
    config.setOperatorPassword(QStringLiteral("Secret"));
    QCOMPARE(config.companyLogin(), QStringLiteral("Acme"));

    // The set receives a copy, so config itself is not handed over to it.
    ConfigSectionUtil::save(QStringLiteral("tst_login/case"), ConfigSections({ new LoginConfig(config) }));
    QSettings settings;
    // A settings path is made of the group, the section's sub-key and the option key:
    // tst_login/case, then login, then m_szCompanyLogin.
    QCOMPARE(settings.value(QStringLiteral("tst_login/case/login/m_szCompanyLogin")).toString(), QStringLiteral("acme"));
    QCOMPARE(settings.value(QStringLiteral("tst_login/case/login/m_szOperatorLogin")).toString(), QStringLiteral("jane"));
    // The password must be absent from the settings and present in the credential store under the
    // very path it would have had there.
    QVERIFY(!settings.contains(QStringLiteral("tst_login/case/login/m_szOperatorPassword")));
    QVERIFY(credentials.contains(QStringLiteral("tst_login/case/login/m_szOperatorPassword")));

    const LoginConfig loaded = loadFrom(QStringLiteral("tst_login/case"));
    QCOMPARE(loaded.companyLogin(), QStringLiteral("acme"));
    QCOMPARE(loaded.operatorLogin(), QStringLiteral("jane"));
    // The password keeps its case.
    QCOMPARE(loaded.operatorPassword(), QStringLiteral("Secret"));
    QVERIFY(loaded.isValidForLogin());
}

void tst_LoginConfig::validForLogin_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("operatorLogin");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("valid");

    // The length limit lies between 32 and 33: 32 letters pass as the company, and one more
    // character fails in either login.
    const QString letters32(32, QLatin1Char('a'));
    QTest::newRow("plain") << "acme"
                           << "jane"
                           << "pw" << true;
    // Logins are judged as typed, so capitals are valid although the store holds them in lower
    // case.
    QTest::newRow("digits, dash, underscore, capitals") << "Acme-2_x"
                                                        << "J_9-z"
                                                        << "pw" << true;
    QTest::newRow("one character each") << "a"
                                        << "b"
                                        << "p" << true;
    QTest::newRow("32 letters") << letters32 << "jane"
                                << "pw" << true;
    QTest::newRow("33 characters") << letters32 + QLatin1Char('a') << "jane"
                                   << "pw" << false;
    QTest::newRow("operator 33 characters") << "acme" << letters32 + QLatin1Char('b') << "pw" << false;
    QTest::newRow("empty company") << ""
                                   << "jane"
                                   << "pw" << false;
    QTest::newRow("empty operator") << "acme"
                                    << ""
                                    << "pw" << false;
    QTest::newRow("empty password") << "acme"
                                    << "jane"
                                    << "" << false;
    QTest::newRow("blank inside") << "ac me"
                                  << "jane"
                                  << "pw" << false;
    QTest::newRow("dot") << "acme.com"
                         << "jane"
                         << "pw" << false;
    QTest::newRow("at sign") << "acme"
                             << "jane@acme"
                             << "pw" << false;
    // Letters and digits count in the ASCII sense only. A check with QChar's Unicode classes would
    // let this letter and the Arabic-Indic digit in the next row through.
    QTest::newRow("accented letter") << QStringLiteral("acmé") << "jane"
                                     << "pw" << false;
    QTest::newRow("non-ASCII digit") << QStringLiteral("acme\u0663") << "jane"
                                     << "pw" << false;
    // This character takes two UTF-16 code units in a QString, so a check that goes by QChar meets
    // a surrogate pair and has to refuse it too.
    QTest::newRow("non-BMP character") << QStringLiteral("acme\U0001F600") << "jane"
                                       << "pw" << false;
}

void tst_LoginConfig::validForLogin()
{
    QFETCH(QString, company);
    QFETCH(QString, operatorLogin);
    QFETCH(QString, password);
    QFETCH(bool, valid);

    LoginConfig config;
    config.setCompanyLogin(company);
    config.setOperatorLogin(operatorLogin);
    config.setOperatorPassword(password);
    QCOMPARE(config.isValidForLogin(), valid);
}

void tst_LoginConfig::forgottenPasswordIsNotLoaded()
{
    MemoryCredentialStore& credentials = section_tests::useMemoryCredentialStore();
    QSettings settings;
    settings.setValue(QStringLiteral("tst_login/forgotten/login/m_szCompanyLogin"), QStringLiteral("acme"));
    settings.setValue(QStringLiteral("tst_login/forgotten/login/m_szOperatorLogin"), QStringLiteral("jane"));
    settings.setValue(QStringLiteral("tst_login/forgotten/login/m_bRememberPassword"), QStringLiteral("FALSE"));
    settings.sync();
    // Written by hand, because saving a section with the flag off removes the entry and so could
    // not produce a leftover password.
    credentials.writePassword(QStringLiteral("tst_login/forgotten/login/m_szOperatorPassword"), QStringLiteral("left over"));

    const LoginConfig loaded = loadFrom(QStringLiteral("tst_login/forgotten"));
    QVERIFY(!loaded.m_bRememberPassword);
    // The stored flag alone holds the password back. Without it the section is not valid, even
    // though both logins are stored.
    QVERIFY(loaded.operatorPassword().isEmpty());
    QVERIFY(!loaded.isValidForLogin());
}

void tst_LoginConfig::notRememberingRemovesTheStoredPassword()
{
    MemoryCredentialStore& credentials = section_tests::useMemoryCredentialStore();
    const QString entry = QStringLiteral("tst_login/forget/login/m_szOperatorPassword");
    LoginConfig config;
    config.setCompanyLogin(QStringLiteral("acme"));
    config.setOperatorLogin(QStringLiteral("jane"));
    config.setOperatorPassword(QStringLiteral("typed"));
    // This first save creates the entry, so its absence after the second save shows a removal and
    // not a password that was never written.
    ConfigSectionUtil::save(QStringLiteral("tst_login/forget"), ConfigSections({ new LoginConfig(config) }));
    QVERIFY(credentials.contains(entry));

    config.m_bRememberPassword = false;
    // The fallback text tells a missing key from an empty value: the key must still be there,
    // holding an empty string.
    QCOMPARE(config.toOpts().getString(QStringLiteral("m_szOperatorPassword"), QStringLiteral("<none>")), QString());
    ConfigSectionUtil::save(QStringLiteral("tst_login/forget"), ConfigSections({ new LoginConfig(config) }));
    QVERIFY(!credentials.contains(entry));
    // The session keeps what was typed.
    QCOMPARE(config.operatorPassword(), QStringLiteral("typed"));
    // Validity depends on the password in memory and not on the flag, so an operator can log in
    // without having it stored.
    QVERIFY(config.isValidForLogin());
}

void tst_LoginConfig::passwordIsLeftOutOfTheJsonForm()
{
    LoginConfig config;
    config.setCompanyLogin(QStringLiteral("acme"));
    config.setOperatorPassword(QStringLiteral("secret"));
    const QJsonObject json = config.toJson().value(QStringLiteral("subsystemConfig")).toObject();
    // The remember flag is left out as well, while the operator login is listed although it was
    // never set. QJsonObject returns its keys sorted, so their order here says nothing about the
    // order in toOpts.
    QCOMPARE(json.keys(), (QStringList { QStringLiteral("m_szCompanyLogin"), QStringLiteral("m_szOperatorLogin") }));
}

TALVORA_TEST_CLASS(tst_LoginConfig)
#include "tst_loginconfig.moc"
