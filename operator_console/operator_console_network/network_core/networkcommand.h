#pragma once

#include "network_core/args.h"

#include <QString>

/// One request of the console to the chat server: a command name in capitals
/// and its arguments. The transaction id is drawn at the first serialisation.
class NetworkCommand
{
public:
    NetworkCommand(const QString& name, const Args& args);

    const QString& name() const { return m_name; }
    const Args& args() const { return m_args; }

    /// "NAME id" plus " " and the args string when there are arguments. The
    /// first call takes the next process-wide transaction id; later calls, and
    /// copies made after it, give the same text.
    QString toNetworkString() const;
    /// The transaction id, drawn now when the command has not been serialised yet.
    qint64 transactionId() const;

private:
    QString m_name;
    Args m_args;
    mutable QString m_networkString;
    mutable qint64 m_transactionId = 0;
};
