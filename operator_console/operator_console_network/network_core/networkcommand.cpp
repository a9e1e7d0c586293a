/*
 * Serialises a command once and keeps the text, so that sending it again carries the same
 * transaction id.
 */
#include "network_core/networkcommand.h"

#include "network_core/processidcounters.h"

NetworkCommand::NetworkCommand(const QString& name, const Args& args)
    : m_name(name)
    , m_args(args)
{ }

QString NetworkCommand::toNetworkString() const
{
    // Built text holds at least a space and the id, so empty means not yet serialised.
    if (!m_networkString.isEmpty())
        return m_networkString;
    m_transactionId = network_core_impl::ProcessIdCounters::nextTransactionId();
    QString result = m_name + u' ' + QString::number(m_transactionId);
    if (!m_args.isEmpty())
        result += u' ' + m_args.toArgsString();
    m_networkString = result;
    return m_networkString;
}

qint64 NetworkCommand::transactionId() const
{
    toNetworkString();
    return m_transactionId;
}
