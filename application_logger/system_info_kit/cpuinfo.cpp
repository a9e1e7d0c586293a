/*
 * Holds the processor's name and translation flag, and leaves reading them to CpuInfoFetcher.
 */
#include "system_info_kit/cpuinfo.h"

#include "system_info_kit/cpuinfofetcher.h"

// A value built this way counts as not null, even if the name is empty.
CpuInfo::CpuInfo(const QString& brandName, bool translated)
    : m_isNull(false)
    , m_brandName(brandName)
    , m_translated(translated)
{ }

CpuInfo CpuInfo::fetch()
{
    return system_info_kit_impl::CpuInfoFetcher::fetch();
}
