/*
 * Runs ApplicationConfig against the application's QSettings store and an in-memory credential
 * store, and checks what ends up in both and which signals go out. A test usually plants raw keys,
 * calls startConfig(), attaches signal spies and then works through the public calls. Planting has
 * to come first, because registering the profile sections is what reads the stored profiles or,
 * with none stored, creates "default". Changes saved into sections are stored at once but
 * announced on the next event loop turn, so those tests call nextEventLoopTurn() before they count
 * signals. Both stores are process-wide state, which init() empties before every test.
 */
#include "application_config_core/applicationconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "optstesthelpers.h"
#include "test_support/messagecounter.h"
#include "test_support/testrunner.h"
#include "testsections.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace section_test;

namespace {

// Lists the names directly below "profile". A QSettings group exists only while some key lies in
// it, so one planted key is enough for a profile to appear here, and removing its last key makes
// it vanish. Sorted, so that comparisons do not depend on the order in which the backend lists
// groups.
QStringList profileGroups()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("profile"));
    QStringList groups = settings.childGroups();
    std::sort(groups.begin(), groups.end());
    return groups;
}

// Delivers queued calls, which is how the update signals of saved sections arrive. Objects waiting
// in deleteLater() need runDeferredDeletes() instead.
void nextEventLoopTurn()
{
    QCoreApplication::processEvents();
}

void runDeferredDeletes()
{
    // The null receiver means every object with a pending event, and the event type limits the
    // call to deferred deletes. Other posted events stay queued, so this does not also deliver
    // update signals.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// QtTest runs every private slot as a test of its own, except init(), cleanup() and the slots
// ending in _data. No test may rely on what another one left behind.
class tst_ApplicationConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void emptyStoreGivesOneActiveDefaultProfile();
    void storedProfilesLoadWithoutAnnouncement();
    void registeringAKnownClassChangesNothing();
    void registeringANewClassLoadsItIntoEveryProfile();
    void commonSectionsLoadAndAnnounceOnTheNextTurn();
    void twoSavesInOneTurnAnnounceTwiceWithTheFinalValues();
    void savingAnUnregisteredClassStoresAndAnnouncesNothing();
    // QtTest calls the slot with the _data suffix first and then the test once per row, with
    // init() and cleanup() around each row. The two names must stay in step, or the test finds no
    // data to fetch.
    void findIgnoresLetterCase_data();
    void findIgnoresLetterCase();
    void renameMovesTheWholeProfile();
    void renameToATakenNameChangesNothing_data();
    void renameToATakenNameChangesNothing();
    void refusedProfileNames_data();
    void refusedProfileNames();
    void deleteUsesTheStoredName();
    void deleteOfAnUnusableNameRemovesNothing_data();
    void deleteOfAnUnusableNameRemovesNothing();
    void profileWhoseGroupWentIsDeletedAtTheNextReload();
    void activeFlagIsForwarded();

private:
    // Constructs the config and registers the test sections, as the console's
    // configuration does at start.
    ApplicationConfig* startConfig();
    void plantProfile(const QString& name, const QString& accent);

    // Declared before m_config, so it is destroyed after it: members go in reverse order.
    MemoryCredentialStore m_credentials;
    // The only owner of the config. The pointer returned by startConfig() is valid until this is
    // reset or replaced.
    std::unique_ptr<ApplicationConfig> m_config;
};

// Both stores must be empty and the global credential store set before a test constructs its
// config, since loading and saving sections go through them.
void tst_ApplicationConfig::init()
{
    // The temporary objects used throughout work because QSettings objects for the same store
    // share their contents within a process: a value set through one is seen at once through the
    // next.
    QSettings().clear();
    m_credentials.clear();
    CredentialStore::setGlobal(&m_credentials);
}

// The order matters. The config goes first, then the profiles still waiting for deletion, and the
// credential store is withdrawn last, so it is in place while the others are being destroyed.
void tst_ApplicationConfig::cleanup()
{
    m_config.reset();
    runDeferredDeletes();
    CredentialStore::setGlobal(nullptr);
}

