/*
 * Tests the watcher that compares a text fingerprint of the network interfaces at each tick with
 * the one before and signals a difference. Two tests inject a function in place of the real
 * fingerprint, and the one that counts changes calls service() itself, so no time has to pass. The
 * last one runs createHash on the machine's own interfaces.
 */
#include "network_core/networkinterfaceswatcher.h"

#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

using namespace network_core_impl;

class tst_NetworkInterfacesWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changesAreReportedOncePerTick_data();
    void changesAreReportedOncePerTick();
    void watchesEveryFiveSeconds();
    void fingerprintOfTheMachine();
};

void tst_NetworkInterfacesWatcher::changesAreReportedOncePerTick_data()
{
    // The fingerprint the watcher sees at each tick after construction.
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<int>("changes");

    // One bracket group for an interface: hardware address, flags in binary, then addresses in
    // braces. Down differs from up only in the lowest flag bit, IsUp.
    const QString up = QStringLiteral("[aa,100011,{10.0.0.2}]");
    const QString down = QStringLiteral("[aa,100010,{10.0.0.2}]");
    const QString moreAddresses = QStringLiteral("[aa,100011,{10.0.0.2},{fe80::1}]");
    const QString added = up + QStringLiteral("[bb,11,{192.168.1.4}]");
    QTest::newRow("no change, many ticks") << QStringList(10, up) << 0;
    QTest::newRow("interface goes down") << QStringList { up, down, down } << 1;
    QTest::newRow("down and up again") << QStringList { down, up } << 2;
    QTest::newRow("address gained") << QStringList { moreAddresses, moreAddresses } << 1;
    // Each tick is compared with the tick before, not with the start: added differs from up (1),
    // up differs from added (2), the last up changes nothing (2).
    QTest::newRow("interface added then removed") << QStringList { added, up, up } << 2;
}

void tst_NetworkInterfacesWatcher::changesAreReportedOncePerTick()
{
    QFETCH(QStringList, ticks);
    QFETCH(int, changes);

    QString current = QStringLiteral("[aa,100011,{10.0.0.2}]");
    // The lambda reads current by reference, so current must hold the starting fingerprint before
    // the constructor takes its first reading.
    NetworkInterfacesWatcher watcher(nullptr, [&] { return current; });
    QSignalSpy spy(&watcher, &NetworkInterfacesWatcher::networkInterfacesChanged);
    for (const QString& tick : ticks) {
        current = tick;
        watcher.service();
    }
    QCOMPARE(spy.count(), changes);
}

void tst_NetworkInterfacesWatcher::watchesEveryFiveSeconds()
{
    int reads = 0;
    NetworkInterfacesWatcher watcher(nullptr, [&] { return QString::number(++reads); });
    QCOMPARE(reads, 1); // the first fingerprint, taken at construction
    QVERIFY(watcher.timer().isActive());
    QVERIFY(!watcher.timer().isSingleShot());
    QCOMPARE(watcher.timer().interval(), NetworkInterfacesWatcher::ServiceIntervalMillis);
    QCOMPARE(NetworkInterfacesWatcher::ServiceIntervalMillis, 5000);
}

void tst_NetworkInterfacesWatcher::fingerprintOfTheMachine()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    const QString hash = NetworkInterfacesWatcher::createHash(interfaces);
    QCOMPARE(hash.count(QLatin1Char('[')), interfaces.size());
    const QNetworkInterface loopback = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
    if (loopback.isValid()) {
        // Ends after the first address without the closing bracket, since more addresses may
        // follow, such as {::1}.
        const QString expected
            = QStringLiteral("[%1,%2,{127.0.0.1}").arg(loopback.hardwareAddress(), QString::number(loopback.flags().toInt(), 2));
        QVERIFY2(hash.contains(expected), qPrintable(hash));
    }
    QCOMPARE(NetworkInterfacesWatcher::createHash(), hash); // nothing changed in between
    QCOMPARE(NetworkInterfacesWatcher::createHash({}), QString());
}

TALVORA_TEST_CLASS(tst_NetworkInterfacesWatcher)
#include "tst_networkinterfaceswatcher.moc"
