#pragma once

#include "model_entities/operatorpresencestatus.h"

#include <QObject>

class ControllerNeeds;
class IdleDetector;
class QTimer;
struct NetworkEvent;

namespace controller_impl {

/// Keeps the server told whether the operator is online or away: the login
/// choice first, then the forced status or the idle state.
class OperatorPresenceManager : public QObject
{
    Q_OBJECT

public:
    /// The presence goes out at least this often while signed in.
    static constexpr int ResendIntervalMillis = 300000;

    OperatorPresenceManager(ControllerNeeds* controllerNeeds, QObject* parent);

    void setForceAwayStatus(bool forceAwayStatus);
    OperatorPresenceStatus currentPresenceStatus() const;

    IdleDetector* idleDetector() const { return m_pIdleDetector; }

public Q_SLOTS:
    void resendPresenceStatusToServer();
    void onAwayOptionsChanged();
    void onNetworkEvent(const NetworkEvent& event);

private:
    ControllerNeeds* m_pControllerNeeds; // Not owned.
    IdleDetector* m_pIdleDetector; // Owned (child).
    bool m_forceAwayStatus = false;
    bool m_isLoginPresencePending = true;
    QTimer* m_pResendTimer; // Owned (child).
};

} // namespace controller_impl
