/*
 * Passes the application's calls to one LiveUpdateImpl, which does the work, and sends that
 * object's two signals on as its own, so that callers depend on neither its header nor its
 * lifetime.
 */
#include "live_update/liveupdate.h"

#include "live_update/src/impl/liveupdateimpl.h"

LiveUpdate* LiveUpdate::globalInstance()
{
    static LiveUpdate instance;
    return &instance;
}

LiveUpdate::LiveUpdate()
    : m_impl(new live_update_impl::LiveUpdateImpl())
{
    // Both live until the process ends; the service has no parent of its own.
    m_impl->setParent(this);
    // A signal connected to a signal: whatever the implementation emits is emitted again here,
    // with no slot between.
    connect(m_impl, &live_update_impl::LiveUpdateImpl::criticalUpdateDetected, this, &LiveUpdate::criticalUpdateDetected);
    connect(m_impl, &live_update_impl::LiveUpdateImpl::applicationQuitRequired, this, &LiveUpdate::applicationQuitRequired);
}

void LiveUpdate::setConfig(const LiveUpdateConfig& config)
{
    m_impl->setConfig(config);
}

bool LiveUpdate::isCriticalUpdateDetected() const
{
    return m_impl->isCriticalUpdateDetected();
}

void LiveUpdate::setCriticalUpdateDetectedForTesting(bool detected)
{
    m_impl->setCriticalUpdateDetectedForTesting(detected);
}

void LiveUpdate::checkForNewVersion()
{
    m_impl->manualCheckForUpdate();
}

bool LiveUpdate::startInstalledUpdate()
{
    return m_impl->startInstalledUpdate();
}
