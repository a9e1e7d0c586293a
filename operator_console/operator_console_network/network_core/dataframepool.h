#pragma once

#include "network_core/dataframe.h"
#include "network_core/networkclock.h"

#include <QList>
#include <QString>

namespace network_core_impl {

/// The connection's outgoing frames that await confirmation. A frame is due at
/// once and again whenever its last send is more than ResendIntervalMillis old;
/// after MaxSendCount sends that all went unconfirmed it is given up, unless
/// it carries the operator's own words (UndeliveredDataFrames::isKeptCommand):
/// those stay, and hasExhaustedKeptFrame() tells the connection to give up
/// its session instead.
class DataFramePool
{
    Q_DISABLE_COPY_MOVE(DataFramePool)

public:
    static constexpr qint64 ResendIntervalMillis = 10000;
    static constexpr qint32 MaxSendCount = 5;

    explicit DataFramePool(NetworkClock clock = NetworkClock());

    void add(const DataFrame& dataFrame);
    /// Every frame with that id; an unknown id does nothing.
    void deleteDataFrameByDataFrameId(qint64 dataFrameId);
    /// The frame strings of the due frames in pool order, each counted as sent
    /// now; their ids go to `dataFrameIds` when given.
    QList<QString> createNetworkStringList(QList<qint64>* dataFrameIds = nullptr);
    /// The post that carries these frames is written only now (it waited for
    /// its connection): their next send is due a whole interval from now.
    void onWritten(const QList<qint64>& dataFrameIds);
    void deleteFailedDataFrames();
    bool isSendRequired();
    /// True when a frame of the operator's words went unconfirmed through
    /// MaxSendCount sends and their intervals.
    bool hasExhaustedKeptFrame() const;
    void clear();

    qsizetype count() const { return m_dataFrames.size(); }
    const QList<DataFrame>& dataFrames() const { return m_dataFrames; }

private:
    bool isDue(const DataFrame& dataFrame, qint64 nowMillis) const;
    /// Sent MaxSendCount times, and the last send's interval is over.
    bool isExhausted(const DataFrame& dataFrame, qint64 nowMillis) const;

    NetworkClock m_clock;
    QList<DataFrame> m_dataFrames;
};

} // namespace network_core_impl
