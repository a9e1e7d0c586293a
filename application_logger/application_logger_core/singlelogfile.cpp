/*
 * Wraps the process-wide QFile behind a global static, so that whoever writes a log line shares
 * one open file.
 */
#include "application_logger_core/singlelogfile.h"

#include "application_logger_core/dirutil.h"

#include <QGlobalStatic>

namespace application_logger_impl {

Q_GLOBAL_STATIC(SingleLogFile, theSingleLogFile)

SingleLogFile* SingleLogFile::instance()
{
    return theSingleLogFile();
}

bool SingleLogFile::isOpen() const
{
    return m_file.isOpen();
}

qint64 SingleLogFile::size() const
{
    return m_file.size();
}

QString SingleLogFile::fileName() const
{
    return m_file.fileName();
}

bool SingleLogFile::open(const QString& path)
{
    m_file.close();
    m_file.setFileName(path);
    // Unbuffered hands each line to the system at once, so written lines outlive a crash of the
    // process.
    return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::NewOnly, DirUtil::PrivateFilePermissions);
}

bool SingleLogFile::write(const QByteArray& line)
{
    // QFile returns -1 on error, so a failure and a short write both give false.
    return m_file.write(line) == line.size();
}

void SingleLogFile::close()
{
    m_file.close();
}

} // namespace application_logger_impl
