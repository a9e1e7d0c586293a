#pragma once

#include <QByteArray>
#include <QFile>

// Memory figures of this process for the benchmarks and memory tests, read from
// /proc/self/status.

/// A field such as "VmRSS" or "VmHWM" in KiB, -1 when unknown.
inline long processStatusKib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

/// Starts the peak (VmHWM) anew from the current resident memory.
inline bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}
