/*
 * Collects confirmations and releases them in batches under one time-out for the whole list. put()
 * leaves the time-out alone, so a confirmation that arrives after a long quiet spell is due at
 * once.
 */
#include "network_core/dataframeconfirmationpool.h"

namespace network_core_impl {

DataFrameConfirmationPool::DataFrameConfirmationPool(NetworkClock clock)
    : m_clock(clockOrSystemClock(std::move(clock)))
{
    restartTimeout();
}

void DataFrameConfirmationPool::put(qint64 dataFrameId)
{
    m_confirmations.append(DataFrameConfirmation(dataFrameId));
}

bool DataFrameConfirmationPool::isSendRequired() const
{
    return timeIsOut() && !m_confirmations.isEmpty();
}

void DataFrameConfirmationPool::forseSendTimeout()
{
    // Makes timeIsOut() see -1; an empty list still sends nothing.
    m_timeoutStartMillis = m_clock() - SendTimeoutMillis - 1;
}

QList<QString> DataFrameConfirmationPool::takeNetworkStringList(qsizetype maxCount)
{
    const qsizetype count = qMin(maxCount, m_confirmations.size());
    QList<QString> result;
    result.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        result.append(m_confirmations.at(i).toNetworkString());
    m_confirmations.remove(0, count);
    // With 2500 waiting, takes of 1000, 1000 and 500 follow without a new wait, since only the
    // last restarts the time-out.
    if (m_confirmations.isEmpty())
        restartTimeout();
    return result;
}

void DataFrameConfirmationPool::clear()
{
    m_confirmations.clear();
    restartTimeout();
}

bool DataFrameConfirmationPool::timeIsOut() const
{
    return m_timeoutStartMillis + SendTimeoutMillis - m_clock() <= 0;
}

void DataFrameConfirmationPool::restartTimeout()
{
    m_timeoutStartMillis = m_clock();
}

} // namespace network_core_impl
