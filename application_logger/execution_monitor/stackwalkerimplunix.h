#pragma once

#include "execution_monitor/stackwalkerimpl.h"

namespace execution_monitor_impl {

class CrashTextWriter;

/// Back-traces through the C library's unwinder, resolved with the dynamic
/// linker's symbol tables: only exported symbols have names, so executables
/// that want named frames are linked with -rdynamic.
class StackWalkerImplUnix : public StackWalkerImpl
{
public:
    /// When the signal's machine context is given, the listing starts at the
    /// faulting instruction instead of after a fixed number of frames.
    explicit StackWalkerImplUnix(void* context = nullptr);

    QList<StackFrame> walk(int skip, int max) override;
    /// The text of dumpStack(skip, max) written into a fixed buffer, for
    /// the signal handler; only demangling allocates. Frames that do not fit
    /// are left out.
    void writeStack(CrashTextWriter& out, int skip, int max) const noexcept;

    /// Loads what the unwinder loads on first use, ahead of any signal.
    static void prepare();

    static StackFrame frameAt(void* address);
    /// The display text of frameAt(address); false, writing nothing, when it does not fit.
    static bool writeFrame(CrashTextWriter& out, void* address) noexcept;

private:
    int firstFrame(void* const* addresses, int count, int skip) const;

    void* m_faultAddress = nullptr;
};

} // namespace execution_monitor_impl
