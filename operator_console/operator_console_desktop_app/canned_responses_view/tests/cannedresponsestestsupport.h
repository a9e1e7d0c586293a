#pragma once

#include "config/eventsconfig.h"
#include "config/generalconfig.h"
#include "config/loginconfig.h"
#include "config/regionalconfig.h"
#include "config/roomtabpaneconfig.h"
#include "config/textmessageeditorconfig.h"
#include "config/textmessagepaneconfig.h"
#include "config/viewconfig.h"
#include "config/visitortableconfig.h"
#include "controller/controllerasyncjob.h"
#include "model_core/accessrestrictionspool.h"
#include "model_core/cannedresponsepool.h"
#include "model_core/myoperatorpermissions.h"
#include "qtaux_mstyle/mstyle.h"
#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"
#include "view_context/globalactions.h"
#include "view_context/mainwindowactions.h"
#include "view_context/tests/viewcontextfixture.h"
#include "web_api/webapiresponsejob.h"

#include <QAbstractItemView>
#include <QAction>
#include <QList>
#include <QScrollBar>
#include <QString>
#include <QStyleFactory>
#include <QWidget>

#include <functional>

// What the tests and the gallery of the canned responses and Blocked IPs
// windows share: a profile's view context on a recording network, filled by
// hand, and web API jobs whose outcome the caller decides.
namespace canned_responses_test {

/// A web API job that runs until finish() is called.
class FakeJob : public ControllerAsyncJob
{
public:
    explicit FakeJob(int state = Running, const QString& errorString = QString())
        : ControllerAsyncJob(new WebApiResponseJob(nullptr), nullptr)
        , m_state(state)
        , m_errorString(errorString)
    { }

    int state() const override { return m_state; }
    QString errorString() const override { return m_errorString; }

    void finish(int state, const QString& errorString = QString())
    {
        m_state = state;
        m_errorString = errorString;
        Q_EMIT finished();
    }

private:
    int m_state;
    QString m_errorString;
};

/// The application's quit action, and nothing else behind the other entries.
class StubGlobalActions : public GlobalActions
{
public:
    explicit StubGlobalActions(QObject* parent)
        : GlobalActions(parent)
        , exit(new QAction(this))
    { }

    QAction* exitAction() const override { return exit; }
    QAction* showProfileManagerAction() const override { return exit; }
    QAction* switchDisplayLanguageAction() const override { return exit; }
    QAction* simulateDivisionByZeroAction() const override { return exit; }
    QAction* simulateAssertFailureAction() const override { return exit; }
    QAction* simulateFatalErrorAction() const override { return exit; }
    QAction* showLogViewerAction() const override { return exit; }
    QAction* openOnlineHelpAction() const override { return exit; }
    QAction* openFaqPageAction() const override { return exit; }
    QAction* openShortcutsFaqPageAction() const override { return exit; }
    QAction* openHomePageAction() const override { return exit; }
    QAction* openPricesPageAction() const override { return exit; }
    QMenu* createSwitchDisplayLanguageMenu(QWidget*) const override { return nullptr; }
    void onDisplayLanguageChanged() override { }

    QAction* const exit; // Owned (child).
};

/// The two window actions these windows trigger; the other entries share a dummy.
class StubMainWindowActions : public MainWindowActions
{
public:
    explicit StubMainWindowActions(QObject* parent)
        : MainWindowActions(parent)
        , showCannedResponses(new QAction(this))
        , showAccessRestrictions(new QAction(this))
        , other(new QAction(this))
    { }

    QAction* closeAction() const override { return other; }
    QAction* toggleMenuBarAction() const override { return other; }
    QAction* toggleSideBarAction() const override { return other; }
    QAction* toggleStatusBarAction() const override { return other; }
    QAction* toggleSplitModeAction() const override { return other; }
    QAction* showCannedResponsesAction() const override { return showCannedResponses; }
    QAction* showAccessRestrictionsAction() const override { return showAccessRestrictions; }
    QAction* showFileTransferManagerAction() const override { return other; }
    QAction* showOptionsAction() const override { return other; }
    QAction* showAboutDialogAction() const override { return other; }
    QAction* showHideOperatorConsoleAction() const override { return other; }
    QAction* showMainContextMenuAction() const override { return other; }

