// The intro page in the screenshot gallery: the welcome page, the connection
// problem page with its error list (outside text among it), each connecting
// step and the online page while away.

#include "intro_page/src/impl/intropageimpl.h"
#include "intro_page/src/impl/pages.h"
#include "intro_page/src/impl/widgets.h"
#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "application_config_core/applicationconfig.h"
#include "credential_store/memorycredentialstore.h"
#include "intro_page/tests/timednetwork.h"
#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_entities/operator.h"
#include "network_core/networkneeds.h"
#include "view_context/tests/fakeactionsets.h"
#include "view_context/viewcontext.h"

#include <QLayout>

using namespace intro_page_impl;
using intro_page_test::TimedNetwork;

namespace {

// Passed as the first argument of the registrations below, so these states share one component
// name.
const char* const Component = "intro_page";

/// The intro page of a profile whose connection is in `state`, filling the host.
IntroPageImpl* addPage(
    QWidget* host, NetworkState::Value state, const std::function<void(ViewContext*)>& prepare = {}, const QSize& size = QSize(760, 640))
{
    // Static, because setGlobal is given its address and the store has to outlive this call. The
    // pages share it.
    static MemoryCredentialStore credentials;
    CredentialStore::setGlobal(&credentials);
    Profile* profile = gallery::applicationConfig()->getOrCreateProfile(QStringLiteral("GalleryIntro"));
    TimedNetwork* network = nullptr;
    // The factory captures a local variable by reference and fills it in, so it has to run inside
    // the ViewContext constructor: network is dereferenced a few lines further down.
    auto* context = new ViewContext(profile, host, [&network](NetworkNeeds* needs, QObject* parent) {
        network = new TimedNetwork(parent);
        // Gives the needs object to the network, which then deletes it along with itself.
        needs->setParent(network);
        return network;
    });
    context->setCoreActions(new view_context_test::FakeCoreActions(context));
    // The state is in place before the page is constructed, so the page can start out in it
    // without a change being announced.
    network->setStateSilently(state);
    // A fixed 42.7 seconds, not a value taken from the clock.
    network->remainingMillis = 42700;
    if (prepare)
        prepare(context);
    auto* page = new IntroPageImpl(context, host);
    // The host must already have a layout, as the pointer is used without a check.
    host->layout()->addWidget(page);
    host->setMinimumSize(size);
    return page;
}

// Initialising the constant is what registers the state; its value is not read, hence
// maybe_unused. The page is built only when the lambda is called with a host.
[[maybe_unused]] const bool welcome = gallery::registerState(Component, "welcome", [](QWidget* host) {
    addPage(host, NetworkState::SteadyOffline);
    return host;
});

// A narrow workspace beside a wide side bar: the text scrolls.
[[maybe_unused]] const bool welcomeNarrow = gallery::registerState(Component, "welcome-narrow", [](QWidget* host) {
    // The empty braces make an empty std::function, which addPage tests for and skips.
    addPage(host, NetworkState::SteadyOffline, {}, QSize(420, 480));
    return host;
});

[[maybe_unused]] const bool problem = gallery::registerState(Component, "connection-problem", [](QWidget* host) {
    IntroPageImpl* page = addPage(host, NetworkState::TemporaryFailureOffline);
    // Each failure as the network access keeps it: the server and what
    // failed, then the request and reply objects for the log, which the page
    // leaves out. Server names and the network library's texts may carry
    // anything.
    const qint64 start = QDateTime(QDate(2026, 3, 5), QTime(14, 6, 51, 120)).toMSecsSinceEpoch();
    // Failures alternate with their request details, and a pair shares one time stamp. The times
    // are offsets from 14:06:51.120: adding 4310 ms gives 14:06:55.430, and adding 9875 ms gives
    // 14:07:00.995, about eight seconds before the time passed to createHtmlBody.
    NetworkAccessErrorList errors;
    errors.append(NetworkAccessError(
        QStringLiteral("dispatch.talvora.com"), QNetworkReply::HostNotFoundError, 0, QStringLiteral("Host not found"), start));
    errors.append(NetworkAccessError(
        QStringLiteral("reply=QNetworkReply[request=QNetworkRequest[id=211, url=https://dispatch.talvora.com/]]"), start));
    errors.append(NetworkAccessError(QStringLiteral("chat-7.talvora.com:8443"), QNetworkReply::RemoteHostClosedError, 0,
        QStringLiteral("Connection closed"), start + 4310));
    errors.append(NetworkAccessError(
        QStringLiteral("reply=QNetworkReply[request=QNetworkRequest[id=212, url=https://chat-7.talvora.com:8443/]]"), start + 4310));
    // The only entry with an HTTP status; the others carry 0.
    errors.append(NetworkAccessError(QStringLiteral("chat-7.talvora.com:8443"), QNetworkReply::ServiceUnavailableError, 503,
        QStringLiteral("Unavailable"), start + 6020));
    // Markup in both the server name and the text, handed over raw, so the screenshot shows what
    // createHtmlBody makes of it.
    errors.append(NetworkAccessError(QStringLiteral("evil<img src=x onerror=alert(1)>.test"), QNetworkReply::UnknownNetworkError, 0,
        QStringLiteral("Proxy said: <script>alert(1)</script> & closed"), start + 9875));
    // Relies on the current page containing a TextBrowser, which the failure state chosen above
    // provides. The fixed time keeps the picture the same on each run.
    page->currentPage()->findChild<TextBrowser*>()->setHtmlBody(
        TemporaryFailureOfflinePage::createHtmlBody(errors, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))));
    return host;
});

[[maybe_unused]] const bool choosing = gallery::registerState(Component, "choosing-server", [](QWidget* host) {
    addPage(host, NetworkState::GettingChatWebConfig);
    return host;
});

[[maybe_unused]] const bool connecting = gallery::registerState(Component, "connecting", [](QWidget* host) {
    addPage(host, NetworkState::Connecting);
    return host;
});

[[maybe_unused]] const bool authenticating = gallery::registerState(Component, "authenticating", [](QWidget* host) {
    addPage(host, NetworkState::Authenticating);
    return host;
});

[[maybe_unused]] const bool onlineAway = gallery::registerState(Component, "online-away", [](QWidget* host) {
    // Runs before the page is constructed, so the page starts with the operator loaded and away.
    addPage(host, NetworkState::LoggedIn, [](ViewContext* context) {
        Model* model = context->model;
        model->onStartOperatorConsoleStateLoading(1, 100, QStringLiteral("Me"), QStringLiteral("up"), false);
        // Uses the same pair, 1 and 100, as the loading call above. The object lives only until
        // this lambda ends.
        Operator me(1, 100, QString(), QStringLiteral("Me"), QStringLiteral("Me"), QString(), QString(), 0, OperatorPresenceStatus::Away);
        model->operatorPool->update(QList<Operator*> { &me });
        model->onEndOperatorConsoleStateLoading();
        // Comes after loading has ended; the own status is set separately from the status in the
        // operator's entry.
        model->setMyOperatorPresenceStatus(OperatorPresenceStatus::Away);
    });
    return host;
});

} // namespace
