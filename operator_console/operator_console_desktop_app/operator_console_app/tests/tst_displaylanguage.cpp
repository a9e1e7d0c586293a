/*
 * Checks how a language stored in the global config reaches the language menus and the restart
 * box, while the language shown through Tr stays as it is until a restart is accepted. A test
 * stores a language directly or by triggering a menu action, then looks at the menus, at the box
 * found by openBox(), and at Tr::displayLanguage(). Config and Tr are shared by the tests, so each
 * test holds an EnglishAgain, directly or inside ActiveWindow, which puts English back at its end.
 * Tests that expect a box wait for an active window before they store a language.
 */
#include "config/commonconfig.h"
#include "config/config.h"
#include "operator_console_app/src/impl/displaylanguagemanager.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_middle/misc/toolwidget.h"
#include "test_support/testrunner.h"

#include <QMenu>
#include <QTest>

using operator_console_app_impl::DisplayLanguageManager;
using operator_console_app_impl::RestartForNewDisplayLanguageDialog;
using operator_console_app_impl::SwitchDisplayLanguageActionGroup;

namespace {

// Made from the handler's signature, return type and all.
const ToolWidgetKey BoxKey(QStringLiteral("void operator_console_app_impl::DisplayLanguageManager"));

// Reads the whole config, changes one field and writes it back, so the other common settings keep
// their values. Tr is not touched: stored and shown language differ from here on.
void storeLanguage(Tr::LanguageId language)
{
    CommonConfig config = CommonConfig::getFrom(Config::global());
    config.m_displayLanguage = language;
    config.saveTo(Config::global());
}

/// The languages the menu checks, and whether every unchecked one is also not checkable.
QList<int> checkedLanguages(const QMenu& menu, bool* othersUncheckable)
{
    QList<int> checked;
    *othersUncheckable = true;
    const QList<QAction*> actions = menu.actions();
    // The flag starts true and a single unchecked but checkable action turns it false, so an empty
    // menu leaves it true. A checked action is not tested for being checkable.
    for (QAction* action : actions) {
        if (action->isChecked())
            checked.append(action->property(SwitchDisplayLanguageActionGroup::LanguageIdProperty).toInt());
        else if (action->isCheckable())
            *othersUncheckable = false;
    }
    return checked;
}

// Looks the box up afresh on each call, so no pointer to a closed box is kept. Null covers three
// cases: no panel, no child of that name, or a child of another type.
RestartForNewDisplayLanguageDialog* openBox()
{
    ToolWidget* panel = ToolWidget::find(BoxKey);
    // The panel's content is the scroll area around the box.
    return panel == nullptr ? nullptr
                            : dynamic_cast<RestartForNewDisplayLanguageDialog*>(
                                panel->findChild<QWidget*>(QStringLiteral("RestartForNewDisplayLanguageDialog")));
}

/// The stored and shown languages English again, and no box left open.
struct EnglishAgain
{
    ~EnglishAgain()
    {
        if (ToolWidget* panel = ToolWidget::find(BoxKey))
            delete panel;
        storeLanguage(Tr::English);
        Tr::setDisplayLanguage(Tr::English);
        // Runs what the two changes above may have posted, so that it is handled here and not in
        // the middle of the next test.
        QCoreApplication::processEvents();
    }
};

/// An active window of the console, with the manager listening.
struct ActiveWindow
{
    ActiveWindow()
        : manager(nullptr)
    {
        window.resize(640, 480);
        window.show();
        // Activation is only asked for here and may come later, so a test has to wait for it
        // before it stores a language.
        window.activateWindow();
    }

    // Members are destroyed in reverse order: window, manager, then this one. English is therefore
    // stored again when the fixture's manager no longer exists to answer the change with a new
    // box.
    EnglishAgain english;
    DisplayLanguageManager manager;
    QWidget window;
};

} // namespace

// Several tests compare the shown language with English without setting it first, so they depend
// on the state EnglishAgain leaves behind.
class tst_DisplayLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuListsEveryLanguageAndChecksTheStoredOne_data();
    void menuListsEveryLanguageAndChecksTheStoredOne();
    void choosingStoresTheLanguageWithoutShowingIt();
    void changeWithNoActiveWindowShowsNoBox();
    void twoChangesShowOneBox();
    void restartLaterKeepsTheShownLanguage();
    void restartNowShowsTheStoredLanguage();
};

void tst_DisplayLanguage::menuListsEveryLanguageAndChecksTheStoredOne_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("English") << int(Tr::English);
    QTest::newRow("Vietnamese, the last") << int(Tr::Vietnamese);
    QTest::newRow("German, the first") << int(Tr::German);
}

