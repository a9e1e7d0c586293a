/*
 * Checks both needs classes against a real profile. Two tests construct the object first and save
 * settings afterwards, so a changed answer proves that the getters read the profile at the call.
 * The data-driven test applies one change per row, waits for the profile's update, and compares
 * the signals emitted by ControllerNeedsImpl, in order, with the expected list. Saving takes
 * effect for readers at once, while profileUpdated arrives a turn of the event loop later.
 */
#include "viewcontextfixture.h"

#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "config/viewconfig.h"
#include "test_support/testrunner.h"
#include "view_context/src/impl/controllerneedsimpl.h"
#include "view_context/src/impl/networkneedsimpl.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace view_context_test;
using view_context_impl::ControllerNeedsImpl;
using view_context_impl::NetworkNeedsImpl;

class tst_Needs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void networkNeedsReadTheProfileAtEveryCall();
    void controllerNeedsReadTheProfileAtEveryCall();
    void changesAreAnnouncedByKind_data();
    void changesAreAnnouncedByKind();
};

namespace {

using Change = std::function<void(Profile*)>;

// Starts from the stored LoginConfig, so fields not set here, such as m_bRememberPassword, keep
// their values. The three logins are overwritten even when an argument is empty.
void saveLogins(Profile* profile, const QString& company, const QString& operatorLogin, const QString& password)
{
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setCompanyLogin(company);
    login.setOperatorLogin(operatorLogin);
    login.setOperatorPassword(password);
    login.saveTo(profile);
}

// The edit works on a local copy; nothing reaches the profile until saveTo().
void changeGeneral(Profile* profile, const std::function<void(GeneralConfig&)>& edit)
{
    GeneralConfig general = GeneralConfig::getFrom(profile);
    edit(general);
    general.saveTo(profile);
}

} // namespace

// Lets a Change travel in a QVariant, as a test data column requires. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

void tst_Needs::networkNeedsReadTheProfileAtEveryCall()
{
    Profile* profile = freshProfile(QStringLiteral("needsNetwork"));
    // Created before the logins are saved: the later answers can then not come from values copied
    // at construction.
    NetworkNeedsImpl needs(profile, nullptr);
    QCOMPARE(needs.accountName(), QString());
    QVERIFY(!needs.isReadyForAuthentication());
    QCOMPARE(needs.applicationVersion(), Config::global()->version());
    // The literal ties this test to a Linux build.
    QCOMPARE(needs.applicationTargetPlatformId(), QStringLiteral("linux"));

    // An account name alone is not enough: with the password still empty the profile is not ready.
    // The next save adds the password and nothing else.
    saveLogins(profile, QStringLiteral("acme"), QStringLiteral("op"), QString());
    QCOMPARE(needs.accountName(), QStringLiteral("acme"));
    QVERIFY(!needs.isReadyForAuthentication());
    saveLogins(profile, QStringLiteral("acme"), QStringLiteral("op"), QStringLiteral("pw"));
    QVERIFY(needs.isReadyForAuthentication());
}

void tst_Needs::controllerNeedsReadTheProfileAtEveryCall()
{
    ViewContextFixture f(QStringLiteral("needsController"));
    ControllerNeedsImpl needs(f.profile, f.model, f.network, nullptr);
    QCOMPARE(needs.m_pModel, f.model);
    // QCOMPARE wants the same type on both sides, and the fixture's network is a derived class,
    // hence the cast.
    QCOMPARE(needs.m_pNetwork, static_cast<Network*>(f.network));
    QCOMPARE(needs.companyLogin(), QString());
    QCOMPARE(needs.operatorLogin(), QString());
    QCOMPARE(needs.operatorPassword(), QString());
    // These are the defaults of a fresh profile: away after 15 minutes of inactivity, the other
    // away options off.
    QVERIFY(needs.showAwayWhenInactive());
    QCOMPARE(needs.showAwayWhenInactiveMin(), 15);
    QVERIFY(!needs.showAwayWhenLogin());
    QVERIFY(!needs.showAwayWhenScreenSaverIsActive());
    QVERIFY(!needs.showAwayWhenSystemIsLocked());
    QCOMPARE(needs.deviceToken(), QString());

    saveLogins(f.profile, QStringLiteral("acme"), QStringLiteral("op"), QStringLiteral("pw"));
    // Each value is set to something other than its default, for example 15 minutes to 3, so an
    // answer that had not followed the save would show.
    changeGeneral(f.profile, [](GeneralConfig& general) {
        general.m_bShowAwayWhenInactive = false;
        general.m_iShowAwayWhenInactiveMin = 3;
        general.m_bShowAwayWhenLogin = true;
        general.m_showAwayWhenScreenSaverIsActive = true;
        general.m_showAwayWhenSystemIsLocked = true;
    });
    // No event loop turn has run since saving, so the getters do not depend on profileUpdated
    // having arrived.
    QCOMPARE(needs.companyLogin(), QStringLiteral("acme"));
    QCOMPARE(needs.operatorLogin(), QStringLiteral("op"));
    QCOMPARE(needs.operatorPassword(), QStringLiteral("pw"));
    QVERIFY(!needs.showAwayWhenInactive());
    QCOMPARE(needs.showAwayWhenInactiveMin(), 3);
    QVERIFY(needs.showAwayWhenLogin());
    QVERIFY(needs.showAwayWhenScreenSaverIsActive());
    QVERIFY(needs.showAwayWhenSystemIsLocked());
}

