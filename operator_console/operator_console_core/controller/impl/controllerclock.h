#pragma once

#include <QtGlobal>

namespace controller_impl {

/// The managers' clock, in milliseconds since the epoch.
class ControllerClock
{
public:
    using NowFunction = qint64 (*)();

    static qint64 nowMillis();
    /// nullptr restores the system clock. Lets tests step through the typing
    /// and monitoring periods without waiting.
    static void setNowFunction(NowFunction nowFunction);
};

} // namespace controller_impl
