/*
 * Checks when the console tells the service that the operator is typing in a room. The first edit
 * sends TYPING with 1. Later edits push back the end, which is sent as 0 by the first tick more
 * than 2000 ms after the last edit, or at once when a message is sent. Edits and messages enter
 * through the controller, ticks go straight to the room's TypingManager, and takeSent() empties
 * the network's record, so each check sees only what came since the one before.
 */
#include "controllerfixture.h"

#include "controller/impl/typingmanager.h"

#include "test_support/testrunner.h"

#include <QTest>
#include <QTimer>

using namespace controller_test;
using controller_impl::TypingManager;

// The clock is moved by hand and the 1000 ms tick called directly.
class tst_TypingManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneEditEndsAtTheFirstTickAfterThePause();
    void sendEndsTypingAtOnce();
    void continuousTypingRepeatsTheNotice();
    void oneManagerPerRoom();
    void outlivesTheController();
};

namespace {

struct TypingFixture : ControllerFixture
{
    TypingFixture()
    {
        network->setStateSilently(NetworkState::LoggedIn);
        create();
        room = addRoom(10);
    }

    // The first call for a room creates its manager and later calls return the same one, so the
    // room must still exist.
    TypingManager* manager() { return TypingManager::getOrCreateInstance(needs, room); }
    /// Moves the clock and ticks.
    QStringList tickAfter(qint64 millis)
    {
        clock->advance(millis);
        manager()->onService();
        return network->takeSent();
    }

    Room* room = nullptr;
};

} // namespace

void tst_TypingManager::oneEditEndsAtTheFirstTickAfterThePause()
{
    TypingFixture f;
    f.controller->onTextEditedInMessageInputArea(10);
    QCOMPARE(f.network->takeSent(), QStringList { "TYPING 10|1" });
    // Further edits within the burst send nothing more.
    f.clock->advance(500);
    // This edit restarts the pause: the end is due after 2500 ms on the clock, not after 2000.
    f.controller->onTextEditedInMessageInputArea(10);
    QCOMPARE(f.network->takeSent(), QStringList());

    QCOMPARE(f.tickAfter(1500), QStringList()); // 1500 ms after the last edit
    QCOMPARE(f.tickAfter(500), QStringList()); // 2000 ms
    QCOMPARE(f.tickAfter(1), QStringList { "TYPING 10|0" }); // 2001 ms
    QCOMPARE(f.tickAfter(1000), QStringList());
    QVERIFY(!f.manager()->isTyping());
}

void tst_TypingManager::sendEndsTypingAtOnce()
{
    TypingFixture f;
    f.controller->onTextEditedInMessageInputArea(10);
    f.network->takeSent();
    f.clock->advance(300);
    QVERIFY(f.controller->sendTextMessageToChatServer(QStringLiteral("Hi"), 10));
    QStringList sent = f.network->takeSent();
    QCOMPARE(sent.size(), 2);
    QVERIFY(sent.at(0).startsWith(QStringLiteral("MESSAGE 10|")));
    QCOMPARE(sent.at(1), QStringLiteral("TYPING 10|0"));
    // 3000 ms is longer than the pause, so typing left on by the send would show here as a second
    // TYPING 10|0.
    QCOMPARE(f.tickAfter(3000), QStringList());

    // Without typing, a send sends no notice.
    QVERIFY(f.controller->sendTextMessageToChatServer(QStringLiteral("Again"), 10));
    QCOMPARE(f.network->takeSent().size(), 1);
}

void tst_TypingManager::continuousTypingRepeatsTheNotice()
{
    TypingFixture f;
    f.controller->onTextEditedInMessageInputArea(10);
    QCOMPARE(f.network->takeSent(), QStringList { "TYPING 10|1" });
    QStringList repeats;
    QList<qint64> repeatTimes;
    for (int second = 1; second <= 60; ++second) {
        f.clock->advance(1000);
        // Edits 1000 ms apart stay within the 2000 ms pause, so the ticks send no end in between.
        f.controller->onTextEditedInMessageInputArea(10);
        f.manager()->onService();
        const QStringList sent = f.network->takeSent();
        repeats += sent;
        if (!sent.isEmpty())
            repeatTimes.append(FakeClock::now() - FakeClock::Start);
    }
    QCOMPARE(repeats, (QStringList { "TYPING 10|1", "TYPING 10|1" }));
    // Nothing is repeated at 25000, but at 26000 it is. The next wait counts from that repeat,
    // giving 52000, and a third would fall at 78000, after the loop's 60 seconds.
    QCOMPARE(repeatTimes, (QList<qint64> { 26000, 52000 }));
}

void tst_TypingManager::oneManagerPerRoom()
{
    TypingFixture f;
    TypingManager* manager = f.manager();
    QCOMPARE(manager->parent(), f.room);
    QCOMPARE(manager->objectName(), QStringLiteral("TypingManager"));
    QCOMPARE(f.manager(), manager);
    auto* timer = manager->findChild<QTimer*>();
    QVERIFY(timer != nullptr);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());

    Room* other = f.addRoom(20);
    QVERIFY(TypingManager::getOrCreateInstance(f.needs, other) != manager);
    // It goes with its room.
    QPointer<TypingManager> guard(manager);
    // The manager is the room's child and is destroyed with it, before any event loop turn. The
    // fixture's room pointer, and so manager(), must not be used after this.
    f.model->roomPool->deleteRoom(10);
    QVERIFY(guard.isNull());
}

void tst_TypingManager::outlivesTheController()
{
    TypingFixture f;
    f.controller->onTextEditedInMessageInputArea(10);
    f.network->takeSent();
    // Typing is still on here, so 5000 ms later the tick has an end due; with the controller gone
    // it must send nothing.
    TypingManager* manager = f.manager();
    // The model may hold its rooms a little longer than the controller lives.
    f.controller.reset();
    f.clock->advance(5000);
    manager->onService();
    QCOMPARE(f.network->takeSent(), QStringList());
}

TALVORA_TEST_CLASS(tst_TypingManager)
#include "tst_typingmanager.moc"