// Everything a test wants loaded must be in the store before this call. Signals sent during
// registration are over when it returns, so a test interested in them has to build the config
// itself and attach its spies in between.
ApplicationConfig* tst_ApplicationConfig::startConfig()
{
    m_config = std::make_unique<ApplicationConfig>(nullptr);
    // The set takes ownership of the section created here and deletes it, so the bare new does not
    // leak.
    m_config->registerCommonConfigSections(ConfigSections({ new ProxySection }));
    m_config->registerProfileConfigSections(profilePrototypes());
    return m_config.get();
}

void tst_ApplicationConfig::plantProfile(const QString& name, const QString& accent)
{
    // For example, name "a" and accent "green" set profile/a/colours/m_accent to "green". The
    // other values of the profile are left out of the store and load as defaults.
    QSettings().setValue(QStringLiteral("profile/") + name + QStringLiteral("/colours/m_accent"), accent);
}

// Builds the config step by step instead of calling startConfig(), because the spy has to be
// attached between construction and registration to catch profileCreated.
void tst_ApplicationConfig::emptyStoreGivesOneActiveDefaultProfile()
{
    m_config = std::make_unique<ApplicationConfig>(nullptr);
    // The instance is reachable through global() as soon as it is constructed, before any section
    // is registered.
    QCOMPARE(ApplicationConfig::global(), m_config.get());
    QSignalSpy created(m_config.get(), &ApplicationConfig::profileCreated);
    m_config->registerCommonConfigSections(ConfigSections({ new ProxySection }));
    m_config->registerProfileConfigSections(profilePrototypes());

    // No event loop turn is needed: the creation is announced inside the registering call.
    QCOMPARE(created.size(), 1);
    QCOMPARE(m_config->profiles().size(), 1);
    Profile* profile = m_config->profiles().first();
    QCOMPARE(created.first().first().value<Profile*>(), profile);
    QCOMPARE(profile->profileName(), QStringLiteral("default"));
    QVERIFY(profile->isActive());
    QCOMPARE(m_config->profiles().activeProfiles(), QList<Profile*> { profile });
    QVERIFY(profile->configSections() == profilePrototypes());
    // A newly created profile is written out at once with its default values. The list holds no
    // password key, and the empty m_recent list still leaves its Size entry.
    QCOMPARE(sortedKeysUnder(QStringLiteral("profile/default")),
        (QStringList { QStringLiteral("colours/m_accent"), QStringLiteral("colours/m_recent/Size"), QStringLiteral("isActive"),
            QStringLiteral("login/m_bRememberPassword"), QStringLiteral("login/m_szCompanyLogin") }));
    QCOMPARE(QSettings().value(QStringLiteral("profile/default/isActive")).toString(), QStringLiteral("true"));
    // Application-wide sections are loaded, not written, at start.
    QVERIFY(sortedKeysUnder(QStringLiteral("common_configs")).isEmpty());

    // QPointer turns null when its object is destroyed. As no deferred deletes are run after the
    // reset, this shows that the config destroys its profiles directly in its own destructor.
    QPointer<Profile> owned = profile;
    m_config.reset();
    QVERIFY(owned.isNull());
}

// With profiles in the store, registration only loads them: no "default" is added and neither
// signal is sent.
void tst_ApplicationConfig::storedProfilesLoadWithoutAnnouncement()
{
    plantProfile(QStringLiteral("b"), QStringLiteral("red"));
    plantProfile(QStringLiteral("a"), QStringLiteral("green"));
    // The flag is read without regard to letter case or surrounding blanks, so " False " gives an
    // inactive profile and " True " an active one.
    QSettings().setValue(QStringLiteral("profile/a/isActive"), QStringLiteral(" False "));
    QSettings().setValue(QStringLiteral("profile/b/isActive"), QStringLiteral(" True "));

    m_config = std::make_unique<ApplicationConfig>(nullptr);
    QSignalSpy created(m_config.get(), &ApplicationConfig::profileCreated);
    QSignalSpy updated(m_config.get(), &ApplicationConfig::profileUpdated);
    m_config->registerProfileConfigSections(profilePrototypes());

    QCOMPARE(created.size(), 0);
    QCOMPARE(updated.size(), 0);
    QCOMPARE(m_config->profiles().size(), 2);
    // Looked up by name, so the test does not depend on the order in which the profiles were
    // loaded.
    Profile* a = m_config->findProfile(QStringLiteral("a"));
    Profile* b = m_config->findProfile(QStringLiteral("b"));
    QVERIFY(a && b);
    QCOMPARE(ColourSection::getFrom(a).m_accent, QStringLiteral("green"));
    QCOMPARE(ColourSection::getFrom(b).m_accent, QStringLiteral("red"));
    QVERIFY(!a->isActive());
    QVERIFY(b->isActive());
    // activeProfiles() filters the full list: two profiles are loaded, but only b remains here.
    QCOMPARE(m_config->profiles().activeProfiles(), QList<Profile*> { b });
}

