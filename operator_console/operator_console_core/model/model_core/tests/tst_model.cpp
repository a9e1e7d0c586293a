/*
 * Tests the model as a whole: clearing it, the start and end of state loading, my own presence,
 * and the answers it derives from several pools at once. Most tests bring the model into a state
 * through the fixtures, then attach a recorder or a log capture, and only then make the call under
 * test, so that setup events and log lines stay out of the result. The order of the recorded
 * events is part of what is checked, since receivers read the model while it is changing.
 */
#include "test_support/logcapture.h"
#include "test_support/testrunner.h"

#include "modeleventrecorder.h"
#include "modelfixtures.h"

#include "model_core/accessrestrictionspool.h"
#include "model_core/displayeventlist.h"
#include "model_core/modelerror.h"
#include "model_core/myoperatorpermissions.h"

#include <QTest>

using namespace model_fixtures;
using T = ModelEventType;

class tst_Model : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clearOnAFreshModel();
    void clearForgetsTheSessionButKeepsDisplayEvents();
    void startOfStateLoadingClearsThenStoresMyIdentity();
    void endOfStateLoadingWithoutMyOperator();
    void endOfStateLoadingTakesMyPresenceOver_data();
    void endOfStateLoadingTakesMyPresenceOver();
    void repeatedEndOfStateLoadingIsLoggedAndIgnored();
    void billingMessagesAreAnnouncedEvenWhenUnchanged();
    void myPresenceIsAnnouncedOnlyOnChange();
    void visitorChatStatus_data();
    void visitorChatStatus();
    void inviteToProactiveChatEnabled_data();
    void inviteToProactiveChatEnabled();
    void modelErrorTexts_data();
    void modelErrorTexts();
};

void tst_Model::clearOnAFreshModel()
{
    Model model(nullptr);
    ModelEventRecorder recorder(&model);
    LogCapture log;

    model.clear();

    // Even an empty model announces these five events in this order. There is no room or visitor
    // update, as there was nothing to remove.
    QCOMPARE(recorder.names(),
        ModelEventRecorder::names({ T::BillingMessagesChangedModelEvent, T::VisitorPoolClearedModelEvent, T::OperatorPoolUpdatedModelEvent,
            T::CannedResponsePoolUpdatedModelEvent, T::MyOperatorPermissionsChangedModelEvent }));
    // Index 2 is the place of the operator event in the list above. It is sent although its three
    // lists are empty.
    const auto& operators = recorder.at<OperatorPoolUpdatedModelEvent>(2);
    QVERIFY(operators.m_createdOperatorNumbers.isEmpty());
    QVERIFY(operators.m_deletedOperatorNumbers.isEmpty());
    QVERIFY(operators.m_oldUpdatedOperators.isEmpty());
    QCOMPARE(log.count(), 0);
}

