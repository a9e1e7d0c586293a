#pragma once

#include <QObject>

/// The platform's view of the user session's lock state.
class UserSessionObserverImpl : public QObject
{
    Q_OBJECT

public:
    /// This platform's implementation, created on first use.
    static UserSessionObserverImpl* instance();

public Q_SLOTS:
    virtual bool isSessionLocked() const = 0;

Q_SIGNALS:
    void sessionLocked();
    void sessionUnlocked();

protected:
    UserSessionObserverImpl() = default;
};

/// The session never counts as locked on this platform, so the lock rule
/// never makes the operator idle.
class UserSessionObserverLinuxImpl : public UserSessionObserverImpl
{
    Q_OBJECT

public:
    static UserSessionObserverLinuxImpl* instance();

    bool isSessionLocked() const override { return false; }

private:
    UserSessionObserverLinuxImpl() = default;
};
