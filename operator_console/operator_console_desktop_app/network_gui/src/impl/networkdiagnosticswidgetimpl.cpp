/*
 * Puts the diagnostics window together and carries data both ways between the connection and the
 * state boxes. On changed(), updateControls() converts both histories to plain integers and hands
 * them to the two state machine views; the other three groups listen to the same signal
 * themselves. A click travels back as a state value and becomes a request to the diagnostics. The
 * click handlers do not touch the boxes, which follow when changed() is emitted.
 */
#include "network_gui/src/impl/networkdiagnosticswidgetimpl.h"

#include "application_config_core/profile.h"
#include "network_core/network.h"
#include "network_core/networkdiagnostics.h"
#include "network_gui/src/impl/diagnosticsviews.h"
#include "network_gui/src/impl/statemachineview.h"
#include "qtaux_widgets_base/mpalettewatcher.h"
#include "qtaux_widgets_base/uiprefs.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace network_gui_impl {

// The index is the state's value, for the caption and for the click: the "Connecting" box has
// index 3 and asks for NetworkState::fromInt(3). A name out of order would mislabel its box and
// force another state.
const QStringList NetworkDiagnosticsWidgetImpl::NetworkStateNames { "SteadyOffline", "TemporaryFailureOffline", "GettingChatWebConfig",
    "Connecting", "Authenticating", "LoggedIn", "Reconnecting" };
// The same index rule holds here; a value without a name gets no box.
const QStringList NetworkDiagnosticsWidgetImpl::HttpChannelStateNames { "Idle", "StreamStart", "Stream", "StreamAndPoll", "Poll", "Fail" };

namespace {

// Works for either state type, as both offer value(). The order is kept, because StateWidget takes
// the last entry as the current state.
template<typename State>
QList<int> toValues(const QList<State>& history)
{
    QList<int> values;
    values.reserve(history.size());
    for (const State& state : history)
        values.append(int(state.value()));
    return values;
}

} // namespace

NetworkDiagnosticsWidgetImpl::NetworkDiagnosticsWidgetImpl(Profile* profile, Network* network, QWidget* parent)
    : NetworkDiagnosticsWidget(parent)
    , m_profile(profile)
    , m_network(network)
    , m_networkStateView(new StateMachineView(QStringLiteral("NetworkState"), this))
    , m_httpChannelStateView(new StateMachineView(QStringLiteral("HttpChannelState"), this))
{
    new MPaletteWatcher(this);
    // The signal and the three other groups stay bound to this object, while updateControls() asks
    // the network again, so diagnostics() must return the same non-null object while the window
    // lives.
    NetworkDiagnostics* diagnostics = network->diagnostics();
    connect(diagnostics, &NetworkDiagnostics::changed, this, &NetworkDiagnosticsWidgetImpl::updateControls);
    connect(m_networkStateView, &StateMachineView::stateClicked, this, &NetworkDiagnosticsWidgetImpl::onNetworkStateClicked);
    connect(m_httpChannelStateView, &StateMachineView::stateClicked, this, &NetworkDiagnosticsWidgetImpl::onHttpChannelStateClicked);
    // The boxes must exist before the first updateControls(), since updateData() reaches only
    // those already added.
    for (int value = 0; value < NetworkStateNames.size(); ++value)
        m_networkStateView->addState(value, NetworkStateNames[value]);
    for (int value = 0; value < HttpChannelStateNames.size(); ++value)
        m_httpChannelStateView->addState(value, HttpChannelStateNames[value]);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_networkStateView, 0, 0);
    grid->addWidget(m_httpChannelStateView, 0, 1);
    // Covers rows 0 and 1 of the third column, beside the state machines and the time-outs.
    grid->addWidget(new ChatWebIdsView(diagnostics, this), 0, 2, 2, 1);
    grid->addWidget(new TimeoutsView(diagnostics, this), 1, 0, 1, 2);
    grid->addWidget(new InProgressNetworkRepliesView(diagnostics, this), 2, 0, 1, 3);

    setWindowTitle(QStringLiteral("Network Diagnostics - ") + QCoreApplication::applicationName());
    // The state machine views do not listen to the diagnostics themselves, so they need this first
    // fill.
    updateControls();
    new WidgetUiPrefsKeeper(m_profile->profileName(), QStringLiteral("NetworkDiagnosticsWidgetImpl"), this);
}

void NetworkDiagnosticsWidgetImpl::updateControls()
{
    const NetworkDiagnostics* diagnostics = m_network->diagnostics();
    m_networkStateView->updateData(toValues(diagnostics->networkStateHistory()), diagnostics->networkStateRemainingTimeInSeconds());
    m_httpChannelStateView->updateData(toValues(diagnostics->httpChannelStateHistory()), diagnostics->httpChannelStateRemainingTimeInSeconds());
}

void NetworkDiagnosticsWidgetImpl::onNetworkStateClicked(int stateValue)
{
    // The value comes from a box added in the constructor, so it is a valid index into
    // NetworkStateNames, 0 to 6.
    m_network->diagnostics()->setNetworkState(NetworkState::fromInt(stateValue));
}

void NetworkDiagnosticsWidgetImpl::onHttpChannelStateClicked(int stateValue)
{
    m_network->diagnostics()->setHttpChannelState(HttpChannelState::fromInt(stateValue));
}

} // namespace network_gui_impl
