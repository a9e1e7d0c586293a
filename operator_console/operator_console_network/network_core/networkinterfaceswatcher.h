#pragma once

#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace network_core_impl {

/// Notices a change of the machine's network interfaces (an interface up or
/// down, an address gained or lost, an interface added or removed) at most
/// 5 s late, so the connection can move to the new network at once.
class NetworkInterfacesWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int ServiceIntervalMillis = 5000;

    /// The fingerprint of the interfaces as they are now.
    using HashFunction = std::function<QString()>;

    /// Takes the first fingerprint and starts watching. An empty hash function
    /// reads the system's interfaces.
    explicit NetworkInterfacesWatcher(QObject* parent = nullptr, HashFunction hashFunction = HashFunction());

    static QString createHash();
    static QString createHash(const QList<QNetworkInterface>& interfaces);

    const QTimer& timer() const { return m_timer; }

Q_SIGNALS:
    void networkInterfacesChanged();

public Q_SLOTS:
    void service();

private:
    HashFunction m_hashFunction;
    QString m_hash;
    QTimer m_timer;
};

} // namespace network_core_impl
