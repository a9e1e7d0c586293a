#include "network_core/processidcounters.h"

#include <QDateTime>

namespace network_core_impl {

namespace {

qint64 s_lastTransactionId = 0;
bool s_dataFrameIdCounterSeeded = false;
qint64 s_lastDataFrameId = 0;

} // namespace

qint64 ProcessIdCounters::nextTransactionId()
{
    return ++s_lastTransactionId;
}

qint64 ProcessIdCounters::nextDataFrameId()
{
    // Seeding from the clock keeps ids rising across restarts of the console,
    // so the server does not take a new frame for one it has already seen.
    if (!s_dataFrameIdCounterSeeded) {
        s_lastDataFrameId = QDateTime::currentMSecsSinceEpoch();
        s_dataFrameIdCounterSeeded = true;
    }
    return ++s_lastDataFrameId;
}

qint64 ProcessIdCounters::lastTransactionId()
{
    return s_lastTransactionId;
}

void ProcessIdCounters::setLastTransactionId(qint64 transactionId)
{
    s_lastTransactionId = transactionId;
}

void ProcessIdCounters::resetDataFrameIdCounter()
{
    s_dataFrameIdCounterSeeded = false;
    s_lastDataFrameId = 0;
}

} // namespace network_core_impl
