/*
 * Declares the step between RamInfo::fetch() and the platform layer.
 */
#pragma once

#include "system_info_kit/raminfo.h"

namespace system_info_kit_impl {

class RamInfoFetcher
{
public:
    static RamInfo fetch();
};

} // namespace system_info_kit_impl
