#pragma once

#include <QString>

#include <functional>

namespace execution_monitor_impl {

/// The per-thread monitor object; the platform's subclass installs the trap.
class ExecutionMonitorImpl
{
public:
    virtual ~ExecutionMonitorImpl();

    static void setCrashReportCallbackFunction(std::function<void(const QString&)> callback);

    /// Builds the crash text for the cause, hands it to the callback (or the
    /// log when there is none) and aborts. The context is the signal's
    /// machine context, or null.
    [[noreturn]] static void onUnhandledException(const QString& cause, void* context);
    /// The same for a cause in UTF-8. Apart from demangling the frames and
    /// the one text handed on, it does not allocate, so the signal handler
    /// still gets its report out when the heap is what broke.
    [[noreturn]] static void onUnhandledException(const char* cause, void* context) noexcept;

protected:
    ExecutionMonitorImpl() = default;

    static std::function<void(const QString&)> m_crashReportCallbackFunction;
};

} // namespace execution_monitor_impl
