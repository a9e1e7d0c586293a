#pragma once

#include <QtGlobal>

/// The machine's memory and this process's share of it, in bytes, for error reports.
class RamInfo
{
public:
    /// The null value: the fetch failed.
    RamInfo() = default;
    RamInfo(qint64 systemTotal, qint64 systemFree, qint64 process);

    bool isNull() const { return m_isNull; }
    qint64 systemTotal() const { return m_systemTotal; }
    qint64 systemFree() const { return m_systemFree; }
    qint64 process() const { return m_process; }

    /// Asks the operating system now; null on failure.
    static RamInfo fetch();

private:
    bool m_isNull = true;
    qint64 m_systemTotal = 0;
    qint64 m_systemFree = 0;
    qint64 m_process = 0;
};