// ColourSection is already among the prototypes registered by startConfig(), so this second
// registration must neither replace values nor read the store again.
void tst_ApplicationConfig::registeringAKnownClassChangesNothing()
{
    ApplicationConfig* config = startConfig();
    QSignalSpy updated(config, &ApplicationConfig::profileUpdated);
    QSignalSpy created(config, &ApplicationConfig::profileCreated);
    // A stored change would show if the profiles were read again.
    plantProfile(QStringLiteral("default"), QStringLiteral("changed elsewhere"));

    ColourSection other;
    other.m_accent = QStringLiteral("ignored");
    // Neither "ignored" from this object nor "changed elsewhere" from the store may reach the
    // profile, which keeps "blue".
    config->registerProfileConfigSection(other);
    // Gives a queued announcement the chance to arrive. Without this turn the zero counts below
    // would not rule one out.
    nextEventLoopTurn();

    QCOMPARE(updated.size(), 0);
    QCOMPARE(created.size(), 0);
    QCOMPARE(ColourSection::getFrom(config->profiles().first()).m_accent, QStringLiteral("blue"));
}

// A class may be registered after the profiles are loaded. Its values are then read for the
// existing profiles, while their other sections stay registered.
void tst_ApplicationConfig::registeringANewClassLoadsItIntoEveryProfile()
{
    plantProfile(QStringLiteral("plain"), QStringLiteral("blue"));
    plantProfile(QStringLiteral("tuned"), QStringLiteral("blue"));
    // Stored before LateSection is known to the config. The text "9" has to come back as the
    // number 9, whereas "plain" has no such key and gets the default 3.
    QSettings().setValue(QStringLiteral("profile/tuned/late/m_level"), QStringLiteral("9"));
    ApplicationConfig* config = startConfig();
    QSignalSpy updated(config, &ApplicationConfig::profileUpdated);

    config->registerProfileConfigSection(LateSection());

    Profile* plain = config->findProfile(QStringLiteral("plain"));
    Profile* tuned = config->findProfile(QStringLiteral("tuned"));
    QCOMPARE(LateSection::getFrom(plain).m_level, 3);
    QCOMPARE(LateSection::getFrom(tuned).m_level, 9);
    // At once, and only where the stored values differ from the defaults.
    QCOMPARE(updated.size(), 1);
    // The old set in the event already contains the new class with its default, so a listener can
    // compare old and new without checking whether the section exists: 3 before, 9 after.
    const auto event = updated.first().first().value<ProfileUpdatedEvent>();
    QCOMPARE(event.profile(), tuned);
    QCOMPARE(LateSection::getFrom(event.oldConfigSections()).m_level, 3);
    QCOMPARE(LateSection::getFrom(event.newConfigSections()).m_level, 9);
    // Nothing is written until the profile is next saved.
    QVERIFY(!QSettings().contains(QStringLiteral("profile/plain/late/m_level")));
}

