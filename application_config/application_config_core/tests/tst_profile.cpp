/*
 * Checks a Profile by the settings it leaves behind, the signals it emits and the critical lines
 * it logs. Each test starts from empty settings and an in-memory credential store, builds a
 * profile from a name and the section prototypes, and reads the keys under "profile/<name>".
 * Sections go in with saveTo() and come out with getFrom(). A changed section of a named profile
 * is stored at once, without save(), while its announcement waits for the event loop, so tests
 * that count or drop announcements call processEvents() first.
 */
#include "application_config_core/profile.h"
#include "credential_store/memorycredentialstore.h"
#include "optstesthelpers.h"
#include "test_support/testrunner.h"
#include "testsections.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace section_test;

class tst_Profile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these two around every test function, and around every row of a function with a
    // _data() partner, so no row sees the settings of another.
    void init();
    void cleanup();

    void storedActiveFlag_data();
    void storedActiveFlag();
    void saveWritesEverySectionAndTheFlag();
    void profileWithoutNameIsNotSaved();
    void onlyChangedSectionsAreRewritten();
    void setActiveSavesAndAnnouncesOnlyAChange();
    void renameChecksTheStoredGroups_data();
    void renameChecksTheStoredGroups();
    void announcementOfADestroyedProfileIsDropped();
    void jsonHoldsNameFlagAndSectionsWithoutPasswords();
    void showOptionsWidgetAsksForThePage();

private:
    // A member, not a local, because the global pointer refers to it from init() until cleanup()
    // takes it back.
    MemoryCredentialStore m_credentials;
};

void tst_Profile::init()
{
    QSettings().clear();
    m_credentials.clear();
    CredentialStore::setGlobal(&m_credentials);
}

void tst_Profile::cleanup()
{
    // Announcements still pending are delivered before the store is withdrawn. Deferred deletions
    // need the extra call, since processEvents() does not run them outside an event loop.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CredentialStore::setGlobal(nullptr);
}

void tst_Profile::storedActiveFlag_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("active");

    // An invalid variant stands for "no key": the test writes the flag only if the variant is
    // valid. A profile without a stored flag counts as active.
    QTest::newRow("missing") << QVariant() << true;
    QTest::newRow("true") << QVariant(QStringLiteral("true")) << true;
    // Case and surrounding blanks do not matter, but the word does: " True " is active, "yes" is
    // not.
    QTest::newRow("mixed case and blanks") << QVariant(QStringLiteral(" True ")) << true;
    QTest::newRow("false") << QVariant(QStringLiteral("false")) << false;
    QTest::newRow("other text") << QVariant(QStringLiteral("yes")) << false;
    // A variant holding an empty string is still valid, so the key is written, and a flag that is
    // present but empty reads as inactive, unlike a missing one.
    QTest::newRow("empty") << QVariant(QString()) << false;
}

void tst_Profile::storedActiveFlag()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, active);

    // Gives the profile a stored section in every row, so the last check shows that sections load
    // whatever the flag says.
    QSettings().setValue(QStringLiteral("profile/p/colours/m_accent"), QStringLiteral("red"));
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("profile/p/isActive"), stored);

    Profile profile(QStringLiteral("p"), profilePrototypes());
    QCOMPARE(profile.isActive(), active);
    QCOMPARE(ColourSection::getFrom(&profile).m_accent, QStringLiteral("red"));
}

void tst_Profile::saveWritesEverySectionAndTheFlag()
{
    Profile profile(QStringLiteral("p"), profilePrototypes());
    profile.save();
    // The list is exact, so an extra key fails the test as well. The login section also has a
    // password, and no key for it may appear here.
    QCOMPARE(sortedKeysUnder(QStringLiteral("profile/p")),
        (QStringList { QStringLiteral("colours/m_accent"), QStringLiteral("colours/m_recent/Size"), QStringLiteral("isActive"),
            QStringLiteral("login/m_bRememberPassword"), QStringLiteral("login/m_szCompanyLogin") }));
    QCOMPARE(QSettings().value(QStringLiteral("profile/p/isActive")).toString(), QStringLiteral("true"));
}

