#include "qtaux_core_top/singleapplicationinstanceguardimpl.h"

#include "qtaux_core_middle/distributionchannel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>
#include <QThread>

#include <unistd.h>

SingleApplicationInstanceGuardImpl::SingleApplicationInstanceGuardImpl(QObject* parent)
    : QObject(parent)
{
    // A sandboxed build may not hold shared memory or a local server; with
    // no server the process counts as a later instance.
    if (DistributionChannel::isAppStore()) {
        qWarning().noquote() << "SingleApplicationInstanceGuard is not supported on Mobile devices and sandboxed macOS apps.";
        return;
    }

    const QString id = uniqueApplicationId();
    m_sharedMemory = new QSharedMemory(id, this);

    // The segment may exist while nobody answers: the first instance has made
    // it and is about to listen, or has just quit, or it was left by a first
    // instance that died. Until the time allowed runs out, clear it again,
    // try to become the first instance, or else try to connect again.
    const QDeadlineTimer deadline(connectTimeoutMs);
    for (;;) {
        releaseAbandonedSegment(id);
        if (m_sharedMemory->create(1, QSharedMemory::ReadWrite)) {
            delete m_socket;
            m_socket = nullptr;
            listen(id);
            return;
        }

        if (m_socket == nullptr)
            m_socket = new QLocalSocket(this);
        m_socket->connectToServer(id, QIODevice::WriteOnly);
        if (m_socket->waitForConnected(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 1))))
            return;
        const QLocalSocket::LocalSocketError error = m_socket->error();
        const bool nobodyListens = error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError;
        if (!nobodyListens || deadline.hasExpired())
            break;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(RetryPauseMs, deadline.remainingTime())));
    }
    qCritical().noquote() << "Failed to connect to QLocalServer:" << m_socket->errorString();
    quitSoon();
}

void SingleApplicationInstanceGuardImpl::releaseAbandonedSegment(const QString& id)
{
    // Attaching and detaching removes the segment when no process holds it
    // any more. Only once its key file exists can the segment be found at
    // all: a fresh temporary folder has none, and the file that creating the
    // segment then writes may name a segment a killed instance left behind.
    QSharedMemory segment(id);
    segment.attach(QSharedMemory::ReadWrite);
}

void SingleApplicationInstanceGuardImpl::listen(const QString& id)
{
    QLocalServer::removeServer(id);
    m_server = new QLocalServer(this);
    // Only this user's processes may talk to the first instance.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(id)) {
        qCritical().noquote() << "Failed to start QLocalServer:" << m_server->errorString();
        quitSoon();
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplicationInstanceGuardImpl::onServerNewConnection);
}

QString SingleApplicationInstanceGuardImpl::uniqueApplicationId()
{
    // Socket names on Linux are paths: the raw digest could hold "/" or NUL,
    // so the id is its hex form. The user id keeps one user's instance from
    // blocking another's on the same machine.
    static const QString id = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(QCoreApplication::applicationName().toUtf8());
        hash.addData(QCoreApplication::organizationName().toUtf8());
        hash.addData(QCoreApplication::organizationDomain().toUtf8());
        hash.addData(QByteArray::number(static_cast<qulonglong>(getuid())));
        return QString::fromLatin1(hash.result().toHex());
    }();
    return id;
}

void SingleApplicationInstanceGuardImpl::sendMessage(const QByteArray& message)
{
    if (m_socket == nullptr || m_socket->state() != QLocalSocket::ConnectedState)
        return;
    m_socket->write(message);
    m_socket->write("\r\n");
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(WriteTimeoutMs)) {
            qCritical().noquote() << "Failed to send message to QLocalServer:" << m_socket->errorString();
            quitSoon();
            return;
        }
    }
}

void SingleApplicationInstanceGuardImpl::onServerNewConnection()
{
    if (!m_server->hasPendingConnections())
        return;
    QLocalSocket* socket = m_server->nextPendingConnection();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onSocketReadyRead(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

void SingleApplicationInstanceGuardImpl::onSocketReadyRead(QLocalSocket* socket)
{
    while (socket->canReadLine()) {
        QByteArray line = socket->readLine();
        line.chop(2);
        Q_EMIT messageFromSecondary(line);
    }
}

void SingleApplicationInstanceGuardImpl::quitSoon()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}
