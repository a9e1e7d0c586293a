#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <barrier>
#include <thread>
#include <vector>

#include <time.h>

struct Throughput
{
    double itemsPerSecond = 0; // All threads together.
    double busyCores = 0; // Process CPU time over wall time: below the thread count when others held the cores.
};

inline double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// For the benchmark programs, on a machine that others share: runs `pass` (one
/// pass over a corpus of `itemsPerPass` items) on `threadCount` threads that
/// start each round together, a round to warm up and then `rounds` timed
/// rounds, and answers the median over the timed rounds of the items per second
/// of all threads together. The threads live through all rounds, so what they
/// keep per thread is made once, as on long-lived pool threads.
template <typename Pass> Throughput medianThroughput(qsizetype itemsPerPass, int threadCount, int rounds, const Pass& pass)
{
    std::barrier sync(threadCount + 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round <= rounds; ++round) {
                sync.arrive_and_wait();
                pass();
                sync.arrive_and_wait();
            }
        });
    }
    std::vector<double> rates;
    std::vector<double> cores;
    for (int round = 0; round <= rounds; ++round) {
        sync.arrive_and_wait();
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = processCpuSeconds();
        sync.arrive_and_wait();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        if (round > 0) {
            rates.push_back(double(itemsPerPass) * threadCount / seconds);
            cores.push_back((processCpuSeconds() - cpuStart) / seconds);
        }
    }
    for (std::thread& thread : threads)
        thread.join();
    std::sort(rates.begin(), rates.end());
    std::sort(cores.begin(), cores.end());
    if (rates.empty())
        return {};
    return { rates[rates.size() / 2], cores[cores.size() / 2] };
}
