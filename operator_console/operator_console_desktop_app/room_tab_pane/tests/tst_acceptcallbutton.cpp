/*
 * Tests the button on a room tab that accepts a waiting visitor call or joins a monitored chat.
 * Each test builds its own fixture, puts rooms into the model and compares the button's
 * visibility, text and style with the room's state, or reads the commands that the fixture's
 * network recorded. Rooms added before makePane() test the initial state; a room added afterwards
 * tests a call that arrives in a running pane. The blink interval and the recheck delay are static
 * and shared by the tests, so a test that depends on the delay sets it first.
 */
#include "room_tab_pane/tests/roomtabpanefixture.h"

#include "qtaux_gui/mpalette.h"
#include "room_tab_pane/src/impl/acceptcallbutton.h"
#include "test_support/testrunner.h"

#include <QSignalSpy>
#include <QTest>

using namespace room_tab_pane_test;

namespace {

// The room must have its tab already: tab() returns null for an unknown room, and descendant()
// uses the widget it gets without a check.
AcceptCallButton* button(const RoomTabPaneFixture& f, qint64 roomId)
{
    return descendant<AcceptCallButton>(f.tab(roomId));
}

// Keeps the order of sending and both command words, so an empty result means that neither was
// sent, though other commands may have been.
QStringList acceptCommands(const RoomTabPaneFixture& f)
{
    return f.network->sent().filter(QRegularExpression(QStringLiteral("^(ACCEPTVISCALL|JOIN_CHAT) ")));
}

} // namespace

class tst_AcceptCallButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A short interval, so that the blink test sees its two colour changes quickly.
    void initTestCase() { AcceptCallButtonBlinkStyle::setBlinkIntervalMillis(40); }
    // Static values outlive the fixtures, and the test that shortens the recheck delay does not
    // put it back itself.
    void cleanupTestCase()
    {
        AcceptCallButtonBlinkStyle::setBlinkIntervalMillis(AcceptCallButtonBlinkStyle::DefaultBlinkIntervalMillis);
        AcceptCallButton::setRecheckDelayMillis(AcceptCallButton::DefaultRecheckDelayMillis);
    }
    void stateFollowsTheRoom_data();
    void stateFollowsTheRoom();
    void callingButtonsBlinkTogether();
    void clickMakesTheRoomCurrentThenAccepts_data();
    void clickMakesTheRoomCurrentThenAccepts();
    void automaticAcceptance_data();
    void automaticAcceptance();
    void automaticAcceptanceShowsTheButtonAgainWhenStillCalling();
};

void tst_AcceptCallButton::stateFollowsTheRoom_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blinks");
    QTest::newRow("calling") << int(RoomRelationType::Talker) << int(RoomStatus::VisitorCalling) << true << "Accept Call" << true;
    QTest::newRow("missed") << int(RoomRelationType::Talker) << int(RoomStatus::VisitorMissed) << true << "Accept Call" << true;
    // A waiting call wins over the relation: the monitored room offers "Accept Call" and blinks
    // instead of offering "Join Chat".
    QTest::newRow("calling, monitored") << int(RoomRelationType::Monitor) << int(RoomStatus::VisitorCalling) << true << "Accept Call"
                                        << true;
    QTest::newRow("monitored") << int(RoomRelationType::Monitor) << int(RoomStatus::Regular) << true << "Join Chat" << false;
    // The text is compared on the hidden button too, so this row needs the text the button holds
    // while nobody sees it.
    QTest::newRow("answered") << int(RoomRelationType::Talker) << int(RoomStatus::Regular) << false << "Join Chat" << false;
}

