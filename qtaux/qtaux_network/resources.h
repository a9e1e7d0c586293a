#pragma once

#include <QByteArray>
#include <QString>

namespace qtaux_network_impl {

/// The component's resource files, read once per process.
class Resources
{
public:
    static const Resources& global();

    static const QString ChromeRootStoreCertsPath;
    static const QString ServerFullchainAPath;
    static const QString ServerFullchainBPath;

    /// A public root store, PEM.
    const QByteArray& chromeRootStoreCerts() const { return m_chromeRootStoreCerts; }
    /// Server certificate chains the deployment reaches, PEM.
    const QByteArray& serverFullchainA() const { return m_serverFullchainA; }
    const QByteArray& serverFullchainB() const { return m_serverFullchainB; }

private:
    Resources();

    QByteArray m_chromeRootStoreCerts;
    QByteArray m_serverFullchainA;
    QByteArray m_serverFullchainB;
};

} // namespace qtaux_network_impl
