/*
 * Polls a text fingerprint of the machine's interfaces and signals when it differs from the
 * previous one; a change undone between two polls goes unnoticed.
 */
#include "network_core/networkinterfaceswatcher.h"

namespace network_core_impl {

// The first fingerprint is taken while members are initialised, so m_hashFunction must stay
// declared before m_hash.
NetworkInterfacesWatcher::NetworkInterfacesWatcher(QObject* parent, HashFunction hashFunction)
    : QObject(parent)
    , m_hashFunction(hashFunction ? std::move(hashFunction) : HashFunction([] { return createHash(); }))
    , m_hash(m_hashFunction())
{
    connect(&m_timer, &QTimer::timeout, this, &NetworkInterfacesWatcher::service);
    m_timer.start(ServiceIntervalMillis);
}

QString NetworkInterfacesWatcher::createHash()
{
    return createHash(QNetworkInterface::allInterfaces());
}

QString NetworkInterfacesWatcher::createHash(const QList<QNetworkInterface>& interfaces)
{
    QString hash;
    for (const QNetworkInterface& networkInterface : interfaces) {
        // Flags are written in binary: an interface that is up and running (1 + 2) contributes
        // "11".
        hash += QLatin1Char('[') + networkInterface.hardwareAddress() + QLatin1Char(',')
            + QString::number(uint(networkInterface.flags().toInt()), 2);
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries())
            hash += QStringLiteral(",{") + entry.ip().toString() + QLatin1Char('}');
        hash += QLatin1Char(']');
    }
    return hash;
}

void NetworkInterfacesWatcher::service()
{
    const QString hash = m_hashFunction();
    if (hash == m_hash)
        return;
    // Stored before the signal, so each difference is announced once.
    m_hash = hash;
    Q_EMIT networkInterfacesChanged();
}

} // namespace network_core_impl
