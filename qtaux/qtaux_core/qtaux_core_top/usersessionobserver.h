#pragma once

#include <QObject>

/// Whether the user session is locked, with its lock and unlock announced.
class UserSessionObserver : public QObject
{
    Q_OBJECT

public:
    /// Created on first use, released with the application object.
    static UserSessionObserver* instance();

    bool isSessionLocked() const;

Q_SIGNALS:
    void sessionLocked();
    void sessionUnlocked();

private:
    UserSessionObserver();
};
