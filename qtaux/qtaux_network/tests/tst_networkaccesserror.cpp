/*
 * Checks how an error entry shows its time and text, and how a list of entries is cut to a maximum
 * size. The entries are built directly from texts, so no network is involved. Trimming works from
 * the front: the newest entries stay, in their order.
 */
#include "qtaux_network/networkaccesserrorlist.h"

#include "test_support/testrunner.h"

#include <QDateTime>
#include <QTest>

class tst_NetworkAccessError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void displayStringShowsLocalTime();
    void trimToMaxSizeDropsOldest_data();
    void trimToMaxSizeDropsOldest();
};

void tst_NetworkAccessError::displayStringShowsLocalTime()
{
    // Built in local time, so the expected text holds in whatever time zone the test runs.
    const QDateTime local(QDate(2024, 5, 6), QTime(14, 3, 7, 42));
    const NetworkAccessError error(QStringLiteral("Connection refused"), local.toMSecsSinceEpoch());
    QCOMPARE(error.toDisplayString(), QStringLiteral("14:03:07:042 - Connection refused"));

    // An entry made without a time takes the current one, which must lie between two readings of
    // the clock.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const NetworkAccessError now(QStringLiteral("x"));
    QVERIFY(now.timeMillis() >= before && now.timeMillis() <= QDateTime::currentMSecsSinceEpoch());
}

void tst_NetworkAccessError::trimToMaxSizeDropsOldest_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QStringList>("expected");

    // Of e0 to e4 with room for 3, the two oldest go.
    QTest::newRow("over") << 5 << 3 << QStringList({ "e2", "e3", "e4" });
    QTest::newRow("under") << 2 << 3 << QStringList({ "e0", "e1" });
    QTest::newRow("zero") << 2 << 0 << QStringList();
    // A negative size empties the list just as 0 does.
    QTest::newRow("negative") << 2 << -1 << QStringList();
}

void tst_NetworkAccessError::trimToMaxSizeDropsOldest()
{
    QFETCH(int, count);
    QFETCH(int, maxSize);
    QFETCH(QStringList, expected);

    NetworkAccessErrorList list;
    for (int i = 0; i < count; ++i)
        list.append(NetworkAccessError(QStringLiteral("e%1").arg(i)));
    list.trimToMaxSize(maxSize);
    QStringList actual;
    for (const NetworkAccessError& error : std::as_const(list))
        actual << error.errorString();
    QCOMPARE(actual, expected);
}

TALVORA_TEST_CLASS(tst_NetworkAccessError)
#include "tst_networkaccesserror.moc"