void tst_AcceptCallButton::stateFollowsTheRoom()
{
    QFETCH(int, relation);
    QFETCH(int, status);
    QFETCH(bool, visible);
    QFETCH(QString, text);
    QFETCH(bool, blinks);
    RoomTabPaneFixture f(QStringLiteral("accept-state"));
    f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
    model_fixtures::addRoom(f.model, 5, RoomRelationType::Value(relation), RoomStatus::Value(status));
    f.makePane();
    AcceptCallButton* accept = button(f, 5);
    QCOMPARE(accept->isVisible(), visible);
    QCOMPARE(accept->text(), text);
    // A blinking button is known by its style object, the one that global() returns, so no blink
    // has to be awaited here.
    QCOMPARE(accept->buttonStyle() == AcceptCallButtonBlinkStyle::global(), blinks);
    // The answered call hides the button of a talker room.
    f.model->roomPool->findRoomByRoomId(5)->setRoomStatus(RoomStatus::Regular);
    // Once the status is regular only the relation counts: "calling, monitored" keeps its button
    // to join the chat, while "calling" and "missed" lose theirs.
    QCOMPARE(accept->isVisible(), relation == int(RoomRelationType::Monitor));
    f.model->roomPool->findRoomByRoomId(5)->setRoomRelationType(RoomRelationType::Talker);
    QVERIFY(!accept->isVisible());
}

void tst_AcceptCallButton::callingButtonsBlinkTogether()
{
    RoomTabPaneFixture f(QStringLiteral("accept-blink"));
    f.addCallingRoom(5);
    f.addCallingRoom(6);
    f.makePane();
    AcceptCallButton* first = button(f, 5);
    AcceptCallButton* second = button(f, 6);
    AcceptCallButtonBlinkStyle* style = AcceptCallButtonBlinkStyle::global();
    QCOMPARE(first->buttonStyle(), style);
    QCOMPARE(second->buttonStyle(), style);
    // The two colours expected at the end belong to the light palette.
    QVERIFY(!MPalette::instance(first)->isDark());
    QSet<QRgb> seen;
    QSignalSpy blinks(style, &MButtonStyleBase::changed);
    // Two changes show both phases of the blinking, whichever phase it starts in.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(blinks.wait(test_time::scaled(2000)));
        // One style for all: both buttons always show the same colour.
        QCOMPARE(style->bgColor(first), style->bgColor(second));
        seen.insert(style->bgColor(first).rgba());
    }
    // A set ignores which colour came first; had the colour not changed between the two signals,
    // it would hold one entry and the comparison would fail.
    QCOMPARE(seen, (QSet<QRgb> { 0xFF80D0FF, 0xFFFFD080 }));
}

void tst_AcceptCallButton::clickMakesTheRoomCurrentThenAccepts_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("command");
    QTest::newRow("calling") << int(RoomRelationType::Talker) << int(RoomStatus::VisitorCalling) << "ACCEPTVISCALL 5";
    QTest::newRow("monitored") << int(RoomRelationType::Monitor) << int(RoomStatus::Regular) << "JOIN_CHAT 5";
}

void tst_AcceptCallButton::clickMakesTheRoomCurrentThenAccepts()
{
    QFETCH(int, relation);
    QFETCH(int, status);
    QFETCH(QString, command);
    RoomTabPaneFixture f(QStringLiteral("accept-click"));
    f.model->myOperatorPermissions->setMonitorChatsPermissionGranted(true);
    // Another room is current at first, so the click has a real change of room to make.
    f.addRoom(4);
    model_fixtures::addRoom(f.model, 5, RoomRelationType::Value(relation), RoomStatus::Value(status));
    f.makePane();
    f.context->setCurrentRoom(4);
    // Stays at -1 if the event never comes, which makes the last comparison fail instead of
    // passing unnoticed.
    qint64 currentWhenSent = -1;
    // Reads the current room while the command is being sent. A look after the click could not
    // tell whether the room became current before the command or after it.
    QObject::connect(f.model, &Model::modelEvent, f.pane, [&](const ModelEvent& event) {
        if (event.type() == ModelEventType::AcceptVisitorCallCommandSentModelEvent)
            currentWhenSent = f.context->currentRoomId();
    });
    widget_input::click(button(f, 5));
    QCOMPARE(acceptCommands(f), QStringList { command });
    QCOMPARE(currentWhenSent, qint64(5));
}

