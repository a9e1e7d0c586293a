// The network diagnostics window in the screenshot gallery: a connection
// signed in after a reconnection, and one still looking for its chat server.

#include "screenshot_gallery/gallery.h"
#include "screenshot_gallery/galleryconfig.h"

#include "application_config_core/applicationconfig.h"
#include "network_gui/networkdiagnosticswidget.h"
#include "network_gui/tests/fakenetworkdiagnostics.h"


namespace {

// Both registrations below file their state under this one component name.
const char* const Component = "network_gui";

/// A window of its own, as the diagnostics action opens it, deleted with the host.
QWidget* addWindow(QWidget* host, FakeDiagnosedNetwork* network)
{
    // Both gallery states ask for the same profile name, so the window's WidgetUiPrefsKeeper is
    // given the same name in either.
    Profile* profile = gallery::applicationConfig()->getOrCreateProfile(QStringLiteral("GalleryDiagnostics"));
    NetworkDiagnosticsWidget* window = NetworkDiagnosticsWidget::createImpl(profile, network, host);
    // A widget with a parent is normally drawn inside it; this flag makes it a top-level window
    // that the host still owns.
    window->setWindowFlag(Qt::Dialog);
    // Set after construction, so this size replaces one the constructor may have applied.
    window->resize(720, 520);
    return window;
}

// A statement cannot stand at namespace scope, so the registration is the initialiser of a
// constant that nothing reads.
[[maybe_unused]] const bool signedInState = gallery::registerState(Component, "diagnostics-signed-in", [](QWidget* host) {
    // Created on the heap because the window keeps a bare pointer to it and goes on using it after
    // the lambda returns.
    auto* network = new FakeDiagnosedNetwork(host);
    FakeNetworkDiagnostics* diagnostics = network->fakeDiagnostics;
    // The last entry is the current state. LoggedIn stands at 4 and 6 and the later one counts, so
    // its box shows 0, Reconnecting 1 and Authenticating 3; TemporaryFailureOffline never occurs
    // and stays grey.
    diagnostics->networkStates = { NetworkState::SteadyOffline, NetworkState::GettingChatWebConfig, NetworkState::Connecting,
        NetworkState::Authenticating, NetworkState::LoggedIn, NetworkState::Reconnecting, NetworkState::LoggedIn };
    diagnostics->channelStates = { HttpChannelState::Idle, HttpChannelState::StreamStart, HttpChannelState::Stream, HttpChannelState::Fail,
        HttpChannelState::StreamStart, HttpChannelState::Stream };
    diagnostics->good = QStringList { "web1", "web2", "web4" };
    // Must also be in the good list, or no id is highlighted.
    diagnostics->selected = QStringLiteral("web2");
    diagnostics->bad = QStringList { "web3" };
    diagnostics->dispatchPollSeconds = 172;
    diagnostics->badChatWebsCheckSeconds = 41;
    diagnostics->selectChatWebSeconds = 9;
    diagnostics->replies = QStringList { "https://web2.chat.talvora.test/chat/acme/stream",
        "https://web2.chat.talvora.test/chat/acme/command", "https://web1.chat.talvora.test/probe" };
    // The values must be set by now: the views read them while being constructed, and nothing here
    // emits changed().
    return addWindow(host, network);
});

[[maybe_unused]] const bool connectingState = gallery::registerState(Component, "diagnostics-connecting", [](QWidget* host) {
    auto* network = new FakeDiagnosedNetwork(host);
    FakeNetworkDiagnostics* diagnostics = network->fakeDiagnostics;
    diagnostics->networkStates = { NetworkState::SteadyOffline, NetworkState::GettingChatWebConfig, NetworkState::Connecting };
    // Shown in the current state's caption, here "Connecting 14".
    diagnostics->networkStateSeconds = 14;
    diagnostics->channelStates = { HttpChannelState::Idle, HttpChannelState::StreamStart };
    diagnostics->channelStateSeconds = 3;
    // With no good ids the upper half of the ChatWebIds box is empty.
    diagnostics->bad = QStringList { "web1", "web3" };
    diagnostics->dispatchPollSeconds = 0;
    diagnostics->replies = QStringList { "https://dispatch.talvora.test/dispatch/acme" };
    return addWindow(host, network);
});

} // namespace
