/*
 * Pins the exact text that commands from NetworkCommandFactory are serialised to, and the way
 * transaction ids are handed out on the way. The table test passes one prebuilt command per row to
 * a shared check, while the other two tests build their own commands and follow the ids over
 * several serialisations. The ids come from a process-wide counter in ProcessIdCounters, so each
 * test sets that counter before it serialises anything; without this the expected ids would depend
 * on which tests ran earlier.
 */
#include "test_support/testrunner.h"

#include "network_core/networkcommandfactory.h"
#include "network_core/processidcounters.h"

#include <QTest>

using network_core_impl::ProcessIdCounters;

class tst_NetworkCommandFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wireForms_data();
    void wireForms();
    void transactionIdsAreConsecutiveAcrossKinds();
    void transactionIdIsFixedAtFirstSerialisation();
};

// QTest keeps table cells in QVariant, so a NetworkCommand column needs this declaration. It has
// to stand at global scope, ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(NetworkCommand)

void tst_NetworkCommandFactory::wireForms_data()
{
    // Building a command takes no transaction id yet. The rows can therefore be filled before the
    // test body sets the counter.
    QTest::addColumn<NetworkCommand>("command");
    QTest::addColumn<QString>("networkString");

    // Each command is serialised as the fifth of the process.
    QTest::newRow("MESSAGE") << NetworkCommandFactory::sendMessageCommand(42, Q_INT64_C(1700000000000), "Hi there")
                             << "MESSAGE 5 42 1700000000000 .8.Hi there";
    // Length-prefixed text is a full stop, the length, a full stop and then the text. An empty
    // text still yields an item, .0., so the argument does not vanish from the line.
    QTest::newRow("MESSAGE empty text") << NetworkCommandFactory::sendMessageCommand(42, Q_INT64_C(1700000000000), "")
                                        << "MESSAGE 5 42 1700000000000 .0.";
    // A full stop alone is enough to bring in the length prefix, even with no blank in the text.
    // The length 3 tells a reader where a.b ends, so the inner full stop needs no escaping.
    // Compare the plain word "fixed" in the next row, which is written bare.
    QTest::newRow("MESSAGE full stop, no blank")
        << NetworkCommandFactory::sendMessageCommand(42, Q_INT64_C(1700000000000), "a.b") << "MESSAGE 5 42 1700000000000 .3.a.b";
    QTest::newRow("EDIT_MESSAGE") << NetworkCommandFactory::editMessageCommand(42, 77, "fixed") << "EDIT_MESSAGE 5 42 77 fixed";
    QTest::newRow("DELETE_MESSAGE") << NetworkCommandFactory::deleteMessageCommand(42, 77) << "DELETE_MESSAGE 5 42 77";
    QTest::newRow("POPUP") << NetworkCommandFactory::popupCommand(9001, Q_INT64_C(1700000000000), "May I help you?")
                           << "POPUP 5 9001 1700000000000 .15.May I help you?";
    QTest::newRow("LEAVEROOM") << NetworkCommandFactory::leaveRoomCommand(42) << "LEAVEROOM 5 42";
    QTest::newRow("JOIN_CHAT") << NetworkCommandFactory::joinChatCommand(42) << "JOIN_CHAT 5 42";
    QTest::newRow("ACCEPTVISCALL") << NetworkCommandFactory::acceptVisitorCallCommand(42) << "ACCEPTVISCALL 5 42";
    // A bool goes out as 1 or 0, not as a word.
    QTest::newRow("TYPING on") << NetworkCommandFactory::setRoomTypingStateCommand(42, true) << "TYPING 5 42 1";
    QTest::newRow("TYPING off") << NetworkCommandFactory::setRoomTypingStateCommand(42, false) << "TYPING 5 42 0";
    // The two ids differ, so a swap of the arguments on the wire would fail here.
    QTest::newRow("INVOP") << NetworkCommandFactory::inviteOperatorCommand(17, 42) << "INVOP 5 17 42";
    QTest::newRow("CHANGE_ROOM_TRANSLATION_SETTINGS")
        << NetworkCommandFactory::changeRoomTranslationSettingsCommand(42, "de", true) << "CHANGE_ROOM_TRANSLATION_SETTINGS 5 42 de 1";
    QTest::newRow("CHANGE_ROOM_TRANSLATION_SETTINGS off") << NetworkCommandFactory::changeRoomTranslationSettingsCommand(42, "pt-BR", false)
                                                          << "CHANGE_ROOM_TRANSLATION_SETTINGS 5 42 pt-BR 0";
    // The prefix is chosen item by item: "acme" and "john" go bare, while the blank in the
    // password brings in .9. (six characters, a blank and two more).
    QTest::newRow("OPLOGIN") << NetworkCommandFactory::operatorLoginCommand("acme", "john", "s3cr3t pw", 1 /* online */)
                             << "OPLOGIN 5 acme john .9.s3cr3t pw 1";
    QTest::newRow("PRESENCE away") << NetworkCommandFactory::setOperatorPresenceCommand(3 /* away */) << "PRESENCE 5 3";
    QTest::newRow("VISMON on") << NetworkCommandFactory::setVisitorMonitoringStateCommand(true) << "VISMON 5 1";
    QTest::newRow("VISMON off") << NetworkCommandFactory::setVisitorMonitoringStateCommand(false) << "VISMON 5 0";
    QTest::newRow("OPLOGOUT") << NetworkCommandFactory::operatorLogoutCommand() << "OPLOGOUT 5";
    QTest::newRow("FORCE_OPLOGOUT") << NetworkCommandFactory::forceOperatorLogoutCommand() << "FORCE_OPLOGOUT 5";
    QTest::newRow("CALLOP") << NetworkCommandFactory::callOperatorCommand(17) << "CALLOP 5 17";
    QTest::newRow("ASK_SYNC") << NetworkCommandFactory::askSyncCommand("rooms 1,2") << "ASK_SYNC 5 .9.rooms 1,2";
    // The args string is itself made of items, yet travels as a single one. Its length 10 counts
    // the inner prefix too: "7 1 " is four characters and ".3.a b" is six.
    QTest::newRow("SYNC nests an args string") << NetworkCommandFactory::syncCommand("7 1 .3.a b") << "SYNC 5 .10.7 1 .3.a b";
}

