/*
 * Wraps the implementation object that settles this process's role in its constructor, and passes
 * messages both ways. The application's name, organisation and domain must be set before the first
 * global(), because the id shared by the instances is computed from them once. That first call may
 * block while a later instance tries to connect.
 */
#include "qtaux_core_top/singleapplicationinstanceguard.h"

#include "qtaux_core_top/singleapplicationinstanceguardimpl.h"

#include <QCoreApplication>

SingleApplicationInstanceGuard::SingleApplicationInstanceGuard(QObject* parent)
    : QObject(parent)
    , m_impl(new SingleApplicationInstanceGuardImpl(this))
{
    // Queued, so receivers run outside the implementation's socket-reading loop.
    connect(m_impl, &SingleApplicationInstanceGuardImpl::messageFromSecondary, this,
        &SingleApplicationInstanceGuard::emitMessageFromSecondary, Qt::QueuedConnection);
}

SingleApplicationInstanceGuard* SingleApplicationInstanceGuard::global()
{
    // Released with the application object, while its sockets can still be closed.
    static SingleApplicationInstanceGuard* const instance = [] {
        qAddPostRoutine([] { delete SingleApplicationInstanceGuard::global(); });
        return new SingleApplicationInstanceGuard();
    }();
    return instance;
}

bool SingleApplicationInstanceGuard::isSecondary() const
{
    return !m_impl->isPrimary();
}

void SingleApplicationInstanceGuard::sendMessage(const QByteArray& message)
{
    m_impl->sendMessage(message);
}

void SingleApplicationInstanceGuard::emitMessageFromSecondary(const QByteArray& message)
{
    Q_EMIT messageFromSecondary(message);
}
