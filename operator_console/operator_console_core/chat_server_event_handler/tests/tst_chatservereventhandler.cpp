/*
 * Sends server events as strings through a real handler and checks the model, the log and the
 * fakes afterwards. Each test builds its own EventFixture, and all but the scripted sign-in start
 * from its prepared state of two rooms, one message and one visitor. Where log lines are judged,
 * the LogCapture is created after that preparation, so it holds what the tested events wrote. One
 * theme runs through the tests: an event whose arguments cannot be read is logged and changes
 * nothing, not even in part. The last table applies this to a long list of event names, with one
 * valid and one broken row for each.
 */
#include "eventfixture.h"

#include "model_core/accessrestrictionspool.h"
#include "model_core/cannedresponsepool.h"
#include "model_core/displayeventlist.h"
#include "model_core/myoperatorpermissions.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_core/visitortoroomrelations.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_core_base/stringutil.h"
#include "test_support/cputime.h"
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include <QTest>

#include <algorithm>

class tst_ChatServerEventHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void droppedBeforeCreation_data();
    void droppedBeforeCreation();
    void ignoredEvents_data();
    void ignoredEvents();
    void scriptedSignIn();
    void roomRelationFromArgumentCount_data();
    void roomRelationFromArgumentCount();
    void malformedStartOfStateKeepsTheModel();
    void visitorDataOnlyAtDebug_data();
    void visitorDataOnlyAtDebug();
    void cannedResponses();
    void blockedAddresses();
    void billingMessages();
    void messageTexts_data();
    void messageTexts();
    void longMessageTextsWithinAFrame_data();
    void longMessageTextsWithinAFrame();
    void messageEditKeepsAuthorship();
    void caughtVisitorsKeepLastRoomOfAVisitor();
    void permissions_data();
    void permissions();
    void permissionsWithoutMonitoringDeleteMonitoredRooms();
    void repeatedPermissionsEmitNothing();
    void unreadablePermissionsAreRejected_data();
    void unreadablePermissionsAreRejected();
    void companyOperators_data();
    void companyOperators();
    void visitorUpdateAnalysesOnlyChangedTexts();
    void callingVisitorIsAnnouncedOnceLoaded();
    void callAcceptedElsewhereWithoutTalkers();
    void everyEvent_data();
    void everyEvent();
};

// Names are matched exactly: another letter case or a trailing blank makes them unknown. The
// expected reason for bad arguments gives their length, 5 characters for ".3abc", and not their
// text.
void tst_ChatServerEventHandler::droppedBeforeCreation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("argsString");
    QTest::addColumn<QString>("reason");

    QTest::newRow("unknown name") << "NoSuchEvent"
                                  << "1"
                                  << "Unexpected chatServerEventName: NoSuchEvent";
    QTest::newRow("other letter case") << "roomleftevent"
                                       << "501"
                                       << "Unexpected chatServerEventName: roomleftevent";
    QTest::newRow("trailing blank") << "RoomLeftEvent "
                                    << "501"
                                    << "Unexpected chatServerEventName: RoomLeftEvent ";
    QTest::newRow("unparsable args of a known name") << "RoomLeftEvent"
                                                     << ".3abc"
                                                     << "Invalid argsString=<5 chars>";
    // The arguments are unparsable and the name is unknown; the expected reason is the one about
    // the arguments.
    QTest::newRow("unparsable args of an unknown name") << "NoSuchEvent"
                                                        << ".x.ab"
                                                        << "Invalid argsString=<5 chars>";
}

void tst_ChatServerEventHandler::droppedBeforeCreation()
{
    QFETCH(QString, name);
    QFETCH(QString, argsString);
    QFETCH(QString, reason);

    EventFixture f;
    f.prepare();
    LogCapture log;
    f.handler.onChatServerEvent(name, argsString);

    const QStringList critical = log.texts(QtCriticalMsg);
    // Two lines or more are expected at critical level: the reason for the refusal, wherever it
    // stands, and the general line about createEvent, which comes last.
    QVERIFY2(critical.size() >= 2, qPrintable(critical.join('\n')));
    QVERIFY2(critical.contains(reason), qPrintable(critical.join('\n')));
    QCOMPARE(critical.last(), QStringLiteral("m_pChatServerEventFactory->createEvent(..) failed"));
    QVERIFY(f.events.isEmpty());
    // Two rows send 501 under a name close to RoomLeftEvent; a lenient match would have removed
    // the room.
    QVERIFY(f.model.roomPool->contains(EventFixture::TalkerRoomId));
}

void tst_ChatServerEventHandler::ignoredEvents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("argsString");

    // Four names run twice each, with a null argument string and with three items, since neither
    // form may have an effect.
    for (const char* name : { "ldims", "PlaySoundEvent", "OperatorLoginError", "VisitorCallAcceptedEvent" }) {
        QTest::addRow("%s without args", name) << name << QString();
        QTest::addRow("%s with args", name) << name << wire({ "501", "Wrong password", "" });
    }
}

void tst_ChatServerEventHandler::ignoredEvents()
{
    QFETCH(QString, name);
    QFETCH(QString, argsString);

    EventFixture f;
    f.prepare();
    LogCapture log;
    f.handler.onChatServerEvent(name, argsString);
    // Silence is part of the check: an ignored event differs from a rejected one in that nothing
    // is logged.
    QCOMPARE(log.count(), 0);
    QVERIFY(f.events.isEmpty());
    QCOMPARE(f.network.logoutCount, 0);
    QVERIFY(f.controller.syncs.isEmpty());
}