void tst_NetworkCommandFactory::wireForms()
{
    QFETCH(NetworkCommand, command);
    QFETCH(QString, networkString);

    // The counter holds the last id used, so 4 makes the next one 5. The body runs once per row
    // and has to set it again each time, or the second row would get 6.
    ProcessIdCounters::setLastTransactionId(4);
    QCOMPARE(command.toNetworkString(), networkString);
}

// Commands of different kinds draw from one counter: starting at 4, the three below get 5, 6 and
// 7.
void tst_NetworkCommandFactory::transactionIdsAreConsecutiveAcrossKinds()
{
    ProcessIdCounters::setLastTransactionId(4);
    QCOMPARE(NetworkCommandFactory::sendMessageCommand(42, Q_INT64_C(1700000000000), "Hi there").toNetworkString(),
        QStringLiteral("MESSAGE 5 42 1700000000000 .8.Hi there"));
    QCOMPARE(NetworkCommandFactory::setRoomTypingStateCommand(42, false).toNetworkString(), QStringLiteral("TYPING 6 42 0"));
    QCOMPARE(NetworkCommandFactory::operatorLogoutCommand().toNetworkString(), QStringLiteral("OPLOGOUT 7"));
    // The counter rests on the last id given out, so three serialisations took exactly three ids.
    QCOMPARE(ProcessIdCounters::lastTransactionId(), Q_INT64_C(7));
}

void tst_NetworkCommandFactory::transactionIdIsFixedAtFirstSerialisation()
{
    ProcessIdCounters::setLastTransactionId(20);
    const NetworkCommand command = NetworkCommandFactory::leaveRoomCommand(42);
    // Copied before the first serialisation, so there is no id to copy yet and this object will
    // draw its own.
    const NetworkCommand copyBefore = command;

    QCOMPARE(command.toNetworkString(), QStringLiteral("LEAVEROOM 21 42"));
    // The second call repeats 21: the id was stored by the first call, even though the object is
    // const.
    QCOMPARE(command.toNetworkString(), QStringLiteral("LEAVEROOM 21 42"));
    const NetworkCommand copyAfter = command;
    QCOMPARE(copyAfter.toNetworkString(), QStringLiteral("LEAVEROOM 21 42"));
    // The early copy gets 22, which also shows that the repeated call and the later copy used up
    // no id.
    QCOMPARE(copyBefore.toNetworkString(), QStringLiteral("LEAVEROOM 22 42"));
}

TALVORA_TEST_CLASS(tst_NetworkCommandFactory)
#include "tst_networkcommandfactory.moc"
