#pragma once

#include <QList>
#include <QString>

/// One of the operator's own commands (a message, an invitation's first
/// message, an edit or a deletion) that a session of the connection ended
/// without the server confirming it.
struct UnconfirmedCommand
{
    /// As it was sent: name, transaction id and arguments.
    QString networkString;
    /// True when a post that carried it may have reached the server, so that
    /// whether the server has it is unknown; false when it certainly never
    /// arrived.
    bool mayHaveArrived = false;

    bool operator==(const UnconfirmedCommand& other) const = default;
};

using UnconfirmedCommandList = QList<UnconfirmedCommand>;
