/*
 * Tests the actions that invite a colleague into a chat room: one bound to a given operator, and
 * one that asks for a list to choose from. A test builds an InviteFixture, reports operators and
 * adds a room, then reads the action's enabled state and tooltip or triggers it. Changes made
 * through the model after the action exists must show up in that same action. What was sent is
 * read back from the commands the fixture's network recorded. The data functions supply the rows
 * for the test that shares their name.
 */
#include "room_actions/tests/roomactionsfixture.h"

#include "model_core/operatorpool.h"
#include "model_core/roompool.h"
#include "qtaux_core_base/outsidetext.h"
#include "test_support/htmlpayloads.h"
#include "test_support/logcapture.h"
#include "test_support/showntooltip.h"
#include "test_support/testrunner.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace room_actions_test;
using model_fixtures::anOperator;

namespace {

// A colleague's session id in these tests is the number times 100, so Bob is 800 and Eve 900 in
// the talker lists and in the expected commands.
constexpr qint64 Bob = 8;
constexpr qint64 Eve = 9;

/// Presence letters: o online, a away, f offline.
OperatorPresenceStatus::Value presence(QChar letter)
{
    // Any letter other than o and a ends up as Offline, so a mistyped letter in a row does not
    // fail by itself.
    return letter == QLatin1Char('o') ? OperatorPresenceStatus::Online
        : letter == QLatin1Char('a')  ? OperatorPresenceStatus::Away
                                      : OperatorPresenceStatus::Offline;
}

// Adds the steps these tests share: reporting operators from a short string, putting colleagues
// into the room, and picking the invitations out of the sent commands. Operators and rooms go
// through the model, so the actions see them as changes there.
struct InviteFixture : RoomActionsFixture
{
    explicit InviteFixture(const QString& profileName)
        : RoomActionsFixture(profileName)
    { }

    /// Me, Bob and Eve with the presences given as letters (see presence()), in that order.
    void setPresences(const QString& letters)
    {
        // The order here gives the letters their meaning: the first is for Me, the second for Bob,
        // the third for Eve.
        const QList<std::pair<qint64, QString>> people { { MyOperatorNumber, QStringLiteral("Me") }, { Bob, QStringLiteral("Bob") },
            { Eve, QStringLiteral("Eve") } };
        QList<Operator> operators;
        // A short string leaves the remaining people out: "oa" reports Me online and Bob away, and
        // no Eve at all. More than three letters would index past the end of people. Only Me is
        // given an explicit session id.
        for (int i = 0; i < letters.size(); ++i)
            operators.append(anOperator(people.at(i).first, people.at(i).second, presence(letters.at(i)),
                people.at(i).first == MyOperatorNumber ? MySessionId : 0));
        // An operator missing from the new list is gone from the pool, so "oo" followed by "o"
        // makes Bob leave, which differs from "of", where he stays known but offline.
        model_fixtures::reportOperators(model->operatorPool, operators);
    }

    /// The room's visitor and those colleagues as talkers, online or marked offline.
    void setColleagueTalkers(const QList<std::pair<qint64, bool>>& colleagues)
    {
        // The first pass enters the colleagues as online whatever their flag says, so that one
        // marked false has really been in the room before he drops out.
        RoomTalkerList talkers;
        for (const auto& [number, online] : colleagues)
            talkers.append(RoomTalker(number * 100, QStringLiteral("colleague"), RoomTalkerDetails(), true));
        setTalkers(RoomId, RoomTalkerDetails(), talkers);
        // The server lists only those present: one who left is kept, marked offline.
        RoomTalkerList present { RoomTalker(VisitorSessionId + RoomId, QStringLiteral("Anna"), RoomTalkerDetails(), true) };
        for (const auto& [number, online] : colleagues) {
            if (online)
                present.append(RoomTalker(number * 100, QStringLiteral("colleague"), RoomTalkerDetails(), true));
        }
        // The room must already be in the pool, since the found room is used directly. With { Bob,
        // false } the present list holds just the visitor, and Bob stays behind as an offline
        // talker.
        model->roomPool->findRoomByRoomId(RoomId)->setOnlineTalkers(present);
    }

