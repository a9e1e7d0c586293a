#pragma once

#include "system_info_kit/osinfo.h"

#include <QList>
#include <QString>

namespace system_info_kit_impl {

class OsInfoFetcher
{
public:
    static OsInfo fetch();
};

/// Empty when the processes cannot be listed.
QList<qint32> getProcessesPids();
/// Empty when the path cannot be read.
QString getProcessPathNameByPid(int pid);

} // namespace system_info_kit_impl
