/*
 * Checks the console's global actions: the web page an action opens, the visibility of the
 * diagnostic actions, the texts after a language change, the language menu and quitting for an
 * update. Tests build a GlobalActionsImpl, whose second argument turns on full diagnostics, then
 * change the global config or Tr and read the actions back. Tests that change this shared state
 * hold a Restore. The web page test takes its action as a pointer to a getter, so one body serves
 * all rows.
 */
#include "config/commonconfig.h"
#include "config/config.h"
#include "config/diagnosticsconfig.h"
#include "live_update/liveupdate.h"
#include "operator_console_app/src/impl/globalactionsimpl.h"
#include "test_support/openedlinks.h"
#include "test_support/testrunner.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using operator_console_app_impl::GlobalActionsImpl;

namespace {

using Getter = QAction* (GlobalActions::*)() const;

void storeDisplayLanguage(Tr::LanguageId language)
{
    CommonConfig config = CommonConfig::getFrom(Config::global());
    config.m_displayLanguage = language;
    config.saveTo(Config::global());
}

// Like the language, this is saved by reading, changing one field and writing back, so the
// remaining diagnostics settings keep their values.
void storeDiagnosticTools(bool enabled)
{
    DiagnosticsConfig config = DiagnosticsConfig::getFrom(Config::global());
    config.m_isDiagnosticToolsEnabled = enabled;
    config.saveTo(Config::global());
}

// The actions that one setting shows or hides together. Tests loop over the list, so a single
// action that behaves differently fails them.
QList<QAction*> diagnosticActions(const GlobalActions& actions)
{
    return { actions.showLogViewerAction(), actions.simulateDivisionByZeroAction(), actions.simulateAssertFailureAction(),
        actions.simulateFatalErrorAction() };
}

// Declared before the actions object in the tests, so it is destroyed after it. The changes made
// here then no longer reach the actions under test.
struct Restore
{
    ~Restore()
    {
        storeDisplayLanguage(Tr::English);
        storeDiagnosticTools(false);
        Tr::setDisplayLanguage(Tr::English);
        QCoreApplication::processEvents();
    }
};

} // namespace

// A pointer to a member function is not a type Qt knows by itself; without this declaration it
// could not be a test data column.
Q_DECLARE_METATYPE(Getter)

class tst_GlobalActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void webPages_data();
    void webPages();
    void diagnosticActionsFollowTheSettings_data();
    void diagnosticActionsFollowTheSettings();
    void unrelatedChangeLeavesVisibility();
    void newLanguageRetextsEveryAction();
    void languageMenu();
    void updateThatNeedsQuittingQuits();
};

void tst_GlobalActions::webPages_data()
{
    // The rows wrap each getter in Getter(...) because QTest checks that the type of a value is
    // exactly that of its column.
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("url");
    QTest::newRow("manual") << Getter(&GlobalActions::openOnlineHelpAction) << int(Tr::English)
                            << "https://www.talvora.com/manual/index.html";
    QTest::newRow("faq") << Getter(&GlobalActions::openFaqPageAction) << int(Tr::German) << "https://www.talvora.com/home/faq.html";
    QTest::newRow("shortcuts") << Getter(&GlobalActions::openShortcutsFaqPageAction) << int(Tr::English)
                               << "https://www.talvora.com/manual/shortcuts.htm";
    QTest::newRow("shortcuts, Russian") << Getter(&GlobalActions::openShortcutsFaqPageAction) << int(Tr::Russian)
                                        << "https://www.talvora.com/manual/shortcuts.htm";
    // English and Russian share one shortcuts page; only the Chinese row expects another host and
    // another file name.
    QTest::newRow("shortcuts, Chinese: the Chinese site")
        << Getter(&GlobalActions::openShortcutsFaqPageAction) << int(Tr::Chinese) << "https://www.talvora.cn/manual/shortcuts-cn.htm";
    QTest::newRow("home page") << Getter(&GlobalActions::openHomePageAction) << int(Tr::English) << "https://www.talvora.com";
    QTest::newRow("prices") << Getter(&GlobalActions::openPricesPageAction) << int(Tr::French)
                            << "https://www.talvora.com/prices/index.html";
}

void tst_GlobalActions::webPages()
{
    QFETCH(Getter, getter);
    QFETCH(int, stored);
    QFETCH(QString, url);
    Restore restore;
    // The stored language counts, not the one shown.
    storeDisplayLanguage(Tr::LanguageId(stored));
    GlobalActionsImpl actions(nullptr, false);
    // Has to exist before the trigger, since its list is read for what the trigger opened.
    // Comparing the whole list fails on no page as well as on a second one.
    OpenedLinks links;
    (actions.*getter)()->trigger();
    QCOMPARE(links.m_urls, QList<QUrl> { QUrl(url) });
}

