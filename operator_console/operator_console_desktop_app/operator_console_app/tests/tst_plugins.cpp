#include "test_support/testrunner.h"

#include <QImageReader>
#include <QSslSocket>
#include <QTest>

// The console imports no plugin statically: Debian's Qt loads the image
// readers and the TLS back end at run time, and the console needs them.
class tst_Plugins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void imageReaders_data();
    void imageReaders();
    void openSslBackEnd();
};

void tst_Plugins::imageReaders_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg") << QByteArray("jpeg");
    QTest::newRow("gif") << QByteArray("gif");
    QTest::newRow("svg") << QByteArray("svg");
    QTest::newRow("ico") << QByteArray("ico");
}

void tst_Plugins::imageReaders()
{
    QFETCH(QByteArray, format);
    QVERIFY2(QImageReader::supportedImageFormats().contains(format), format.constData());
}

void tst_Plugins::openSslBackEnd()
{
    QVERIFY(QSslSocket::availableBackends().contains(QStringLiteral("openssl")));
    QVERIFY(QSslSocket::supportsSsl());
}

TALVORA_TEST_CLASS(tst_Plugins)

#include "tst_plugins.moc"
