#include "execution_monitor/executionmonitorimplunix.h"

#include "execution_monitor/crashtextwriter.h"
#include "execution_monitor/stackwalkerimplunix.h"

namespace execution_monitor_impl {

namespace {

constexpr int TrappedSignals[] = { SIGSEGV, SIGILL, SIGFPE, SIGBUS };

// By symbolic code: the numbers differ between systems (Linux counts
// FPE_INTDIV as 1, other systems as 7).
const char* segvCodeText(int code)
{
    switch (code) {
    case SEGV_MAPERR:
        return "address not mapped to object";
    case SEGV_ACCERR:
        return "invalid permissions for mapped object";
    default:
        return "undefined";
    }
}

const char* busCodeText(int code)
{
    switch (code) {
    case BUS_ADRALN:
        return "invalid address alignment";
    case BUS_ADRERR:
        return "non-existent physical address";
    case BUS_OBJERR:
        return "object specific hardware error";
    default:
        return "undefined";
    }
}

const char* illCodeText(int code)
{
    switch (code) {
    case ILL_ILLOPC:
        return "illegal opcode";
    case ILL_ILLTRP:
        return "illegal trap";
    case ILL_PRVOPC:
        return "privileged opcode";
    case ILL_ILLOPN:
        return "illegal operand";
    case ILL_ILLADR:
        return "illegal addressing mode";
    case ILL_PRVREG:
        return "privileged register";
    case ILL_COPROC:
        return "co-processor error";
    case ILL_BADSTK:
        return "internal stack error";
    default:
        return "undefined";
    }
}

const char* fpeCodeText(int code)
{
    switch (code) {
    case FPE_FLTDIV:
        return "floating point divide by zero";
    case FPE_FLTOVF:
        return "floating point overflow";
    case FPE_FLTUND:
        return "floating point underflow";
    case FPE_FLTRES:
        return "floating point inexact result";
    case FPE_FLTINV:
        return "invalid floating point operation";
    case FPE_FLTSUB:
        return "subscript out of range";
    case FPE_INTDIV:
        return "integer divide by zero";
    case FPE_INTOVF:
        return "integer overflow";
    default:
        return "undefined";
    }
}

const char* signalName(int signal)
{
    switch (signal) {
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGBUS:
        return "SIGBUS";
    case SIGSEGV:
        return "SIGSEGV";
    default:
        return "Undefined";
    }
}

// Up to the size of the longest cause text with room to spare.
constexpr size_t CauseCapacity = 256;

} // namespace

ExecutionMonitorImplUnix::ExecutionMonitorImplUnix()
{
    // The unwinder loads its library on first use, which allocates; do that
    // now rather than inside the handler.
    StackWalkerImplUnix::prepare();

    struct sigaction action = {};
    action.sa_sigaction = &ExecutionMonitorImplUnix::sigActionHandler;
    action.sa_flags = SA_SIGINFO;
    // All four stay blocked while the handler runs: a fault inside the
    // handler or the callback then ends the process at once (the kernel
    // kills on a blocked fault) instead of entering the handler again.
    sigemptyset(&action.sa_mask);
    for (const int signal : TrappedSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : TrappedSignals)
        sigaction(signal, &action, nullptr);
}

void ExecutionMonitorImplUnix::writeCauseText(CrashTextWriter& out, int signal, int code)
{
    out.append("Signal ");
    out.append(signalName(signal));
    out.append(" emited. ");
    switch (signal) {
    case SIGILL:
        out.append("Cause: ");
        out.append(illCodeText(code));
        break;
    case SIGFPE:
        out.append("Cause: ");
        out.append(fpeCodeText(code));
        break;
    case SIGBUS:
        out.append("Cause: ");
        out.append(busCodeText(code));
        break;
    case SIGSEGV:
        out.append("Cause: ");
        out.append(segvCodeText(code));
        break;
    default:
        out.append("Cause undefined");
        break;
    }
}

void ExecutionMonitorImplUnix::sigActionHandler(int signal, siginfo_t* info, void* context)
{
    char cause[CauseCapacity];
    CrashTextWriter out(cause, sizeof cause - 1);
    writeCauseText(out, signal, info != nullptr ? info->si_code : 0);
    cause[out.size()] = '\0';
    // The machine context lets the walker start the call stack at the
    // faulting instruction, whatever the depth of the handler's own frames.
    onUnhandledException(static_cast<const char*>(cause), context);
}

} // namespace execution_monitor_impl
