#pragma once

#include "network_gui/networkdiagnosticswidget.h"

#include <QStringList>

class Network;
class Profile;

namespace network_gui_impl {

class StateMachineView;

/// The diagnostics window: the two state machines of the connection beside
/// the chat webs, the time-outs of the connection's timers below and the
/// requests in flight at the bottom.
class NetworkDiagnosticsWidgetImpl : public NetworkDiagnosticsWidget
{
    Q_OBJECT

public:
    /// Names of the states in value order.
    static const QStringList NetworkStateNames;
    static const QStringList HttpChannelStateNames;

    NetworkDiagnosticsWidgetImpl(Profile* profile, Network* network, QWidget* parent);

public Q_SLOTS:
    void updateControls();
    void onNetworkStateClicked(int stateValue);
    void onHttpChannelStateClicked(int stateValue);

private:
    Profile* m_profile; // Not owned.
    Network* m_network; // Not owned.
    StateMachineView* m_networkStateView; // Owned (child).
    StateMachineView* m_httpChannelStateView; // Owned (child).
};

} // namespace network_gui_impl
