#include "qtaux_network/networkutil.h"

#include "test_support/testrunner.h"

#include <QTest>

class tst_NetworkUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestWithoutId();
    void idsCountUpAndWrapAt16Bits();
};

void tst_NetworkUtil::requestWithoutId()
{
    const QNetworkRequest request(QUrl(QStringLiteral("http://h.example/")));
    QVERIFY(!NetworkUtil::hasNetworkRequestId(request));
    QCOMPARE(NetworkUtil::networkRequestId(request), 0);
}

void tst_NetworkUtil::idsCountUpAndWrapAt16Bits()
{
    QNetworkRequest request(QUrl(QStringLiteral("http://h.example/")));
    NetworkUtil::setNetworkRequestId(&request);
    QVERIFY(NetworkUtil::hasNetworkRequestId(request));
    QCOMPARE(request.attribute(QNetworkRequest::User).toInt(), NetworkUtil::networkRequestId(request));

    int previous = NetworkUtil::networkRequestId(request);
    // The counter is process-wide: walk it round to its top value.
    for (int i = 0; i < 65536 && previous != 65535; ++i) {
        NetworkUtil::setNetworkRequestId(&request);
        const int id = NetworkUtil::networkRequestId(request);
        QCOMPARE(id, previous + 1);
        previous = id;
    }
    QCOMPARE(previous, 65535);
    NetworkUtil::setNetworkRequestId(&request);
    QCOMPARE(NetworkUtil::networkRequestId(request), 0);
    QVERIFY(NetworkUtil::hasNetworkRequestId(request));
    NetworkUtil::setNetworkRequestId(&request);
    QCOMPARE(NetworkUtil::networkRequestId(request), 1);
}

TALVORA_TEST_CLASS(tst_NetworkUtil)
#include "tst_networkutil.moc"
