#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <functional>

// The benchmarks' measure of a responsive GUI thread: the event loop runs
// until `done` holds while a 1 ms timer ticks; the longest gap between two
// ticks, in ms, is the longest time the loop was blocked. `onTick` runs at
// every tick, before `done` is asked. The longest gap in this thread's
// processor time, which other programs on a shared machine do not inflate,
// goes to `longestCpuMs` when it is given.
inline double longestEventLoopBlockMs(
    const std::function<bool()>& done, const std::function<void()>& onTick = {}, double* longestCpuMs = nullptr)
{
    const auto cpuNow = [] {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    };
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 lastCpu = cpuNow();
    qint64 longest = 0;
    qint64 longestCpu = 0;
    QEventLoop loop;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 nowCpu = cpuNow();
        longest = std::max(longest, now - last);
        longestCpu = std::max(longestCpu, nowCpu - lastCpu);
        last = now;
        lastCpu = nowCpu;
        if (onTick)
            onTick();
        if (done())
            loop.quit();
    });
    probe.start();
    loop.exec();
    if (longestCpuMs != nullptr)
        *longestCpuMs = longestCpu / 1e6;
    return longest / 1e6;
}

/// The probe's own processor time, in ms for each ms of wall-clock time,
/// measured over `forMs` while nothing else happens: what a benchmark takes
/// out of the processor time of work it measured under the probe.
inline double idleProbeCpuPerMs(qint64 forMs = 1000)
{
    const auto cpuMs = [] {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    };
    QElapsedTimer idling;
    idling.start();
    const double start = cpuMs();
    longestEventLoopBlockMs([&] { return idling.elapsed() >= forMs; });
    return (cpuMs() - start) / double(idling.elapsed());
}
