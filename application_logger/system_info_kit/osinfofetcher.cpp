/*
 * Collects the system's name and the executable path of each listed process. A failure costs just
 * the piece concerned: no listing gives an empty list, and an unreadable path gives an empty
 * entry.
 */
#include "system_info_kit/osinfofetcher.h"

#include "system_info/systeminfoplatform.h"

#include <QDebug>
#include <QSysInfo>

namespace system_info_kit_impl {

OsInfo OsInfoFetcher::fetch()
{
    const QString name = QSysInfo::prettyProductName();
    const QList<qint32> pids = getProcessesPids();
    QList<QString> paths;
    paths.reserve(pids.size());
    // A failed lookup still appends an empty string, so the number of entries equals the number of
    // ids.
    for (const qint32 pid : pids)
        paths.append(getProcessPathNameByPid(pid));
    return OsInfo(name, paths);
}

QList<qint32> getProcessesPids()
{
    const std::optional<QList<qint32>> pids = SystemInfoPlatform::processIds();
    if (!pids) {
        qDebug() << "Error on listing the processes in /proc";
        return {};
    }
    return *pids;
}

QString getProcessPathNameByPid(int pid)
{
    const std::optional<QByteArray> path = SystemInfoPlatform::processPath(pid);
    // Common for kernel threads, for processes of other users, and for those that ended after the
    // listing, hence a debug message and not an error.
    if (!path) {
        qDebug() << "Error on call readlink for the process" << pid;
        return QString();
    }
    return QString::fromUtf8(*path);
}

} // namespace system_info_kit_impl