void tst_DisplayLanguage::menuListsEveryLanguageAndChecksTheStoredOne()
{
    QFETCH(int, stored);
    EnglishAgain english;
    // Stored before the group is made, so this covers the group's initial check mark. Following a
    // later change is covered by the next test.
    storeLanguage(Tr::LanguageId(stored));
    QMenu menu;
    new SwitchDisplayLanguageActionGroup(&menu);

    // German, English, French, Russian, Simplified Chinese, Vietnamese, each by its own name.
    QStringList texts;
    const QList<QAction*> actions = menu.actions();
    for (QAction* action : actions)
        texts.append(action->text());
    QStringList expected;
    for (Tr::LanguageId language : { Tr::German, Tr::English, Tr::French, Tr::Russian, Tr::Chinese, Tr::Vietnamese })
        expected.append(Tr::toLanguageName(language));
    QCOMPARE(texts, expected);
    bool othersUncheckable = false;
    QCOMPARE(checkedLanguages(menu, &othersUncheckable), QList<int> { stored });
    QVERIFY(othersUncheckable);
}

void tst_DisplayLanguage::choosingStoresTheLanguageWithoutShowingIt()
{
    EnglishAgain english;
    QMenu menu;
    QMenu otherMenu;
    new SwitchDisplayLanguageActionGroup(&menu);
    new SwitchDisplayLanguageActionGroup(&otherMenu);
    // Index 2 is French in the menu order German, English, French. The next line stops the test if
    // the order changes, before another language gets stored.
    QAction* french = menu.actions().at(2);
    QCOMPARE(french->property(SwitchDisplayLanguageActionGroup::LanguageIdProperty).toInt(), int(Tr::French));

    french->trigger();
    QCOMPARE(CommonConfig::getFrom(Config::global()).m_displayLanguage, Tr::French);
    // Every open language menu follows the stored language; the texts stay as they are.
    bool othersUncheckable = false;
    // This menu was not triggered itself, so it can learn of French only through the stored
    // setting, and the compare is retried to give that time.
    QTRY_COMPARE(checkedLanguages(otherMenu, &othersUncheckable), QList<int> { int(Tr::French) });
    QCOMPARE(checkedLanguages(menu, &othersUncheckable), QList<int> { int(Tr::French) });
    QVERIFY(othersUncheckable);
    QCOMPARE(Tr::displayLanguage(), Tr::English);
}

void tst_DisplayLanguage::changeWithNoActiveWindowShowsNoBox()
{
    EnglishAgain english;
    DisplayLanguageManager manager(nullptr);
    // With an active window the test would not cover its case, so this is checked before the
    // change.
    QVERIFY(QApplication::activeWindow() == nullptr);
    storeLanguage(Tr::Russian);
    // Showing that nothing appears takes a fixed wait with events running; a retried check for
    // null would pass at its first look.
    QTest::qWait(50);
    QVERIFY(openBox() == nullptr);
    QCOMPARE(Tr::displayLanguage(), Tr::English);
}

void tst_DisplayLanguage::twoChangesShowOneBox()
{
    ActiveWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    storeLanguage(Tr::German);
    QTRY_VERIFY(openBox() != nullptr);
    // Kept to compare with the later lookup: a count of one would not show that the first box had
    // been replaced.
    RestartForNewDisplayLanguageDialog* box = openBox();
    storeLanguage(Tr::French);
    QTest::qWait(50);
    int boxes = 0;
    // Counted by type over all descendants of the window, because openBox() returns one box at
    // most and would hide a second.
    for (QWidget* child : f.window.findChildren<QWidget*>())
        boxes += dynamic_cast<RestartForNewDisplayLanguageDialog*>(child) != nullptr ? 1 : 0;
    QCOMPARE(boxes, 1);
    QCOMPARE(openBox(), box);

    // The box speaks the language still shown.
    QCOMPARE(box->windowTitle(), QStringLiteral("Application restart required"));
    // The space at the end is part of the expected text, as the comparison is exact.
    QCOMPARE(box->restartNowButton()->text(), QStringLiteral("Yes, restart now "));
    QCOMPARE(box->restartLaterButton()->text(), QStringLiteral("No, restart later"));
}

void tst_DisplayLanguage::restartLaterKeepsTheShownLanguage()
{
    ActiveWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    storeLanguage(Tr::Russian);
    QTRY_VERIFY(openBox() != nullptr);
    // Enter applies the language now.
    QTRY_VERIFY(openBox()->restartNowButton()->hasFocus());
    openBox()->restartLaterButton()->click();
    // The box may need some turns of the event loop to go. Russian remains the stored language,
    // yet English must still be shown.
    QTRY_VERIFY(openBox() == nullptr);
    QCOMPARE(Tr::displayLanguage(), Tr::English);
}

void tst_DisplayLanguage::restartNowShowsTheStoredLanguage()
{
    ActiveWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    storeLanguage(Tr::Vietnamese);
    QTRY_VERIFY(openBox() != nullptr);
    openBox()->restartNowButton()->click();
    // Compared without waiting: the new language must be shown by the time click() returns.
    QCOMPARE(Tr::displayLanguage(), Tr::Vietnamese);
}

TALVORA_TEST_CLASS(tst_DisplayLanguage)

#include "tst_displaylanguage.moc"