    // Keeps the order of sending and drops other commands, so a test can compare the whole list
    // without caring what else the model sent.
    QStringList invitations() const
    {
        QStringList result;
        for (const QString& command : network->sent()) {
            if (command.startsWith(QStringLiteral("INVOP ")))
                result.append(command);
        }
        return result;
    }
};

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table for
// its namesake. Each test builds its own fixture, so no state passes from one to the next.
class tst_Invitations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inviteSaysWhyNot_data();
    void inviteSaysWhyNot();
    void inviteFollowsPresenceAndTalkers();
    void triggerSendsTheInvitation();
    void triggerForAnOperatorWhoLeftSendsNothing();
    void inviteOutlivesItsRoom();
    void inviteMayGoBeforeOrAfterTheViewContext();
    void invitationList_data();
    void invitationList();
    void invitationListFollowsTheRoom();
    void invitationListAsksTheMainWindow();
    void nicknamesShowLiterally_data();
    void nicknamesShowLiterally();
};

void tst_Invitations::inviteSaysWhyNot_data()
{
    // The relation travels as an int and is cast back to RoomRelationType::Value in the test,
    // which keeps the enum out of the test table's types.
    QTest::addColumn<int>("relation");
    QTest::addColumn<QString>("presences"); // Me, Bob.
    QTest::addColumn<qint64>("invited");
    QTest::addColumn<int>("bobTalker"); // 0 none, 1 online in the room, 2 left it.
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");
    const int talker = RoomRelationType::Talker;
    // A nickname stands in an isolate in the sentence.
    const QString me = OutsideText::isolated(QStringLiteral("Me"));
    const QString bob = OutsideText::isolated(QStringLiteral("Bob"));
    // A single arg() fills both places, because QString::arg replaces every occurrence of the
    // lowest numbered marker.
    QTest::newRow("alone: me") << talker << "o" << MyOperatorNumber << 0 << false
                               << QStringLiteral("Cannot invite operator %1 to current room because %1 is you").arg(me);
    QTest::newRow("online colleague") << talker << "oo" << Bob << 0 << true
                                      << QStringLiteral("Invite operator %1 to current room").arg(bob);
    QTest::newRow("away colleague") << talker << "oa" << Bob << 0 << true << QStringLiteral("Invite operator %1 to current room").arg(bob);
    QTest::newRow("offline colleague") << talker << "of" << Bob << 0 << false
                                       << QStringLiteral("Cannot invite operator %1 to current room because %1 is Offline").arg(bob);
    // Bob is online in both senses here, and his being in the room decides: presence alone would
    // have allowed the invitation.
    QTest::newRow("online talker")
        << talker << "oo" << Bob << 1 << false
        << QStringLiteral("Cannot invite operator %1 to current room because %1 is already in current room").arg(bob);
    // Value 2 becomes { Bob, false } in the test: a kept talker who is offline does not block a
    // new invitation.
    QTest::newRow("talker who left") << talker << "oo" << Bob << 2 << true << QStringLiteral("Invite operator %1 to current room").arg(bob);
    // No operator 404 is reported, so the tooltip has no name to show and falls back to the
    // general sentence. The explicit qint64 is needed because the streamed type must match the
    // column's.
    QTest::newRow("unknown operator") << talker << "oo" << qint64(404) << 0 << false << "Invite operator to current room";
    // A room that is merely monitored allows no invitations; the tooltip then gives neither name
    // nor reason, although Bob is known and online.
    QTest::newRow("monitored room") << int(RoomRelationType::Monitor) << "oo" << Bob << 0 << false << "Invite operator to current room";
}

void tst_Invitations::inviteSaysWhyNot()
{
    QFETCH(int, relation);
    QFETCH(QString, presences);
    QFETCH(qint64, invited);
    QFETCH(int, bobTalker);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);
    InviteFixture f(QStringLiteral("invite-rule"));
    f.setPresences(presences);
    f.addRoom(RoomId, RoomRelationType::Value(relation));
    if (bobTalker != 0)
        f.setColleagueTalkers({ { Bob, bobTalker == 1 } });
    // Declared after the fixture, so it is destroyed first and takes the action with it while the
    // model still exists.
    QObject owner;
    QAction* invite = f.actions(RoomId)->createInviteOperatorToRoomAction(invited, &owner);
    QCOMPARE(invite->text(), QStringLiteral("Invite"));
    QCOMPARE(invite->isEnabled(), enabled);
    QCOMPARE(shownToolTip(invite->toolTip()), toolTip);
}

