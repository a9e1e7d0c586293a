#include "execution_monitor/executionmonitorimpl.h"

#include "execution_monitor/crashtextwriter.h"
#include "execution_monitor/stackwalkerimplunix.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <cstdlib>
#include <string>

namespace execution_monitor_impl {

namespace {

// Without a machine context that names the faulting instruction, the
// innermost frames (the walker, the trap's functions, the signal trampoline)
// are skipped by count.
constexpr int SkippedFrames = 5;
constexpr int MaxFrames = 150;

// Room for the whole text on the faulting thread's stack; a report that
// does not fit loses its outermost frames, never its end.
constexpr size_t CrashTextCapacity = 64 * 1024;
constexpr const char* CrashTextEnd = "Sorry, but this error is unrecoverable, application will be closed.";

void writeThreadName(CrashTextWriter& out)
{
    const QCoreApplication* application = QCoreApplication::instance();
    const QThread* thread = QThread::currentThread();
    if (application != nullptr && thread == application->thread()) {
        out.append("Main Thread");
        return;
    }
    if (thread != nullptr) {
        const QString name = thread->objectName(); // shares the data, no copy
        out.appendUtf16(reinterpret_cast<const char16_t*>(name.utf16()), name.size());
    }
}

} // namespace

std::function<void(const QString&)> ExecutionMonitorImpl::m_crashReportCallbackFunction;

ExecutionMonitorImpl::~ExecutionMonitorImpl() = default;

void ExecutionMonitorImpl::setCrashReportCallbackFunction(std::function<void(const QString&)> callback)
{
    m_crashReportCallbackFunction = std::move(callback);
}

void ExecutionMonitorImpl::onUnhandledException(const QString& cause, void* context)
{
    onUnhandledException(cause.toUtf8().constData(), context);
}

void ExecutionMonitorImpl::onUnhandledException(const char* cause, void* context) noexcept
{
    char buffer[CrashTextCapacity];
    CrashTextWriter out(buffer, sizeof buffer);
    out.append("Unable to continue because of a hardware or system error:\n\n");
    out.append("\"");
    out.append(cause);
    out.append("\"\n\n");
    out.append("Thread: ");
    writeThreadName(out);
    out.append("\n\n");
    out.append("Call stack:\n");
    out.reserveTail(std::char_traits<char>::length(CrashTextEnd) + 2);
    StackWalkerImplUnix(context).writeStack(out, SkippedFrames, MaxFrames);
    out.reserveTail(0);
    out.append("\n\n");
    out.append(CrashTextEnd);

    // From here on allocation cannot be avoided: the callback takes a QString.
    const QString text = QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
    if (m_crashReportCallbackFunction)
        m_crashReportCallbackFunction(text);
    else
        qCritical().noquote() << text;
    std::abort();
}

} // namespace execution_monitor_impl
