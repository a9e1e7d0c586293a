/*
 * Checks which entries the menus hold, in which order, and how they react to room and settings
 * changes. The stub action sets hand out actions named after their getters, MenuFixture places the
 * stubs in a ViewContext, and entries() turns a menu into a list of strings to compare. A test
 * therefore builds the fixture first and the menu second, then compares lists. The diagnostics
 * setting goes through the global Config, which the tests share.
 */
#include "config/config.h"
#include "config/diagnosticsconfig.h"
#include "main_menu/mainmenu.h"
#include "main_menu/src/impl/mainmenus.h"
#include "test_support/testrunner.h"
#include "view_context/coreactions.h"
#include "view_context/globalactions.h"
#include "view_context/mainwindowactions.h"
#include "view_context/roomactions.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QTest>

using namespace main_menu_impl;
using view_context_test::ViewContextFixture;

namespace {

// One action per getter, named after it, so a test reads which entries a menu holds.
class NamedActions
{
public:
    explicit NamedActions(QObject* owner)
        : m_owner(owner)
    { }
    // Creates the action on the first request and returns the same pointer from then on, so two
    // menus asking one stub share an action. The map is mutable because the getters that call this
    // are const.
    QAction* get(const char* name) const
    {
        // operator[] inserts a null pointer for a new name, and the reference lets the new action
        // be stored in that slot without a second lookup.
        QAction*& action = m_actions[QLatin1String(name)];
        if (action == nullptr) {
            action = new QAction(QLatin1String(name), m_owner);
            action->setObjectName(QLatin1String(name));
        }
        return action;
    }

private:
    QObject* m_owner;
    mutable QHash<QString, QAction*> m_actions;
};

// Writes one getter override whose action carries the getter's own name. The class using it needs
// a member called m_named, and override makes a misspelled getter fail to compile.
#define NAMED(getter) \
    QAction* getter() const override { return m_named.get(#getter); }

class StubGlobalActions : public GlobalActions
{
public:
    // NamedActions only stores the pointer here, so passing this during construction is fine. The
    // actions become children of the stub and are deleted with it.
    explicit StubGlobalActions(QObject* parent)
        : GlobalActions(parent)
        , m_named(this)
    { }
    NAMED(exitAction)
    NAMED(showProfileManagerAction)
    NAMED(switchDisplayLanguageAction)
    NAMED(simulateDivisionByZeroAction)
    NAMED(simulateAssertFailureAction)
    NAMED(simulateFatalErrorAction)
    NAMED(showLogViewerAction)
    NAMED(openOnlineHelpAction)
    NAMED(openFaqPageAction)
    NAMED(openShortcutsFaqPageAction)
    NAMED(openHomePageAction)
    NAMED(openPricesPageAction)
    QMenu* createSwitchDisplayLanguageMenu(QWidget* parent) const override { return new QMenu(QStringLiteral("Language"), parent); }
    void onDisplayLanguageChanged() override { }

private:
    NamedActions m_named;
};

// Same pattern as StubGlobalActions, for the entries of the File, View, Help and Diagnostics menus
// that come from the core actions.
class StubCoreActions : public CoreActions
{
public:
    explicit StubCoreActions(QObject* parent)
        : CoreActions(parent)
        , m_named(this)
    { }
    NAMED(setPresenceStatusToOnlineAction)
    NAMED(setPresenceStatusToAwayAction)
    NAMED(sendErrorReportAction)
    NAMED(checkForNewVersionAction)
    NAMED(toggleDarkModeAction)
    NAMED(networkDiagnosticsAction)
    NAMED(loginLogoutAction)
    NAMED(forceLogoutAction)

private:
    NamedActions m_named;
};

// Supplies an action for the menu bar switch too, so a View menu without that entry has left it
// out by choice and not for lack of an action.
class StubMainWindowActions : public MainWindowActions
{
public:
    explicit StubMainWindowActions(QObject* parent)
        : MainWindowActions(parent)
        , m_named(this)
    { }
    NAMED(closeAction)
    NAMED(toggleMenuBarAction)
    NAMED(toggleSideBarAction)
    NAMED(toggleStatusBarAction)
    NAMED(toggleSplitModeAction)
    NAMED(showCannedResponsesAction)
    NAMED(showAccessRestrictionsAction)
    NAMED(showFileTransferManagerAction)
    NAMED(showOptionsAction)
    NAMED(showAboutDialogAction)
    NAMED(showHideOperatorConsoleAction)
    NAMED(showMainContextMenuAction)

private:
    NamedActions m_named;
};

// One action per room, named after the room.
class StubRoomActions : public RoomActions
{
public:
    // The action gets a text but no object name, so entries() falls back to the text and room 12
    // reads as "room 12".
    StubRoomActions(qint64 roomId, QObject* parent)
        : RoomActions(parent)
        , m_roomId(roomId)
        , m_action(new QAction(QStringLiteral("room %1").arg(roomId), this))
    { }
    qint64 roomId() const override { return m_roomId; }
    // The single-action getters share one action; RoomMenu reaches it through addActionsTo().
    QAction* copyNicknameAction() const override { return m_action; }
    QAction* copyLastMessageAction() const override { return m_action; }
    QAction* leaveRoomAction() const override { return m_action; }
    QAction* sendFilesAction() const override { return m_action; }
    QAction* sendImageFromClipboardAction() const override { return m_action; }
    QAction* showOperatorsInvitationList() const override { return m_action; }
    QAction* snippingToolAction() const override { return m_action; }
    QAction* toggleRoomImagePreviewAction() const override { return m_action; }
    QAction* blockVisitorByIPAction() const override { return m_action; }
    void addActionsTo(QMenu* menu) const override { menu->addAction(m_action); }
    QAction* createInviteOperatorToRoomAction(qint64, QObject*) const override { return nullptr; }

private:
    qint64 m_roomId;
    QAction* m_action;
};

struct MenuFixture : ViewContextFixture
{
    MenuFixture()
        : ViewContextFixture(QStringLiteral("MainMenuTest"))
    {
        // The stubs are children of the context and are set before any menu exists, because the
        // menu constructors read them straight away.
        context->setGlobalActions(new StubGlobalActions(context.get()));
        context->setCoreActions(new StubCoreActions(context.get()));
        context->setMainWindowActions(new StubMainWindowActions(context.get()));
        // The context asks for a room's actions through a signal with an out pointer, so the slot
        // has to fill it before the emit returns, as a direct call does. The lambda captures this,
        // so the fixture must stay where it is while the context lives.
        QObject::connect(context.get(), &ViewContext::createRoomActionsRequested, context.get(),
            [this](qint64 roomId, RoomActions** out) { *out = new StubRoomActions(roomId, context.get()); });
    }
};

// The entries of a menu: action names, "-" for a separator, "[title]" for a submenu.
QStringList entries(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions()) {
        // A separator is tested first and a submenu second, because either would otherwise be
        // listed by its name or text. The status submenu thus becomes "[My Status]", after its
        // title.
        if (action->isSeparator())
            result.append(QStringLiteral("-"));
        else if (action->menu() != nullptr)
            result.append(QLatin1Char('[') + action->text() + QLatin1Char(']'));
        else
            result.append(action->objectName().isEmpty() ? action->text() : action->objectName());
    }
    return result;
}

} // namespace

// The six menus hold the shared actions in their fixed order and follow the
// current room and the diagnostics settings.
class tst_MainMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuBarHoldsTheSixMenusInOrder()
    {
        // Declared before the menus in each test, so it is destroyed after them and the context
        // outlives what was built from it.
        MenuFixture f;
        MainMenuBar bar(f.context.get(), nullptr);
        QStringList titles;
        // actions() lists hidden entries as well, so Diagnostics is counted whatever its current
        // visibility.
        for (const QAction* action : bar.actions())
            titles.append(action->text());
        // Compares the English texts, so the test relies on English being the display language.
        QCOMPARE(titles, QStringList({ "File", "View", "Room", "Tools", "Help", "Diagnostics" }));
    }

