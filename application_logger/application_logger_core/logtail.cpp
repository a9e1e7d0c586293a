/*
 * Keeps recent log lines in a queue with a running byte count, dropping whole lines from the
 * front.
 */
#include "application_logger_core/logtail.h"

namespace application_logger_impl {

void LogTail::append(const QByteArray& line)
{
    m_lines.push_back(line);
    m_size += line.size();
    // A line larger than MaxSize drops itself too.
    while (m_size > MaxSize && !m_lines.empty()) {
        m_size -= m_lines.front().size();
        m_lines.pop_front();
    }
}

QByteArray LogTail::join() const
{
    QByteArray joined;
    joined.reserve(m_size);
    for (const QByteArray& line : m_lines)
        joined.append(line);
    return joined;
}

} // namespace application_logger_impl
