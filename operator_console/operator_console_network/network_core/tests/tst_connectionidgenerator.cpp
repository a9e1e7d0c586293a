/*
 * Checks the form of random strings and of connection ids. An id joins version, network instance
 * id, eight random letters and platform with underscores, and FakeNetworkNeeds supplies the
 * version and the platform. The random letters cannot be predicted, so the tests match patterns
 * and compare two ids.
 */
#include "network_core/connectionidgenerator.h"

#include "fakenetworkneeds.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QRegularExpression>
#include <QTest>

using namespace network_core_impl;

/// The ids of a network and of its connection attempts.
class tst_ConnectionIdGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomString_data();
    void randomString();
    void connectionIdChangesOnlyItsRandomPart();
    void emptyInstanceIdIsReplaced();
};

void tst_ConnectionIdGenerator::randomString_data()
{
    QTest::addColumn<int>("length");
    // A negative length gives an empty string, as zero does; the pattern in randomString() lets an
    // empty text pass.
    QTest::newRow("negative") << -1;
    QTest::newRow("zero") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("one digest") << 16;
    QTest::newRow("more than one digest") << 40;
}

void tst_ConnectionIdGenerator::randomString()
{
    QFETCH(int, length);
    const QString text = ConnectionIdGenerator::generateCryptographicRandomString(length);
    QCOMPARE(text.size(), qMax(0, length));
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]*$")).match(text).hasMatch());
}

void tst_ConnectionIdGenerator::connectionIdChangesOnlyItsRandomPart()
{
    FakeNetworkNeeds needs(QStringLiteral("acme"), QStringLiteral("mac-os-x"));
    const QString first = ConnectionIdGenerator::generateConnectionId(&needs, QStringLiteral("ABCDEFGH"));
    const QString second = ConnectionIdGenerator::generateConnectionId(&needs, QStringLiteral("ABCDEFGH"));
    // The fourth number of the version is left out, and "mac-os-x" becomes MAC_OS_X.
    const QRegularExpression form(QStringLiteral("^7\\.2\\.6_ABCDEFGH_([A-Z]{8})_MAC_OS_X$"));
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(form.match(second).hasMatch(), qPrintable(second));
    // Eight letters allow about 209 billion values, so two equal draws are not a practical
    // concern.
    QVERIFY(form.match(first).captured(1) != form.match(second).captured(1));
}

void tst_ConnectionIdGenerator::emptyInstanceIdIsReplaced()
{
    FakeNetworkNeeds needs;
    LogCapture log;
    // Eight random letters stand in for the empty id, and the caller's mistake shows only in the
    // log.
    const QString id = ConnectionIdGenerator::generateConnectionId(&needs, QString());
    QVERIFY2(QRegularExpression(QStringLiteral("^7\\.2\\.6_[A-Z]{8}_[A-Z]{8}_LINUX$")).match(id).hasMatch(), qPrintable(id));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "BUG: Empty networkInstanceId" });
}

TALVORA_TEST_CLASS(tst_ConnectionIdGenerator)
#include "tst_connectionidgenerator.moc"
