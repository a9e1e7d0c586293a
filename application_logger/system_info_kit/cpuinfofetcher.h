/*
 * Declares the step between CpuInfo::fetch() and the platform layer.
 */
#pragma once

#include "system_info_kit/cpuinfo.h"

namespace system_info_kit_impl {

class CpuInfoFetcher
{
public:
    static CpuInfo fetch();
};

} // namespace system_info_kit_impl
