#pragma once

#include <QObject>

/// The time since the user's last keyboard or mouse input in the session.
class UserInputObserver : public QObject
{
    Q_OBJECT

public:
    /// Created on first use, released with the application object.
    static UserInputObserver* instance();

    /// 0 when the system cannot say.
    qint64 millisSinceLastUserInputEvent() const;

private:
    UserInputObserver() = default;
};
