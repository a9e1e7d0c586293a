/*
 * Answers questions about the machine and its processes from /proc, sysinfo(), sysconf() and
 * readlink(), and turns whatever cannot be read into an empty optional. The queries that need a
 * text file fetch all of it first and hand the bytes to a static parser, which touches no file and
 * so works on any text. No state is kept between calls, so they may come in any order.
 */
#include "system_info/systeminfoplatform.h"

#include <QFile>

#include <dirent.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// /proc files report size 0, so they are read until the end, never by size.
std::optional<QByteArray> readProcFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Architectures name the processor under different keys; x86 and most others
// say "model name", older ARM kernels "Processor", MIPS "cpu model", POWER "cpu".
constexpr const char* BrandKeys[] = { "model name", "Processor", "cpu model", "Hardware", "cpu" };

} // namespace

std::optional<QByteArray> SystemInfoPlatform::cpuBrandName()
{
    const std::optional<QByteArray> cpuInfo = readProcFile("/proc/cpuinfo");
    if (!cpuInfo)
        return std::nullopt;
    return cpuBrandNameFromCpuInfo(*cpuInfo);
}

std::optional<QByteArray> SystemInfoPlatform::cpuBrandNameFromCpuInfo(const QByteArray& cpuInfo)
{
    const QList<QByteArray> lines = cpuInfo.split('\n');
    // The keys are the outer loop, so their order decides and not the order of the lines: a
    // "Hardware" line above a "model name" line still loses to it.
    for (const char* key : BrandKeys) {
        for (const QByteArray& line : lines) {
            const qsizetype colon = line.indexOf(':');
            // The whole key must match, case included. "cpu family" does not pass for "cpu", nor
            // "processor" for "Processor", whose value would be a mere index.
            if (colon < 0 || line.left(colon).trimmed() != key)
                continue;
            // Only the first colon splits the line, so the value may hold more of them. An empty
            // value does not end the search: later lines and later keys still get their turn.
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (!value.isEmpty())
                return value;
        }
    }
    return std::nullopt;
}

bool SystemInfoPlatform::isProcessTranslated()
{
    return false;
}

std::optional<QList<qint32>> SystemInfoPlatform::processIds()
{
    DIR* dir = opendir("/proc");
    if (!dir)
        return std::nullopt;
    QList<qint32> pids;
    while (const dirent* entry = readdir(dir)) {
        char* end = nullptr;
        errno = 0;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // /proc also lists names that are no process. For "self" strtol stops at the start, for
        // "12ab" at the 'a'; only a whole positive number that fits qint32 is kept.
        if (errno != 0 || end == entry->d_name || *end != '\0' || pid <= 0 || pid > INT32_MAX)
            continue;
        pids.append(static_cast<qint32>(pid));
    }
    closedir(dir);
    if (pids.isEmpty())
        return std::nullopt;
    return pids;
}

std::optional<QByteArray> SystemInfoPlatform::processPath(qint32 pid)
{
    // The longest text is 6 + 11 + 4 characters, for -2147483648, plus the terminator: 22 bytes.
    char link[32];
    std::snprintf(link, sizeof link, "/proc/%d/exe", static_cast<int>(pid));
    // readlink neither terminates the text nor reports truncation, so a
    // result that fills the buffer is taken as unreadable.
    char buffer[4096];
    const ssize_t length = readlink(link, buffer, sizeof buffer);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof buffer)
        return std::nullopt;
    return QByteArray(buffer, static_cast<qsizetype>(length));
}

std::optional<SystemInfoPlatform::SystemMemory> SystemInfoPlatform::systemMemory()
{
    struct sysinfo info = {};
    if (sysinfo(&info) != 0)
        return std::nullopt;
    // The counts are multiples of mem_unit bytes. A unit of 0 is read as 1, or both products would
    // be 0.
    const qint64 unit = info.mem_unit == 0 ? 1 : static_cast<qint64>(info.mem_unit);
    return SystemMemory { static_cast<qint64>(info.totalram) * unit, static_cast<qint64>(info.freeram) * unit };
}

std::optional<qint64> SystemInfoPlatform::processResidentMemory()
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return std::nullopt;
    const std::optional<QByteArray> statm = readProcFile("/proc/self/statm");
    if (!statm)
        return std::nullopt;
    const std::optional<qint64> pages = residentPagesFromStatm(*statm);
    if (!pages)
        return std::nullopt;
    // With pages of 4096 bytes, 3890 resident pages give 15933440 bytes.
    return *pages * pageSize;
}

std::optional<qint64> SystemInfoPlatform::residentPagesFromStatm(const QByteArray& statm)
{
    // Fields: size resident shared text lib data dt, all in pages.
    const QList<QByteArray> fields = statm.simplified().split(' ');
    // simplified() has dropped the line end by now, so "61251\n" is one field and is refused here,
    // before fields.at(1) could run past the list.
    if (fields.size() < 2)
        return std::nullopt;
    bool ok = false;
    const qint64 resident = fields.at(1).toLongLong(&ok);
    if (!ok || resident < 0)
        return std::nullopt;
    return resident;
}