void tst_Profile::profileWithoutNameIsNotSaved()
{
    Profile profile(QString(), profilePrototypes());
    // Created before save() so that it catches the line save() logs, whose text is the condition
    // that stopped it.
    opts_test::CriticalLines critical;
    profile.save();
    QCOMPARE(critical.lines(), QStringList { QStringLiteral("m_profileName.isEmpty()") });
    QVERIFY(QSettings().allKeys().isEmpty());

    // Changes are still held and announced.
    QSignalSpy updated(&profile, &Profile::profileUpdated);
    ColourSection colours;
    colours.m_accent = QStringLiteral("red");
    colours.saveTo(&profile);
    QCoreApplication::processEvents();
    QCOMPARE(updated.size(), 1);
    QVERIFY(QSettings().allKeys().isEmpty());
}

void tst_Profile::onlyChangedSectionsAreRewritten()
{
    Profile profile(QStringLiteral("p"), profilePrototypes());
    profile.save();
    // Two keys that no section knows tell a rewritten group from an untouched one: rewriting drops
    // "stale" from the login group, while "marker" survives because the colours did not change.
    // They are planted after save(), which writes every section.
    QSettings().setValue(QStringLiteral("profile/p/colours/marker"), QStringLiteral("left alone"));
    QSettings().setValue(QStringLiteral("profile/p/login/stale"), QStringLiteral("goes"));

    LoginSection login = LoginSection::getFrom(&profile);
    login.m_companyLogin = QStringLiteral("acme");
    login.saveTo(&profile);

    QCOMPARE(QSettings().value(QStringLiteral("profile/p/colours/marker")).toString(), QStringLiteral("left alone"));
    QVERIFY(!QSettings().contains(QStringLiteral("profile/p/login/stale")));
    QCOMPARE(QSettings().value(QStringLiteral("profile/p/login/m_szCompanyLogin")).toString(), QStringLiteral("acme"));
}

void tst_Profile::setActiveSavesAndAnnouncesOnlyAChange()
{
    Profile profile(QStringLiteral("p"), profilePrototypes());
    QSignalSpy changed(&profile, &Profile::activeChanged);

    // With nothing stored the profile is already active, so this call changes nothing: no signal,
    // and not even a first save.
    profile.setActive(true);
    QCOMPARE(changed.size(), 0);
    QVERIFY(QSettings().allKeys().isEmpty());

    profile.setActive(false);
    // The repeated call must stay silent, so two calls give one signal.
    profile.setActive(false);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!profile.isActive());
    QCOMPARE(QSettings().value(QStringLiteral("profile/p/isActive")).toString(), QStringLiteral("false"));
    // A second profile of the same name reads the flag back from the settings, not from the first
    // object.
    QVERIFY(!Profile(QStringLiteral("p"), profilePrototypes()).isActive());
}

void tst_Profile::renameChecksTheStoredGroups_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<bool>("refusalLogged");

    QTest::newRow("free name") << QStringLiteral("q") << true << false;
    // The only stored group this name matches is the profile's own, so a change of case alone is
    // allowed.
    QTest::newRow("own name in other case") << QStringLiteral("P") << true << false;
    QTest::newRow("own name") << QStringLiteral("p") << false << false;
    // An exact match with another group is refused without a log line; the next row, which differs
    // only in case, is refused with one.
    QTest::newRow("another group") << QStringLiteral("other") << false << false;
    QTest::newRow("another group in other case") << QStringLiteral("Other") << false << true;
    // A slash separates groups in a settings key, so this name would put the profile inside the
    // group of "other".
    QTest::newRow("slash") << QStringLiteral("other/login") << false << true;
}

