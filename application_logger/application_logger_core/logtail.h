#pragma once

#include <QByteArray>

#include <deque>

namespace application_logger_impl {

/// The newest whole log lines, at most MaxSize bytes together.
class LogTail
{
public:
    static constexpr qsizetype MaxSize = 1024 * 1024;

    void append(const QByteArray& line);
    QByteArray join() const;

private:
    std::deque<QByteArray> m_lines;
    qsizetype m_size = 0;
};

} // namespace application_logger_impl