// Shows the two halves of a save: the stores change inside saveTo(), the signal follows on the
// next turn.
void tst_ApplicationConfig::commonSectionsLoadAndAnnounceOnTheNextTurn()
{
    QSettings().setValue(QStringLiteral("common_configs/connection/m_proxyServerAddress"), QStringLiteral("stored.example"));
    ApplicationConfig* config = startConfig();
    QCOMPARE(ProxySection::getFrom(config).m_proxyServerAddress, QStringLiteral("stored.example"));
    QSignalSpy updated(config, &ApplicationConfig::configUpdated);

    ProxySection proxy = ProxySection::getFrom(config);
    // Saves the values just read. Nothing differs, so this call adds no event, and the count after
    // the turn is 1 and not 2.
    proxy.saveTo(config);
    proxy.m_proxyServerAddress = QStringLiteral("new.example");
    proxy.m_proxyUserPasswd = QStringLiteral("Proxy-Secret");
    proxy.saveTo(config);

    QCOMPARE(updated.size(), 0);
    QCOMPARE(QSettings().value(QStringLiteral("common_configs/connection/m_proxyServerAddress")).toString(), QStringLiteral("new.example"));
    // The password is kept apart from the settings, in the credential store, under the same path
    // its settings key would have.
    QCOMPARE(m_credentials.paths(), QStringList { QStringLiteral("common_configs/connection/m_proxyUserPasswd") });
    nextEventLoopTurn();
    QCOMPARE(updated.size(), 1);
    const auto event = updated.first().first().value<ConfigUpdatedEvent>();
    // The event carries the values from before the save, although the config itself already holds
    // the new ones when the signal is delivered.
    QCOMPARE(ProxySection::getFrom(event.oldConfigSections()).m_proxyServerAddress, QStringLiteral("stored.example"));
    QCOMPARE(ProxySection::getFrom(event.newConfigSections()).m_proxyServerAddress, QStringLiteral("new.example"));
}

// Announcements are not merged. Each save keeps its own old values, but the new values are those
// in force at delivery, so a listener cannot see every intermediate state as new.
void tst_ApplicationConfig::twoSavesInOneTurnAnnounceTwiceWithTheFinalValues()
{
    ApplicationConfig* config = startConfig();
    Profile* profile = config->profiles().first();
    QSignalSpy updated(config, &ApplicationConfig::profileUpdated);
    // The profile sends a signal of its own beside the one from the config, and both must arrive
    // once per save.
    QSignalSpy profileUpdated(profile, &Profile::profileUpdated);

    ColourSection colours = ColourSection::getFrom(profile);
    colours.m_accent = QStringLiteral("green");
    colours.saveTo(profile);
    colours.m_accent = QStringLiteral("red");
    colours.saveTo(profile);

    QCOMPARE(updated.size(), 0);
    nextEventLoopTurn();
    QCOMPARE(updated.size(), 2);
    QCOMPARE(profileUpdated.size(), 2);
    const QStringList oldAccents { QStringLiteral("blue"), QStringLiteral("green") };
    // Traced: the first event goes from "blue" to "red" and the second from "green" to "red". The
    // "green" of the first save appears only as an old value.
    for (int i = 0; i < 2; ++i) {
        const auto event = updated.at(i).first().value<ProfileUpdatedEvent>();
        QCOMPARE(event.profile(), profile);
        QCOMPARE(ColourSection::getFrom(event.oldConfigSections()).m_accent, oldAccents.at(i));
        QCOMPARE(ColourSection::getFrom(event.newConfigSections()).m_accent, QStringLiteral("red"));
    }
    QCOMPARE(QSettings().value(QStringLiteral("profile/default/colours/m_accent")).toString(), QStringLiteral("red"));

    // The same values again: nothing stored, nothing announced.
    QSettings().setValue(QStringLiteral("profile/default/colours/m_accent"), QStringLiteral("marker"));
    // The save is compared with the values in memory, not with the store. Memory already holds
    // "red", so nothing is written and "marker" survives.
    colours.saveTo(profile);
    nextEventLoopTurn();
    QCOMPARE(updated.size(), 2);
    QCOMPARE(QSettings().value(QStringLiteral("profile/default/colours/m_accent")).toString(), QStringLiteral("marker"));
}

// Saving needs a registered class. For any other the call is refused with a critical line, and the
// caller gets no section, key or signal.
void tst_ApplicationConfig::savingAnUnregisteredClassStoresAndAnnouncesNothing()
{
    ApplicationConfig* config = startConfig();
    QSignalSpy updated(config, &ApplicationConfig::profileUpdated);
    QSignalSpy configUpdated(config, &ApplicationConfig::configUpdated);
    // Collects critical log lines from here on. Created after startConfig(), so the count covers
    // the saves alone.
    opts_test::CriticalLines critical;

    LateSection late;
    late.m_level = 7;
    // One attempt goes to a profile and one to the application-wide sections, which accounts for
    // the two lines expected below.
    late.saveTo(config->profiles().first());
    late.saveTo(config);
    nextEventLoopTurn();

    QCOMPARE(critical.lines().size(), 2);
    QVERIFY(critical.lines().first().startsWith(QStringLiteral("ConfigSection type is not registered: LateSection.")));
    QCOMPARE(updated.size(), 0);
    QCOMPARE(configUpdated.size(), 0);
    QVERIFY(!QSettings().contains(QStringLiteral("profile/default/late/m_level")));

    // A section read before its class is registered: the default, and a critical line.
    QCOMPARE(LateSection::getFrom(config->profiles().first()).m_level, 3);
    // Reading is refused more gently than saving: the caller still gets a usable section with
    // default values, and this extra line tells of the missing class.
    QCOMPARE(critical.lines().last(), QStringLiteral("ConfigSection not found by configSectionClassName=LateSection"));
}