void tst_ChatServerEventHandler::scriptedSignIn()
{
    // Starts from an empty model, without prepare(), because the whole sequence from the start of
    // loading to its end is under test.
    EventFixture f;
    LogCapture log;
    f.send("StartOperatorConsoleStateLoadingEvent", { "100", "me", "1", "up", "7" });
    // Two operators with nine values each: 2 + 2 * 9 = 20 items. The first record has session id
    // 100, the id announced in the start event.
    f.send("ServerCompanyStateChangedEvent",
        { "2", "9", "7", "100", "", "me", "Me", "me@x.test", "Sales", "1", "3", //
            "8", "101", "", "other", "Other", "o@x.test", "Sales", "0", "1" });
    // Room 501 comes with five arguments and room 502 with a sixth, which decides the relation
    // types expected below.
    f.send("StartRoomStateLoadingEvent", { "501", "Room A", "second", "visitor-calling", "seg-a" });
    f.send("StartRoomStateLoadingEvent", { "502", "Room B", "", "regular", "seg-b", "monitor" });
    // The message names its room itself, so it reaches room 501 although the start of room 502
    // came in between.
    f.send("MessageCreatedEvent", EventFixture::messageItems(9001, 501, "hello", ""));
    // Neither end event names a room. After them both rooms must count as loaded, with two
    // RoomLoadedModelEvents in all.
    f.send("EndRoomStateLoadingEvent", {});
    f.send("EndOperatorConsoleStateLoadingEvent", {});

    QVERIFY2(log.texts(QtCriticalMsg).isEmpty(), qPrintable(log.texts(QtCriticalMsg).join('\n')));
    QCOMPARE(f.model.m_myOperatorSessionId, 100);
    QCOMPARE(f.model.m_myOperatorNumber, 7);
    QCOMPARE(f.model.m_myOperatorNickname, QStringLiteral("me"));
    QCOMPARE(f.model.m_myUploadPathSegment, QStringLiteral("up"));
    QCOMPARE(f.model.operatorPool->operators.size(), 2);

    Room* talkerRoom = f.model.roomPool->findRoomByRoomId(501);
    Room* monitorRoom = f.model.roomPool->findRoomByRoomId(502);
    QVERIFY(talkerRoom && monitorRoom);
    QCOMPARE(talkerRoom->roomRelationType, RoomRelationType::Talker);
    QCOMPARE(talkerRoom->roomStatus, RoomStatus::VisitorCalling);
    QCOMPARE(talkerRoom->secondText, QStringLiteral("second"));
    QCOMPARE(talkerRoom->uploadPathSegment, QStringLiteral("seg-a"));
    QCOMPARE(monitorRoom->roomRelationType, RoomRelationType::Monitor);
    QVERIFY(talkerRoom->m_isRoomStateLoaded);
    QVERIFY(monitorRoom->m_isRoomStateLoaded);
    QCOMPARE(talkerRoom->textMessagePool->textMessageList.size(), 1);

    QVERIFY(f.model.isOperatorConsoleStateLoaded);
    QCOMPARE(f.model.myOperatorPresenceStatus, OperatorPresenceStatus::Away);
    QCOMPARE(f.events.count(QStringLiteral("IsOperatorConsoleStateLoadedUpdatedModelEvent")), 1);
    QCOMPARE(f.events.count(QStringLiteral("RoomLoadedModelEvent")), 2);
}

void tst_ChatServerEventHandler::roomRelationFromArgumentCount_data()
{
    QTest::addColumn<QStringList>("extra");
    // A relation of 0 marks the row in which no room may be created.
    QTest::addColumn<int>("relation");

    QTest::newRow("five arguments") << QStringList {} << int(RoomRelationType::Talker);
    QTest::newRow("six, monitor") << QStringList { "monitor" } << int(RoomRelationType::Monitor);
    QTest::newRow("six, talker") << QStringList { "talker" } << int(RoomRelationType::Talker);
    // With exactly six arguments the last one must be a known name in its exact spelling; capitals
    // are rejected instead of falling back to a talker room.
    QTest::newRow("six, in capitals") << QStringList { "MONITOR" } << 0;
    // Seven arguments are not the six-argument form, so the text "monitor" has no effect and the
    // room is a talker room.
    QTest::newRow("seven") << QStringList { "monitor", "x" } << int(RoomRelationType::Talker);
}

void tst_ChatServerEventHandler::roomRelationFromArgumentCount()
{
    QFETCH(QStringList, extra);
    QFETCH(int, relation);

    EventFixture f;
    f.prepare();
    LogCapture log;
    f.send("StartRoomStateLoadingEvent", QStringList { "601", "New", "", "regular", "seg" } + extra);
    const Room* room = f.model.roomPool->findRoomByRoomId(601);
    if (relation == 0) {
        QVERIFY(room == nullptr);
        QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Unexpected name: MONITOR" });
    } else {
        QVERIFY(room);
        QCOMPARE(int(room->roomRelationType.m_value), relation);
        QVERIFY(!room->m_isRoomStateLoaded);
    }
}

// The start event empties the rooms for a new session, so its arguments have to be read completely
// before anything is cleared. Four arguments instead of five must leave both rooms, while the
// valid event that follows removes them and sets session id 200.
void tst_ChatServerEventHandler::malformedStartOfStateKeepsTheModel()
{
    EventFixture f;
    f.prepare();
    LogCapture log;
    f.send("StartOperatorConsoleStateLoadingEvent", { "100", "me", "1", "up" });
    // The critical line describes the arguments by count and lengths: 100, me, 1 and up are 3, 2,
    // 1 and 2 characters long. The texts themselves belong to the debug line.
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Invalid args: Args(count=4, lengths=[3, 2, 1, 2])" });
    QCOMPARE(log.texts(QtDebugMsg), QStringList { "Invalid args: Args[100, me, 1, up]" });
    QVERIFY(f.events.isEmpty());
    QCOMPARE(f.model.roomPool->rooms().size(), 2);

    f.send("StartOperatorConsoleStateLoadingEvent", { "200", "you", "0", "up2", "8" });
    QVERIFY(f.model.roomPool->rooms().isEmpty());
    QCOMPARE(f.model.m_myOperatorSessionId, 200);
}

namespace {

const QString VisitorAddress = QStringLiteral("203.0.113.77");
const QString VisitorBrowser = QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0");

} // namespace

// Each row contains both the address and the browser text, even in places meant for other values,
// such as a nickname or a note, because the check on debug lines looks for both. Each row is also
// malformed, so that the arguments get logged.
void tst_ChatServerEventHandler::visitorDataOnlyAtDebug_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("visitor cut after the address")
        << "VisitorUpdateEvent" << QStringList { "7", "1", "s7", VisitorBrowser, VisitorAddress, "host.test" };
    // Also logged by the argument list itself.
    QTest::newRow("visitor with unreadable custom fields")
        << "VisitorUpdateEvent" << QStringList { "7", "1", "s7", VisitorBrowser, VisitorAddress, "host.test", "", "x", "plan" };
    QTest::newRow("blocked address without its note")
        << "LoadAccessRestrictionsIpAddressesEvent" << QStringList { "2", VisitorAddress, VisitorBrowser, "192.0.2.4" };
    QTest::newRow("start of state") << "StartOperatorConsoleStateLoadingEvent"
                                    << QStringList { "100", VisitorAddress, "1", VisitorBrowser };
}

