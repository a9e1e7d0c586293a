/*
 * Carries three memory figures together and leaves measuring them to RamInfoFetcher.
 */
#include "system_info_kit/raminfo.h"

#include "system_info_kit/raminfofetcher.h"

// Marks the value as fetched, so a figure of zero differs from a failed fetch.
RamInfo::RamInfo(qint64 systemTotal, qint64 systemFree, qint64 process)
    : m_isNull(false)
    , m_systemTotal(systemTotal)
    , m_systemFree(systemFree)
    , m_process(process)
{ }

RamInfo RamInfo::fetch()
{
    return system_info_kit_impl::RamInfoFetcher::fetch();
}