void tst_Model::clearForgetsTheSessionButKeepsDisplayEvents()
{
    Model model(nullptr);
    // Number 7 and session 700 are used again for the reported operator below, so that the model
    // can find it as me.
    model.onStartOperatorConsoleStateLoading(7, 700, "me", "up", false);
    model.visitorPool->setVisitorMonitoringOn();
    reportOperators(model.operatorPool, { anOperator(7, "Me", OperatorPresenceStatus::Away, 700) });
    Room* room = addRoom(&model, 1);
    room->setRoomStatus(RoomStatus::VisitorCalling);
    room->setRoomStatus(RoomStatus::VisitorMissed);
    addVisitor(&model, 5);
    // Puts visitor 5 into room 1, which ties the visitor's fate to the order in which clear()
    // empties the pools.
    model.visitorToRoomRelations->update({ { 5, 1 } });
    model.accessRestrictionsPool->update({ new AccessRestrictionsIpAddress("192.0.2.1", "spam") });
    model.myOperatorPermissions->setBlockVisitorsPermissionGranted(true);
    // Ends the loading so that the loaded flag is set and my presence has become Away; otherwise
    // the checks for false and Offline after clear() would hold from the start.
    model.onEndOperatorConsoleStateLoading();
    // Setup may have added display events of its own, so the test compares with this count and not
    // with a fixed number.
    const qsizetype displayEventsBefore = model.displayEventList->displayEvents.size();
    ModelEventRecorder recorder(&model);

    model.clear();

    // The rooms go first, so the visitor in a room is dropped too; my operator
    // going offline is one more display event.
    QCOMPARE(recorder.names(),
        ModelEventRecorder::names({ T::BillingMessagesChangedModelEvent, T::RoomDeletedModelEvent, T::VisitorPoolUpdatedModelEvent,
            T::VisitorPoolClearedModelEvent, T::DisplayEventListUpdatedModelEvent, T::OperatorPoolUpdatedModelEvent,
            T::CannedResponsePoolUpdatedModelEvent, T::MyOperatorPermissionsChangedModelEvent }));
    // The one visitor is number 5. It is reported as deleted here, before the event that says the
    // pool was cleared.
    QCOMPARE(recorder.at<VisitorPoolUpdatedModelEvent>(2).m_deletedVisitors.size(), 1);
    QVERIFY(!model.isOperatorConsoleStateLoaded);
    QCOMPARE(model.m_myOperatorNumber, 0);
    QCOMPARE(model.m_myOperatorSessionId, 0);
    QVERIFY(model.m_myOperatorNickname.isEmpty());
    QVERIFY(model.m_myUploadPathSegment.isEmpty());
    QCOMPARE(model.myOperatorPresenceStatus, OperatorPresenceStatus::Offline);
    QVERIFY(model.roomPool->isEmpty());
    QVERIFY(model.visitorPool->m_visitors.isEmpty());
    QVERIFY(model.visitorToRoomRelations->m_visitorIdToRoomId.isEmpty());
    QVERIFY(model.accessRestrictionsPool->accessRestrictionsIpAddresses.isEmpty());
    QVERIFY(!model.myOperatorPermissions->m_blockVisitorsPermissionGranted);
    // Monitoring is the info pane's business, not the session's.
    QVERIFY(model.visitorPool->isVisitorMonitoringOn());
    QCOMPARE(model.displayEventList->displayEvents.size(), displayEventsBefore + 1);
}

void tst_Model::startOfStateLoadingClearsThenStoresMyIdentity()
{
    Model model(nullptr);
    ModelEventRecorder recorder(&model);

    model.onStartOperatorConsoleStateLoading(7, 700, "me", "seg", true);

    // This is the first event of clear(), as the test on a fresh model shows, so its presence
    // proves that the old state was cleared. The identity checked below would be blank if clear()
    // ran after it was stored.
    QCOMPARE(recorder.names().first(), ModelEventType(T::BillingMessagesChangedModelEvent).name());
    QCOMPARE(model.m_myOperatorNumber, 7);
    QCOMPARE(model.m_myOperatorSessionId, 700);
    QCOMPARE(model.m_myOperatorNickname, "me");
    QCOMPARE(model.m_myUploadPathSegment, "seg");
}

void tst_Model::endOfStateLoadingWithoutMyOperator()
{
    Model model(nullptr);
    model.onStartOperatorConsoleStateLoading(7, 700, "me", "seg", false);
    // The only operator has session 800, so the lookup of my session 700 must fail.
    reportOperators(model.operatorPool, { anOperator(8, "Other", OperatorPresenceStatus::Online, 800) });
    ModelEventRecorder recorder(&model);
    LogCapture log;

    model.onEndOperatorConsoleStateLoading();

    // The missing operator is logged but does not stop the loading: the state counts as loaded and
    // is announced. My presence stays Offline, without an event for it.
    QVERIFY(model.isOperatorConsoleStateLoaded);
    QCOMPARE(model.myOperatorPresenceStatus, OperatorPresenceStatus::Offline);
    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::IsOperatorConsoleStateLoadedUpdatedModelEvent }));
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Operator not found by m_myOperatorSessionId=700" });
}

