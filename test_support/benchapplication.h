#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <time.h>

// What a frame allows the GUI thread.
constexpr qint64 BlockObjectiveNs = 16000000;

inline qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// For the benchmark programs of the views: times every top-level event delivery
// while it records; the longest is the longest block of the event loop. On a shared machine the wall time includes waiting for a core;
// the GUI thread's CPU time of the same block says how much work it was.
class BenchApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_depth++ > 0) {
            const bool result = QApplication::notify(receiver, event);
            --m_depth;
            return result;
        }
        // Taken before the delivery: a deferred delete ends the receiver.
        const QMetaObject* receiverClass = receiver->metaObject();
        const QEvent::Type type = event->type();
        QElapsedTimer timer;
        timer.start();
        const qint64 cpuStart = threadCpuNs();
        const bool result = QApplication::notify(receiver, event);
        const qint64 ns = timer.nsecsElapsed();
        const qint64 cpuNs = threadCpuNs() - cpuStart;
        --m_depth;
        if (m_recording) {
            if (m_logAboveNs > 0 && cpuNs > m_logAboveNs)
                logBlock(receiverClass, type, ns, cpuNs);
            m_blocks.push_back(ns);
            m_cpuBlocks.push_back(cpuNs);
            if (ns > m_longest) {
                m_longest = ns;
                m_longestWhat = describe(receiverClass, type);
            }
            if (cpuNs > m_longestCpu) {
                m_longestCpu = cpuNs;
                m_longestCpuWhat = describe(receiverClass, type);
            }
        }
        return result;
    }

    void startRecording()
    {
        m_blocks.clear();
        m_cpuBlocks.clear();
        m_longest = 0;
        m_longestCpu = 0;
        m_recording = true;
    }
    void stopRecording() { m_recording = false; }
    /// Of the events recorded last: the longest delivery and the largest CPU time of one.
    qint64 longestBlock() const { return m_longest; }
    qint64 longestBlockCpu() const { return m_cpuBlocks.empty() ? 0 : *std::max_element(m_cpuBlocks.begin(), m_cpuBlocks.end()); }

    void report(const char* phase)
    {
        std::vector<qint64> sorted = m_blocks;
        std::sort(sorted.begin(), sorted.end());
        const auto over = std::count_if(sorted.begin(), sorted.end(), [](qint64 ns) { return ns > BlockObjectiveNs; });
        const qint64 p99 = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
        std::printf("%-34s events %8zu  longest %7.2f ms (%s)  p99 %6.3f ms  over 16 ms: %lld  %s\n", phase, sorted.size(), m_longest / 1e6,
            qPrintable(m_longestWhat), p99 / 1e6, static_cast<long long>(over), m_longest <= BlockObjectiveNs ? "MET" : "MISSED");
        std::vector<qint64> cpu = m_cpuBlocks;
        std::sort(cpu.begin(), cpu.end());
        const auto cpuOver = std::count_if(cpu.begin(), cpu.end(), [](qint64 ns) { return ns > BlockObjectiveNs; });
        std::printf("%-34s GUI-thread CPU time of a block: longest %7.2f ms (%s)  p99 %6.3f ms  over 16 ms: %lld\n", "",
            cpu.empty() ? 0 : cpu.back() / 1e6, qPrintable(m_longestCpuWhat), cpu.empty() ? 0 : cpu[cpu.size() * 99 / 100] / 1e6,
            static_cast<long long>(cpuOver));
    }

private:
    // For a profile of the long blocks alone: TALVORA_BENCH_LOG_BLOCKS_MS=10
    // prints each block over 10 ms of CPU time with its start and end on the
    // monotonic clock (perf record -k CLOCK_MONOTONIC stamps its samples so).
    void logBlock(const QMetaObject* receiverClass, QEvent::Type type, qint64 ns, qint64 cpuNs) const
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const double end = double(now.tv_sec) + now.tv_nsec / 1e9;
        std::fprintf(stderr, "long block %.6f..%.6f wall %.2f ms cpu %.2f ms: %s\n", end - ns / 1e9, end, ns / 1e6, cpuNs / 1e6,
            qPrintable(describe(receiverClass, type)));
    }

    static QString describe(const QMetaObject* receiverClass, QEvent::Type type)
    {
        return QString::fromLatin1(receiverClass->className()) + QStringLiteral(" / event ") + QString::number(type);
    }

    int m_depth = 0;
    bool m_recording = false;
    const qint64 m_logAboveNs = qEnvironmentVariableIntValue("TALVORA_BENCH_LOG_BLOCKS_MS") * qint64(1000000);
    std::vector<qint64> m_blocks;
    std::vector<qint64> m_cpuBlocks;
    qint64 m_longest = 0;
    QString m_longestWhat;
    qint64 m_longestCpu = 0;
    QString m_longestCpuWhat;
};
