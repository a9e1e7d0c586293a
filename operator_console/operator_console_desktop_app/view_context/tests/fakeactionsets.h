/*
 * Implements three action interfaces with getters that return either a stored plain QAction or
 * null. The stored actions are made by one helper in default member initialisers, with the set
 * itself as parent, so each set owns its actions and deletes them with itself. The members are
 * public, so a test can reach an action directly as well as through its getter. Nothing is
 * connected to the actions here: triggering one has no effect until a test connects to it.
 */
#pragma once

#include "view_context/coreactions.h"
#include "view_context/globalactions.h"
#include "view_context/mainwindowactions.h"

#include <QAction>

// Action sets as a main window makes them, for views that show the window's
// actions (menus, trays) without a main window: plain actions with the usual
// texts; the rest of each set is null.
namespace view_context_test {

// The parent owns the result; with a null parent the caller would have to delete it. The text goes
// through fromLatin1(), so a UTF-8 literal with other characters would come out garbled.
inline QAction* newAction(QObject* parent, const char* text, bool checkable = false)
{
    auto* action = new QAction(QString::fromLatin1(text), parent);
    action->setCheckable(checkable);
    return action;
}

class FakeCoreActions : public CoreActions
{
public:
    // The base is constructed before the member initialisers below run, so "this" is already a
    // usable QObject parent for them.
    explicit FakeCoreActions(QObject* parent)
        : CoreActions(parent)
    { }
    QAction* setPresenceStatusToOnlineAction() const override { return m_online; }
    QAction* setPresenceStatusToAwayAction() const override { return m_away; }
    // A null answer means that a view shown with this set has to check the action before using it.
    QAction* sendErrorReportAction() const override { return nullptr; }
    QAction* checkForNewVersionAction() const override { return m_check; }
    QAction* toggleDarkModeAction() const override { return nullptr; }
    QAction* networkDiagnosticsAction() const override { return nullptr; }
    QAction* loginLogoutAction() const override { return m_login; }
    QAction* forceLogoutAction() const override { return nullptr; }

    // Online and Away both start unchecked and share no action group, so checking one does not
    // uncheck the other. A test that needs a consistent presence state must set both.
    QAction* m_online = newAction(this, "Online", true);
    QAction* m_away = newAction(this, "Away", true);
    QAction* m_check = newAction(this, "Check for new version");
    // The text stays "Login" whatever the network state, unless a test changes it.
    QAction* m_login = newAction(this, "Login");
};

class FakeMainWindowActions : public MainWindowActions
{
public:
    explicit FakeMainWindowActions(QObject* parent)
        : MainWindowActions(parent)
    { }
    QAction* closeAction() const override { return m_close; }
    QAction* toggleMenuBarAction() const override { return nullptr; }
    QAction* toggleSideBarAction() const override { return nullptr; }
    QAction* toggleStatusBarAction() const override { return nullptr; }
    QAction* toggleSplitModeAction() const override { return nullptr; }
    QAction* showCannedResponsesAction() const override { return m_cannedResponses; }
    QAction* showAccessRestrictionsAction() const override { return nullptr; }
    QAction* showFileTransferManagerAction() const override { return nullptr; }
    QAction* showOptionsAction() const override { return m_options; }
    QAction* showAboutDialogAction() const override { return nullptr; }
    QAction* showHideOperatorConsoleAction() const override { return m_showHide; }
    QAction* showMainContextMenuAction() const override { return nullptr; }

    QAction* m_close = newAction(this, "Close");
    // The dots are part of the text, so a lookup by text needs them too.
    QAction* m_options = newAction(this, "Options...");
    // Fixed text: it does not switch when a window is hidden or shown.
    QAction* m_showHide = newAction(this, "Hide Console");
    QAction* m_cannedResponses = newAction(this, "Canned Responses");
};

class FakeGlobalActions : public GlobalActions
{
public:
    explicit FakeGlobalActions(QObject* parent)
        : GlobalActions(parent)
    { }
    QAction* exitAction() const override { return m_exit; }
    QAction* showProfileManagerAction() const override { return nullptr; }
    QAction* switchDisplayLanguageAction() const override { return nullptr; }
    QAction* simulateDivisionByZeroAction() const override { return nullptr; }
    QAction* simulateAssertFailureAction() const override { return nullptr; }
    QAction* simulateFatalErrorAction() const override { return nullptr; }
    QAction* showLogViewerAction() const override { return nullptr; }
    QAction* openOnlineHelpAction() const override { return nullptr; }
    QAction* openFaqPageAction() const override { return nullptr; }
    QAction* openShortcutsFaqPageAction() const override { return nullptr; }
    QAction* openHomePageAction() const override { return nullptr; }
    QAction* openPricesPageAction() const override { return nullptr; }
    // No menu is created, so a caller has nothing to own or delete and must cope with null.
    QMenu* createSwitchDisplayLanguageMenu(QWidget*) const override { return nullptr; }
    // Left empty: the texts are fixed English and need no retranslation.
    void onDisplayLanguageChanged() override { }

    QAction* m_exit = newAction(this, "Exit");
};

} // namespace view_context_test
