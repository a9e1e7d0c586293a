/*
 * Runs PortalAppearancePlatform against a private D-Bus daemon, so the desktop's real portal takes
 * no part. The daemon and the fake portal's thread live for the whole run, while each test gets
 * two new connections: one plays the portal, the other is handed to the platform. A test decides
 * whether a portal exists by registering the fake object and the service name, or by leaving them
 * out. Read calls are answered on the portal's thread; SettingChanged signals are sent from the
 * test's thread.
 */
#include "appearance/portalappearanceplatform.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

/// The desktop portal's settings interface, as much of it as the console asks.
class FakePortalSettings : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Set by the test while the portal's thread waits for calls.
    std::atomic<uint> m_colorScheme = 0;
    std::atomic<bool> m_nested = true;

public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (nameSpace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QString());
        // The value has to stay a uint inside the QVariant, because its type decides the D-Bus
        // type on the wire.
        const QDBusVariant plain(QVariant::fromValue(m_colorScheme.load()));
        // The return type already puts one variant around the value. With m_nested set, a scheme
        // of 1 travels as a variant holding a variant holding 1, otherwise as a variant holding 1.
        return m_nested ? QDBusVariant(QVariant::fromValue(plain)) : plain;
    }
};

} // namespace

class tst_PortalAppearancePlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void withoutPortalNothingIsSupported();
    void readsTheColourScheme_data();
    void readsTheColourScheme();
    void reportsChangesOfTheColourSchemeOnly();

private:
    void emitSettingChanged(const QString& nameSpace, const QString& key, uint value);

    QProcess m_bus;
    QString m_address;
    // Counts calls of init() to keep the connection names unique.
    int m_round = 0;
    // On a thread of its own, so it answers while the platform waits for it.
    QThread m_portalThread;
    FakePortalSettings m_portal;
    QString m_portalConnection;
    QString m_clientConnection;
};

void tst_PortalAppearancePlatform::initTestCase()
{
    // With --nofork the daemon stays this process's child, so terminate() reaches it;
    // --print-address makes it write its address to standard output.
    m_bus.start(
        QStringLiteral("dbus-daemon"), { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address") });
    QVERIFY2(m_bus.waitForStarted(), "dbus-daemon is needed");
    QTRY_VERIFY(m_bus.canReadLine());
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
    // Slots called over D-Bus run in the thread the object belongs to, so the move comes before
    // any test registers it.
    m_portal.moveToThread(&m_portalThread);
    m_portalThread.start();
}

void tst_PortalAppearancePlatform::cleanupTestCase()
{
    m_portalThread.quit();
    // A QThread must not be destroyed while it runs, so the end of the event loop is awaited here.
    m_portalThread.wait();
    m_bus.terminate();
    m_bus.waitForFinished();
}

void tst_PortalAppearancePlatform::init()
{
    // connectToBus() returns the existing connection when a name is already in use. The first test
    // gets "portal1" and "client1", and each data row counts as a round too.
    ++m_round;
    m_portalConnection = QStringLiteral("portal%1").arg(m_round);
    m_clientConnection = QStringLiteral("client%1").arg(m_round);
    QVERIFY(QDBusConnection::connectToBus(m_address, m_portalConnection).isConnected());
    QVERIFY(QDBusConnection::connectToBus(m_address, m_clientConnection).isConnected());
    // The fake is shared by all tests, so the values an earlier one set are put back.
    m_portal.m_colorScheme = 0;
    m_portal.m_nested = true;
}

void tst_PortalAppearancePlatform::cleanup()
{
    QDBusConnection(m_portalConnection).unregisterObject(PortalPath);
    QDBusConnection(m_portalConnection).unregisterService(PortalService);
    QDBusConnection::disconnectFromBus(m_portalConnection);
    QDBusConnection::disconnectFromBus(m_clientConnection);
}

void tst_PortalAppearancePlatform::emitSettingChanged(const QString& nameSpace, const QString& key, uint value)
{
    QDBusMessage signal
        = QDBusMessage::createSignal(PortalPath, QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
    // The value goes out in a single variant, whatever m_nested says; that flag affects Read
    // replies only.
    signal << nameSpace << key << QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
    QVERIFY(QDBusConnection(m_portalConnection).send(signal));
}

void tst_PortalAppearancePlatform::withoutPortalNothingIsSupported()
{
    // The client is connected, but nobody owns the portal's service name on this bus.
    PortalAppearancePlatform platform { QDBusConnection(m_clientConnection) };
    QVERIFY(!platform.isSupported());
    QVERIFY(!platform.isDark());

    // Here the connection itself is missing: no connectToBus() call ever used this name.
    PortalAppearancePlatform disconnected { QDBusConnection(QStringLiteral("never connected")) };
    QVERIFY(!disconnected.isSupported());
}

void tst_PortalAppearancePlatform::readsTheColourScheme_data()
{
    QTest::addColumn<uint>("scheme");
    QTest::addColumn<bool>("nested");
    QTest::addColumn<bool>("dark");

    // Only scheme 1 is expected to be dark. The last row repeats it with the single variant.
    QTest::newRow("no preference") << 0u << true << false;
    QTest::newRow("prefer dark") << 1u << true << true;
    QTest::newRow("prefer light") << 2u << true << false;
    QTest::newRow("prefer dark, plain variant") << 1u << false << true;
}

void tst_PortalAppearancePlatform::readsTheColourScheme()
{
    QFETCH(uint, scheme);
    QFETCH(bool, nested);
    QFETCH(bool, dark);

    m_portal.m_colorScheme = scheme;
    m_portal.m_nested = nested;
    QDBusConnection portal(m_portalConnection);
    // The object is registered before the name, so a caller that finds the service also finds the
    // object.
    QVERIFY(portal.registerObject(PortalPath, &m_portal, QDBusConnection::ExportAllSlots));
    QVERIFY(portal.registerService(PortalService));

    PortalAppearancePlatform platform { QDBusConnection(m_clientConnection) };
    QVERIFY(platform.isSupported());
    QCOMPARE(platform.isDark(), dark);
}

void tst_PortalAppearancePlatform::reportsChangesOfTheColourSchemeOnly()
{
    QDBusConnection portal(m_portalConnection);
    QVERIFY(portal.registerObject(PortalPath, &m_portal, QDBusConnection::ExportAllSlots));
    QVERIFY(portal.registerService(PortalService));

    PortalAppearancePlatform platform { QDBusConnection(m_clientConnection) };
    QList<bool> reports;
    platform.setChangeCallback([&reports](bool dark) { reports.append(dark); });
    QVERIFY(!platform.isDark());

    // Each of the first two signals differs from the wanted one in a single part, the key and then
    // the namespace. Both carry 1, the value for dark. Signals from one sender arrive in order, so
    // both have been delivered before the third.
    emitSettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1);
    emitSettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 1);
    emitSettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    // The signal passes through the daemon, so the event loop has to run until the report arrives.
    QTRY_COMPARE(reports, QList<bool> { true });
    QVERIFY(platform.isDark());
    emitSettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    QTRY_COMPARE(reports, QList<bool>({ true, false }));
    QVERIFY(!platform.isDark());
}

QTEST_GUILESS_MAIN(tst_PortalAppearancePlatform)

#include "tst_portalappearanceplatform.moc"