    void fileAndViewMenus()
    {
        MenuFixture f;
        FileMenu file(f.context.get(), nullptr);
        // Core, window and global groups in turn: the two separators around "[My Status]" come
        // from the core group, the last one from the window group.
        QCOMPARE(entries(&file),
            QStringList({ "loginLogoutAction", "forceLogoutAction", "-", "[My Status]", "-", "showHideOperatorConsoleAction", "closeAction",
                "-", "exitAction" }));
        // No menu bar switch: the menu bar cannot be hidden here.
        ViewMenu view(f.context.get(), nullptr);
        // The separator stands between the window's three entries and the core one.
        QCOMPARE(entries(&view),
            QStringList({ "toggleSideBarAction", "toggleStatusBarAction", "toggleSplitModeAction", "-", "toggleDarkModeAction" }));
    }

    // The flag goes straight to the HelpMenu constructor, so both variants run in any build. The
    // web row has eight actions and the app store row six, each with two separators.
    void helpMenuByDistribution_data()
    {
        QTest::addColumn<bool>("isAppStore");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("web") << false
                             << QStringList({ "openOnlineHelpAction", "openHomePageAction", "openFaqPageAction", "openShortcutsFaqPageAction",
                                    "openPricesPageAction", "-", "sendErrorReportAction", "checkForNewVersionAction", "-",
                                    "showAboutDialogAction" });
        QTest::newRow("app store") << true
                                   << QStringList({ "openOnlineHelpAction", "openHomePageAction", "openFaqPageAction",
                                          "openShortcutsFaqPageAction", "-", "sendErrorReportAction", "-", "showAboutDialogAction" });
    }
    void helpMenuByDistribution()
    {
        QFETCH(bool, isAppStore);
        QFETCH(QStringList, expected);
        MenuFixture f;
        HelpMenu help(f.context.get(), nullptr, isAppStore);
        QCOMPARE(entries(&help), expected);
    }

