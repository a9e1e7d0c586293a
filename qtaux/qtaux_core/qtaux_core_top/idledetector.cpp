/*
 * Polls the input, screen-saver and session observers on a timer and keeps the first idle reason
 * that applies. Each timeout runs service(), which compares currentReason() with the stored reason
 * and emits only on a difference. The timer needs a running event loop, and until its first
 * timeout the detector reports NotIdle.
 */
#include "qtaux_core_top/idledetector.h"

#include "qtaux_core_top/screensaverobserver.h"
#include "qtaux_core_top/userinputobserver.h"
#include "qtaux_core_top/usersessionobserver.h"

#include <QDebug>
#include <QTimer>

IdleDetector::IdleDetector(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(PollIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &IdleDetector::service);
    m_timer->start();
}

QString IdleDetector::idleReasonAsString() const
{
    return idleReasonName(m_idleReason);
}

QString IdleDetector::idleReasonName(IdleReason reason)
{
    switch (reason) {
    case IdleReason::NotIdle:
        return QStringLiteral("NotIdle");
    case IdleReason::Inactivity:
        return QStringLiteral("Inactivity");
    case IdleReason::ScreenSaver:
        return QStringLiteral("ScreenSaver");
    case IdleReason::SystemLocked:
        return QStringLiteral("SystemLocked");
    }
    return QString();
}

IdleReason IdleDetector::currentReason() const
{
    const qint64 millis = UserInputObserver::instance()->millisSinceLastUserInputEvent();
    // Strictly longer: with 900 seconds, 900000 ms still counts as active and 900001 ms as idle.
    // Widening before the multiplication keeps intervals above 2147483 seconds from overflowing
    // int.
    if (m_isIdleWhenInactive && qint64(m_inactiveIntervalSec) * 1000 < millis)
        return IdleReason::Inactivity;
    if (m_isIdleWhenScreensaverIsActive && ScreenSaverObserver::instance()->isScreenSaverRunning())
        return IdleReason::ScreenSaver;
    if (m_isIdleWhenSystemIsLocked && UserSessionObserver::instance()->isSessionLocked())
        return IdleReason::SystemLocked;
    return IdleReason::NotIdle;
}

void IdleDetector::service()
{
    const IdleReason reason = currentReason();
    if (reason == m_idleReason)
        return;
    // Stored before the signal, so a slot that calls isIdle() sees the new state.
    m_idleReason = reason;
    Q_EMIT idleStateChanged(reason != IdleReason::NotIdle);
    qDebug().noquote() << "IdleDetector state changed to:" << idleReasonAsString();
}