void tst_Invitations::inviteFollowsPresenceAndTalkers()
{
    InviteFixture f(QStringLiteral("invite-follows"));
    f.setPresences(QStringLiteral("oo"));
    f.addRoom(RoomId);
    QObject owner;
    // One action is kept through the whole test, so the checks below show that it updates itself
    // and is not just right when created.
    QAction* invite = f.actions(RoomId)->createInviteOperatorToRoomAction(Bob, &owner);
    QVERIFY(invite->isEnabled());
    f.setPresences(QStringLiteral("of"));
    QVERIFY(!invite->isEnabled());
    QCOMPARE(shownToolTip(invite->toolTip()),
        QStringLiteral("Cannot invite operator %1 to current room because %1 is Offline")
            .arg(OutsideText::isolated(QStringLiteral("Bob"))));
    f.setPresences(QStringLiteral("oa"));
    QVERIFY(invite->isEnabled());
    // Bob is still away at this point, which allows an invitation, so being in the room is the one
    // thing that disables the action here.
    f.setColleagueTalkers({ { Bob, true } });
    QVERIFY(!invite->isEnabled());
    f.setColleagueTalkers({ { Bob, false } });
    QVERIFY(invite->isEnabled());
    // Bob is away and no longer in the room, so he could be invited; the change of relation alone
    // must turn the action off and remove his name from the tooltip.
    f.model->roomPool->findRoomByRoomId(RoomId)->setRoomRelationType(RoomRelationType::Monitor);
    QVERIFY(!invite->isEnabled());
    QCOMPARE(shownToolTip(invite->toolTip()), QStringLiteral("Invite operator to current room"));
}

void tst_Invitations::triggerSendsTheInvitation()
{
    InviteFixture f(QStringLiteral("invite-trigger"));
    f.setPresences(QStringLiteral("oao"));
    f.addRoom(RoomId);
    QObject owner;
    f.actions(RoomId)->createInviteOperatorToRoomAction(Bob, &owner)->activate(QAction::Trigger);
    f.actions(RoomId)->createInviteOperatorToRoomAction(Eve, &owner)->activate(QAction::Trigger);
    // Disabled: nothing.
    f.actions(RoomId)->createInviteOperatorToRoomAction(MyOperatorNumber, &owner)->activate(QAction::Trigger);
    QCOMPARE(f.invitations(), (QStringList { QStringLiteral("INVOP 800|5"), QStringLiteral("INVOP 900|5") }));
}

void tst_Invitations::triggerForAnOperatorWhoLeftSendsNothing()
{
    InviteFixture f(QStringLiteral("invite-left"));
    f.setPresences(QStringLiteral("oo"));
    f.addRoom(RoomId);
    QObject owner;
    QAction* invite = f.actions(RoomId)->createInviteOperatorToRoomAction(Bob, &owner);
    f.setPresences(QStringLiteral("o"));
    // Capturing starts after Bob has gone, so the exact comparison below covers what the trigger
    // logs and not what his departure might.
    LogCapture log;
    // A disabled action ignores activate(), so the signal is emitted directly to reach the handler
    // and its own lookup of the operator.
    Q_EMIT invite->triggered();
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { QStringLiteral("Operator not found by operatorNumber: 8") });
    QVERIFY(f.invitations().isEmpty());
}