void tst_ChatServerEventHandler::visitorDataOnlyAtDebug()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);

    EventFixture f;
    f.prepare();
    LogCapture log;
    f.send(name, items);

    const QStringList critical = log.texts(QtCriticalMsg);
    // Without this the loop below would pass on an empty list.
    QVERIFY2(!critical.isEmpty(), qPrintable(name));
    for (const QString& line : critical) {
        QVERIFY2(!line.contains(VisitorAddress) && !line.contains(VisitorBrowser), qPrintable(line));
        QVERIFY2(line.startsWith(QLatin1String("Invalid args: Args(count=")), qPrintable(line));
    }
    // The levels between critical and debug must not carry the data either.
    for (const QString& line : log.texts(QtWarningMsg) + log.texts(QtInfoMsg))
        QVERIFY2(!line.contains(VisitorAddress) && !line.contains(VisitorBrowser), qPrintable(line));
    const QStringList debug = log.texts(QtDebugMsg);
    // Each critical line has its whole form next to it at debug.
    const qsizetype whole = std::count_if(debug.cbegin(), debug.cend(), [](const QString& line) {
        return line.startsWith(QLatin1String("Invalid args: Args[")) && line.contains(VisitorAddress) && line.contains(VisitorBrowser);
    });
    // Compared with the number of critical lines and not with 1, because the same arguments may be
    // logged in more than one place.
    QCOMPARE(whole, critical.size());
}

void tst_ChatServerEventHandler::cannedResponses()
{
    EventFixture f;
    f.prepare();
    LogCapture log;
    f.send("LoadCannedResponseTitlesAndTextsEvent", { "2", "h1", "3", "[Greetings]Hello", "Hello there", "h2", "7", "Bye", "Bye now" });
    QCOMPARE(f.model.cannedResponsePool->cannedResponses.size(), 2);
    const CannedResponse first = f.model.cannedResponsePool->cannedResponses.first();
    // The bracketed prefix of "[Greetings]Hello" becomes the path and the rest the title.
    QCOMPARE(first.m_path, QStringLiteral("Greetings"));
    QCOMPARE(first.m_title, QStringLiteral("Hello"));
    QCOMPARE(first.m_ownerType, CannedResponseOwnerType::OperatorOwner);
    // An owner type out of range is kept as a company response.
    QCOMPARE(f.model.cannedResponsePool->cannedResponses.last().m_ownerType, CannedResponseOwnerType::CompanyOwner);

    // The second response lacks its text. Two responses remain from before; taking over the one
    // complete record would have left one.
    f.send("LoadCannedResponseTitlesAndTextsEvent", { "2", "h1", "3", "Hello", "Hi", "h2", "3", "Bye" });
    QCOMPARE(f.model.cannedResponsePool->cannedResponses.size(), 2);

    // An announced count of 0 is a valid list, so it clears the pool.
    f.send("LoadCannedResponseTitlesAndTextsEvent", { "0" });
    QVERIFY(f.model.cannedResponsePool->cannedResponses.isEmpty());
}

void tst_ChatServerEventHandler::blockedAddresses()
{
    EventFixture f;
    f.prepare();
    LogCapture log;
    // An empty note is a value like any other, so both entries count.
    f.send("LoadAccessRestrictionsIpAddressesEvent", { "2", "192.0.2.1", "spam", "192.0.2.2", "" });
    QCOMPARE(f.model.accessRestrictionsPool->accessRestrictionsIpAddresses.size(), 2);
    f.send("LoadAccessRestrictionsIpAddressesEvent", { "2", "192.0.2.3", "x", "192.0.2.4" });
    QVERIFY(log.anyLineContains(QStringLiteral("Invalid args:")));
    QCOMPARE(f.model.accessRestrictionsPool->accessRestrictionsIpAddresses.size(), 2);
    QCOMPARE(f.model.accessRestrictionsPool->accessRestrictionsIpAddresses.first()->m_ipAddress, QStringLiteral("192.0.2.1"));
}

// The second argument names the kind of message, and a new default message takes the place of the
// old one. An empty default text removes it, and a message of the kind "other" is not taken in.
void tst_ChatServerEventHandler::billingMessages()
{
    EventFixture f;
    f.prepare();
    LogCapture log;
    const auto texts = [&f] {
        QStringList result;
        for (const BillingMessage& message : f.model.billingMessages)
            result << message.m_text;
        return result;
    };
    f.send("OperatorBillingMessageEvent", { "old default", "default" });
    f.send("OperatorBillingMessageEvent", { "custom", "custom" });
    QCOMPARE(texts(), (QStringList { "old default", "custom" }));
    f.send("OperatorBillingMessageEvent", { "new default", "default" });
    // The custom message now comes first: the new default stands at the end and not in the place
    // of the old one.
    QCOMPARE(texts(), (QStringList { "custom", "new default" }));
    f.send("OperatorBillingMessageEvent", { "", "default" });
    QCOMPARE(texts(), QStringList { "custom" });
    f.send("OperatorBillingMessageEvent", { "other", "other" });
    QCOMPARE(texts(), QStringList { "custom" });
}

