#pragma once

#include "test_support/sanitizers.h"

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

/// What `work` takes of this thread's processor time, in milliseconds.
template <typename Work> double of(Work&& work)
{
    const double start = threadMs();
    work();
    return threadMs() - start;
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
