/*
 * Checks how sections are loaded from and saved to a settings group, with passwords kept apart in
 * the credential store. Most tests fill one or both stores, run ConfigSectionUtil::load() or
 * save() and then look at the raw keys, the credential paths or the settings file itself. A
 * scrambled password found in the settings is still read, and the next save moves it to the
 * credential store. init() empties both stores and sets the global credential store, which loading
 * and saving rely on.
 */
#include "application_config_core/configsectionutil.h"
#include "credential_store/memorycredentialstore.h"
#include "optstesthelpers.h"
#include "qtaux_core_middle/passwordencryptor.h"
#include "test_support/filemode.h"
#include "test_support/testrunner.h"
#include "testsections.h"

#include <QFile>
#include <QSettings>
#include <QTest>

using application_config_core_impl::ConfigSectionUtil;
using namespace section_test;

namespace {

// The same path is used as a key in the settings and as an entry name in the credential store, so
// one constant serves for both.
const QString ProxyPasswordEntry = QStringLiteral("common_configs/connection/m_proxyUserPasswd");
const QString LoginPasswordEntry = QStringLiteral("profile/p/login/m_szOperatorPassword");

// Looks at the bytes on disk, since only those show whether a secret reached the file. The sync is
// needed because QSettings writes with a delay. The result is also false when the file cannot be
// opened. The text should be plain ASCII, as the file may hold other characters escaped.
bool storeFileHolds(const QString& text)
{
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8());
}

} // namespace

class tst_ConfigSectionUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void emptyStoreGivesDefaults();
    void saveAndLoadRoundTrip_data();
    void saveAndLoadRoundTrip();
    void scrambledPasswordIsTakenOverAtTheNextSave_data();
    void scrambledPasswordIsTakenOverAtTheNextSave();
    void credentialEntryWinsOverAScrambledCopy();
    void unreadableScrambledTextGivesNoPassword();
    void emptyOrUnrememberedPasswordRemovesTheEntry_data();
    void emptyOrUnrememberedPasswordRemovesTheEntry();
    void aRefusedWriteStillWritesTheSettings();
    void settingsFileIsPrivate_data();
    void settingsFileIsPrivate();

private:
    MemoryCredentialStore m_credentials;
};

void tst_ConfigSectionUtil::init()
{
    QSettings().clear();
    m_credentials.clear();
    // Set anew before every test, as one test below puts a store of its own in this place.
    CredentialStore::setGlobal(&m_credentials);
}

void tst_ConfigSectionUtil::cleanup()
{
    CredentialStore::setGlobal(nullptr);
}

void tst_ConfigSectionUtil::emptyStoreGivesDefaults()
{
    ConfigSections sections({ new ProxySection, new LoginSection, new ColourSection });
    // Starts from a value that is not the default. Loading from an empty store must reset it to
    // "blue" and not leave "red" standing.
    static_cast<ColourSection*>(sections.findConfigSectionByClassName(ColourSection::ClassName))->m_accent = QStringLiteral("red");
    ConfigSectionUtil::load(QStringLiteral("profile/p"), &sections);
    QVERIFY(sections == ConfigSections({ new ProxySection, new LoginSection, new ColourSection }));
    QCOMPARE(ColourSection::getFrom(sections).m_accent, QStringLiteral("blue"));
    // Loading does not write the defaults back.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_ConfigSectionUtil::saveAndLoadRoundTrip_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("entryPrefix");

    QTest::newRow("plain") << QStringLiteral("profile/p") << QStringLiteral("profile/p/");
    // The doubled and trailing slashes must be cleaned up for the credential entries too.
    // Otherwise the password of "profile//p/" would be filed under another path than the one for
    // "profile/p".
    QTest::newRow("group written loosely") << QStringLiteral("profile//p/") << QStringLiteral("profile/p/");
}

