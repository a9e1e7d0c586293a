#pragma once

#include "execution_monitor/executionmonitorimpl.h"

#include <csignal>

namespace execution_monitor_impl {

class CrashTextWriter;

/// Installs the handler of the fatal signals SIGSEGV, SIGILL, SIGFPE and SIGBUS.
class ExecutionMonitorImplUnix : public ExecutionMonitorImpl
{
public:
    ExecutionMonitorImplUnix();

    /// "Signal SIGFPE emited. Cause: integer divide by zero" and the like,
    /// from static texts only.
    static void writeCauseText(CrashTextWriter& out, int signal, int code);

private:
    static void sigActionHandler(int signal, siginfo_t* info, void* context);
};

} // namespace execution_monitor_impl
