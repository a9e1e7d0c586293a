/*
 * Checks the list of five dispatch hosts, built in or taken from an environment value, and the
 * request made for one of them. Requests are built and inspected here but not sent. The request
 * rows rely on initTestCase, which puts five known hosts into the environment variable before the
 * tests run, because the Host header of the IPv4 entry is taken from the second host of that list.
 * The old value is put back at the end.
 */
#include "network_profile/dispatchinfogetter.h"

#include "fakenetworkprofileneeds.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QHostAddress>
#include <QTest>
#include <QUrlQuery>

using namespace network_profile_impl;

class tst_DispatchInfoGetter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void builtInHostsKeepTheirShape();
    void variableReplacesTheHosts_data();
    void variableReplacesTheHosts();
    void request_data();
    void request();

private:
    // Null when the variable was not set at the start, which cleanupTestCase tells apart from a
    // set value.
    QByteArray m_savedVariable;
};

void tst_DispatchInfoGetter::initTestCase()
{
    m_savedVariable = qgetenv(DispatchInfoGetter::TalvoraDispatchHostsVariable);
    // The order matters: the third entry is the IPv4 address, and the second is the name that its
    // request must carry.
    qputenv(DispatchInfoGetter::TalvoraDispatchHostsVariable, "d1.test:4431,d2.test:4432,127.0.0.1:4433,d3.test:4434,d4.test:4435");
}

void tst_DispatchInfoGetter::cleanupTestCase()
{
    // qgetenv returns a default-constructed, and so null, array for a variable that does not
    // exist; then the variable is removed rather than set to an empty value.
    if (m_savedVariable.isNull())
        qunsetenv(DispatchInfoGetter::TalvoraDispatchHostsVariable);
    else
        qputenv(DispatchInfoGetter::TalvoraDispatchHostsVariable, m_savedVariable);
}

void tst_DispatchInfoGetter::builtInHostsKeepTheirShape()
{
    // This list does not follow the environment variable, which holds the test hosts at this
    // point.
    const QStringList hosts = DispatchInfoGetter::builtInDispatchServersHosts();
    QCOMPARE(hosts.size(), 5);
    // Index 2 is left out because it is the place of the IPv4 address, checked further down.
    for (int index : { 0, 1, 3, 4 }) {
        QVERIFY2(hosts.at(index).endsWith(QStringLiteral(".talvora.com")), qPrintable(hosts.at(index)));
        // QHostAddress is null for text that is not an IP address, so these entries must be names.
        QVERIFY(QHostAddress(hosts.at(index)).isNull());
    }
    QCOMPARE(QHostAddress(hosts.at(2)).protocol(), QAbstractSocket::IPv4Protocol);
    QStringList unique = hosts;
    // removeDuplicates changes the list and returns how many entries it removed, hence the copy
    // and the expected 0.
    QCOMPARE(unique.removeDuplicates(), 0);
}

void tst_DispatchInfoGetter::variableReplacesTheHosts_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("hosts");
    QTest::addColumn<bool>("critical");

    // A rejected value brings back the whole built-in list; its good entries are not mixed in.
    const QStringList builtIn = DispatchInfoGetter::builtInDispatchServersHosts();
    const QStringList service { "localhost:35079", "localhost:35469", "127.0.0.1:40831", "localhost:43253", "localhost:39473" };
    // A null value is the normal case without a variable and must not log an error.
    QTest::newRow("not set") << QString() << builtIn << false;
    QTest::newRow("as the test service prints it") << service.join(',') << service << false;
    QTest::newRow("blanks around entries") << " a.test , b.test,192.0.2.1 ,c.test,d.test"
                                           << QStringList { "a.test", "b.test", "192.0.2.1", "c.test", "d.test" } << false;
    QTest::newRow("four entries") << "a.test,b.test,192.0.2.1,c.test" << builtIn << true;
    QTest::newRow("six entries") << "a.test,b.test,192.0.2.1,c.test,d.test,e.test" << builtIn << true;
    // Splitting at the commas still gives five parts, so a check of the count alone would let this
    // one through.
    QTest::newRow("an empty entry") << "a.test,,192.0.2.1,c.test,d.test" << builtIn << true;
    // An entry may be a host with an optional port; this row and the next two add other parts of a
    // URL, and one such entry spoils the whole value.
    QTest::newRow("a path") << "a.test,b.test/x,192.0.2.1,c.test,d.test" << builtIn << true;
    QTest::newRow("credentials") << "a.test,user:pw@b.test,192.0.2.1,c.test,d.test" << builtIn << true;
    QTest::newRow("a query") << "a.test,b.test?x=1,192.0.2.1,c.test,d.test" << builtIn << true;
}

