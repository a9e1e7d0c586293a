#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

/// Installs the CA set every HTTPS request of the console verifies servers
/// against: Qt's default CA certificates, the certificates carried in the
/// component's resources, the system's bundle file and, where configured, an
/// extra bundle file, without duplicates.
class CaCertificateLoader
{
public:
    /// The variable that names an extra PEM bundle to trust, such as the CA
    /// of a local test service.
    static constexpr const char* ExtraCaFileVariable = "TALVORA_EXTRA_CA_FILE";

    /// Called once at start-up, before any request.
    static void loadExtraCaCertificates();

    static QList<QSslCertificate> createCaCertificatesFromAppResources();
    static QList<QSslCertificate> createCaCertificatesFromSystemBundle();
    static QList<QSslCertificate> createCaCertificatesFromBundleFile(const QString& path);
    /// All certificates of the bytes read as PEM, then all read as DER.
    static QList<QSslCertificate> createCaCertificatesFromBundleData(const QByteArray& data);

    /// The system bundle: "/etc/ssl/cert.pem" or, where that file is missing,
    /// the bundle of the distribution's CA package; empty when neither exists.
    static QStringList systemBundlePaths();
    /// The extra bundle files the environment names (none by default).
    static QStringList extraBundlePaths();
};