// Both text fields of a message are covered, for messages of visitors and of the system. Visitor
// texts are trimmed, entity-decoded once, and have known smiley images replaced by characters;
// system texts skip the decoding.
void tst_ChatServerEventHandler::messageTexts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("translatedText");
    QTest::addColumn<QString>("storedText");
    QTest::addColumn<QString>("storedTranslatedText");

    const QString wink = QString::fromUcs4(U"\U0001F609");
    QTest::newRow("trimmed, entity decoded") << "visitor"
                                             << " a &amp; b "
                                             << ""
                                             << "a & b"
                                             << "";
    // Decoding "&amp;lt;" gives "&lt;". A second pass would turn that into "<" and change what the
    // visitor typed.
    QTest::newRow("decoded once") << "visitor"
                                  << "&amp;lt;"
                                  << ""
                                  << "&lt;"
                                  << "";
    QTest::newRow("numeric reference in the translation") << "visitor"
                                                          << "x"
                                                          << "&#1055;"
                                                          << "x" << QString(QChar(0x041F));
    QTest::newRow("decimal reference") << "visitor"
                                       << "&#65;"
                                       << ""
                                       << "A"
                                       << "";
    QTest::newRow("markup stays text") << "visitor"
                                       << "&lt;b&gt;hi&lt;/b&gt;"
                                       << ""
                                       << "<b>hi</b>"
                                       << "";
    QTest::newRow("known smiley") << "visitor"
                                  << R"(hi <img src="https://host.test/room/smile/wink.gif"> there)"
                                  << ""
                                  << "hi " + wink + " there"
                                  << "";
    QTest::newRow("two smileys") << "visitor"
                                 << R"(<img src="https://h.test/room/smile/wink.gif"><img src="https://h.test/room/smile/wink.gif">)"
                                 << "" << wink + wink << "";
    QTest::newRow("unknown smiley stays") << "visitor"
                                          << R"(<img src="https://host.test/room/smile/furious.gif">)"
                                          << ""
                                          << R"(<img src="https://host.test/room/smile/furious.gif">)"
                                          << "";
    // A system message stays markup: its entities are decoded where it is
    // read, once, so that an escaped file name stays a name.
    QTest::newRow("system message keeps its entities")
        << "system"
        << R"( <a href="https://h.test/file-transfer/download/1/x">&lt;img src=x onerror=alert(1)&gt;.txt</a> )"
        << "&#60;b&#62;"
        << R"(<a href="https://h.test/file-transfer/download/1/x">&lt;img src=x onerror=alert(1)&gt;.txt</a>)"
        << "&#60;b&#62;";
    // In a system message the smiley image is replaced too, while "&amp;" next to it stays
    // encoded.
    QTest::newRow("system message's smiley") << "system"
                                             << R"(&amp; <img src="https://h.test/room/smile/wink.gif">)"
                                             << ""
                                             << "&amp; " + wink << "";
}

void tst_ChatServerEventHandler::messageTexts()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QString, translatedText);
    QFETCH(QString, storedText);
    QFETCH(QString, storedTranslatedText);

    EventFixture f;
    f.prepare();
    f.send("MessageCreatedEvent", EventFixture::messageItems(9100, EventFixture::TalkerRoomId, text, translatedText, type));
    const TextMessage created
        = f.model.roomPool->findRoomByRoomId(EventFixture::TalkerRoomId)->textMessagePool->findTextMessageByTextMessageId(9100);
    QVERIFY(!created.m_isNull);
    QCOMPARE(created.m_text, storedText);
    QCOMPARE(created.m_translatedText, storedTranslatedText);
    QCOMPARE(created.m_nickName, QStringLiteral("Vis"));
    QCOMPARE(created.m_textMessageType, TextMessageType::fromName(type));

    // The same texts arrive again as an edit and must be stored alike. This event carries no
    // message type, so the system rows pass only when the edit follows the type stored with the
    // message.
    f.send("MessageUpdatedEvent", { QString::number(EventFixture::TalkerRoomId), "9100", "2", "1700000009000", text, translatedText });
    const TextMessage edited
        = f.model.roomPool->findRoomByRoomId(EventFixture::TalkerRoomId)->textMessagePool->findTextMessageByTextMessageId(9100);
    QCOMPARE(edited.m_text, storedText);
    QCOMPARE(edited.m_translatedText, storedTranslatedText);
}

// A message of 64 KB, written to cost what it costs where each entity, smiley
// or number sign made the reading go over the whole text again.
void tst_ChatServerEventHandler::longMessageTextsWithinAFrame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("storedText");

    // The repeat counts divide the length by that of the pattern, rounded down: 65536 / 4 = 16384
    // for "&lt;" and 65536 / 9 = 7281 for "&amp;#65;".
    const int length = 64 * 1024;
    const QString smiley = R"(<img src="https://host.test/room/smile/wink.gif">)";
    QTest::newRow("a typed \"<\" over and over") << QStringLiteral("&lt;").repeated(length / 4) << QStringLiteral("<").repeated(length / 4);
    // Decoding "&amp;" yields a text that looks like a reference, "&#65;". It must stay, and not
    // become "A".
    QTest::newRow("typed references, escaped") << QStringLiteral("&amp;#65;").repeated(length / 9)
                                               << QStringLiteral("&#65;").repeated(length / 9);
    // The text "&#" stands here 32768 times, with the only semicolon at the very end: each one
    // could open a reference, and a search for its end would run through the remaining text. None
    // is valid, so the text stays as it is.
    QTest::newRow("number signs before one semicolon")
        << QStringLiteral("&#").repeated(length / 2) + u';' << QStringLiteral("&#").repeated(length / 2) + u';';
    QTest::newRow("smileys") << smiley.repeated(length / smiley.size())
                             << QString::fromUcs4(U"\U0001F609").repeated(length / smiley.size());
}

void tst_ChatServerEventHandler::longMessageTextsWithinAFrame()
{
    QFETCH(QString, text);
    QFETCH(QString, storedText);

    EventFixture f;
    f.prepare();
    const QString argsString = wire(EventFixture::messageItems(9100, EventFixture::TalkerRoomId, text, ""));
    cpu_time::keepFreedMemory();
    const double cpuMs = cpu_time::of([&] { f.handler.onChatServerEvent(QStringLiteral("MessageCreatedEvent"), argsString); });
    const TextMessage created
        = f.model.roomPool->findRoomByRoomId(EventFixture::TalkerRoomId)->textMessagePool->findTextMessageByTextMessageId(9100);
    QCOMPARE(created.m_text, storedText);
    TALVORA_VERIFY_WITHIN_FRAME(cpuMs, nullptr);
}