void tst_ApplicationConfig::findIgnoresLetterCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    QTest::newRow("exact") << QStringLiteral("default") << true;
    QTest::newRow("upper case") << QStringLiteral("DEFAULT") << true;
    QTest::newRow("mixed case") << QStringLiteral("Default") << true;
    // A longer name that begins with an existing one must not match: the whole name is compared.
    QTest::newRow("other") << QStringLiteral("defaults") << false;
}

void tst_ApplicationConfig::findIgnoresLetterCase()
{
    QFETCH(QString, name);
    QFETCH(bool, found);

    ApplicationConfig* config = startConfig();
    QSignalSpy created(config, &ApplicationConfig::profileCreated);
    QCOMPARE(config->findProfile(name) != nullptr, found);
    if (found) {
        QCOMPARE(config->findProfile(name)->profileName(), QStringLiteral("default"));
        // getOrCreateProfile() follows the same rule as findProfile(). With "DEFAULT" it returns
        // the existing profile and creates no second one that differs only in letter case.
        QCOMPARE(config->getOrCreateProfile(name), config->profiles().first());
        QCOMPARE(created.size(), 0);
    }
}

// A rename has to move three things together: the settings group, the credential entries and the
// name in the Profile object.
void tst_ApplicationConfig::renameMovesTheWholeProfile()
{
    plantProfile(QStringLiteral("a"), QStringLiteral("green"));
    ApplicationConfig* config = startConfig();
    Profile* a = config->findProfile(QStringLiteral("a"));
    LoginSection login;
    login.m_companyLogin = QStringLiteral("acme");
    login.m_password = QStringLiteral("Login-Secret");
    login.saveTo(a);
    // Inactive is not the default, so finding "false" under the new name proves that the flag was
    // moved and not created afresh.
    a->setActive(false);
    QSignalSpy renamed(config, &ApplicationConfig::profileNameChanged);
    QSignalSpy deleted(config, &ApplicationConfig::profileDeleted);

    // The old name is given in another letter case on purpose. The event must report the stored
    // spelling "a", and the group removed must be the stored one.
    config->renameProfile(QStringLiteral("A"), QStringLiteral("b"));

    QCOMPARE(renamed.size(), 1);
    const auto event = renamed.first().first().value<ProfileNameChangedEvent>();
    QCOMPARE(event.profile(), a);
    QCOMPARE(event.oldProfileName(), QStringLiteral("a"));
    QCOMPARE(a->profileName(), QStringLiteral("b"));
    QCOMPARE(deleted.size(), 0);
    // Only "b" is left: a copy without removal of the old group would bring "a" back at the next
    // start.
    QCOMPARE(profileGroups(), QStringList { QStringLiteral("b") });
    QCOMPARE(sortedKeysUnder(QStringLiteral("profile/b")),
        (QStringList { QStringLiteral("colours/m_accent"), QStringLiteral("colours/m_recent/Size"), QStringLiteral("isActive"),
            QStringLiteral("login/m_bRememberPassword"), QStringLiteral("login/m_szCompanyLogin") }));
    QCOMPARE(QSettings().value(QStringLiteral("profile/b/colours/m_accent")).toString(), QStringLiteral("green"));
    QCOMPARE(QSettings().value(QStringLiteral("profile/b/isActive")).toString(), QStringLiteral("false"));
    // The password entry moved as well. Had it stayed under profile/a, the renamed profile would
    // have lost its password.
    QCOMPARE(m_credentials.paths(), QStringList { QStringLiteral("profile/b/login/m_szOperatorPassword") });
    QCOMPARE(config->profiles().size(), 1);
    // The object is kept through the rename, so pointers to the profile held elsewhere stay valid.
    QCOMPARE(config->profiles().first(), a);
}

