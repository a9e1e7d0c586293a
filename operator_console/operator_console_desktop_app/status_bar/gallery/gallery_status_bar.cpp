// The status bar in the screenshot gallery: signed out, signed in with an
// account notice and every count, a notice with a heading and paragraphs in a
// wide and in a narrow bar, and while the visitor list loads.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "application_config_core/profile.h"
#include "credential_store/memorycredentialstore.h"
#include "model_core/model.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/tests/modelfixtures.h"
#include "model_core/visitorpool.h"
#include "model_entities/billingmessagelist.h"
#include "network_core/networkneeds.h"
#include "status_bar/statusbar.h"
#include "test_support/fakenetwork.h"
#include "view_context/viewcontext.h"

#include <QLayout>

namespace {

const char* const Component = "status_bar";

// SignedOut leaves the model and the network untouched. The other two share the signed-in set-up
// and differ in the visitor loading and in the account notice.
enum class Account
{
    SignedOut,
    SignedIn,
    LoadingVisitors,
};

const QString PlainNotice = QStringLiteral("Your trial ends in 5 days. <a href=\"https://example.com/prices/index.html\">Upgrade</a>");

// Builds a status bar with its own context inside the host and returns the host. Context and bar
// are children of the host and go with it. The notice is used only for SignedIn.
QWidget* statusBarState(QWidget* host, const QString& profileName, Account account, const QString& notice = PlainNotice, int width = 1100)
{
    // Static because the global store keeps pointing at it after this function returns; the states
    // share this one.
    static MemoryCredentialStore credentials;
    CredentialStore::setGlobal(&credentials);
    Profile* profile = gallery::applicationConfig()->getOrCreateProfile(profileName);
    FakeNetwork* network = nullptr;
    // The factory hands the network out through the captured local, so it has to run while
    // ViewContext is being constructed: the signed-in branch uses the pointer right after.
    auto* context = new ViewContext(profile, host, [&network](NetworkNeeds* needs, QObject* parent) {
        network = new FakeNetwork(parent);
        needs->setParent(network);
        return network;
    });
    if (account != Account::SignedOut) {
        constexpr qint64 me = 7;
        network->setSsl(true);
        network->setStateSilently(NetworkState::LoggedIn);
        Model* model = context->model;
        // The operators are reported between the start and the end of the state loading, in the
        // order a sign-in delivers them.
        model->onStartOperatorConsoleStateLoading(me, 700, QStringLiteral("Olivia"), QStringLiteral("op"), false);
        model_fixtures::reportOperators(model->operatorPool,
            { model_fixtures::anOperator(me, QStringLiteral("Olivia"), OperatorPresenceStatus::Online, 700),
                model_fixtures::anOperator(8, QStringLiteral("Lou"), OperatorPresenceStatus::Online, 800) });
        model->onEndOperatorConsoleStateLoading();
        model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
        model->visitorPool->setVisitorMonitoringOn();
        model_fixtures::addRoom(model, 1);
        model_fixtures::addRoom(model, 2);
        model_fixtures::addRoom(model, 3, RoomRelationType::Monitor);
        if (account == Account::LoadingVisitors)
            model->visitorPool->onStartLoading(40);
        // Ids 100 to 115 give 16 visitors. For LoadingVisitors they follow onStartLoading(40) and
        // nothing here ends the loading, so the bar is caught midway.
        for (qint64 id = 100; id < 116; ++id)
            model_fixtures::addVisitor(model, id);
        if (account == Account::SignedIn)
            model->setBillingMessages({ BillingMessage(BillingMessageType::Default, notice) });
        // Comes after the model is filled and before the bar is built, so the bar starts from a
        // complete signed-in state.
        network->setState(NetworkState::LoggedIn);
    }
    // The host must already have a layout, as the bar is added to it without a check.
    auto* bar = new StatusBar(context, host);
    host->layout()->addWidget(bar);
    // The bar takes the width its window gives it; here no window gives any.
    bar->setMinimumWidth(width);
    return host;
}

// The registration runs as the constant is initialised, at program start; the bool exists only for
// that. The lambda builds the widgets later, and each state names its own profile so that they
// share no settings.
[[maybe_unused]] const bool signedOut = gallery::registerState(
    Component, "signed-out", [](QWidget* host) { return statusBarState(host, QStringLiteral("GalleryStatusOut"), Account::SignedOut); });

[[maybe_unused]] const bool signedIn = gallery::registerState(Component, "signed-in-with-notice",
    [](QWidget* host) { return statusBarState(host, QStringLiteral("GalleryStatusIn"), Account::SignedIn); });

const QString HeadedNotice = QStringLiteral("<h1>Your trial ends soon</h1><p>Upgrade within 5 days to keep your chats. "
                                            "<a href=\"https://example.com/prices/index.html\">See the prices</a></p>");

// This state and the next differ only in the width, 1400 against 900, so the two pictures show how
// the same heading and paragraph adapt.
[[maybe_unused]] const bool headed = gallery::registerState(Component, "notice-with-heading",
    [](QWidget* host) { return statusBarState(host, QStringLiteral("GalleryStatusHeaded"), Account::SignedIn, HeadedNotice, 1400); });

[[maybe_unused]] const bool narrow = gallery::registerState(Component, "notice-with-heading-narrow",
    [](QWidget* host) { return statusBarState(host, QStringLiteral("GalleryStatusNarrow"), Account::SignedIn, HeadedNotice, 900); });

// Too narrow for every item whole: the profile's name and the counts give
// way before the notice, whose link stays.
[[maybe_unused]] const bool narrowPlain = gallery::registerState(Component, "signed-in-with-notice-narrow",
    [](QWidget* host) { return statusBarState(host, QStringLiteral("GalleryStatusNarrowPlain"), Account::SignedIn, PlainNotice, 560); });

[[maybe_unused]] const bool loading = gallery::registerState(Component, "loading-visitors",
    [](QWidget* host) { return statusBarState(host, QStringLiteral("GalleryStatusLoading"), Account::LoadingVisitors); });

} // namespace