    // Compares the whole list after each change, so an entry left over from the previous room
    // would fail the test as well as a missing one.
    void roomMenuFollowsTheCurrentRoom()
    {
        MenuFixture f;
        f.addRoom(11);
        f.addRoom(12);
        RoomMenu room(f.context.get(), nullptr);
        // Adding rooms does not select one. The current id is still -1, and the stub answers for
        // that id too.
        QCOMPARE(entries(&room), QStringList({ "room -1" }));
        f.context->setCurrentRoom(12);
        QCOMPARE(entries(&room), QStringList({ "room 12" }));
        // Goes back to a lower id, so the result cannot come from the rooms merely being taken in
        // order.
        f.context->setCurrentRoom(11);
        QCOMPARE(entries(&room), QStringList({ "room 11" }));
    }

    // The full truth table of isShown(): of the four combinations, only the one with both inputs
    // false hides the menu.
    void diagnosticsMenuVisibility_data()
    {
        QTest::addColumn<bool>("toolsEnabled");
        QTest::addColumn<bool>("argument");
        QTest::addColumn<bool>("shown");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("setting") << true << false << true;
        QTest::newRow("--diagnostics") << false << true << true;
        QTest::newRow("both") << true << true << true;
    }
    void diagnosticsMenuVisibility()
    {
        QFETCH(bool, toolsEnabled);
        QFETCH(bool, argument);
        QFETCH(bool, shown);
        // A local config object is enough here; nothing is saved, so the shared settings stay
        // untouched.
        DiagnosticsConfig config;
        config.m_isDiagnosticToolsEnabled = toolsEnabled;
        QCOMPARE(DiagnosticsMenu::isShown(config, argument), shown);
    }

    void diagnosticsMenuFollowsTheSetting()
    {
        MenuFixture f;
        // Built before the setting is changed, so the later checks depend on the update signal and
        // not only on the refresh() in the constructor.
        DiagnosticsMenu menu(f.context.get(), nullptr);
        const auto setTools = [](bool enabled) {
            // Starts from the stored values, so saving changes this one field and keeps the
            // others.
            DiagnosticsConfig config = DiagnosticsConfig::getFrom(Config::global());
            config.m_isDiagnosticToolsEnabled = enabled;
            config.saveTo(Config::global());
            // The settings announce the change at the next turn of the event loop.
            QCoreApplication::processEvents();
        };
        // Sets a known start, whatever the stored value was. This expects a process without full
        // diagnostics, which would keep the menu visible.
        setTools(false);
        QVERIFY(!menu.menuAction()->isVisible());
        setTools(true);
        QVERIFY(menu.menuAction()->isVisible());
        // Checks the way back and also leaves the shared setting off.
        setTools(false);
        QVERIFY(!menu.menuAction()->isVisible());
    }
};

TALVORA_TEST_CLASS(tst_MainMenu)
#include "tst_mainmenu.moc"
