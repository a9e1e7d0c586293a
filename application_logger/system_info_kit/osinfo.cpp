/*
 * Keeps the system name and process paths, and leaves collecting them to OsInfoFetcher.
 */
#include "system_info_kit/osinfo.h"

#include "system_info_kit/osinfofetcher.h"

OsInfo::OsInfo(const QString& name, const QList<QString>& processPaths)
    : m_name(name)
    , m_processPaths(processPaths)
{ }

OsInfo OsInfo::fetch()
{
    return system_info_kit_impl::OsInfoFetcher::fetch();
}
