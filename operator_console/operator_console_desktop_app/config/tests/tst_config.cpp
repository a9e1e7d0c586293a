/*
 * Runs the process-wide Config against a real QSettings store: first the state an empty store
 * leads to, then saving, reloading and deleting sections of the profile "default". The tests share
 * that one Config and its store, and Qt Test runs the slots in the order they are declared. The
 * check for untouched defaults therefore has to stay ahead of the tests that change the login and
 * view sections. Sections are copied out with getFrom(), edited and handed back with saveTo(),
 * while reload() brings the stored values into the profile again.
 */
#include "sectiontesthelpers.h"

#include "config/commonconfig.h"
#include "config/config.h"
#include "config/diagnosticsconfig.h"
#include "config/eventsconfig.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "config/networkproxyconfig.h"
#include "config/regionalconfig.h"
#include "config/roomtabpaneconfig.h"
#include "config/textmessageeditorconfig.h"
#include "config/textmessagepaneconfig.h"
#include "config/viewconfig.h"
#include "config/visitortableconfig.h"
#include "palette_settings/paletteconfig.h"

#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The one settings registry of the process. It is made once per process, so
// this class is the only one in the suite that asks for it, and the store is
// empty when it does.
class tst_Config : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void emptyStoreGivesDefaultsAndOneProfile();
    void versionAndPlatform();
    void loginSetThroughTheProfileIsStoredInLowerCase();
    void sectionMissingFromTheStoreTakesItsDefaults();
};

void tst_Config::initTestCase()
{
    // Comes before the first Config::global() call, because that call already creates and saves a
    // profile with a login section.
    section_tests::useMemoryCredentialStore();
    QSettings settings;
    // Only keys under "profile/" and "common_configs/" count as leftovers. A key such as
    // "tst_events/corner/events/m_notificationsCorner", written by another suite, does not match
    // and may be present.
    QVERIFY2(settings.allKeys().filter(QRegularExpression(QStringLiteral("^(profile|common_configs)/"))).isEmpty(),
        "another test class filled the store first");
}

void tst_Config::emptyStoreGivesDefaultsAndOneProfile()
{
    Config* config = Config::global();
    QVERIFY(config != nullptr);
    // A second call must give the same object, and the base class accessor must hand out that
    // object too, so callers of either share one set of sections.
    QCOMPARE(Config::global(), config);
    QCOMPARE(ApplicationConfig::global(), config);
    // As a child of the application object, the registry is deleted along with it; nothing here
    // may delete it.
    QCOMPARE(config->parent(), QCoreApplication::instance());

    // Application-wide, in class-name order.
    QList<QString> common;
    for (const ConfigSection* section : config->commonConfigSections().sections())
        common.append(section->className());
    // Comparing whole lists checks number and order together, so an added application-wide section
    // has to be entered here at its alphabetical place.
    QCOMPARE(common,
        (QList<QString> { QStringLiteral("CommonConfig"), QStringLiteral("DiagnosticsConfig"), QStringLiteral("NetworkProxyConfig") }));
    const CommonConfig& commonConfig = CommonConfig::getFrom(config);
    QCOMPARE(commonConfig.m_displayLanguage, Tr::English);
    QVERIFY(commonConfig.m_isLaunchWhenOsStartsEnabled);
    QCOMPARE(NetworkProxyConfig::getFrom(config).m_accessType.value(), NetworkProxySettingsSource::SystemSettings);
    QVERIFY(!DiagnosticsConfig::getFrom(config).m_isDiagnosticToolsEnabled);
    QVERIFY(DiagnosticsConfig::getFrom(config).m_applicationLoggerConfig.isEmpty());

    // The store held no profile, so the one found here was created by Config itself, and it is
    // already the active one.
    QCOMPARE(config->profiles().size(), 1);
    Profile* profile = config->profiles().first();
    QCOMPARE(profile->profileName(), QStringLiteral("default"));
    QVERIFY(profile->isActive());
    QList<QString> perProfile;
    for (const ConfigSection* section : profile->configSections().sections()) {
        perProfile.append(section->className());
        // A clone must equal its source in every section. clone() returns a base pointer to a new
        // object, and the unique_ptr frees it once the comparison is done.
        QVERIFY2(section->onSubclassEquals(*std::unique_ptr<ConfigSection>(section->clone())), qPrintable(section->className()));
    }
    QCOMPARE(perProfile,
        (QList<QString> { QStringLiteral("EventsConfig"), QStringLiteral("GeneralConfig"), QStringLiteral("LoginConfig"),
            QStringLiteral("PaletteConfig"), QStringLiteral("RegionalConfig"), QStringLiteral("RoomTabPaneConfig"),
            QStringLiteral("TextMessageEditorConfig"), QStringLiteral("TextMessagePaneConfig"), QStringLiteral("ViewConfig"),
            QStringLiteral("VisitorTableConfig") }));
    // Compares the full content of each section with its class default, where the list above
    // looked only at the names.
    QVERIFY(EventsConfig::getFrom(profile) == EventsConfig::getDefault());
    QVERIFY(GeneralConfig::getFrom(profile) == GeneralConfig::getDefault());
    QVERIFY(LoginConfig::getFrom(profile) == LoginConfig::getDefault());
    QVERIFY(PaletteConfig::getFrom(profile) == PaletteConfig::getDefault());
    QVERIFY(RegionalConfig::getFrom(profile) == RegionalConfig::getDefault());
    QVERIFY(RoomTabPaneConfig::getFrom(profile) == RoomTabPaneConfig::getDefault());
    QVERIFY(TextMessageEditorConfig::getFrom(profile) == TextMessageEditorConfig::getDefault());
    QVERIFY(TextMessagePaneConfig::getFrom(profile) == TextMessagePaneConfig::getDefault());
    QVERIFY(ViewConfig::getFrom(profile) == ViewConfig::getDefault());
    QVERIFY(VisitorTableConfig::getFrom(profile) == VisitorTableConfig::getDefault());

    // The new profile was saved whole.
    QSettings settings;
    // The profile's own flag is stored as "true" while the flags inside sections are stored as
    // "TRUE", so the two spellings must not be mixed up. Section values lie at profile/<profile
    // name>/<section group>/<field>, with one more level for an event:
    // "events/visitorCall/playSound".
    QCOMPARE(settings.value(QStringLiteral("profile/default/isActive")).toString(), QStringLiteral("true"));
    QCOMPARE(settings.value(QStringLiteral("profile/default/general/m_bAutostart")).toString(), QStringLiteral("TRUE"));
    QCOMPARE(settings.value(QStringLiteral("profile/default/events/visitorCall/playSound")).toString(), QStringLiteral("TRUE"));
    QCOMPARE(settings.value(QStringLiteral("profile/default/visitorTable/m_showOnlyVisitorsInChat")).toString(), QStringLiteral("FALSE"));
    // The password field gets no key in the settings, unlike the other values checked here;
    // passwords belong to the credential store.
    QVERIFY(!settings.contains(QStringLiteral("profile/default/login/m_szOperatorPassword")));
}