// An edit replaces the text, translation, version and update time. Creation time, author, nickname
// and type stay as they came with MessageCreatedEvent.
void tst_ChatServerEventHandler::messageEditKeepsAuthorship()
{
    EventFixture f;
    f.prepare();
    const QString room = QString::number(EventFixture::TalkerRoomId);
    LogCapture log;
    // An edit for an unknown message id is logged as a warning that names the id, and no model
    // event may follow from it.
    f.send("MessageUpdatedEvent", { room, "424242", "2", "1700000009000", "new", "" });
    QVERIFY(log.texts(QtWarningMsg).contains(QStringLiteral("TextMessage not found by textMessageId=424242")));
    QVERIFY(f.events.isEmpty());

    f.send("MessageUpdatedEvent", { room, QString::number(EventFixture::MessageId), "5", "1700000009000", "new", "neu" });
    const TextMessage edited = f.model.roomPool->findRoomByRoomId(EventFixture::TalkerRoomId)
                                   ->textMessagePool->findTextMessageByTextMessageId(EventFixture::MessageId);
    QCOMPARE(edited.m_text, QStringLiteral("new"));
    QCOMPARE(edited.m_translatedText, QStringLiteral("neu"));
    QCOMPARE(edited.m_version, 5);
    QCOMPARE(edited.m_updatedUtcMillis, 1700000009000);
    QCOMPARE(edited.m_createdUtcMillis, 1700000000000);
    QCOMPARE(edited.m_authorSessionId, 900);
    QCOMPARE(edited.m_nickName, QStringLiteral("Vis"));
    QCOMPARE(edited.m_textMessageType, TextMessageType::VisitorMessage);
}

// Each event carries the complete relation of visitors to rooms, headed by the number of pairs.
// Visitor 77 is listed twice, and the later room, 502, wins, so one entry remains.
void tst_ChatServerEventHandler::caughtVisitorsKeepLastRoomOfAVisitor()
{
    EventFixture f;
    f.prepare();
    LogCapture log;
    f.send("CaughtVisitorsChangedEvent", { "2", "77", "501", "77", "502" });
    qint64 roomId = 0;
    QVERIFY(f.model.visitorToRoomRelations->roomIdByVisitorId(77, &roomId));
    QCOMPARE(roomId, 502);
    QCOMPARE(f.model.visitorToRoomRelations->m_visitorIdToRoomId.size(), 1);

    // More pairs announced than sent: applied not at all.
    f.send("CaughtVisitorsChangedEvent", { "2", "78", "501" });
    QCOMPARE(f.model.visitorToRoomRelations->m_visitorIdToRoomId.size(), 1);

    f.send("CaughtVisitorsChangedEvent", { "0" });
    QVERIFY(f.model.visitorToRoomRelations->m_visitorIdToRoomId.isEmpty());
}

// A permission is a pair of texts. Simple ones are named by the first text, whatever the second
// says; canned-response scopes and supervised nicknames stand in the first text, with the
// permission name in the second.
void tst_ChatServerEventHandler::permissions_data()
{
    QTest::addColumn<QStringList>("pairs");
    // Flags in setter order: auto-accept, block, monitor, canned operator, department, company, delete, edit.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("supervised");

    // One first text lists two scopes, separated by a comma, and "Department" is accepted with its
    // capital letter. The flags at positions four and five are set.
    QTest::newRow("canned-response scopes from the first text")
        << QStringList { "operator,Department", "update-canned-responses" } << "00011000"
        << "";
    // With the two texts swapped nothing is granted, since the first text would have to hold the
    // scope.
    QTest::newRow("canned-response scope name as first text grants none")
        << QStringList { "update-canned-responses", "company" } << "00000000"
        << "";
    // Of two pairs for canned responses one takes effect: "company" precedes "operator" in text
    // order, although it was sent second. Flag six alone is set.
    QTest::newRow("first of several scopes in text order")
        << QStringList { "operator", "update-canned-responses", "company", "update-canned-responses" } << "00000100"
        << "";
    QTest::newRow("names on the first text, any second text") << QStringList { "auto-accept-chats", "whatever", "block-visitors", "",
        "monitor-chats", "x", "delete-messages", "", "edit-messages", "" }
                                                              << "11100011"
                                                              << "";
    // A capital letter or a trailing blank makes the name unknown, and such pairs grant nothing.
    QTest::newRow("names compared exactly") << QStringList { "Auto-Accept-Chats", "", "edit-messages ", "" } << "00000000"
                                            << "";
    QTest::newRow("supervised nicknames") << QStringList { "anna,bob", "supervise-chats" } << "00000000"
                                          << "anna,bob";
}

// Writes the flags as one text of 0 and 1, so that a failed comparison shows the whole set at
// once. The order has to match the expected texts in permissions_data().
static QString permissionFlags(const MyOperatorPermissions* p)
{
    QString flags;
    for (bool flag : { p->m_autoAcceptChatsPermissionGranted, p->m_blockVisitorsPermissionGranted, p->m_monitorChatsPermissionGranted,
             p->m_updateCannedResponsesOperatorPermissionGranted, p->m_updateCannedResponsesDepartmentPermissionGranted,
             p->m_updateCannedResponsesCompanyPermissionGranted, p->m_deleteMyOperatorTextMessagesPermissionGranted,
             p->m_editMyOperatorTextMessagesPermissionGranted })
        flags += flag ? '1' : '0';
    return flags;
}

void tst_ChatServerEventHandler::permissions()
{
    QFETCH(QStringList, pairs);
    QFETCH(QString, flags);
    QFETCH(QString, supervised);

    EventFixture f;
    f.prepare();
    f.send("OperatorPermissionsEvent", QStringList { QString::number(pairs.size() / 2) } + pairs);
    QCOMPARE(permissionFlags(f.model.myOperatorPermissions), flags);
    QCOMPARE(f.model.myOperatorPermissions->m_superviseChatsOperatorNicknames, supervised);
}

// Permissions replace the former set with each event. The second event no longer contains
// monitor-chats, so room 502 is deleted, while talker room 501 does not depend on that permission.
void tst_ChatServerEventHandler::permissionsWithoutMonitoringDeleteMonitoredRooms()
{
    EventFixture f;
    f.prepare();
    f.send("OperatorPermissionsEvent", { "1", "monitor-chats", "" });
    QVERIFY(f.model.roomPool->contains(EventFixture::MonitorRoomId));

    f.send("OperatorPermissionsEvent", { "1", "edit-messages", "" });
    QVERIFY(!f.model.roomPool->contains(EventFixture::MonitorRoomId));
    QVERIFY(f.model.roomPool->contains(EventFixture::TalkerRoomId));
}

