#pragma once

#include <QObject>

class ControllerNeeds;
class QTimer;
class Timeout;
struct NetworkEvent;

namespace controller_impl {

/// Tells the server whether the console wants live visitor updates: when the
/// model's wish changes, after every login, and again while updates stay away.
class VisitorMonitoringOnOffManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int ServiceIntervalMillis = 5000;
    /// Without visitor updates for this long the request is repeated, at most this often.
    static constexpr qint64 ResendTimeoutMillis = 60000;

    VisitorMonitoringOnOffManager(ControllerNeeds* controllerNeeds, QObject* parent);

    void sendVismonCommandToServer();

public Q_SLOTS:
    void service();
    void onNetworkEvent(const NetworkEvent& event);

private:
    ControllerNeeds* m_pControllerNeeds; // Not owned.
    Timeout* m_pResendTimeout; // Owned (child).
    QTimer* m_pTimer; // Owned (child).
};

} // namespace controller_impl
