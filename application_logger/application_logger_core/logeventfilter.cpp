/*
 * Turns filter text into case-sensitive wildcard patterns and tests an event's short function name
 * against them one by one; the first pattern that matches from the name's first character lets the
 * event through.
 */
#include "application_logger_core/logeventfilter.h"

#include <QRegularExpression>

namespace application_logger_impl {

LogEventFilter::LogEventFilter(const QString& filter)
{
    static const QRegularExpression LineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = filter.split(LineEnd);
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        m_patterns.append(QRegExp(line, Qt::CaseSensitive, QRegExp::Wildcard));
    }
}

bool LogEventFilter::isMatch(const LogEvent& event) const
{
    // A filter made up of blank lines and comments passes nothing, rather than everything.
    if (m_patterns.isEmpty())
        return false;
    const QString name = event.shortFunctionName();
    for (const QRegExp& pattern : m_patterns) {
        // The leftmost match is found first, so a match at 0 exists exactly
        // when indexIn() reports 0.
        if (pattern.indexIn(name) == 0)
            return true;
    }
    return false;
}

} // namespace application_logger_impl
