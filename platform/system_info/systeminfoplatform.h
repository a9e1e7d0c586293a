#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

/// The operating system's answers that the system information of error
/// reports is made of. On Linux they come from /proc and the C library.
/// Every function answers at the moment of the call; nothing is cached.
class SystemInfoPlatform
{
public:
    struct SystemMemory
    {
        qint64 total = 0;
        qint64 free = 0;
    };

    /// The processor's marketing name as the kernel reports it; nothing when
    /// the kernel names none.
    static std::optional<QByteArray> cpuBrandName();
    /// Whether the process runs under a binary translator. Linux has none.
    static bool isProcessTranslated();
    /// The ids of all processes in the system's order; nothing when they cannot be listed.
    static std::optional<QList<qint32>> processIds();
    /// The executable path of a process; nothing when it cannot be read (a
    /// process of another user, a kernel thread, one that has just ended).
    static std::optional<QByteArray> processPath(qint32 pid);
    /// Machine memory in bytes.
    static std::optional<SystemMemory> systemMemory();
    /// The resident memory of this process in bytes.
    static std::optional<qint64> processResidentMemory();

    // The parsers of the /proc files, apart so that other machines' files can be checked.
    static std::optional<QByteArray> cpuBrandNameFromCpuInfo(const QByteArray& cpuInfo);
    static std::optional<qint64> residentPagesFromStatm(const QByteArray& statm);
};
