/*
 * Checks the name lookup of ModelEventType on both of its paths. Each number from 0 to 31 must
 * give its exact name without logging, and numbers just outside that range must log one expected
 * critical message and come back as digits.
 */
#include "test_support/messagecounter.h"
#include "test_support/testrunner.h"

#include "model_events/modeleventtype.h"

#include <QTest>

class tst_ModelEventType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void name_data();
    void name();
    void unexpectedValue_data();
    void unexpectedValue();
};

void tst_ModelEventType::name_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    // The position in the array is the expected number, so entry 20 stays in place although no
    // event carries that kind. New names belong at the end; one inserted or dropped earlier shifts
    // all that follow.
    const char* const names[] = {
        "OperatorPoolUpdatedModelEvent",
        "BillingMessagesChangedModelEvent",
        "MyOperatorPresenceStatusChangedModelEvent",
        "RoomDeletedModelEvent",
        "RoomCreatedModelEvent",
        "RoomLoadedModelEvent",
        "RoomDisplayNameChangedModelEvent",
        "RoomRelationTypeChangedModelEvent",
        "RoomStatusChangedModelEvent",
        "RoomProactivePendingChangedModelEvent",
        "VisitorPoolUpdatedModelEvent",
        "VisitorPoolLoadingStartedModelEvent",
        "VisitorPoolLoadingFinishedModelEvent",
        "VisitorMonitoringChangedModelEvent",
        "CannedResponsePoolUpdatedModelEvent",
        "DisplayEventListUpdatedModelEvent",
        "TextMessageCreatedModelEvent",
        "TypingNickNamesUpdatedModelEvent",
        "TalkersUpdatedModelEvent",
        "AcceptVisitorCallCommandSentModelEvent",
        "CurrentCoBrowserVisitorIdChangedModelEvent",
        "CoBrowserStateChangedModelEvent",
        "VisitorToRoomRelationUpdatedModelEvent",
        "IsOperatorConsoleStateLoadedUpdatedModelEvent",
        "AppealToUserModelEvent",
        "VisitorPoolClearedModelEvent",
        "AccessRestrictionsPoolUpdatedModelEvent",
        "MyOperatorPermissionsChangedModelEvent",
        "TextMessageDeletedModelEvent",
        "TextMessageUpdatedModelEvent",
        "RoomTranslationSettingsChangedModelEvent",
        "UndeliveredTextMessagesChangedModelEvent",
    };
    for (int value = 0; value < int(std::size(names)); ++value)
        QTest::addRow("%d", value) << value << QString::fromLatin1(names[value]);
}

void tst_ModelEventType::name()
{
    QFETCH(int, value);
    QFETCH(QString, expected);

    // Set up before the call, so that a kind falling through to the critical message is counted.
    MessageCounter counter;
    QCOMPARE(ModelEventType(ModelEventType::Value(value)).name(), expected);
    QCOMPARE(counter.count(), 0);
}

void tst_ModelEventType::unexpectedValue_data()
{
    QTest::addColumn<int>("value");

    // One above LastValue, which is 31. When a kind takes number 32, this row has to move on, or
    // it would get a name instead of digits.
    QTest::newRow("one past the last kind") << 32;
    QTest::newRow("negative") << -1;
}

void tst_ModelEventType::unexpectedValue()
{
    QFETCH(int, value);

    // Must be announced before the call. The text has to match exactly, and Qt Test fails the row
    // if the message never comes.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Unexpected m_value: %1").arg(value)));
    // The enum has a fixed underlying type, so casting 32 or -1 to it is well defined.
    QCOMPARE(ModelEventType(ModelEventType::Value(value)).name(), QString::number(value));
}

TALVORA_TEST_CLASS(tst_ModelEventType)
#include "tst_modeleventtype.moc"
