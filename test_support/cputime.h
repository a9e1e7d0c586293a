#pragma once

#include "test_support/sanitizers.h"

#include <QString>
#include <QTest>
#include <QtGlobal>

#include <malloc.h>
#include <time.h>

#include <cstdio>

// The processor time this thread spends on one piece of work: unlike the
// wall clock, other programs on a shared machine do not stretch it. A view
// shows outside text within a frame of it, however hostile the text.
namespace cpu_time {

/// One frame at 60 Hz.
inline constexpr double FrameMs = 16;

/// Processor time of the calling thread, in milliseconds.
inline double threadMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

/// Keeps freed memory in the process for the next allocations, as the
/// allocator of a console that has run for a while does on its own once it
/// has freed a block of some megabytes: a young process instead maps fresh
/// pages for each large block (a window's image, a long text) and pays a
/// fault at each page's first touch, some milliseconds on a virtual machine,
/// which is no work of the view measured. Called once before the show that
/// warms a place up.
inline void keepFreedMemory()
{
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 128 << 20);
        return true;
    }();
    Q_UNUSED(kept)
}

/// What `work` takes of this thread's processor time, in milliseconds.
template <typename Work> double of(Work&& work)
{
    const double start = threadMs();
    work();
    return threadMs() - start;
}

/// Writes the figure to the test's output: a run then shows how far under
/// the bound each case stays, which a check that passes or fails does not.
/// `what` names the part measured where a case measures several.
inline void record(double ms, const char* what = nullptr)
{
    if (what != nullptr)
        qDebug("%s: %.1f ms of processor time", what, ms);
    else
        qDebug("%.1f ms of processor time", ms);
}

/// Whether the bounds hold in this build: AddressSanitizer makes every
/// allocation and access several times dearer.
inline bool boundsApply()
{
    if (BuiltWithAddressSanitizer)
        std::fprintf(stderr, "processor time not checked under AddressSanitizer\n");
    return !BuiltWithAddressSanitizer;
}

} // namespace cpu_time

/// Records `ms`, the processor time of one piece of work, on the test's output
/// (under `what` where that is not null) and fails the test where it took a
/// frame or more and the bound applies in this build.
#define TALVORA_VERIFY_WITHIN_FRAME(ms, what)                                                                                              \
    do {                                                                                                                                   \
        const double talvoraCpuMs = (ms);                                                                                                  \
        const char* talvoraWhat = (what);                                                                                                  \
        cpu_time::record(talvoraCpuMs, talvoraWhat);                                                                                       \
        if (cpu_time::boundsApply())                                                                                                       \
            QVERIFY2(talvoraCpuMs < cpu_time::FrameMs,                                                                                     \
                qPrintable((talvoraWhat != nullptr ? QString::fromUtf8(talvoraWhat) + QStringLiteral(": ") : QString())                    \
                    + QString::number(talvoraCpuMs)));                                                                                     \
    } while (false)
