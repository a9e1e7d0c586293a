#pragma once

#include <QtGlobal>

namespace network_core_impl {

/// The process-wide counters behind command transaction ids and outgoing frame
/// ids. Every connection of the process draws from the same counters, so an id
/// never repeats within a process, across profiles and reconnections alike.
/// GUI thread only.
class ProcessIdCounters
{
public:
    /// The first transaction id of a process is 1.
    static qint64 nextTransactionId();
    /// The first frame id of a process is the time of that first call plus 1.
    static qint64 nextDataFrameId();

    // For tests, which otherwise could not know where a shared counter stands.
    static qint64 lastTransactionId();
    static void setLastTransactionId(qint64 transactionId);
    /// The next frame id is seeded from the clock again.
    static void resetDataFrameIdCounter();
};

} // namespace network_core_impl