void tst_Model::endOfStateLoadingTakesMyPresenceOver_data()
{
    QTest::addColumn<int>("myStatus");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("away") << int(OperatorPresenceStatus::Away)
                          << ModelEventRecorder::names(
                                 { T::IsOperatorConsoleStateLoadedUpdatedModelEvent, T::MyOperatorPresenceStatusChangedModelEvent });
    // A model starts with my presence Offline, so taking over the same value is no change and
    // sends no second event.
    QTest::newRow("offline, as before") << int(OperatorPresenceStatus::Offline)
                                        << ModelEventRecorder::names({ T::IsOperatorConsoleStateLoadedUpdatedModelEvent });
}

void tst_Model::endOfStateLoadingTakesMyPresenceOver()
{
    QFETCH(int, myStatus);
    QFETCH(QStringList, events);
    Model model(nullptr);
    model.onStartOperatorConsoleStateLoading(7, 700, "me", "seg", false);
    // Found by session id, not by number.
    reportOperators(model.operatorPool,
        { anOperator(700, "Decoy", OperatorPresenceStatus::Online, 1), anOperator(7, "Me", OperatorPresenceStatus::Value(myStatus), 700) });
    ModelEventRecorder recorder(&model);

    model.onEndOperatorConsoleStateLoading();

    // The loaded event comes first and the presence event after it, so a receiver of the second
    // already finds the state loaded.
    QCOMPARE(recorder.names(), events);
    // The decoy has 700 as its number and is Online. A lookup that mixed up number and session id
    // would give Online here in place of the row's status.
    QCOMPARE(int(model.myOperatorPresenceStatus.m_value), myStatus);
}

void tst_Model::repeatedEndOfStateLoadingIsLoggedAndIgnored()
{
    Model model(nullptr);
    // The first call also logs a critical line, since no operator was reported. It is made before
    // the capture starts, so only the line of the repeated call is counted.
    model.onEndOperatorConsoleStateLoading();
    ModelEventRecorder recorder(&model);
    LogCapture log;

    model.onEndOperatorConsoleStateLoading();

    QCOMPARE(recorder.count(), 0);
    QCOMPARE(log.texts(QtCriticalMsg), QStringList { "Operator console state is already loaded" });
}

void tst_Model::billingMessagesAreAnnouncedEvenWhenUnchanged()
{
    Model model(nullptr);
    ModelEventRecorder recorder(&model);

    model.setBillingMessages(BillingMessageList());
    // Sets an equal, empty list again; two events are expected because the setter does not
    // compare.
    model.setBillingMessages(BillingMessageList());

    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::BillingMessagesChangedModelEvent, T::BillingMessagesChangedModelEvent }));
}

void tst_Model::myPresenceIsAnnouncedOnlyOnChange()
{
    Model model(nullptr);
    ModelEventRecorder recorder(&model);

    // Offline is the starting value, so this call is silent. The next one changes it to Online and
    // is announced, and the repetition is silent again, which leaves one event out of three calls.
    model.setMyOperatorPresenceStatus(OperatorPresenceStatus::Offline);
    model.setMyOperatorPresenceStatus(OperatorPresenceStatus::Online);
    model.setMyOperatorPresenceStatus(OperatorPresenceStatus::Online);

    QCOMPARE(recorder.names(), ModelEventRecorder::names({ T::MyOperatorPresenceStatusChangedModelEvent }));
    QCOMPARE(model.myOperatorPresenceStatus, OperatorPresenceStatus::Online);
}