void tst_Needs::changesAreAnnouncedByKind_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");
    // Turns an edit of GeneralConfig into a Change. The edit is captured by value because the
    // Change runs later, in the test function, when this call's arguments are gone.
    const auto general = [](std::function<void(GeneralConfig&)> edit) { return Change([edit](Profile* p) { changeGeneral(p, edit); }); };
    // 20 differs from the default of 15; setting 15 again would leave nothing to announce.
    QTest::newRow("inactivity minutes") << general([](GeneralConfig& g) { g.m_iShowAwayWhenInactiveMin = 20; }) << QStringList { "away" };
    QTest::newRow("away at login") << general([](GeneralConfig& g) { g.m_bShowAwayWhenLogin = true; }) << QStringList { "away" };
    QTest::newRow("screen saver") << general([](GeneralConfig& g) { g.m_showAwayWhenScreenSaverIsActive = true; })
                                  << QStringList { "away" };
    QTest::newRow("locked") << general([](GeneralConfig& g) { g.m_showAwayWhenSystemIsLocked = true; }) << QStringList { "away" };
    // The field is in GeneralConfig but is not an away option, so a change in that section alone
    // must not raise a signal.
    QTest::newRow("automatic login only") << general([](GeneralConfig& g) { g.m_bAutologin = false; }) << QStringList();
    // Differs from the acme, op, pw saved at the start of the test in the company alone; the next
    // row differs in the password alone.
    QTest::newRow("company login") << Change([](Profile* p) { saveLogins(p, "zeta", "op", "pw"); }) << QStringList { "login" };
    QTest::newRow("password") << Change([](Profile* p) { saveLogins(p, "acme", "op", "other"); }) << QStringList { "login" };
    QTest::newRow("remember password only") << Change([](Profile* p) {
        LoginConfig login = LoginConfig::getFrom(p);
        // Flipped and not set to a fixed value, so that the saved section differs whatever was
        // stored before.
        login.m_bRememberPassword = !login.m_bRememberPassword;
        login.saveTo(p);
    }) << QStringList();
    QTest::newRow("view only") << Change([](Profile* p) {
        ViewConfig view = ViewConfig::getFrom(p);
        view.m_isSplitModeEnabled = !view.m_isSplitModeEnabled;
        view.saveTo(p);
    }) << QStringList();
    QTest::newRow("both in one change, away first") << Change([](Profile* p) {
        // Both edits go into one copy of the sections and are set in one call, so a single update
        // carries them. Two separate saves would not prove the order within one update.
        ConfigSections sections = p->configSections();
        LoginConfig login = LoginConfig::getFrom(p);
        login.setOperatorLogin(QStringLiteral("other"));
        login.saveTo(&sections);
        GeneralConfig general = GeneralConfig::getFrom(p);
        general.m_bShowAwayWhenInactive = false;
        general.saveTo(&sections);
        p->setConfigSections(sections);
    }) << QStringList { "away", "login" };
}

void tst_Needs::changesAreAnnouncedByKind()
{
    QFETCH(Change, change);
    QFETCH(QStringList, expected);
    ViewContextFixture f(QStringLiteral("needsChanges"));
    saveLogins(f.profile, QStringLiteral("acme"), QStringLiteral("op"), QStringLiteral("pw"));
    ControllerNeedsImpl needs(f.profile, f.model, f.network, nullptr);
    // The saving above is announced one turn later.
    QSignalSpy updates(f.profile, &Profile::profileUpdated);
    // Lets the announcement of the first save pass before the change under test, so that the
    // second wait below cannot be satisfied by it.
    QVERIFY(updates.wait(test_time::scaled(5000)));

    QStringList emitted;
    // Connected after that wait, so the login change from the first save is not recorded.
    connect(&needs, &ControllerNeeds::awayOptionsChanged, this, [&emitted] { emitted.append(QStringLiteral("away")); });
    connect(&needs, &ControllerNeeds::loginOptionsChanged, this, [&emitted] { emitted.append(QStringLiteral("login")); });
    change(f.profile);
    // By the time wait() returns, the update has been delivered to its direct receivers. An empty
    // list therefore means that the change was filtered out, not that its signal is still to come.
    QVERIFY(updates.wait(test_time::scaled(5000)));
    QCOMPARE(emitted, expected);
}

TALVORA_TEST_CLASS(tst_Needs)

#include "tst_needs.moc"
