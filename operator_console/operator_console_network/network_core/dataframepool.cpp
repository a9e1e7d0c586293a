/*
 * Holds outgoing frames in the order they were added and decides by the clock which are sent, sent
 * again or given up. createNetworkStringList() counts a send when it makes the text, onWritten()
 * may later move that send's time forward, and a confirmation removes the frame. isSendRequired()
 * also drops failed frames, so asking can change the pool.
 */
#include "network_core/dataframepool.h"

#include "network_core/undelivereddataframes.h"

#include <QDebug>

#include <algorithm>

namespace network_core_impl {

DataFramePool::DataFramePool(NetworkClock clock)
    : m_clock(clockOrSystemClock(std::move(clock)))
{ }

void DataFramePool::add(const DataFrame& dataFrame)
{
    m_dataFrames.append(dataFrame);
    qDebug().noquote() << "Added for delivery:" << dataFrame.toString();
}

void DataFramePool::deleteDataFrameByDataFrameId(qint64 dataFrameId)
{
    m_dataFrames.removeIf([dataFrameId](const DataFrame& dataFrame) {
        if (dataFrame.dataFrameId() != dataFrameId)
            return false;
        qDebug().noquote() << "Delivered:" << dataFrame.toString();
        return true;
    });
}

QList<QString> DataFramePool::createNetworkStringList(QList<qint64>* dataFrameIds)
{
    // Has to precede the loop: an exhausted frame is also due and would go out a sixth time, as a
    // kept command does.
    deleteFailedDataFrames();
    const qint64 now = m_clock();
    QList<QString> result;
    for (DataFrame& dataFrame : m_dataFrames) {
        if (!isDue(dataFrame, now))
            continue;
        dataFrame.setLastSendAttemptTimeMillis(now);
        dataFrame.incSendCounter();
        result.append(dataFrame.toDataFrameString());
        if (dataFrameIds)
            dataFrameIds->append(dataFrame.dataFrameId());
    }
    return result;
}

void DataFramePool::onWritten(const QList<qint64>& dataFrameIds)
{
    const qint64 now = m_clock();
    for (DataFrame& dataFrame : m_dataFrames) {
        // The send counter stays, as this send was already counted; ids confirmed meanwhile match
        // nothing.
        if (dataFrameIds.contains(dataFrame.dataFrameId()))
            dataFrame.setLastSendAttemptTimeMillis(now);
    }
}

void DataFramePool::deleteFailedDataFrames()
{
    const qint64 now = m_clock();
    // The last send gets its full interval to be confirmed before the frame is
    // given up, as every earlier send did. A lost command has to be visible in
    // the log, hence the warning level.
    m_dataFrames.removeIf([this, now](const DataFrame& dataFrame) {
        if (!isExhausted(dataFrame, now) || UndeliveredDataFrames::isKeptCommand(dataFrame.networkString()))
            return false;
        qWarning().noquote() << "NETWORK_ERROR: Fail to deliver data frame: " + dataFrame.toString();
        return true;
    });
}

bool DataFramePool::isSendRequired()
{
    deleteFailedDataFrames();
    const qint64 now = m_clock();
    for (const DataFrame& dataFrame : std::as_const(m_dataFrames)) {
        if (isDue(dataFrame, now))
            return true;
    }
    return false;
}

bool DataFramePool::hasExhaustedKeptFrame() const
{
    const qint64 now = m_clock();
    // Sending a kept frame again stamps it anew, so this turns false until another interval has
    // passed; it has to be asked before createNetworkStringList().
    return std::any_of(m_dataFrames.cbegin(), m_dataFrames.cend(), [this, now](const DataFrame& dataFrame) {
        return isExhausted(dataFrame, now) && UndeliveredDataFrames::isKeptCommand(dataFrame.networkString());
    });
}

bool DataFramePool::isExhausted(const DataFrame& dataFrame, qint64 nowMillis) const
{
    return dataFrame.sendCounter() >= MaxSendCount && isDue(dataFrame, nowMillis);
}

void DataFramePool::clear()
{
    m_dataFrames.clear();
}

bool DataFramePool::isDue(const DataFrame& dataFrame, qint64 nowMillis) const
{
    // A new frame's last send is 0, which makes it due once the clock reads above 10000. A frame
    // sent at 50000 is not due at 60000 but is at 60001.
    return dataFrame.lastSendAttemptTimeMillis() + ResendIntervalMillis < nowMillis;
}

} // namespace network_core_impl