void tst_Profile::renameChecksTheStoredGroups()
{
    QFETCH(QString, newName);
    QFETCH(bool, renamed);
    QFETCH(bool, refusalLogged);

    // "other" exists only as stored keys, with no Profile object, so a refusal has to come from
    // looking at the settings.
    QSettings().setValue(QStringLiteral("profile/other/colours/m_accent"), QStringLiteral("red"));
    Profile profile(QStringLiteral("p"), profilePrototypes());
    profile.save();
    QSignalSpy nameChanged(&profile, &Profile::profileNameChanged);

    // Starts after save(), so only lines logged by rename() are counted.
    opts_test::CriticalLines critical;
    profile.rename(newName);

    QCOMPARE(nameChanged.size(), renamed ? 1 : 0);
    QCOMPARE(critical.lines().size(), refusalLogged ? 1 : 0);
    QCOMPARE(profile.profileName(), renamed ? newName : QStringLiteral("p"));
    QSettings settings;
    settings.beginGroup(QStringLiteral("profile"));
    QStringList groups = settings.childGroups();
    std::sort(groups.begin(), groups.end());
    // Exactly two groups may remain. Renaming to "q" leaves "other" and "q", so the old group must
    // be gone; the refused "Other" leaves "other" and "p". Both lists are sorted so that the order
    // of childGroups() does not matter.
    QStringList expected { QStringLiteral("other"), renamed ? newName : QStringLiteral("p") };
    std::sort(expected.begin(), expected.end());
    QCOMPARE(groups, expected);
    QCOMPARE(QSettings().value(QStringLiteral("profile/other/colours/m_accent")).toString(), QStringLiteral("red"));
}

void tst_Profile::announcementOfADestroyedProfileIsDropped()
{
    // On the heap, so that it can be deleted between the change and the event loop turn that would
    // announce it.
    auto* profile = new Profile(QStringLiteral("p"), profilePrototypes());
    ColourSection colours;
    colours.m_accent = QStringLiteral("red");
    colours.saveTo(profile);
    delete profile;
    // Would reach the destroyed profile if the announcement were not dropped.
    QCoreApplication::processEvents();
    QCOMPARE(QSettings().value(QStringLiteral("profile/p/colours/m_accent")).toString(), QStringLiteral("red"));
}

void tst_Profile::jsonHoldsNameFlagAndSectionsWithoutPasswords()
{
    Profile profile(QStringLiteral("p"), profilePrototypes());
    LoginSection login;
    login.m_companyLogin = QStringLiteral("acme");
    login.m_password = QStringLiteral("Login-Secret");
    login.saveTo(&profile);
    // Differs from the default, so the JSON has to carry the current flag. The comparison below
    // also wants a JSON boolean, not the text "false".
    profile.setActive(false);

    const QJsonObject json = profile.toJson();
    QCOMPARE(json.value(QStringLiteral("profileName")).toString(), QStringLiteral("p"));
    QCOMPARE(json.value(QStringLiteral("isActive")), QJsonValue(false));
    const QJsonArray sections = json.value(QStringLiteral("configSections")).toArray();
    QCOMPARE(sections.size(), 2);
    // Searches the whole serialised text, so the password is found under whatever key or depth it
    // might appear.
    QVERIFY(!QString::fromUtf8(QJsonDocument(json).toJson()).contains(QStringLiteral("Login-Secret")));
}

void tst_Profile::showOptionsWidgetAsksForThePage()
{
    Profile profile(QStringLiteral("p"), profilePrototypes());
    QSignalSpy requested(&profile, &Profile::showOptionsWidgetRequested);
    // Called by name through the meta-object, so renaming the slot or changing its parameter
    // breaks this at run time, not at compile time. Caller and profile share a thread, so the call
    // is direct and the signal can be counted at once.
    QVERIFY(QMetaObject::invokeMethod(&profile, "showOptionsWidget", Q_ARG(QString, QStringLiteral("LoginOptionsPage"))));
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first().at(0).value<Profile*>(), &profile);
    QCOMPARE(requested.first().at(1).toString(), QStringLiteral("LoginOptionsPage"));
}

TALVORA_TEST_CLASS(tst_Profile)

#include "tst_profile.moc"
