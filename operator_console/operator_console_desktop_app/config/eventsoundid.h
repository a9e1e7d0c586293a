#pragma once

/// The built-in sound of an alert event; 0 only in an event without identity.
enum class EventSoundId
{
    None = 0,
    UserMessage = 1,
    NewVisitor = 2,
    OperatorCall = 3,
    SystemMessage = 4,
    VisitorCall = 5,
    OperatorOnline = 6,
    OperatorOffline = 7,
    OperatorAway = 8,
};
