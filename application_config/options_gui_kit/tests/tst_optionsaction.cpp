/*
 * Triggers the action and watches the configuration's showOptionsWidgetRequested signal to see
 * whether the options were asked for. One test uses a live profile and expects one request, the
 * other a deleted profile and expects none. The fixture is declared first in each test, so it
 * outlives the action and the spy.
 */
#include "optionsfixture.h"

#include "options_gui_kit/optionsaction.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>

using namespace options_test;

// The menu action that opens a named profile's options.
class tst_OptionsAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actionOpensTheNamedProfile();
    void staleActionCreatesNoProfile();
};

void tst_OptionsAction::actionOpensTheNamedProfile()
{
    OptionsFixture f;
    OptionsAction action(f.profile->profileName(), nullptr);
    QCOMPARE(action.text(), QStringLiteral("Options…"));
    QCOMPARE(action.shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(action.menuRole(), QAction::PreferencesRole);
    QSignalSpy requests(f.config, &ApplicationConfig::showOptionsWidgetRequested);
    action.trigger();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).at(0).value<Profile*>(), f.profile);
    // The action names no page, so the request carries an empty name.
    QCOMPARE(requests.at(0).at(1).toString(), QString());
}

void tst_OptionsAction::staleActionCreatesNoProfile()
{
    OptionsFixture f;
    Profile* profile = f.config->getOrCreateProfile(QStringLiteral("renamed away"));
    OptionsAction action(profile->profileName(), nullptr);
    f.config->deleteProfile(profile->profileName());
    // Counted after the deletion, so that a profile brought back by the trigger would show as one
    // more.
    const int before = f.config->profiles().size();
    QSignalSpy requests(f.config, &ApplicationConfig::showOptionsWidgetRequested);
    action.trigger();
    QCOMPARE(requests.size(), 0);
    QCOMPARE(f.config->profiles().size(), before);
    QCOMPARE(f.config->findProfile(QStringLiteral("renamed away")), nullptr);
}

TALVORA_TEST_CLASS(tst_OptionsAction)
#include "tst_optionsaction.moc"
