#pragma once

#include <QString>

/// The kind of a model event; receivers switch on it and cast the event to the
/// class of the same name.
class ModelEventType
{
public:
    // The numbers are fixed: 20 and 21 name kinds that no event carries, and
    // the kinds after them keep their numbers.
    enum Value : qint32
    {
        OperatorPoolUpdatedModelEvent = 0,
        BillingMessagesChangedModelEvent = 1,
        MyOperatorPresenceStatusChangedModelEvent = 2,
        RoomDeletedModelEvent = 3,
        RoomCreatedModelEvent = 4,
        RoomLoadedModelEvent = 5,
        RoomDisplayNameChangedModelEvent = 6,
        RoomRelationTypeChangedModelEvent = 7,
        RoomStatusChangedModelEvent = 8,
        RoomProactivePendingChangedModelEvent = 9,
        VisitorPoolUpdatedModelEvent = 10,
        VisitorPoolLoadingStartedModelEvent = 11,
        VisitorPoolLoadingFinishedModelEvent = 12,
        VisitorMonitoringChangedModelEvent = 13,
        CannedResponsePoolUpdatedModelEvent = 14,
        DisplayEventListUpdatedModelEvent = 15,
        TextMessageCreatedModelEvent = 16,
        TypingNickNamesUpdatedModelEvent = 17,
        TalkersUpdatedModelEvent = 18,
        AcceptVisitorCallCommandSentModelEvent = 19,
        CurrentCoBrowserVisitorIdChangedModelEvent = 20,
        CoBrowserStateChangedModelEvent = 21,
        VisitorToRoomRelationUpdatedModelEvent = 22,
        IsOperatorConsoleStateLoadedUpdatedModelEvent = 23,
        AppealToUserModelEvent = 24,
        VisitorPoolClearedModelEvent = 25,
        AccessRestrictionsPoolUpdatedModelEvent = 26,
        MyOperatorPermissionsChangedModelEvent = 27,
        TextMessageDeletedModelEvent = 28,
        TextMessageUpdatedModelEvent = 29,
        RoomTranslationSettingsChangedModelEvent = 30,
        UndeliveredTextMessagesChangedModelEvent = 31,
    };
    /// The last kind: a new kind takes its place.
    static constexpr Value LastValue = UndeliveredTextMessagesChangedModelEvent;

    ModelEventType(Value value)
        : m_value(value)
    { }

    /// The kind's class name; a value outside the table is logged and given as its number.
    QString name() const;

    bool operator==(const ModelEventType& other) const = default;

    Value m_value;
};
