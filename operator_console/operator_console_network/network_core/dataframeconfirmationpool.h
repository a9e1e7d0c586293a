#pragma once

#include "network_core/dataframeconfirmation.h"
#include "network_core/networkclock.h"

#include <QList>
#include <QString>

namespace network_core_impl {

/// The confirmations of received frames waiting to be sent. They leave as one
/// batch at most every SendTimeoutMillis, or at once when forced; a large batch
/// leaves in posts of at most MaxPerPost, one after the other.
class DataFrameConfirmationPool
{
    Q_DISABLE_COPY_MOVE(DataFrameConfirmationPool)

public:
    static constexpr qint64 SendTimeoutMillis = 5000;
    /// The thousands of confirmations of a sign-in would otherwise be encoded
    /// and posted in one turn of the event loop.
    static constexpr qsizetype MaxPerPost = 1000;

    /// The batch time-out starts running now.
    explicit DataFrameConfirmationPool(NetworkClock clock = NetworkClock());

    void put(qint64 dataFrameId);
    bool isSendRequired() const;
    /// Lets the next check send the batch, for a frame whose sender asked for an immediate confirmation.
    void forseSendTimeout();
    /// The oldest confirmations, at most maxCount, in the order they were put.
    /// The time-out restarts once none is left; until then the rest are due.
    QList<QString> takeNetworkStringList(qsizetype maxCount = MaxPerPost);
    void clear();

    qsizetype count() const { return m_confirmations.size(); }

private:
    bool timeIsOut() const;
    void restartTimeout();

    NetworkClock m_clock;
    QList<DataFrameConfirmation> m_confirmations;
    qint64 m_timeoutStartMillis = 0;
};

} // namespace network_core_impl
