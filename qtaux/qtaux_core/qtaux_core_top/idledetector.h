#pragma once

#include <QObject>
#include <QString>

class QTimer;

/// Why the operator counts as idle.
enum class IdleReason
{
    NotIdle = 0,
    Inactivity = 1,
    ScreenSaver = 2,
    SystemLocked = 3,
};

/// Decides, once a second, whether the operator is idle by the rules set on it:
/// no input for longer than the inactive interval, a running screen saver, a
/// locked session. The first rule that holds gives the reason; every change of
/// the reason is announced, a change between two idle reasons too.
class IdleDetector : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollIntervalMs = 1000;

    explicit IdleDetector(QObject* parent);

    // The next poll applies a changed rule.
    void setIdleWhenInactive(bool enabled) { m_isIdleWhenInactive = enabled; }
    void setInactiveIntervalSec(int seconds) { m_inactiveIntervalSec = seconds; }
    void setIdleWhenScreensaverIsActive(bool enabled) { m_isIdleWhenScreensaverIsActive = enabled; }
    void setIdleWhenSystemIsLocked(bool enabled) { m_isIdleWhenSystemIsLocked = enabled; }

    bool isIdle() const { return m_idleReason != IdleReason::NotIdle; }
    /// A null string for a value outside the enumeration.
    QString idleReasonAsString() const;

    static QString idleReasonName(IdleReason reason);

Q_SIGNALS:
    void idleStateChanged(bool isIdle);

private Q_SLOTS:
    void service();

private:
    IdleReason currentReason() const;

    bool m_isIdleWhenInactive = true;
    bool m_isIdleWhenScreensaverIsActive = false;
    bool m_isIdleWhenSystemIsLocked = false;
    IdleReason m_idleReason = IdleReason::NotIdle;
    int m_inactiveIntervalSec = 900;
    QTimer* m_timer = nullptr; // Owned (child).
};
