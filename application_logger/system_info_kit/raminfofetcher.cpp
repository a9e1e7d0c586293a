/*
 * Reads the machine's memory and then this process's resident memory, and combines both into one
 * RamInfo. If either reading fails the result is null, so callers do not get a half-filled value.
 */
#include "system_info_kit/raminfofetcher.h"

#include "system_info/systeminfoplatform.h"

#include <QDebug>

namespace system_info_kit_impl {

RamInfo RamInfoFetcher::fetch()
{
    const std::optional<SystemInfoPlatform::SystemMemory> system = SystemInfoPlatform::systemMemory();
    if (!system) {
        qCritical() << "Error on 'sysinfo' call";
        return RamInfo();
    }
    const std::optional<qint64> process = SystemInfoPlatform::processResidentMemory();
    // The system figures already read are dropped here.
    if (!process) {
        qCritical() << "Error on reading '/proc/self/statm'";
        return RamInfo();
    }
    return RamInfo(system->total, system->free, *process);
}

} // namespace system_info_kit_impl
