/*
 * Builds a CpuInfo from what the platform layer reads, or a null one if the processor name is
 * unavailable.
 */
#include "system_info_kit/cpuinfofetcher.h"

#include "system_info/systeminfoplatform.h"

#include <QDebug>

namespace system_info_kit_impl {

CpuInfo CpuInfoFetcher::fetch()
{
    const std::optional<QByteArray> brandName = SystemInfoPlatform::cpuBrandName();
    // Without a name the translation flag is not asked for, and the caller gets the null value.
    if (!brandName) {
        qDebug() << "Error on reading the processor name from /proc/cpuinfo";
        return CpuInfo();
    }
    return CpuInfo(QString::fromUtf8(*brandName), SystemInfoPlatform::isProcessTranslated());
}

} // namespace system_info_kit_impl