void tst_GlobalActions::diagnosticActionsFollowTheSettings_data()
{
    QTest::addColumn<bool>("fullDiagnostics");
    // Values are saved one after the other, so a row can describe a switch on followed by a switch
    // off.
    QTest::addColumn<QList<bool>>("toolSettings");
    QTest::addColumn<bool>("visible");
    QTest::newRow("turned on") << false << QList<bool> { true } << true;
    // Saving true and then false hides the actions here. The next row saves the same two values
    // with full diagnostics on, and the actions stay visible.
    QTest::newRow("turned on and off") << false << QList<bool> { true, false } << false;
    QTest::newRow("turned off with --diagnostics") << true << QList<bool> { true, false } << true;
}

void tst_GlobalActions::diagnosticActionsFollowTheSettings()
{
    QFETCH(bool, fullDiagnostics);
    QFETCH(QList<bool>, toolSettings);
    QFETCH(bool, visible);
    Restore restore;
    GlobalActionsImpl actions(nullptr, fullDiagnostics);
    // Before this test saves a setting, the actions must be visible with either value of the flag.
    for (QAction* action : diagnosticActions(actions))
        QVERIFY(action->isVisible());
    for (bool enabled : toolSettings) {
        storeDiagnosticTools(enabled);
        // Events run after each save, so that true can be handled before false replaces it.
        QCoreApplication::processEvents();
    }
    for (QAction* action : diagnosticActions(actions))
        QTRY_COMPARE(action->isVisible(), visible);
    // An action outside the diagnostic group must stay visible in all rows, also where the group
    // ends hidden.
    QVERIFY(actions.openPricesPageAction()->isVisible());
}

void tst_GlobalActions::unrelatedChangeLeavesVisibility()
{
    Restore restore;
    GlobalActionsImpl actions(nullptr, false);
    storeDisplayLanguage(Tr::German);
    // Gives a delayed reaction time to show itself; checking at once could miss actions that are
    // hidden a moment later.
    QTest::qWait(50);
    for (QAction* action : diagnosticActions(actions))
        QVERIFY(action->isVisible());
}

void tst_GlobalActions::newLanguageRetextsEveryAction()
{
    Restore restore;
    GlobalActionsImpl actions(nullptr, false);
    QCOMPARE(actions.exitAction()->text(), QStringLiteral("Quit"));
    const QList<QAction*> all = actions.findChildren<QAction*>();
    // Fixes the number of actions, so adding one means deciding whether it belongs in the list of
    // unchanged texts below.
    QCOMPARE(all.size(), 12);
    QStringList english;
    for (QAction* action : all)
        english.append(action->text());

    Tr::setDisplayLanguage(Tr::French);
    // Called directly, so the texts can be compared at once without running events.
    actions.onDisplayLanguageChanged();
    QCOMPARE(actions.exitAction()->text(), QStringLiteral("Quitter"));
    QCOMPARE(actions.openFaqPageAction()->text(), QStringLiteral("F.A.Q."));
    // Setting new texts must not lose the shortcuts.
    QCOMPARE(actions.exitAction()->shortcut(), QKeySequence(QKeySequence::Quit));
    QCOMPARE(actions.showProfileManagerAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // Only the English-only texts and the language entry stay.
    QStringList unchanged;
    // Both lists were filled in the same order, so index i means the same action in each. The
    // result keeps that order too, and the comparison below depends on it.
    for (int i = 0; i < all.size(); ++i) {
        if (all[i]->text() == english[i])
            unchanged.append(all[i]->text());
    }
    QCOMPARE(unchanged,
        QStringList({ "Language / 語言 / Sprache / Язык / Langue / Tiếng Việt", "Simulate Division by Zero", "Simulate Assert Failure",
            "Simulate Fatal Error" }));
}

void tst_GlobalActions::languageMenu()
{
    Restore restore;
    GlobalActionsImpl actions(nullptr, false);
    QWidget parent;
    QMenu* menu = actions.createSwitchDisplayLanguageMenu(&parent);
    // Being a child of the widget on the stack, the menu is deleted with it and needs no delete
    // here.
    QCOMPARE(menu->parent(), &parent);
    QCOMPARE(menu->title(), actions.switchDisplayLanguageAction()->text());
    QCOMPARE(menu->actions().size(), 6);
}

void tst_GlobalActions::updateThatNeedsQuittingQuits()
{
    GlobalActionsImpl actions(nullptr, false);
    // The test emits the update signal itself, so no real update is needed. The count is read
    // straight after, which requires the exit action to be triggered during the emit.
    QSignalSpy quit(actions.exitAction(), &QAction::triggered);
    Q_EMIT LiveUpdate::globalInstance()->applicationQuitRequired();
    QCOMPARE(quit.size(), 1);
}

TALVORA_TEST_CLASS(tst_GlobalActions)

#include "tst_globalactions.moc"
