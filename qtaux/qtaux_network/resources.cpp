/*
 * Reads three PEM files from the compiled-in resource bundle at the first call of global() and
 * serves them from memory afterwards. The constructor registers the bundle before it reads. A file
 * that cannot be read is logged and does not keep the others from loading.
 */
#include "qtaux_network/resources.h"

#include "qtaux_core_middle/fileutil.h"

#include <QDebug>

// Q_INIT_RESOURCE declares the bundle's init function and must stand outside any namespace.
static void initQtauxNetworkResources()
{
    // Needed when the component is linked as a static library: the bundle may then not register
    // itself, and its ":/" paths would not be found.
    Q_INIT_RESOURCE(qtaux_network);
}

namespace qtaux_network_impl {

namespace {

QByteArray readResource(const QString& path)
{
    QByteArray data;
    if (!FileUtil::readAll(path, &data))
        qCritical().noquote() << QStringLiteral("Cannot read file: %1, SSL may not work properly.").arg(path);
    return data;
}

} // namespace

const QString Resources::ChromeRootStoreCertsPath = QStringLiteral(":/qtaux_network_impl/chrome_root_store_certs.pem");
const QString Resources::ServerFullchainAPath = QStringLiteral(":/qtaux_network_impl/server_fullchain_a.pem");
const QString Resources::ServerFullchainBPath = QStringLiteral(":/qtaux_network_impl/server_fullchain_b.pem");

const Resources& Resources::global()
{
    // Built once, even when several threads make the first call together. The constructor uses the
    // path constants above, so static initializers in other source files must not call this.
    static const Resources resources;
    return resources;
}

Resources::Resources()
{
    initQtauxNetworkResources();
    m_chromeRootStoreCerts = readResource(ChromeRootStoreCertsPath);
    m_serverFullchainA = readResource(ServerFullchainAPath);
    m_serverFullchainB = readResource(ServerFullchainBPath);
}

} // namespace qtaux_network_impl