void tst_Invitations::inviteOutlivesItsRoom()
{
    InviteFixture f(QStringLiteral("invite-room-gone"));
    f.setPresences(QStringLiteral("oo"));
    f.addRoom(RoomId);
    // Held by pointer so that the owner can be destroyed in the middle of the test, ahead of the
    // fixture.
    auto owner = std::make_unique<QObject>();
    QPointer<QAction> invite = f.actions(RoomId)->createInviteOperatorToRoomAction(Bob, owner.get());
    QVERIFY(invite->isEnabled());
    f.model->roomPool->deleteRoom(RoomId);
    // The action belongs to the owner passed in and not to the room, so it must survive the room
    // and merely become disabled.
    QVERIFY(!invite.isNull());
    QVERIFY(!invite->isEnabled());
    QCOMPARE(shownToolTip(invite->toolTip()), QStringLiteral("Invite operator to current room"));
    // A room of that id again: the action serves it.
    f.addRoom(RoomId);
    QVERIFY(invite->isEnabled());
    owner.reset();
    QVERIFY(invite.isNull());
}

void tst_Invitations::inviteMayGoBeforeOrAfterTheViewContext()
{
    // Held by pointer so that the model and the view context can be destroyed while an action made
    // from them is still alive.
    auto f = std::make_unique<InviteFixture>(QStringLiteral("invite-lifetimes"));
    f->setPresences(QStringLiteral("oo"));
    f->addRoom(RoomId);
    QObject owner;
    // Created without a parent, so the test has to delete it; the other one is left to its owner.
    QAction* gone = f->actions(RoomId)->createInviteOperatorToRoomAction(Bob, nullptr);
    QAction* kept = f->actions(RoomId)->createInviteOperatorToRoomAction(Bob, &owner);
    delete gone;
    // The changes reach only the actions that still live.
    f->setPresences(QStringLiteral("of"));
    QVERIFY(!kept->isEnabled());
    // The second action now outlives the fixture. It is destroyed with its owner at the end of the
    // test, and neither step may touch what is already gone.
    f.reset();
    QVERIFY(!owner.children().isEmpty());
}

void tst_Invitations::invitationList_data()
{
    QTest::addColumn<int>("relation");
    QTest::addColumn<QString>("presences"); // Me, Bob, Eve.
    QTest::addColumn<QString>("onlineTalkers"); // Of Bob (b) and Eve (e).
    QTest::addColumn<bool>("enabled");
    const int talker = RoomRelationType::Talker;
    // The list is enabled when at least one colleague is not offline and not yet in the room. My
    // own presence does not count, as the row with me away shows.
    QTest::newRow("alone online") << talker << "o"
                                  << "" << false;
    QTest::newRow("alone, colleagues offline") << talker << "off"
                                               << "" << false;
    QTest::newRow("an away colleague") << talker << "oa"
                                       << "" << true;
    QTest::newRow("me away, a colleague online") << talker << "ao"
                                                 << "" << true;
    QTest::newRow("both colleagues already in the room") << talker << "ooo"
                                                         << "be" << false;
    // Bob is in the room, but Eve is away and outside it, so there is still someone to invite.
    QTest::newRow("one of two in the room") << talker << "ooa"
                                            << "b" << true;
    // Bob is present but already in the room, and Eve is outside but offline; neither qualifies,
    // so the list is disabled.
    QTest::newRow("the one not in the room is offline") << talker << "oof"
                                                        << "b" << false;
    QTest::newRow("monitored room") << int(RoomRelationType::Monitor) << "ooo"
                                    << "" << false;
}

void tst_Invitations::invitationList()
{
    QFETCH(int, relation);
    QFETCH(QString, presences);
    QFETCH(QString, onlineTalkers);
    QFETCH(bool, enabled);
    InviteFixture f(QStringLiteral("invite-list"));
    f.setPresences(presences);
    f.addRoom(RoomId, RoomRelationType::Value(relation));
    QList<std::pair<qint64, bool>> talkers;
    if (onlineTalkers.contains(QLatin1Char('b')))
        talkers.append({ Bob, true });
    if (onlineTalkers.contains(QLatin1Char('e')))
        talkers.append({ Eve, true });
    // Called even with an empty list, which leaves the visitor as the single talker.
    f.setColleagueTalkers(talkers);
    QAction* list = f.actions(RoomId)->showOperatorsInvitationList();
    QCOMPARE(list->text(), QStringLiteral("Invite operator to current room"));
    QCOMPARE(list->isEnabled(), enabled);
    // The same verdict when the set is made after the changes.
    std::unique_ptr<RoomActions> later(AbstractRoomActions::createImpl(RoomId, f.context.get(), nullptr));
    QCOMPARE(later->showOperatorsInvitationList()->isEnabled(), enabled);
}

