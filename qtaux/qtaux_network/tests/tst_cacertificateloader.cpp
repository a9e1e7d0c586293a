/*
 * Checks how CA certificates are read from resources, bundle data and files, how they are merged
 * into Qt's default SSL configuration, and whether a real HTTPS request then succeeds. The default
 * configuration and the extra CA variable belong to the whole process, so init() and cleanup()
 * bracket each test by saving, restoring and clearing them. The resource chains serve as sample
 * input throughout, and captured log lines are compared with exact texts.
 */
#include "qtaux_network/cacertificateloader.h"
#include "qtaux_network/opensslutil.h"
#include "qtaux_network/orderedset.h"
#include "qtaux_network/resources.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"
#include "test_support/testservice.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <openssl/provider.h>

#include <memory>

using qtaux_network_impl::Resources;

class tst_CaCertificateLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void resourcesHoldTheRootStoreAndTwoChains();
    void orderedSetKeepsFirstOccurrences_data();
    void orderedSetKeepsFirstOccurrences();
    void bundleData_data();
    void bundleData();
    void bundleFile_data();
    void bundleFile();
    void certificateInDefaultsAndResourcesIsInstalledOnce();
    void httpsToTheTestServiceNeedsItsCa_data();
    void httpsToTheTestServiceNeedsItsCa();
    void defaultProviderIsLoaded();

private:
    QSslConfiguration m_savedDefault;
};

void tst_CaCertificateLoader::init()
{
    // Tests below replace the default configuration; without this copy their certificates would
    // leak into the next test.
    m_savedDefault = QSslConfiguration::defaultConfiguration();
    // A value inherited from the environment would bring in certificates that the tests do not
    // expect.
    qunsetenv(CaCertificateLoader::ExtraCaFileVariable);
}

void tst_CaCertificateLoader::cleanup()
{
    QSslConfiguration::setDefaultConfiguration(m_savedDefault);
    qunsetenv(CaCertificateLoader::ExtraCaFileVariable);
}

void tst_CaCertificateLoader::resourcesHoldTheRootStoreAndTwoChains()
{
    const Resources& resources = Resources::global();
    const QList<QByteArray> files { resources.chromeRootStoreCerts(), resources.serverFullchainA(), resources.serverFullchainB() };
    for (const QByteArray& file : files) {
        // Joined one after another, they must stay one valid bundle.
        QVERIFY(file.endsWith('\n'));
    }
    QVERIFY(QSslCertificate::fromData(resources.chromeRootStoreCerts(), QSsl::Pem).size() > 100);
    QCOMPARE(QSslCertificate::fromData(resources.serverFullchainA(), QSsl::Pem).size(), 2);
    QCOMPARE(QSslCertificate::fromData(resources.serverFullchainB(), QSsl::Pem).size(), 2);

    LogCapture log;
    const QList<QSslCertificate> fromResources = CaCertificateLoader::createCaCertificatesFromAppResources();
    // The 4 are the two chains of two certificates each, checked above, so this also shows that
    // nothing is lost where the files join.
    QCOMPARE(fromResources.size(), QSslCertificate::fromData(resources.chromeRootStoreCerts(), QSsl::Pem).size() + 4);
    QCOMPARE(log.texts(QtDebugMsg), QStringList { QStringLiteral("%1 created from app resources.").arg(fromResources.size()) });
}

void tst_CaCertificateLoader::orderedSetKeepsFirstOccurrences_data()
{
    QTest::addColumn<QList<int>>("input");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("empty") << QList<int>() << QList<int>();
    QTest::newRow("no duplicates") << QList<int> { 3, 1, 2 } << QList<int> { 3, 1, 2 };
    QTest::newRow("later copies dropped") << QList<int> { 3, 1, 3, 2, 1, 3 } << QList<int> { 3, 1, 2 };
}

void tst_CaCertificateLoader::orderedSetKeepsFirstOccurrences()
{
    QFETCH(QList<int>, input);
    QFETCH(QList<int>, expected);

    // The conversion back to a list and the in-place variant must agree on the same expected
    // order.
    QCOMPARE(QList<int>(OrderedSet<int>::fromList(input)), expected);
    OrderedSet<int>::removeDuplicates(&input);
    QCOMPARE(input, expected);
}

void tst_CaCertificateLoader::bundleData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("expectedCount");

    const QByteArray chain = Resources::global().serverFullchainA();
    // The same certificate in binary form, for the row that shows the bundle reader is not limited
    // to PEM text.
    const QByteArray der = QSslCertificate::fromData(chain, QSsl::Pem).first().toDer();
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("garbage") << QByteArray("not a certificate\n") << 0;
    QTest::newRow("PEM chain") << chain << 2;
    QTest::newRow("PEM between comment lines") << QByteArray("# first\n" + chain + "# last\n") << 2;
    QTest::newRow("DER certificate") << der << 1;
    // The cut falls inside the second certificate, so its end line is missing and just the first
    // one can be read.
    QTest::newRow("truncated PEM keeps the whole certificates") << chain.left(chain.size() - 100) << 1;
}

void tst_CaCertificateLoader::bundleData()
{
    QFETCH(QByteArray, data);
    QFETCH(int, expectedCount);

    QCOMPARE(CaCertificateLoader::createCaCertificatesFromBundleData(data).size(), expectedCount);
}

