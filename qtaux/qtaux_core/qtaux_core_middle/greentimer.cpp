#include "qtaux_core_middle/greentimer.h"

#include "qtaux_core_middle/greentimercontext.h"

GreenTimer::GreenTimer(QObject* parent)
    : QObject(parent)
{ }

GreenTimer::~GreenTimer()
{
    // A thread without a context has never scheduled a timer, so there is
    // nothing to remove; creating one here could happen during thread teardown.
    if (auto* context = green_timer_impl::GreenTimerContext::existingInstanceForCurrentThread())
        context->onGreenTimerIsAboutToBeDestroyed(this);
}

void GreenTimer::setInterval(qint64 ms)
{
    m_interval = ms;
}

void GreenTimer::setSingleShot(bool singleShot)
{
    m_singleShot = singleShot;
}

void GreenTimer::start()
{
    green_timer_impl::GreenTimerContext::instanceForCurrentThread()->scheduleKick(this, m_interval);
}

void GreenTimer::onKickByMasterTimer()
{
    // Rescheduled before emitting, so a slot may still stop it by deleting it.
    if (!m_singleShot)
        start();
    Q_EMIT timeout();
}