void tst_Invitations::invitationListFollowsTheRoom()
{
    InviteFixture f(QStringLiteral("invite-list-follows"));
    f.setPresences(QStringLiteral("o"));
    f.addRoom(RoomId);
    QAction* list = f.actions(RoomId)->showOperatorsInvitationList();
    QVERIFY(!list->isEnabled());
    f.setPresences(QStringLiteral("oa"));
    QVERIFY(list->isEnabled());
    // Bob is the sole reported colleague, so his entering the room leaves nobody to invite, and
    // his leaving it brings the action back.
    f.setColleagueTalkers({ { Bob, true } });
    QVERIFY(!list->isEnabled());
    f.setColleagueTalkers({ { Bob, false } });
    QVERIFY(list->isEnabled());
    f.model->roomPool->findRoomByRoomId(RoomId)->setRoomRelationType(RoomRelationType::Monitor);
    QVERIFY(!list->isEnabled());
}

void tst_Invitations::invitationListAsksTheMainWindow()
{
    InviteFixture f(QStringLiteral("invite-list-trigger"));
    f.setPresences(QStringLiteral("oo"));
    f.addRoom(RoomId);
    // The action does not invite anyone itself: it emits this request with the room's id, and no
    // INVOP command may go out before an operator is chosen.
    QSignalSpy asked(f.context.get(), &ViewContext::chooseAndInviteOperatorToRoom);
    f.actions(RoomId)->showOperatorsInvitationList()->activate(QAction::Trigger);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toLongLong(), RoomId);
    QVERIFY(f.invitations().isEmpty());
}

void tst_Invitations::nicknamesShowLiterally_data()
{
    QTest::addColumn<QString>("nickname");
    for (const auto& [name, payload] : html_payloads::all())
        QTest::newRow(name) << payload;
    // Right-to-left letters and the digits after them would take the words
    // around them into their own order.
    QTest::newRow("right to left") << QStringLiteral("\u05D3\u05E0\u05D4 2");
}

void tst_Invitations::nicknamesShowLiterally()
{
    QFETCH(QString, nickname);
    InviteFixture f(QStringLiteral("invite-payloads"));
    // Reported directly, because setPresences() gives fixed names and Bob needs the row's nickname
    // here.
    model_fixtures::reportOperators(f.model->operatorPool,
        { anOperator(MyOperatorNumber, QStringLiteral("Me"), OperatorPresenceStatus::Online, MySessionId),
            anOperator(Bob, nickname, OperatorPresenceStatus::Online) });
    f.addRoom(RoomId);
    QObject owner;
    // In an isolate, where an override shows as its code.
    const QString isolated = OutsideText::isolated(nickname);
    // U+202E is the right-to-left override, which could reorder the text around the nickname if it
    // were left in.
    QVERIFY(!isolated.contains(QChar(0x202E)));
    const QString expected = QStringLiteral("Invite operator %1 to current room").arg(isolated);
    const QString shown = shownToolTip(f.actions(RoomId)->createInviteOperatorToRoomAction(Bob, &owner)->toolTip());
    // A tooltip holds a bounded part of a very long text: cut inside the
    // nickname, it closes the isolate before its ellipsis.
    if (shown.endsWith(QChar(0x2026))) {
        // A cut tooltip ends with the closing isolate mark and then the ellipsis U+2026. Dropping
        // the ellipsis and then the mark leaves plain text, which must be an exact beginning of
        // the full sentence.
        const QString part = shown.chopped(1);
        QVERIFY(part.endsWith(QChar(OutsideText::PopDirectionalIsolate)));
        QVERIFY(expected.startsWith(part.chopped(1)));
    } else {
        QCOMPARE(shown, expected);
    }
}

TALVORA_TEST_CLASS(tst_Invitations)

#include "tst_invitations.moc"