void tst_ConfigSectionUtil::saveAndLoadRoundTrip()
{
    QFETCH(QString, group);
    QFETCH(QString, entryPrefix);

    ProxySection proxy;
    proxy.m_proxyServerAddress = QStringLiteral("proxy.example");
    proxy.m_proxyUserPasswd = QStringLiteral("Proxy-Secret-1");
    LoginSection login;
    login.m_companyLogin = QStringLiteral("acme");
    login.m_password = QStringLiteral("Login-Secret-2");
    ColourSection colours;
    // Two entries, so the stored list has the Size "2" that is checked below.
    colours.m_recent = { QStringLiteral("red"), QStringLiteral("teal") };
    const ConfigSections saved({ proxy.clone(), login.clone(), colours.clone() });

    ConfigSectionUtil::save(group, saved);

    QCOMPARE(m_credentials.paths(),
        (QStringList {
            entryPrefix + QStringLiteral("connection/m_proxyUserPasswd"), entryPrefix + QStringLiteral("login/m_szOperatorPassword") }));
    QCOMPARE(QSettings().value(QStringLiteral("profile/p/login/m_szCompanyLogin")).toString(), QStringLiteral("acme"));
    QCOMPARE(QSettings().value(QStringLiteral("profile/p/colours/m_recent/Size")).toString(), QStringLiteral("2"));
    // "Secret" is part of both passwords, so a single search covers them.
    QVERIFY(!storeFileHolds(QStringLiteral("Secret")));
    QVERIFY(!QSettings().contains(QStringLiteral("profile/p/login/m_szOperatorPassword")));
    QVERIFY(!QSettings().contains(QStringLiteral("profile/p/connection/m_proxyUserPasswd")));

    // A fresh set with default values, so whatever equals the saved set must have come from the
    // stores.
    ConfigSections loaded({ new ProxySection, new LoginSection, new ColourSection });
    ConfigSectionUtil::load(group, &loaded);
    QVERIFY(loaded == saved);
}

void tst_ConfigSectionUtil::scrambledPasswordIsTakenOverAtTheNextSave_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("subKey");
    QTest::addColumn<QString>("key");

    QTest::newRow("proxy") << QStringLiteral("common_configs") << QStringLiteral("connection") << QStringLiteral("m_proxyUserPasswd");
    QTest::newRow("login") << QStringLiteral("profile/p") << QStringLiteral("login") << QStringLiteral("m_szOperatorPassword");
}

// The takeover has two steps: loading unscrambles the text and changes neither store, saving
// writes the credential entry and removes the old key.
void tst_ConfigSectionUtil::scrambledPasswordIsTakenOverAtTheNextSave()
{
    QFETCH(QString, group);
    QFETCH(QString, subKey);
    QFETCH(QString, key);

    const QString storePath = group + QLatin1Char('/') + subKey + QLatin1Char('/') + key;
    // The first letter is outside ASCII, so the test also covers the text encoding on the way
    // through scrambling and the credential store.
    const QString password = QStringLiteral("Älter-Passwort");
    {
        // As an earlier version left it.
        QSettings settings;
        settings.setValue(group + QLatin1Char('/') + subKey + QStringLiteral("/m_proxyUserName"), QStringLiteral("user"));
        settings.setValue(storePath, PasswordEncryptor::encryptPassword(password));
    }

    ConfigSections sections({ new ProxySection, new LoginSection });
    ConfigSectionUtil::load(group, &sections);
    const QString loaded
        = subKey == QLatin1String("login") ? LoginSection::getFrom(sections).m_password : ProxySection::getFrom(sections).m_proxyUserPasswd;
    QCOMPARE(loaded, password);
    // Still empty after loading: reading alone must not move the password.
    QVERIFY(m_credentials.paths().isEmpty());

    ConfigSectionUtil::save(group, sections);
    // The old key has to go, or the scrambled copy would remain in the settings beside the new
    // entry.
    QVERIFY(!QSettings().contains(storePath));
    QCOMPARE(m_credentials.paths(), QStringList { storePath });
    QString remembered;
    QVERIFY(m_credentials.readPassword(storePath, &remembered));
    QCOMPARE(remembered, password);
}

// When both stores have a password, the credential entry counts: "current" is loaded and "stale"
// is ignored.
void tst_ConfigSectionUtil::credentialEntryWinsOverAScrambledCopy()
{
    QSettings().setValue(ProxyPasswordEntry, PasswordEncryptor::encryptPassword(QStringLiteral("stale")));
    m_credentials.writePassword(ProxyPasswordEntry, QStringLiteral("current"));

    ConfigSections sections({ new ProxySection });
    ConfigSectionUtil::load(QStringLiteral("common_configs"), &sections);
    QCOMPARE(ProxySection::getFrom(sections).m_proxyUserPasswd, QStringLiteral("current"));
}

void tst_ConfigSectionUtil::unreadableScrambledTextGivesNoPassword()
{
    QSettings().setValue(ProxyPasswordEntry, QStringLiteral("not scrambled!"));

    ConfigSections sections({ new ProxySection });
    opts_test::CriticalLines critical;
    ConfigSectionUtil::load(QStringLiteral("common_configs"), &sections);
    // Text that cannot be unscrambled counts as no password. The raw text must not be passed on as
    // if it were one.
    QCOMPARE(ProxySection::getFrom(sections).m_proxyUserPasswd, QString());
    QCOMPARE(critical.lines().size(), 1);
    // The log line may report the failure but must not repeat the stored text, which could hold a
    // secret.
    QVERIFY(!critical.lines().first().contains(QStringLiteral("not scrambled")));
}

