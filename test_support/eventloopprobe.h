#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

// The benchmarks' measure of a responsive GUI thread: the event loop runs
// until `done` holds while a 1 ms timer ticks; the longest gap between two
// ticks, in ms, is the longest time the loop was blocked. `onTick` runs at
// every tick, before `done` is asked.
inline double longestEventLoopBlockMs(const std::function<bool()>& done, const std::function<void()>& onTick = {})
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QEventLoop loop;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (onTick)
            onTick();
        if (done())
            loop.quit();
    });
    probe.start();
    loop.exec();
    return longest / 1e6;
}
