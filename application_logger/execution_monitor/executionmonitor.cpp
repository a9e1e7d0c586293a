/*
 * Runs a thread's function under the crash trap and turns an escaping exception into a log line
 * and the result 1. The calling thread's monitor is created before the function starts, so that
 * faults in it already meet the signal handlers; later calls on that thread reuse the monitor. The
 * crash callback, in contrast, is shared by all threads.
 */
#include "execution_monitor/executionmonitor.h"

#include "execution_monitor/executionmonitorimplunix.h"

#include <QDebug>
#include <QThreadStorage>

#include <exception>

ExecutionMonitor::ExecutionMonitor()
    : m_impl(std::make_unique<execution_monitor_impl::ExecutionMonitorImplUnix>())
{ }

ExecutionMonitor::~ExecutionMonitor() = default;

int ExecutionMonitor::execute(std::function<void()> function)
{
    instanceForCurrentThread();
    try {
        function();
        return 0;
    } catch (const std::exception& exception) {
        qCritical().noquote() << QStringLiteral("std::exception: ") + QString::fromUtf8(exception.what());
    } catch (...) {
        qCritical().noquote() << "Unexpected exception";
    }
    return 1;
}

void ExecutionMonitor::setCrashReportCallbackFunction(CrashReportCallback callback)
{
    execution_monitor_impl::ExecutionMonitorImpl::setCrashReportCallbackFunction(std::move(callback));
}

ExecutionMonitor* ExecutionMonitor::instanceForCurrentThread()
{
    static QThreadStorage<ExecutionMonitor*> storage;
    if (!storage.hasLocalData())
        storage.setLocalData(new ExecutionMonitor());
    return storage.localData();
}