// An identical set must not wake the listeners of the model. The check after the first event makes
// sure that the set did cause events when it was new.
void tst_ChatServerEventHandler::repeatedPermissionsEmitNothing()
{
    EventFixture f;
    f.prepare();
    const QStringList items { "2", "monitor-chats", "", "operator", "update-canned-responses" };
    f.send("OperatorPermissionsEvent", items);
    QVERIFY(!f.events.isEmpty());
    f.events.clear();
    f.send("OperatorPermissionsEvent", items);
    QVERIFY2(f.events.isEmpty(), qPrintable(f.events.join(", ")));
}

void tst_ChatServerEventHandler::unreadablePermissionsAreRejected_data()
{
    QTest::addColumn<QStringList>("items");

    QTest::newRow("no count") << QStringList {};
    QTest::newRow("count not a number") << QStringList { "two", "monitor-chats", "" };
    // Two pairs are announced and one is sent, so reading fails where the second pair should
    // begin.
    QTest::newRow("first text of a pair missing") << QStringList {
        "2",
        "monitor-chats",
        "",
    };
}

void tst_ChatServerEventHandler::unreadablePermissionsAreRejected()
{
    QFETCH(QStringList, items);

    EventFixture f;
    f.prepare();
    // Starts with monitoring and editing granted, the flags 00100001, so that a wrongly applied
    // empty set would show as a difference.
    f.send("OperatorPermissionsEvent", { "2", "monitor-chats", "", "edit-messages", "" });
    const QString before = permissionFlags(f.model.myOperatorPermissions);
    f.events.clear();

    LogCapture log;
    f.send("OperatorPermissionsEvent", items);
    QVERIFY(log.anyLineContains(QStringLiteral("Invalid args:")));
    QCOMPARE(permissionFlags(f.model.myOperatorPermissions), before);
    QVERIFY(f.events.isEmpty());
    // Treating unreadable arguments as no permissions would have deleted this monitored room.
    QVERIFY(f.model.roomPool->contains(EventFixture::MonitorRoomId));
}

// The event starts with the number of operators and the number of values per operator. Seven and
// nine values are accepted; nine adds one before the session id and one after it. A list that
// cannot be used keeps the operator "me" from prepare().
void tst_ChatServerEventHandler::companyOperators_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("nicknames");
    QTest::addColumn<QString>("log");

    const QStringList kept { "me" };
    QTest::newRow("short records") << QStringList { "2", "7", "101", "ann", "Ann", "a@x.test", "Sales", "0", "1", //
        "102", "bob", "Bob", "b@x.test", "Sales", "0", "2" }
                                   << QStringList { "ann", "bob" } << "";
    QTest::newRow("no operators") << QStringList { "0", "9" } << QStringList {} << "";
    // The size of a record is checked even when no record follows.
    QTest::newRow("eight arguments per operator") << QStringList { "0", "8" } << kept << "Wrong numberOfArgumentsPerOperator=8";
    // Two good records come before the bad one, which has "many" where the others have 0. Adding
    // operators while reading would leave ann and bob in the pool.
    QTest::newRow("third operator malformed") << QStringList { "3", "7", //
        "101", "ann", "Ann", "a@x.test", "Sales", "0", "1", //
        "102", "bob", "Bob", "b@x.test", "Sales", "0", "2", //
        "103", "cy", "Cy", "c@x.test", "Sales", "many", "2" }
                                              << kept << "Invalid args:";
    QTest::newRow("fewer operators than announced")
        << QStringList { "2", "7", "101", "ann", "Ann", "a@x.test", "Sales", "0", "1" } << kept << "Invalid args:";
}

void tst_ChatServerEventHandler::companyOperators()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, nicknames);
    QFETCH(QString, log);

    EventFixture f;
    f.prepare();
    LogCapture capture;
    f.send("ServerCompanyStateChangedEvent", items);
    QStringList actual;
    for (const Operator* anOperator : f.model.operatorPool->operators)
        actual.append(anOperator->m_nickName);
    QCOMPARE(actual, nicknames);
    // An empty expectation means no critical line at all; otherwise the first critical line must
    // begin with the expected text.
    if (log.isEmpty())
        QVERIFY(capture.texts(QtCriticalMsg).isEmpty());
    else
        QVERIFY2(capture.texts(QtCriticalMsg).first().startsWith(log), qPrintable(capture.texts(QtCriticalMsg).join('\n')));
}

void tst_ChatServerEventHandler::visitorUpdateAnalysesOnlyChangedTexts()
{
    EventFixture f;
    f.prepare();
    // The pointer is kept over the updates below and the new names are read through it, which
    // relies on the pool changing the visitor in place.
    const Visitor* visitor = f.model.visitorPool->findVisitorByVisitorId(EventFixture::VisitorId);
    QVERIFY(visitor);
    QCOMPARE(visitor->m_userAgentInfo.m_browserName, QStringLiteral("Browser of UA"));
    QCOMPARE(visitor->m_referrerInfo.m_displayName, QStringLiteral("Site of https://ref.test"));

    f.send("VisitorUpdateEvent", EventFixture::visitorItems("UA", "https://ref.test"));
    // The preparation has already analysed these texts and reset the counters, so equal texts must
    // add nothing, and the stored results must survive the update.
    QCOMPARE(f.analyser.userAgentCount, 0);
    QCOMPARE(f.analyser.referrerCount, 0);
    QCOMPARE(visitor->m_userAgentInfo.m_browserName, QStringLiteral("Browser of UA"));
    QCOMPARE(visitor->m_referrerInfo.m_displayName, QStringLiteral("Site of https://ref.test"));

    // A change of letter case is a change: the User-Agent is analysed again, the referrer is not.
    f.send("VisitorUpdateEvent", EventFixture::visitorItems("ua", "https://ref.test"));
    QCOMPARE(f.analyser.userAgentCount, 1);
    QCOMPARE(f.analyser.referrerCount, 0);
    QCOMPARE(visitor->m_userAgentInfo.m_browserName, QStringLiteral("Browser of ua"));

    // The referrer alone differs now, so the User-Agent count stays at 1.
    f.send("VisitorUpdateEvent", EventFixture::visitorItems("ua", "https://other.test"));
    QCOMPARE(f.analyser.userAgentCount, 1);
    QCOMPARE(f.analyser.referrerCount, 1);
    QCOMPARE(visitor->m_referrerInfo.m_displayName, QStringLiteral("Site of https://other.test"));
    QCOMPARE(visitor->m_customFields.size(), 1);
}

