#include "system_tray_icon/src/impl/twinktimer.h"

#include <QTimer>

namespace system_tray_icon_impl {

TwinkTimer* TwinkTimer::global()
{
    // Never deleted: icons of any profile may listen until the process ends.
    static TwinkTimer* instance = new TwinkTimer;
    return instance;
}

TwinkTimer::TwinkTimer()
    : m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &TwinkTimer::onService);
    m_timer->start(DefaultIntervalMillis);
}

void TwinkTimer::setIntervalMillis(int millis)
{
    m_timer->start(millis);
}

void TwinkTimer::onService()
{
    m_isTwinkOn = !m_isTwinkOn;
    Q_EMIT timeout();
}

} // namespace system_tray_icon_impl