void tst_CaCertificateLoader::bundleFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QString>("expectedLine"); // "<path>" stands for the file's path
    QTest::addColumn<int>("expectedLevel");

    QTest::newRow("chain") << "chain" << 2 << "2 ca-certificates created from bundle bundle file: <path>" << int(QtDebugMsg);
    QTest::newRow("empty file") << "empty" << 0 << "No ca-certificates created from bundle file: <path>" << int(QtCriticalMsg);
    QTest::newRow("missing file") << "missing" << 0 << "Cannot read file: <path>" << int(QtWarningMsg);
}

void tst_CaCertificateLoader::bundleFile()
{
    QFETCH(QString, kind);
    QFETCH(int, expectedCount);
    QFETCH(QString, expectedLine);
    QFETCH(int, expectedLevel);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bundle.pem"));
    if (kind != QLatin1String("missing")) {
        // The QFile closes at the end of this block, so the chain is flushed to disk before the
        // loader opens the path.
        QFile file(path);
        // Opening for writing creates the file, which is all that the "empty" row needs.
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("chain"))
            file.write(Resources::global().serverFullchainA());
    }

    LogCapture log;
    QCOMPARE(CaCertificateLoader::createCaCertificatesFromBundleFile(path).size(), expectedCount);
    // The temporary directory's name is known at run time only, so the data rows carry a
    // placeholder.
    expectedLine.replace(QStringLiteral("<path>"), path);
    QVERIFY2(log.texts(QtMsgType(expectedLevel)).contains(expectedLine), qPrintable(log.texts(QtMsgType(expectedLevel)).join('\n')));
}

void tst_CaCertificateLoader::certificateInDefaultsAndResourcesIsInstalledOnce()
{
    const QSslCertificate inBoth = QSslCertificate::fromData(Resources::global().serverFullchainB(), QSsl::Pem).first();
    // Index 5 is within the store, which holds more than 100 certificates.
    const QSslCertificate rootInBoth = QSslCertificate::fromData(Resources::global().chromeRootStoreCerts(), QSsl::Pem).at(5);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // The defaults are replaced by two certificates that the resources hold too, so loading must
    // meet both a second time.
    configuration.setCaCertificates({ inBoth, rootInBoth });
    QSslConfiguration::setDefaultConfiguration(configuration);

    LogCapture log;
    CaCertificateLoader::loadExtraCaCertificates();

    const QList<QSslCertificate> installed = QSslConfiguration::defaultConfiguration().caCertificates();
    // Certificates already in the defaults keep their places at the front; those from the
    // resources follow.
    QCOMPARE(installed.at(0), inBoth);
    QCOMPARE(installed.at(1), rootInBoth);
    QCOMPARE(installed.count(inBoth), 1);
    QCOMPARE(installed.count(rootInBoth), 1);
    // Removing duplicates from the installed list must change nothing, which covers the
    // certificates not named above as well.
    QCOMPARE(installed.size(), OrderedSet<QSslCertificate>::fromList(installed).size());
    QVERIFY(log.anyLineContains(QStringLiteral("duplicated ca-certificates ignored.")));
    QVERIFY(log.texts(QtDebugMsg)
                .contains(QStringLiteral("%1 ca-certificates are currently in the default SSL configuration.").arg(installed.size())));
    // The stand-in chains come from the resources only; nothing from the
    // resources is missing.
    for (const QSslCertificate& certificate : CaCertificateLoader::createCaCertificatesFromAppResources())
        QVERIFY(installed.contains(certificate));
}

void tst_CaCertificateLoader::httpsToTheTestServiceNeedsItsCa_data()
{
    QTest::addColumn<bool>("extraCa");

    QTest::newRow("with the service's CA as extra file") << true;
    QTest::newRow("without it") << false;
}

void tst_CaCertificateLoader::httpsToTheTestServiceNeedsItsCa()
{
    QFETCH(bool, extraCa);

    // Starts afresh for each row, and must be running before its CA file and address are asked
    // for.
    TestService service;
    QString errorText;
    QVERIFY2(service.start(&errorText), qPrintable(errorText));
    if (extraCa)
        qputenv(CaCertificateLoader::ExtraCaFileVariable, QFile::encodeName(service.caFile()));

    // Must run after the variable is set and before the request is made, because the request takes
    // the default configuration as it stands then.
    CaCertificateLoader::loadExtraCaCertificates();

    QNetworkAccessManager manager;
    // Declared after the manager, so the reply is destroyed before the manager that made it.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(service.webApiUrl() + QStringLiteral("/api/")))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(test_time::scaled(10000)));
    if (extraCa) {
        // The server was trusted: the request reached HTTP, which refuses it.
        QVERIFY2(reply->error() != QNetworkReply::SslHandshakeFailedError, qPrintable(reply->errorString()));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    } else {
        // Same service and same request as in the other row: the missing CA alone makes the
        // difference.
        QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
    }
}

void tst_CaCertificateLoader::defaultProviderIsLoaded()
{
    // Called twice, since a repeated call must leave the provider available too.
    OpenSslUtil::loadDefaultProvider();
    OpenSslUtil::loadDefaultProvider();
    // A null context means OpenSSL's default library context, and 1 means the provider is
    // available there.
    QCOMPARE(OSSL_PROVIDER_available(nullptr, "default"), 1);
}

TALVORA_TEST_CLASS(tst_CaCertificateLoader)
#include "tst_cacertificateloader.moc"