void tst_Config::versionAndPlatform()
{
    const Config* config = Config::global();
    // The short string leaves out the build number, the long one appends it as a fourth part, and
    // buildNumber() gives the same part as an integer. These literals have to change together with
    // the version of the build.
    QCOMPARE(config->version().toMajorMinorPatchString(), QStringLiteral("7.2.6"));
    QCOMPARE(config->version().toMajorMinorPatchBuildString(), QStringLiteral("7.2.6.26111618"));
    QCOMPARE(config->version().buildNumber(), 26111618);
    QCOMPARE(config->platformId(), QStringLiteral("linux"));
}

void tst_Config::loginSetThroughTheProfileIsStoredInLowerCase()
{
    Profile* profile = Config::global()->findProfile(QStringLiteral("default"));
    QVERIFY(profile != nullptr);
    // The spy is connected before saveTo(), so no emission caused by the save can be missed.
    QSignalSpy updated(Config::global(), &ApplicationConfig::profileUpdated);

    // This is a copy: the setters below leave the profile untouched until saveTo() hands the copy
    // back.
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(QStringLiteral("Acme"));
    login.setOperatorLogin(QStringLiteral("Jane"));
    login.setOperatorPassword(QStringLiteral("pw"));
    login.saveTo(profile);

    // The profile keeps the spelling it was given in memory; lower case appears only in what is
    // written. So "Acme" is still read here while the store already holds "acme".
    QCOMPARE(LoginConfig::getFrom(profile).companyLogin(), QStringLiteral("Acme"));
    // wait() succeeds only on an emission that arrives after it starts. The test therefore also
    // holds that profileUpdated comes later, from the event loop, and not from within saveTo().
    QVERIFY(updated.wait(test_time::scaled(1000)));
    QCOMPARE(QSettings().value(QStringLiteral("profile/default/login/m_szCompanyLogin")).toString(), QStringLiteral("acme"));

    // Reading the store back replaces the spelling in memory, so "Acme" becomes "acme" and "Jane"
    // becomes "jane". Code that compares logins has to expect either form, depending on whether a
    // reload took place.
    profile->reload(profile->configSections());
    QCOMPARE(LoginConfig::getFrom(profile).companyLogin(), QStringLiteral("acme"));
    QCOMPARE(LoginConfig::getFrom(profile).operatorLogin(), QStringLiteral("jane"));
    QVERIFY(LoginConfig::getFrom(profile).isValidForLogin());
}

void tst_Config::sectionMissingFromTheStoreTakesItsDefaults()
{
    Profile* profile = Config::global()->findProfile(QStringLiteral("default"));
    ViewConfig view = ViewConfig::getFrom(profile);
    // The flag is moved off its default first. Otherwise the final comparison would succeed even
    // if reload() left the old section in place.
    view.m_isSplitModeEnabled = true;
    view.saveTo(profile);
    // Read without waiting: the value is in the store by the time saveTo() returns, although the
    // profileUpdated signal follows later.
    QCOMPARE(QSettings().value(QStringLiteral("profile/default/view/m_isSplitModeEnabled")).toString(), QStringLiteral("TRUE"));

    // Removing a group removes the keys beneath it. QSettings objects of one application share
    // their data within the process, so reload() sees the removal made through this temporary.
    QSettings().remove(QStringLiteral("profile/default/view"));
    profile->reload(profile->configSections());
    QVERIFY(ViewConfig::getFrom(profile) == ViewConfig::getDefault());
    // Nothing is written until the profile is next saved.
    QVERIFY(QSettings().childGroups().contains(QStringLiteral("profile")));
    QSettings settings;
    // Inside this group childGroups() lists the section groups directly, so a "view" written back
    // by reload() would show up by that name.
    settings.beginGroup(QStringLiteral("profile/default"));
    QVERIFY(!settings.childGroups().contains(QStringLiteral("view")));
}

TALVORA_TEST_CLASS(tst_Config)
#include "tst_config.moc"