void tst_Model::visitorChatStatus_data()
{
    QTest::addColumn<bool>("visitorKnown");
    QTest::addColumn<qint64>("relatedRoomId");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("criticalLine");

    // Room 1 is a talker room, room 2 a monitored one, room 3 is not held.
    QTest::newRow("unknown visitor") << false << qint64(0) << 0 << "Visitor not found by visitorId=5.";
    // The result is 0 as for an unknown visitor; only the empty log column tells the two rows
    // apart.
    QTest::newRow("in no room") << true << qint64(0) << 0 << "";
    QTest::newRow("in my chat") << true << qint64(1) << 1 << "";
    QTest::newRow("in a monitored chat") << true << qint64(2) << 2 << "";
    // A relation to a room that is not held gives the same result as a monitored chat, and nothing
    // is logged.
    QTest::newRow("in a room the model does not hold") << true << qint64(3) << 2 << "";
}

void tst_Model::visitorChatStatus()
{
    QFETCH(bool, visitorKnown);
    QFETCH(qint64, relatedRoomId);
    QFETCH(int, expected);
    QFETCH(QString, criticalLine);
    Model model(nullptr);
    addRoom(&model, 1, RoomRelationType::Talker);
    addRoom(&model, 2, RoomRelationType::Monitor);
    if (visitorKnown)
        addVisitor(&model, 5);
    // A related room of 0 in the data means that no relation is set up at all.
    if (relatedRoomId != 0)
        model.visitorToRoomRelations->update({ { 5, relatedRoomId } });
    // Starts after the setup, so the lines compared below come from the status query alone.
    LogCapture log;

    QCOMPARE(int(model.visitorChatStatus(5).m_value), expected);
    // An empty column demands that no critical line was logged, not merely that the text goes
    // unchecked.
    QCOMPARE(log.texts(QtCriticalMsg), criticalLine.isEmpty() ? QStringList() : QStringList { criticalLine });
}

void tst_Model::inviteToProactiveChatEnabled_data()
{
    QTest::addColumn<bool>("visitorKnown");
    QTest::addColumn<bool>("invited");
    QTest::addColumn<bool>("inRoom");
    QTest::addColumn<bool>("expected");

    // Each later row changes one condition of this one, so a wrong result points to the condition
    // that was missed.
    QTest::newRow("known, free") << true << false << false << true;
    QTest::newRow("unknown") << false << false << false << false;
    QTest::newRow("already invited") << true << true << false << false;
    QTest::newRow("in a room") << true << false << true << false;
}

void tst_Model::inviteToProactiveChatEnabled()
{
    QFETCH(bool, visitorKnown);
    QFETCH(bool, invited);
    QFETCH(bool, inRoom);
    QFETCH(bool, expected);
    Model model(nullptr);
    if (visitorKnown)
        addVisitor(&model, 5);
    // The pool accepts the invitation because a fresh model has my presence Offline, not Away, and
    // the visitor is in no chat. The visitor has to be added before this.
    if (invited)
        model.roomPool->createProactiveRoom(5);
    if (inRoom) {
        // The room alone would not count; it is the relation set next that places visitor 5 in it.
        addRoom(&model, 1);
        model.visitorToRoomRelations->update({ { 5, 1 } });
    }

    QCOMPARE(model.isInviteVisitorToProactiveChatEnabled(5), expected);
}

void tst_Model::modelErrorTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("room") << ModelError::msgRoomNotFoundByRoomId(42) << "Room not found by roomId=42.";
    // A negative id must keep its sign in the text.
    QTest::newRow("message") << ModelError::msgTextMessageNotFoundByTextMessageId(-3) << "TextMessage not found by textMessageId=-3.";
    // The largest qint64 shows that the id is neither narrowed to a smaller type nor printed with
    // digit grouping.
    QTest::newRow("visitor") << ModelError::msgVisitorNotFoundByVisitorId(9223372036854775807)
                             << "Visitor not found by visitorId=9223372036854775807.";
    QTest::newRow("operator") << ModelError::msgOperatorNotFoundByOperatorNumber(0) << "Operator not found by operatorNumber=0.";
}

void tst_Model::modelErrorTexts()
{
    // The text was already built by the data function, so this only compares two strings.
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

TALVORA_TEST_CLASS(tst_Model)

#include "tst_model.moc"
