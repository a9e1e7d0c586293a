#pragma once

#include <QtGlobal>

#include <functional>

namespace network_core_impl {

/// Milliseconds since the epoch. The unit pools of a connection read the time
/// through it; an empty clock means the system clock, tests pass one they step by hand.
using NetworkClock = std::function<qint64()>;

/// `clock`, or the system clock when it is empty.
NetworkClock clockOrSystemClock(NetworkClock clock);

} // namespace network_core_impl
