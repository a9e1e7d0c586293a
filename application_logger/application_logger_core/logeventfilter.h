#pragma once

#include "application_logger_core/logevent.h"

#include <QList>
#include <QRegExp>
#include <QString>

namespace application_logger_impl {

/// Passes events whose short function name starts with a match of one of
/// the filter's wildcard patterns (one per line, "#" starts a comment).
class LogEventFilter
{
public:
    LogEventFilter() = default;
    explicit LogEventFilter(const QString& filter);

    bool isMatch(const LogEvent& event) const;

private:
    // QRegExp caches match state inside; callers hold GlobalMutex.
    QList<QRegExp> m_patterns;
};

} // namespace application_logger_impl
