#pragma once

#include <QString>

class ViewContext;

/// Whether the operator may edit one of his messages now, and why not.
class CanMyOperatorEditOwnTextMessagesPermissionChecker
{
public:
    /// How many of his newest own messages an operator may edit.
    static constexpr int EditableOwnTextMessagesCount = 3;

    /// Signed in with the state loaded, the permission granted, a room he
    /// talks in (not a pending invitation), and one of his newest own messages.
    static CanMyOperatorEditOwnTextMessagesPermissionChecker createFrom(ViewContext* viewContext, qint64 roomId, qint64 textMessageId);

    bool isAllowed = false;
    /// Empty when allowed, and for the refusals that need no explanation.
    QString reason;

private:
    CanMyOperatorEditOwnTextMessagesPermissionChecker(bool allowed, const QString& refusalReason)
        : isAllowed(allowed)
        , reason(refusalReason)
    { }
};