// Either condition alone is enough to remove the entry: a typed password with remembering off, or
// an empty password with it on.
void tst_ConfigSectionUtil::emptyOrUnrememberedPasswordRemovesTheEntry_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("password");

    QTest::newRow("remember off") << false << QStringLiteral("typed");
    QTest::newRow("empty password") << true << QString();
}

void tst_ConfigSectionUtil::emptyOrUnrememberedPasswordRemovesTheEntry()
{
    QFETCH(bool, remember);
    QFETCH(QString, password);

    LoginSection login;
    login.m_password = QStringLiteral("remembered");
    // Creates an entry first, so the second save has something to remove.
    ConfigSectionUtil::save(QStringLiteral("profile/p"), ConfigSections({ login.clone() }));
    QVERIFY(m_credentials.contains(LoginPasswordEntry));

    login.m_bRememberPassword = remember;
    login.m_password = password;
    ConfigSectionUtil::save(QStringLiteral("profile/p"), ConfigSections({ login.clone() }));
    QVERIFY(m_credentials.paths().isEmpty());
    QVERIFY(!QSettings().contains(LoginPasswordEntry));
    // The flag itself is saved in both rows, in upper case and not as the lower-case text used for
    // a profile's isActive.
    QCOMPARE(QSettings().value(QStringLiteral("profile/p/login/m_bRememberPassword")).toString(),
        remember ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

// A failing credential store must not stop the other values from being saved, and the password
// must not land in the settings file as a substitute.
void tst_ConfigSectionUtil::aRefusedWriteStillWritesTheSettings()
{
    // Only writing is overridden, so every other call behaves as in the in-memory store.
    class RefusingStore : public MemoryCredentialStore
    {
    public:
        bool writePassword(const QString&, const QString&) override { return false; }
    } refusing;
    CredentialStore::setGlobal(&refusing);

    ProxySection proxy;
    proxy.m_proxyServerAddress = QStringLiteral("proxy.example");
    proxy.m_proxyUserPasswd = QStringLiteral("Refused-Secret");
    ConfigSectionUtil::save(QStringLiteral("common_configs"), ConfigSections({ proxy.clone() }));

    QCOMPARE(
        QSettings().value(QStringLiteral("common_configs/connection/m_proxyServerAddress")).toString(), QStringLiteral("proxy.example"));
    // Searches the file itself for the plain password, whatever key it might have been stored
    // under.
    QVERIFY(!storeFileHolds(QStringLiteral("Refused-Secret")));
}

void tst_ConfigSectionUtil::settingsFileIsPrivate_data()
{
    QTest::addColumn<int>("existingMode"); // 0: no settings file yet
    QTest::newRow("first save") << 0;
    // Octal mode: the owner may read and write, group and others may read.
    QTest::newRow("file an earlier version left readable") << 0644;
}

void tst_ConfigSectionUtil::settingsFileIsPrivate()
{
    QFETCH(int, existingMode);

    // Fixes the umask for this test. A file created with 0666 then gets 0644, so a result of 0600
    // can only come from the save and not from a strict umask in the environment.
    const ScopedUmask umask(022);
    const QString path = QSettings().fileName();
    // Clearing the settings in init() may leave a file behind, and the first row needs there to be
    // none.
    QFile::remove(path);
    if (existingMode != 0) {
        // The temporary QSettings object writes its changes when it is destroyed at the end of
        // this statement, so the file exists for the check that follows.
        QSettings().setValue(QStringLiteral("profile/p/colours/m_accent"), QStringLiteral("green"));
        QCOMPARE(permissionBits(path), existingMode);
    }

    LoginSection login;
    login.m_companyLogin = QStringLiteral("acme");
    ConfigSectionUtil::save(QStringLiteral("profile/p"), ConfigSections({ login.clone() }));
    // Owner only, in both rows: an existing file that others could read is tightened as well.
    QCOMPARE(permissionBits(path), 0600);

    // A later save replaces the file and keeps it private.
    login.m_companyLogin = QStringLiteral("acme-2");
    ConfigSectionUtil::save(QStringLiteral("profile/p"), ConfigSections({ login.clone() }));
    QCOMPARE(permissionBits(path), 0600);
    // Reading the value back shows that the restricted file is still usable by its owner.
    ConfigSections loaded({ new LoginSection });
    ConfigSectionUtil::load(QStringLiteral("profile/p"), &loaded);
    QCOMPARE(LoginSection::getFrom(loaded).m_companyLogin, QStringLiteral("acme-2"));
    QVERIFY(storeFileHolds(QStringLiteral("acme-2")));
}

TALVORA_TEST_CLASS(tst_ConfigSectionUtil)

#include "tst_configsectionutil.moc"
