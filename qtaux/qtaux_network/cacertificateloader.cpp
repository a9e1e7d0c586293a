/*
 * Gathers CA certificates from several sources into one list and makes it part of Qt's default SSL
 * configuration. loadExtraCaCertificates() starts from the certificates already there, appends
 * those of the app resources, the system bundle and the file named by the environment, and removes
 * duplicates before storing the result. All the added bytes pass through
 * createCaCertificatesFromBundleData(). A source that yields nothing does not stop the load.
 */
#include "qtaux_network/cacertificateloader.h"

#include "qtaux_core_middle/fileutil.h"
#include "qtaux_network/opensslutil.h"
#include "qtaux_network/orderedset.h"
#include "qtaux_network/resources.h"

#include <QDebug>
#include <QFileInfo>
#include <QSslConfiguration>

using qtaux_network_impl::Resources;

namespace {

const QStringList SystemBundleCandidates {
    QStringLiteral("/etc/ssl/cert.pem"),
    QStringLiteral("/etc/ssl/certs/ca-certificates.crt"),
};

} // namespace

void CaCertificateLoader::loadExtraCaCertificates()
{
    OpenSslUtil::loadDefaultProvider();

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The present list is the starting point, so the sources below add to it and do not replace
    // it.
    QList<QSslCertificate> certificates = configuration.caCertificates();
    certificates.append(createCaCertificatesFromAppResources());
    certificates.append(createCaCertificatesFromSystemBundle());
    const QStringList extraPaths = extraBundlePaths();
    for (const QString& path : extraPaths)
        certificates.append(createCaCertificatesFromBundleFile(path));

    const qsizetype countBefore = certificates.size();
    // Sources may overlap, as a system bundle can repeat Qt's defaults. 300 certificates of which
    // 160 differ would log 140 ignored.
    OrderedSet<QSslCertificate>::removeDuplicates(&certificates);
    if (certificates.size() < countBefore)
        qDebug().noquote() << QStringLiteral("%1 duplicated ca-certificates ignored.").arg(countBefore - certificates.size());

    configuration.setCaCertificates(certificates);
    // The configuration is a copy until this call stores it. Sockets that already exist keep their
    // old settings.
    QSslConfiguration::setDefaultConfiguration(configuration);
    qDebug().noquote() << QStringLiteral("%1 ca-certificates are currently in the default SSL configuration.")
                              .arg(QSslConfiguration::defaultConfiguration().caCertificates().size());
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromAppResources()
{
    const Resources& resources = Resources::global();
    // PEM blocks carry their own begin and end lines, so joined bundles can be parsed in one go.
    const QByteArray bundle = resources.chromeRootStoreCerts() + resources.serverFullchainA() + resources.serverFullchainB();
    const QList<QSslCertificate> certificates = createCaCertificatesFromBundleData(bundle);
    if (certificates.isEmpty())
        qCritical() << "No ca-certificates created from app resources. SSL connections may not work properly.";
    else
        qDebug().noquote() << QStringLiteral("%1 created from app resources.").arg(certificates.size());
    return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromSystemBundle()
{
    QList<QSslCertificate> certificates;
    const QStringList paths = systemBundlePaths();
    for (const QString& path : paths)
        certificates.append(createCaCertificatesFromBundleFile(path));
    return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromBundleFile(const QString& path)
{
    QByteArray data;
    if (!FileUtil::readAll(path, &data)) {
        qWarning().noquote() << "Cannot read file:" << path;
        // The caller gets an empty list both here and for a file without certificates; only the
        // log tells them apart.
        return {};
    }
    const QList<QSslCertificate> certificates = createCaCertificatesFromBundleData(data);
    if (certificates.isEmpty())
        qCritical().noquote() << "No ca-certificates created from bundle file:" << path;
    else
        qDebug().noquote() << QStringLiteral("%1 ca-certificates created from bundle bundle file: %2").arg(certificates.size()).arg(path);
    return certificates;
}

QList<QSslCertificate> CaCertificateLoader::createCaCertificatesFromBundleData(const QByteArray& data)
{
    // The encoding is not known beforehand, so both are tried. A PEM bundle yields nothing when
    // read as DER.
    QList<QSslCertificate> certificates = QSslCertificate::fromData(data, QSsl::Pem);
    certificates.append(QSslCertificate::fromData(data, QSsl::Der));
    return certificates;
}

QStringList CaCertificateLoader::systemBundlePaths()
{
    // The first is where the system keeps its bundle on the platforms that
    // have that file; Debian keeps it in the second.
    for (const QString& candidate : SystemBundleCandidates) {
        // QFileInfo follows symbolic links, so a link to a bundle counts, while a directory of
        // that name is passed over.
        const QFileInfo info(candidate);
        if (info.exists() && info.isFile())
            return { candidate };
    }
    return {};
}

QStringList CaCertificateLoader::extraBundlePaths()
{
    const QString path = qEnvironmentVariable(ExtraCaFileVariable);
    // An unset variable and an empty one are treated alike. The value is taken as one path and is
    // not split at separators.
    if (path.isEmpty())
        return {};
    return { path };
}
