#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// Files that must stay private are checked by their mode bits, as `ls -l`
// shows them, with the usual file-creation mask of a desktop session in force.

/// Sets the process's file-creation mask while alive.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask)
        : m_previous(::umask(mask))
    { }
    ~ScopedUmask() { ::umask(m_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};

/// The permission bits of path itself (a link is not followed), e.g. 0600;
/// -1 when it cannot be read.
inline int permissionBits(const QString& path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}