// The announcement needs a room with the status visitor-calling, a console that is loaded, and a
// single talker. The steps first leave out the loading, then fulfil all three, then send a second
// talker.
void tst_ChatServerEventHandler::callingVisitorIsAnnouncedOnceLoaded()
{
    EventFixture f;
    f.prepare();
    const QString room = QString::number(EventFixture::TalkerRoomId);
    f.send("RoomStatusChangedEvent", { room, "visitor-calling" });
    // Counted after the status change, so that an entry made by that event would not be taken for
    // the announcement.
    const int before = int(f.model.displayEventList->displayEvents.size());

    f.send("NumberOfTalkersChangedEvent", { room, "1", "900", "Vis", "0" });
    QCOMPARE(f.model.displayEventList->displayEvents.size(), before);

    f.send("EndOperatorConsoleStateLoadingEvent", {});
    // A typing name is set by hand to see that the next talker event clears it.
    f.model.roomPool->findRoomByRoomId(EventFixture::TalkerRoomId)->setTypingNickNames(QStringLiteral("Vis"));
    f.send("NumberOfTalkersChangedEvent", { room, "1", "900", "Vis", "1", "city", "Oslo" });
    QCOMPARE(f.model.displayEventList->displayEvents.size(), before + 1);
    // The nickname is expected in the form that OutsideText::isolated gives it, not as the bare
    // text "Vis".
    QCOMPARE(f.model.displayEventList->displayEvents.last().m_text,
        QStringLiteral("Visitor %1 is calling...").arg(OutsideText::isolated(QStringLiteral("Vis"))));
    QVERIFY(f.model.roomPool->findRoomByRoomId(EventFixture::TalkerRoomId)->typingNickNames.isEmpty());

    // Two online talkers: not announced.
    f.send("NumberOfTalkersChangedEvent", { room, "2", "900", "Vis", "0", "901", "Vis2", "0" });
    QCOMPARE(f.model.displayEventList->displayEvents.size(), before + 1);
}

// No talkers were sent for room 501, so the message has to do without a nickname and the log notes
// the missing talkers. The room is removed all the same.
void tst_ChatServerEventHandler::callAcceptedElsewhereWithoutTalkers()
{
    EventFixture f;
    f.prepare();
    LogCapture log;
    f.send("VisitorCallAcceptedByOtherOperatorEvent", { QString::number(EventFixture::TalkerRoomId) });
    QVERIFY(!f.model.roomPool->contains(EventFixture::TalkerRoomId));
    QCOMPARE(f.model.displayEventList->displayEvents.last().m_text, QStringLiteral("Visitor call accepted by other operator."));
    QVERIFY(log.anyLineContains(QStringLiteral("Talkers not set for room with roomId=501")));

    // Room 502 gets a talker first, so its message can name the visitor. U+2068 and U+2069 around
    // the nickname are the Unicode marks that isolate its writing direction from the sentence.
    f.send("NumberOfTalkersChangedEvent", { QString::number(EventFixture::MonitorRoomId), "1", "900", "Vis", "0" });
    f.send("VisitorCallAcceptedByOtherOperatorEvent", { QString::number(EventFixture::MonitorRoomId) });
    QCOMPARE(f.model.displayEventList->displayEvents.last().m_text,
        QStringLiteral("Visitor call accepted by other operator. Visitor nickname: \u2068Vis\u2069."));
}

