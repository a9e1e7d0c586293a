/*
 * Answers two questions about the system: whether a process name is running, by scanning /proc,
 * and whether the screen saver is active, by asking the idle-time platform.
 */
#include "qtaux_core_top/osutil.h"

#include "idle_time/idletimeplatform.h"

#include <QDir>
#include <QFile>

bool OsUtil::isProcessRunning(const QString& name)
{
    const QDir proc(QStringLiteral("/proc"));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        // Process directories are named by their number; other entries, such as "sys", fail the
        // conversion.
        entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        // A process may end between the listing and the read: skip it.
        QFile comm(proc.filePath(entry + QLatin1String("/comm")));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        QByteArray command = comm.readAll();
        // The kernel ends the name with a newline, which would make the comparison below fail.
        if (command.endsWith('\n'))
            command.chop(1);
        if (QString::fromUtf8(command) == name)
            return true;
    }
    return false;
}

bool OsUtil::isScreenSaverRunning()
{
    return IdleTimePlatform::instance()->isScreenSaverActive();
}
