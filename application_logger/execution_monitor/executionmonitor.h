#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace execution_monitor_impl {
class ExecutionMonitorImpl;
}

/// The crash trap at the root of a protected thread: exceptions that escape
/// are logged, fatal signals end in a crash report and an abort.
class ExecutionMonitor
{
public:
    using CrashReportCallback = std::function<void(const QString&)>;

    /// Runs the function: 0 when it returned, 1 when it threw (logged).
    static int execute(std::function<void()> function);

    /// Set once, at the start of the program, before other threads exist: the
    /// signal handler reads it without a lock.
    static void setCrashReportCallbackFunction(CrashReportCallback callback);

    /// The calling thread's monitor, created on its first call; creating it
    /// installs the signal handlers.
    static ExecutionMonitor* instanceForCurrentThread();

    /// Public for the thread storage, which deletes the monitor when the thread ends.
    ~ExecutionMonitor();

private:
    ExecutionMonitor();

    std::unique_ptr<execution_monitor_impl::ExecutionMonitorImpl> m_impl;
};