// Lists the events with a valid and a broken row each. Where no wrong value could break an event,
// because its arguments are not checked, the argument string itself is unparsable.
void tst_ChatServerEventHandler::everyEvent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("argsString");
    QTest::addColumn<bool>("isValid");
    // Valid rows: whether the model, the controller or the connection is reached.
    QTest::addColumn<bool>("hasEffect");

    // An effect is the normal case; rows without one pass false, such as VisitorCallAcceptedEvent,
    // whose execute() is empty.
    const auto valid = [](const char* name, const QStringList& items, bool hasEffect = true) {
        QTest::addRow("%s valid", name) << name << wire(items) << true << hasEffect;
    };
    const auto broken
        = [](const char* name, const QStringList& items) { QTest::addRow("%s broken", name) << name << wire(items) << false << false; };
    const auto unparsable = [](const char* name) { QTest::addRow("%s unparsable", name) << name << ".3abc" << false << false; };
    const QString talker = QString::number(EventFixture::TalkerRoomId);
    const QString monitor = QString::number(EventFixture::MonitorRoomId);
    const QString message = QString::number(EventFixture::MessageId);

    valid("StartOperatorConsoleStateLoadingEvent", { "100", "me", "1", "up", "7" });
    broken("StartOperatorConsoleStateLoadingEvent", { "100", "me", "yes", "up", "7" });
    valid("EndOperatorConsoleStateLoadingEvent", {});
    unparsable("EndOperatorConsoleStateLoadingEvent");
    valid("StartRoomStateLoadingEvent", { "601", "New", "", "regular", "seg" });
    broken("StartRoomStateLoadingEvent", { "601", "New", "", "regular" });
    valid("EndRoomStateLoadingEvent", {});
    unparsable("EndRoomStateLoadingEvent");
    valid("StartVisitorPoolLoadingEvent", { "3" });
    broken("StartVisitorPoolLoadingEvent", { "three" });
    valid("EndVisitorPoolLoadingEvent", {});
    unparsable("EndVisitorPoolLoadingEvent");
    // The room ids travel as one argument, separated by commas, and one bad id spoils the whole
    // list.
    valid("SyncEvent", { "501,502" });
    broken("SyncEvent", { "501,x" });
    valid("LoadCannedResponseTitlesAndTextsEvent", { "1", "h1", "3", "[Greetings]Hello", "Hello there" });
    broken("LoadCannedResponseTitlesAndTextsEvent", { "2", "h1", "3", "Hello", "Hi", "h2", "3", "Bye" });
    valid("LoadAccessRestrictionsIpAddressesEvent", { "1", "192.0.2.1", "spam" });
    broken("LoadAccessRestrictionsIpAddressesEvent", { "2", "192.0.2.1", "spam", "192.0.2.2" });
    valid("MessageCreatedEvent", EventFixture::messageItems(9002, EventFixture::TalkerRoomId, "hi", ""));
    // Keeps 13 of the 14 items, so the last one is missing.
    broken("MessageCreatedEvent", EventFixture::messageItems(9002, EventFixture::TalkerRoomId, "hi", "").mid(0, 13));
    valid("MessageUpdatedEvent", { talker, message, "2", "1700000001000", "edited", "" });
    broken("MessageUpdatedEvent", { talker, message, "2", "soon", "edited", "" });
    valid("MessageDeletedEvent", { talker, message });
    broken("MessageDeletedEvent", { talker });
    valid("RoomLeftEvent", { talker });
    broken("RoomLeftEvent", { "501x" });
    valid("RoomStateChangedEvent", { talker, "Renamed", "s", "visitor-calling" });
    broken("RoomStateChangedEvent", { talker, "Renamed", "s" });
    valid("RoomStatusChangedEvent", { talker, "visitor-calling" });
    broken("RoomStatusChangedEvent", { talker });
    valid("RoomTranslationStateChangedEvent", { talker, "1", "de", "1" });
    broken("RoomTranslationStateChangedEvent", { talker, "yes", "de", "1" });
    valid("NumberOfTalkersChangedEvent", { talker, "1", "900", "Vis", "0" });
    broken("NumberOfTalkersChangedEvent", { talker, "2", "900", "Vis", "0" });
    valid("TypingStatusChangedEvent", { talker, "Vis" });
    broken("TypingStatusChangedEvent", { talker });
    valid("MonitoredChatClosedEvent", { monitor });
    broken("MonitoredChatClosedEvent", { "" });
    valid("VisitorCallAcceptedEvent", { talker }, false);
    unparsable("VisitorCallAcceptedEvent");
    valid("VisitorCallAcceptedByOtherOperatorEvent", { talker });
    broken("VisitorCallAcceptedByOtherOperatorEvent", {});
    valid("CaughtVisitorsChangedEvent", { "1", "77", talker });
    broken("CaughtVisitorsChangedEvent", { "2", "77", talker, "78" });
    valid("VisitorUpdateEvent", EventFixture::visitorItems("UA2", "https://ref.test"));
    // Keeps 20 of the 26 items: the list breaks off in the location, after the value 2.5, so the
    // custom field and page read before must be discarded.
    broken("VisitorUpdateEvent", EventFixture::visitorItems("UA2", "https://ref.test").mid(0, 20));
    valid("VisitorNavigationsUpdateEvent", { "77", "1", "1", "https://shop.test/b", "3000", "4000" });
    broken("VisitorNavigationsUpdateEvent", { "77", "2", "1", "https://shop.test/b", "3000", "4000" });
    valid("ParentBrowserPresenceEvent", { talker, "1" }, false);
    broken("ParentBrowserPresenceEvent", { talker });
    valid("PresenceStatusChangedEvent", { "1" });
    broken("PresenceStatusChangedEvent", { "online" });
    valid("ServerCompanyStateChangedEvent", { "1", "7", "100", "me", "Me", "me@x.test", "Sales", "0", "1" });
    broken("ServerCompanyStateChangedEvent", { "2", "7", "100", "me", "Me", "me@x.test", "Sales", "0", "1", "x" });
    valid("OperatorPermissionsEvent", { "1", "monitor-chats", "" });
    broken("OperatorPermissionsEvent", { "1" });
    valid("OperatorBillingMessageEvent", { "Please pay", "default" });
    broken("OperatorBillingMessageEvent", { "Please pay" });
    valid("OperatorForceLogoutEvent", {});
    unparsable("OperatorForceLogoutEvent");
    valid("OperatorLoginError", { "Wrong password" }, false);
    unparsable("OperatorLoginError");
    valid("PlaySoundEvent", {}, false);
    unparsable("PlaySoundEvent");
    valid("ldims", { "1" }, false);
    unparsable("ldims");
    // A valid ControllerError has no effect on the model, but it does log a critical line, which
    // everyEvent() expects.
    valid("ControllerError", { "boom" }, false);
    unparsable("ControllerError");
}

void tst_ChatServerEventHandler::everyEvent()
{
    QFETCH(QString, name);
    QFETCH(QString, argsString);
    QFETCH(bool, isValid);
    QFETCH(bool, hasEffect);

    EventFixture f;
    f.prepare();
    LogCapture log;
    f.handler.onChatServerEvent(name, argsString);

    const QStringList critical = log.texts(QtCriticalMsg);
    // An event counts as effective when it caused a model event, a sync passed to the controller
    // or a logout from the network.
    const bool reached = !f.events.isEmpty() || !f.controller.syncs.isEmpty() || f.network.logoutCount > 0;
    if (isValid) {
        // This is the one valid event that reports an error; the others must log nothing at
        // critical level.
        if (name == QLatin1String("ControllerError"))
            QCOMPARE(critical, QStringList { "Controller error. Args=Args[boom]" });
        else
            QVERIFY2(critical.isEmpty(), qPrintable(critical.join('\n')));
        QCOMPARE(reached, hasEffect);
    } else {
        QVERIFY2(!critical.isEmpty(), "a broken event is logged");
        // An unparsable string is reported by the parser first, then as "Invalid argsString=".
        const bool namesArgs = std::any_of(
            critical.cbegin(), critical.cend(), [](const QString& line) { return line.startsWith(QLatin1String("Invalid args")); });
        // The prefix "Invalid args" matches both "Invalid argsString=", for a string that cannot
        // be parsed, and "Invalid args:", for values that cannot be read.
        QVERIFY2(namesArgs, qPrintable(critical.join('\n')));
        QVERIFY2(!reached, qPrintable(f.events.join(", ")));
    }
}

TALVORA_TEST_CLASS(tst_ChatServerEventHandler)
#include "tst_chatservereventhandler.moc"
