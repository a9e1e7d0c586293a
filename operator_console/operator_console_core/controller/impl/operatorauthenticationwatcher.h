#pragma once

#include <QObject>

struct NetworkEvent;

namespace controller_impl {

class ControllerImpl;

/// Answers the server's request for a login with the profile's logins and the
/// presence to start with.
class OperatorAuthenticationWatcher : public QObject
{
    Q_OBJECT

public:
    /// A child of the controller.
    explicit OperatorAuthenticationWatcher(ControllerImpl* controllerImpl);

    void sendOperatorLoginCommand();

public Q_SLOTS:
    void onLoginOptionsChanged();
    void onNetworkEvent(const NetworkEvent& event);

private:
    ControllerImpl* m_pControllerImpl; // Not owned (the parent).
};

} // namespace controller_impl
