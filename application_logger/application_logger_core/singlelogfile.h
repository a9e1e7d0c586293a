#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace application_logger_impl {

/// The one log file open in the process. Touched only under GlobalMutex.
class SingleLogFile
{
public:
    /// Null while static objects are destroyed at process exit.
    static SingleLogFile* instance();

    bool isOpen() const;
    qint64 size() const;
    QString fileName() const;
    /// Opens a new file that only the user may read; fails when a file of
    /// that name exists.
    bool open(const QString& path);
    bool write(const QByteArray& line);
    void close();

private:
    QFile m_file;
};

} // namespace application_logger_impl