void tst_DispatchInfoGetter::variableReplacesTheHosts()
{
    QFETCH(QString, value);
    QFETCH(QStringList, hosts);
    QFETCH(bool, critical);

    LogCapture log;
    // The value is passed in as an argument, so the rows leave the environment alone.
    QCOMPARE(DispatchInfoGetter::dispatchServersHostsFrom(value), hosts);
    QCOMPARE(log.texts(QtCriticalMsg).size(), critical ? 1 : 0);
    if (critical)
        QVERIFY(log.texts(QtCriticalMsg).at(0).startsWith(QStringLiteral("Invalid TALVORA_DISPATCH_HOSTS:")));
}

void tst_DispatchInfoGetter::request_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("serialVersionId");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("queryNames");
    QTest::addColumn<QByteArray>("hostHeader");

    // The names are listed in the order in which they must appear in the query.
    const QStringList first { "time", "cdsid", "connection-id" };
    const QStringList later { "time", "cdsid", "serial-version-id", "connection-id" };
    // -1 stands for no held serial version id, and the parameter is then left out of the query.
    QTest::newRow("first host, first cycle") << "d1.test:4431" << -1 << "acme"
                                             << "https://d1.test:4431/refer/acme/operator/cweb.xml" << first << QByteArray();
    // 0 is a real id and must be sent; a check for a non-zero value would lose it.
    QTest::newRow("held serial version id") << "d3.test:4434" << 0 << "acme"
                                            << "https://d3.test:4434/refer/acme/operator/cweb.xml" << later << QByteArray();
    QTest::newRow("IPv4 entry names the second host")
        << "127.0.0.1:4433" << 12 << "acme"
        << "https://127.0.0.1:4433/refer/acme/operator/cweb.xml" << later << QByteArray("d2.test:4432");
    // A bare ? or # would end the path early, and a bare % would read as the start of an escape;
    // they become %3F, %23 and %25.
    QTest::newRow("account name is percent-encoded")
        << "d1.test:4431" << -1 << "Acme Ltd?#%"
        << "https://d1.test:4431/refer/Acme%20Ltd%3F%23%25/operator/cweb.xml" << first << QByteArray();
}

void tst_DispatchInfoGetter::request()
{
    QFETCH(QString, host);
    QFETCH(int, serialVersionId);
    QFETCH(QString, account);
    QFETCH(QString, url);
    QFETCH(QStringList, queryNames);
    QFETCH(QByteArray, hostHeader);

    FakeNetworkProfileNeeds needs(account);
    DispatchInfoGetter getter(host, serialVersionId, 1, &needs);
    // Taken before the request is built, so its time parameter can be equal or later but not
    // earlier.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const QNetworkRequest request = getter.createRequest();

    // The query holds the current time and is checked apart; FullyEncoded keeps escapes such as
    // %20 visible.
    QCOMPARE(request.url().toString(QUrl::RemoveQuery | QUrl::FullyEncoded), url);
    const QUrlQuery query(request.url());
    QStringList names;
    for (const auto& item : query.queryItems())
        names << item.first;
    QCOMPARE(names, queryNames);
    QVERIFY(query.queryItemValue(QStringLiteral("time")).toLongLong() >= before);
    QCOMPARE(query.queryItemValue(QStringLiteral("cdsid")), QStringLiteral("1"));
    if (serialVersionId != -1)
        QCOMPARE(query.queryItemValue(QStringLiteral("serial-version-id")), QString::number(serialVersionId));
    QCOMPARE(query.queryItemValue(QStringLiteral("connection-id")), needs.connectionId());

    // rawHeaderList is compared as a whole, so an additional header or another order fails too.
    QList<QByteArray> headers { "Connection", "Pragma" };
    if (!hostHeader.isEmpty())
        headers << "Host";
    QCOMPARE(request.rawHeaderList(), headers);
    QCOMPARE(request.rawHeader("Connection"), QByteArray("close"));
    QCOMPARE(request.rawHeader("Pragma"), QByteArray("no-cache"));
    // rawHeader gives an empty array for a header that is not set, so this also holds for the rows
    // without a Host header.
    QCOMPARE(request.rawHeader("Host"), hostHeader);
}

TALVORA_TEST_CLASS(tst_DispatchInfoGetter)
#include "tst_dispatchinfogetter.moc"