// Acceptance needs the setting, the permission and a waiting or missed call together; each of the
// last three rows takes away one of them.
void tst_AcceptCallButton::automaticAcceptance_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("permitted");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("chosen and permitted") << true << true << int(RoomStatus::VisitorCalling) << true;
    QTest::newRow("missed call") << true << true << int(RoomStatus::VisitorMissed) << true;
    QTest::newRow("not permitted") << true << false << int(RoomStatus::VisitorCalling) << false;
    QTest::newRow("not chosen") << false << true << int(RoomStatus::VisitorCalling) << false;
    QTest::newRow("already answered") << true << true << int(RoomStatus::Regular) << false;
}

void tst_AcceptCallButton::automaticAcceptance()
{
    QFETCH(bool, chosen);
    QFETCH(bool, permitted);
    QFETCH(int, status);
    QFETCH(bool, accepted);
    // The static delay may still be the short one of the recheck test, which could bring the
    // button back during this test.
    AcceptCallButton::setRecheckDelayMillis(AcceptCallButton::DefaultRecheckDelayMillis);
    RoomTabPaneFixture f(QStringLiteral("accept-auto"));
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(f.profile);
    config.m_acceptVisitorCallsAutomatically = chosen;
    config.saveTo(f.profile);
    f.model->myOperatorPermissions->setAutoAcceptChatsPermissionGranted(permitted);
    f.addRoom(4);
    f.makePane();
    f.context->setCurrentRoom(4);
    // The room comes after the pane and while room 4 is current, like a call that arrives during
    // work in another chat.
    model_fixtures::addRoom(f.model, 5, RoomRelationType::Talker, RoomStatus::Value(status));
    AcceptCallButton* accept = button(f, 5);
    // The new tab shows on the next turn of the event loop, when the
    // automatic acceptance goes out too.
    QCoreApplication::processEvents();
    // Without acceptance a waiting call keeps its button: "not permitted" gives true. "already
    // answered" gives false, as a regular talker room has nothing to accept.
    QCOMPARE(accept->isVisible(), !accepted && status != int(RoomStatus::Regular));
    QCOMPARE(acceptCommands(f), accepted ? QStringList { QStringLiteral("ACCEPTVISCALL 5") } : QStringList());
    // Unlike a click, the automatic acceptance must not pull the operator out of the current room.
    QCOMPARE(f.context->currentRoomId(), qint64(4));
    if (accepted) {
        // The server answers: the room is regular, the button stays hidden.
        f.model->roomPool->findRoomByRoomId(5)->setRoomStatus(RoomStatus::Regular);
        QVERIFY(!accept->isVisible());
    }
}

void tst_AcceptCallButton::automaticAcceptanceShowsTheButtonAgainWhenStillCalling()
{
    AcceptCallButton::setRecheckDelayMillis(50);
    RoomTabPaneFixture f(QStringLiteral("accept-auto-recheck"));
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(f.profile);
    config.m_acceptVisitorCallsAutomatically = true;
    config.saveTo(f.profile);
    f.model->myOperatorPermissions->setAutoAcceptChatsPermissionGranted(true);
    f.addCallingRoom(5);
    f.makePane();
    AcceptCallButton* accept = button(f, 5);
    // This room exists before the pane, and its button is hidden as soon as the pane is built.
    QVERIFY(!accept->isVisible());
    // Nothing answers the command here, so the room is still calling when the delay ends and the
    // operator gets the button back.
    QTRY_VERIFY(accept->isVisible());
    QCOMPARE(accept->text(), QStringLiteral("Accept Call"));
    // The recheck only shows the button; it does not send the command a second time.
    QCOMPARE(acceptCommands(f), QStringList { QStringLiteral("ACCEPTVISCALL 5") });
}

TALVORA_TEST_CLASS(tst_AcceptCallButton)

#include "tst_acceptcallbutton.moc"