void tst_ApplicationConfig::renameToATakenNameChangesNothing_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    // Tells a refusal, which logs one critical line, from a request with nothing to do, which
    // passes silently.
    QTest::addColumn<bool>("refusalLogged");

    // Matching ignores letter case, so "Default" already names this profile. The rename has no
    // effect, not even on the spelling.
    QTest::newRow("own name in other case") << QStringLiteral("default") << QStringLiteral("Default") << false;
    QTest::newRow("other profile") << QStringLiteral("default") << QStringLiteral("other") << true;
    QTest::newRow("other profile in other case") << QStringLiteral("default") << QStringLiteral("OTHER") << true;
    // An unknown old name is silently ignored, although the new name would be free.
    QTest::newRow("no such profile") << QStringLiteral("missing") << QStringLiteral("new") << false;
    QTest::newRow("name with slash") << QStringLiteral("default") << QStringLiteral("x/y") << true;
    QTest::newRow("name with backslash") << QStringLiteral("default") << QStringLiteral("x\\y") << true;
    QTest::newRow("empty name") << QStringLiteral("default") << QString() << true;
}

void tst_ApplicationConfig::renameToATakenNameChangesNothing()
{
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(bool, refusalLogged);

    plantProfile(QStringLiteral("other"), QStringLiteral("red"));
    ApplicationConfig* config = startConfig();
    // The store holds "other", so startConfig() creates no "default". The rows need both profiles,
    // hence the explicit call.
    config->getOrCreateProfile(QStringLiteral("default"));
    const QStringList groupsBefore = profileGroups();
    QSignalSpy renamed(config, &ApplicationConfig::profileNameChanged);

    opts_test::CriticalLines critical;
    config->renameProfile(oldName, newName);

    QCOMPARE(renamed.size(), 0);
    QCOMPARE(profileGroups(), groupsBefore);
    QCOMPARE(critical.lines().size(), refusalLogged ? 1 : 0);
    // Holds for every row, since none of these requests may take "default" away.
    QVERIFY(config->findProfile(QStringLiteral("default")));
}

void tst_ApplicationConfig::refusedProfileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << QString() << QStringLiteral("A profile name must not be empty.");
    // A slash separates groups in a settings path, so such a name would not denote a single group
    // below "profile".
    QTest::newRow("slash") << QStringLiteral("../common_configs")
                           << QStringLiteral("The profile name \"../common_configs\" must not contain \"/\" or \"\\\".");
    // The doubled backslash is C++ escaping: the name has the three characters a, backslash and b.
    // QSettings can treat a backslash as a separator as well, so it is refused like the slash.
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("The profile name \"a\\b\" must not contain \"/\" or \"\\\".");
}

void tst_ApplicationConfig::refusedProfileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);

    ApplicationConfig* config = startConfig();
    QSignalSpy created(config, &ApplicationConfig::profileCreated);
    const QStringList keysBefore = sortedKeysUnder(QString());

    opts_test::CriticalLines critical;
    // A refused name yields null and no fallback profile, so callers have to check the result.
    QCOMPARE(config->getOrCreateProfile(name), nullptr);
    QCOMPARE(critical.lines(), QStringList { message });
    QCOMPARE(created.size(), 0);
    QCOMPARE(config->profiles().size(), 1);
    // The refusal comes before anything is written: the keys are the same as before the call.
    QCOMPARE(sortedKeysUnder(QString()), keysBefore);
}

