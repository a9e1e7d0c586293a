/*
 * Turns a possibly empty clock into one that can be called without a check.
 */
#include "network_core/networkclock.h"

#include <QDateTime>

namespace network_core_impl {

NetworkClock clockOrSystemClock(NetworkClock clock)
{
    if (clock)
        return clock;
    return [] { return QDateTime::currentMSecsSinceEpoch(); };
}

} // namespace network_core_impl