    QAction* const showCannedResponses; // Owned (child).
    QAction* const showAccessRestrictions; // Owned (child).
    QAction* const other; // Owned (child).
};

inline CannedResponse response(const QString& id, CannedResponseOwnerType::Value owner, const QString& pathAndTitle, const QString& text)
{
    return CannedResponse(id, owner, pathAndTitle, text);
}

/// A few responses of each owner, folders included.
inline QList<CannedResponse> sampleResponses()
{
    using T = CannedResponseOwnerType;
    return {
        response("c1", T::CompanyOwner, "[Sales]Welcome", "Welcome to our shop! How can I help you today?"),
        response("c2", T::CompanyOwner, "[Sales]Discounts",
            "This week every order over 50 EUR ships free of charge, and returns are free for 30 days."),
        response("c3", T::CompanyOwner, "Goodbye", "Thank you for contacting us.\nHave a nice day!"),
        response("d1", T::DepartmentOwner, "[Support/Accounts]Password reset", "Use the link \"Forgot password\" on the sign-in page."),
        response("o1", T::OperatorOwner, "[Greetings]Morning", "Good morning! I am here to help."),
        response("o2", T::OperatorOwner, "[Greetings]Evening", "Good evening! What can I do for you?"),
        response("o3", T::OperatorOwner, "Short answer", "Yes, certainly."),
    };
}

/// A new view context of a fresh profile, on a recording network, signed in
/// as "Me" with the permission to block visitors, with stand-in action sets.
/// The caller owns it.
inline ViewContext* signedInViewContext(Profile* profile, FakeNetwork** network = nullptr)
{
    FakeNetwork* fake = nullptr;
    auto* context = new ViewContext(profile, nullptr, [&fake](NetworkNeeds* needs, QObject* parent) {
        fake = new FakeNetwork(parent);
        needs->setParent(fake);
        return fake;
    });
    fake->setStateSilently(NetworkState::LoggedIn);
    Model* model = context->model;
    model->onStartOperatorConsoleStateLoading(
        view_context_test::MyOperatorNumber, view_context_test::MySessionId, QStringLiteral("Me"), QStringLiteral("up"), false);
    model_fixtures::reportOperators(model->operatorPool,
        { model_fixtures::anOperator(
            view_context_test::MyOperatorNumber, QStringLiteral("Me"), OperatorPresenceStatus::Online, view_context_test::MySessionId) });
    model->onEndOperatorConsoleStateLoading();
    context->setGlobalActions(new StubGlobalActions(context));
    context->setMainWindowActions(new StubMainWindowActions(context));
    model->myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
    if (network != nullptr)
        *network = fake;
    return context;
}

/// The console's style on a window's item views and all in them, whose thin
/// scroll bars draw through it, for the gallery: the application's style
/// stays as other components' states expect it.
inline void applyConsoleStyle(QWidget* root)
{
    static QStyle* style = MStyle::createInstance(QStyleFactory::create(QStringLiteral("Fusion")));
    const QList<QAbstractItemView*> views = root->findChildren<QAbstractItemView*>();
    for (QAbstractItemView* view : views) {
        view->setStyle(style);
        const QList<QWidget*> children = view->findChildren<QWidget*>();
        for (QWidget* child : children)
            child->setStyle(style);
    }
}

/// A gallery state whose window shows in the console's style. (Static: each
/// gallery source registers under the name of its own gallery folder.)
static inline bool registerWindowState(const char* component, const char* state, const std::function<QWidget*(QWidget*)>& build)
{
    return gallery::registerState(component, state, [build](QWidget* host) {
        QWidget* window = build(host);
        applyConsoleStyle(window);
        return window;
    });
}

/// A profile of the gallery's one settings registry, with the console's
/// sections that a view context reads, its passwords in memory.
inline Profile* galleryProfile(const QString& name)
{
    view_context_test::useMemoryCredentialStore();
    ApplicationConfig* config = gallery::applicationConfig();
    config->registerProfileConfigSections(
        ConfigSections({ new GeneralConfig(), new LoginConfig(), new EventsConfig(), new TextMessagePaneConfig(),
            new TextMessageEditorConfig(), new VisitorTableConfig(), new RegionalConfig(), new RoomTabPaneConfig(), new ViewConfig() }));
    return config->getOrCreateProfile(name);
}

/// Addresses, each with its comment.
inline void setBlockedAddresses(Model* model, const QList<QPair<QString, QString>>& addresses)
{
    QList<AccessRestrictionsIpAddress*> list;
    for (const auto& [ip, comment] : addresses)
        list.append(new AccessRestrictionsIpAddress(ip, comment));
    model->accessRestrictionsPool->update(list);
}

} // namespace canned_responses_test