// The caller's spelling serves only to find the profile. Settings and credentials must be removed
// under the stored name, as a group "WORK" does not exist.
void tst_ApplicationConfig::deleteUsesTheStoredName()
{
    plantProfile(QStringLiteral("default"), QStringLiteral("blue"));
    plantProfile(QStringLiteral("work"), QStringLiteral("red"));
    ApplicationConfig* config = startConfig();
    // A QPointer, because the test has to see when the object is destroyed.
    QPointer<Profile> work = config->findProfile(QStringLiteral("work"));
    LoginSection login;
    login.m_password = QStringLiteral("Work-Secret");
    login.saveTo(work.data());
    // Both profiles get the same password, so the check on the credential paths shows that the
    // entry of "work" went and its neighbour stayed.
    login.saveTo(config->findProfile(QStringLiteral("default")));
    QSignalSpy deleted(config, &ApplicationConfig::profileDeleted);
    QSignalSpy profileDeleted(work.data(), &Profile::profileDeleted);

    config->deleteProfile(QStringLiteral("WORK"));

    QCOMPARE(deleted.size(), 1);
    QCOMPARE(profileDeleted.size(), 1);
    QCOMPARE(deleted.first().first().value<Profile*>(), work.data());
    QCOMPARE(config->profiles().size(), 1);
    QCOMPARE(profileGroups(), QStringList { QStringLiteral("default") });
    QCOMPARE(m_credentials.paths(), QStringList { QStringLiteral("profile/default/login/m_szOperatorPassword") });
    // Deletion is deferred. Listeners of either signal can still use the profile, and it
    // disappears only when the deferred deletes run.
    QVERIFY(!work.isNull());
    runDeferredDeletes();
    QVERIFY(work.isNull());
}

// Each of these names, if simply joined to "profile/", would hit a group other than that of one
// whole profile.
void tst_ApplicationConfig::deleteOfAnUnusableNameRemovesNothing_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("empty: would be every profile") << QString();
    QTest::newRow("a group inside a profile") << QStringLiteral("default/login");
    QTest::newRow("backslash") << QStringLiteral("default\\login");
}

void tst_ApplicationConfig::deleteOfAnUnusableNameRemovesNothing()
{
    QFETCH(QString, name);

    ApplicationConfig* config = startConfig();
    LoginSection login;
    // Gives the profile a credential entry too, so that losing it by mistake would show in the
    // last check.
    login.m_password = QStringLiteral("Kept-Secret");
    login.saveTo(config->profiles().first());
    const QStringList keysBefore = sortedKeysUnder(QString());
    QSignalSpy deleted(config, &ApplicationConfig::profileDeleted);

    opts_test::CriticalLines critical;
    config->deleteProfile(name);

    // Unlike renaming an unknown profile, asking for the deletion of an unusable name is logged.
    QCOMPARE(critical.lines().size(), 1);
    QCOMPARE(deleted.size(), 0);
    QCOMPARE(sortedKeysUnder(QString()), keysBefore);
    QCOMPARE(m_credentials.paths().size(), 1);
}

// The config does not watch the store. The loss is noticed when the profiles are read again, which
// happens on registering a class that is new to it.
void tst_ApplicationConfig::profileWhoseGroupWentIsDeletedAtTheNextReload()
{
    plantProfile(QStringLiteral("kept"), QStringLiteral("red"));
    plantProfile(QStringLiteral("gone"), QStringLiteral("red"));
    ApplicationConfig* config = startConfig();
    QCOMPARE(config->profiles().size(), 2);
    Profile* gone = config->findProfile(QStringLiteral("gone"));
    QSignalSpy deleted(config, &ApplicationConfig::profileDeleted);

    // Another process removes the group.
    QSettings().remove(QStringLiteral("profile/gone"));
    // LateSection serves only as the trigger. A class already registered would cause no reload.
    config->registerProfileConfigSection(LateSection());

    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.first().first().value<Profile*>(), gone);
    QCOMPARE(config->profiles().size(), 1);
    // One profile is left in the store, so no "default" is created in place of the lost one.
    QCOMPARE(config->profiles().first()->profileName(), QStringLiteral("kept"));
}

void tst_ApplicationConfig::activeFlagIsForwarded()
{
    ApplicationConfig* config = startConfig();
    Profile* profile = config->profiles().first();
    QSignalSpy forwarded(config, &ApplicationConfig::profileActiveChanged);

    profile->setActive(false);
    // The second call changes nothing and must send nothing, hence one signal and not two.
    profile->setActive(false);

    QCOMPARE(forwarded.size(), 1);
    QCOMPARE(forwarded.first().first().value<Profile*>(), profile);
    // The only profile may be switched off too, so code using activeProfiles() must cope with an
    // empty list.
    QVERIFY(config->profiles().activeProfiles().isEmpty());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included below, after
// the class definition.
TALVORA_TEST_CLASS(tst_ApplicationConfig)

#include "tst_applicationconfig.moc"
