/*
 * Checks how the console compares its rooms with the chat service. SyncManager sends ASK_SYNC with
 * an id and a checksum for each room, and a sync event naming room ids is answered with a SYNC
 * command that lists the message ids and versions held there. Both go through a controller whose
 * network records the commands, and the checksum is also tested alone as a static function. The
 * expected numbers follow from the messages the fixture puts into rooms 10 and 20.
 */
#include "controllerfixture.h"

#include "controller/impl/syncmanager.h"
#include "network_core/args.h"

#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>
#include <QTimer>

#include <limits>

using namespace controller_test;
using controller_impl::SyncManager;

class tst_SyncManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void askSyncCarriesAChecksumPerRoom();
    void checksum_data();
    void checksum();
    void syncListsTheAskedRooms_data();
    void syncListsTheAskedRooms();
    void serviceRunsEveryTwentySecondsWhileRoomsExist();
};

namespace {

// Rooms 10 (messages 100 v1 and 105 v2) and 20 (none).
struct TwoRooms : ControllerFixture
{
    TwoRooms()
    {
        network->setStateSilently(NetworkState::LoggedIn);
        create();
        addRoom(10);
        // The higher id goes in first, yet the expected results have 100 leading. In id order the
        // checksum is 101 + 7 = 108; in the order of adding it would be 107 - 4 = 103.
        addMessage(10, 105, 2);
        addMessage(10, 100, 1);
        addRoom(20);
    }
};

TextMessage messageOf(qint64 id, qint64 version)
{
    return TextMessage(id, 1, 0, 0, 0, 0, QString(), 0, QString(), QString(), TextMessageType::VisitorMessage, version);
}

} // namespace

void tst_SyncManager::askSyncCarriesAChecksumPerRoom()
{
    TwoRooms f;
    f.controller->syncManager()->sendSyncRequest();
    QCOMPARE(f.network->sent(), QStringList { "ASK_SYNC 10,108,20,0" });
}

void tst_SyncManager::checksum_data()
{
    QTest::addColumn<TextMessageList>("messages");
    QTest::addColumn<qint64>("expected");

    constexpr qint64 max = std::numeric_limits<qint64>::max();
    QTest::newRow("none") << TextMessageList() << qint64(0);
    QTest::newRow("one") << TextMessageList { messageOf(100, 1) } << qint64(101);
    // Distances to the first id, not to the predecessor.
    QTest::newRow("three") << TextMessageList { messageOf(100, 1), messageOf(105, 2), messageOf(107, 0) } << qint64(101 + 7 + 7);
    // The sum has to wrap, max + 1 giving min; a plain signed addition would be undefined
    // behaviour in C++.
    QTest::newRow("wraps") << TextMessageList { messageOf(max, 1) } << std::numeric_limits<qint64>::min();
}

void tst_SyncManager::checksum()
{
    QFETCH(TextMessageList, messages);
    QFETCH(qint64, expected);

    QCOMPARE(SyncManager::checksum(messages), expected);
}

void tst_SyncManager::syncListsTheAskedRooms_data()
{
    QTest::addColumn<QList<qint64>>("roomIds");
    QTest::addColumn<QStringList>("expectedArgs");

    // The number of rooms comes first, then for each room its id, its message ids and their
    // versions. Message 105 appears as 5, its distance from 100. Room 20 holds no messages but
    // still takes two empty items, so a room is three items long in either case.
    QTest::newRow("both rooms") << QList<qint64> { 10, 20 } << QStringList { "2", "10", "100,5", "1,2", "20", "", "" };
    QTest::newRow("in the order asked") << QList<qint64> { 20, 10 } << QStringList { "2", "20", "", "", "10", "100,5", "1,2" };
    QTest::newRow("unknown ids skipped") << QList<qint64> { 30, 10, 40 } << QStringList { "1", "10", "100,5", "1,2" };
    QTest::newRow("only unknown ids") << QList<qint64> { 30, 40 } << QStringList { "0" };
    QTest::newRow("no ids") << QList<qint64>() << QStringList { "0" };
}

void tst_SyncManager::syncListsTheAskedRooms()
{
    QFETCH(QList<qint64>, roomIds);
    QFETCH(QStringList, expectedArgs);

    TwoRooms f;
    LogCapture log;
    f.controller->onSyncEvent(roomIds);
    QCOMPARE(log.count(), 0);
    // One reply goes out even when none of the asked rooms is known; its count is then 0.
    QCOMPARE(f.network->commands.size(), 1);
    const NetworkCommand& command = f.network->commands.first();
    QCOMPARE(command.name(), QStringLiteral("SYNC"));
    // The whole list travels as one argument.
    QCOMPARE(command.args().count(), 1);
    QString argsString;
    QVERIFY(command.args().getString(0, &argsString));
    Args inner;
    // The argument is itself an argument string, so its items appear only after a second parse.
    QVERIFY(inner.loadFromArgsString(argsString));
    QStringList items;
    for (int i = 0; i < inner.count(); ++i) {
        QString item;
        QVERIFY(inner.getString(i, &item));
        items.append(item);
    }
    QCOMPARE(items, expectedArgs);
    if (roomIds == QList<qint64> { 10, 20 })
        QCOMPARE(argsString, QStringLiteral("2 10 100,5 1,2 20 .0. .0."));
}

void tst_SyncManager::serviceRunsEveryTwentySecondsWhileRoomsExist()
{
    ControllerFixture f;
    f.create();
    auto* timer = f.controller->syncManager()->findChild<QTimer*>();
    QVERIFY(timer != nullptr);
    QCOMPARE(timer->interval(), 20000);
    QVERIFY(timer->isActive());

    f.controller->syncManager()->onService();
    QCOMPARE(f.network->takeSent(), QStringList());
    // Offline too: the connection drops it with its own warning.
    f.addRoom(10);
    // A room without messages is still asked about, with checksum 0; only the lack of rooms keeps
    // the service call above silent.
    f.controller->syncManager()->onService();
    QCOMPARE(f.network->takeSent(), QStringList { "ASK_SYNC 10,0" });
}

TALVORA_TEST_CLASS(tst_SyncManager)
#include "tst_syncmanager.moc"
