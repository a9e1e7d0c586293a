#pragma once

#include "application_logger_core/logevent.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace application_logger_impl {

/// Keeps one place in the code (a source file and line) from flooding the
/// log, whatever the severity: within each window a place writes at most
/// its budget of lines; the lines beyond it are counted and told in one
/// summary line when the window is over. Callers hold GlobalMutex.
class LogBudget
{
public:
    static constexpr int DefaultLinesPerWindow = 50;
    static constexpr qint64 DefaultWindowMillis = 10000;

    /// The lines a place may write per window; 0 or less lifts the budget.
    void setLimits(int linesPerWindow, qint64 windowMillis);

    /// Whether event is written. Appends to summaries (to be written before
    /// event) the summary of each place whose withheld lines are due: the
    /// event's own place once its window is over, other places when an
    /// event comes at least a window after their first withheld line.
    bool admit(const LogEvent& event, QList<LogEvent>* summaries);

private:
    struct Place
    {
        qint64 windowStart = 0;
        int written = 0;
        qint64 withheld = 0;
        qint64 firstWithheldAt = 0;
        LogEvent lastWithheld;
        LogSeverity worst = LogSeverity::Debug;
    };
    using Key = QPair<QString, int>;

    LogEvent summaryOf(Place* place, qint64 now) const;
    void sweep(qint64 now, QList<LogEvent>* summaries);

    int m_linesPerWindow = DefaultLinesPerWindow;
    qint64 m_windowMillis = DefaultWindowMillis;
    QHash<Key, Place> m_places;
    int m_placesWithheld = 0;
    qint64 m_nextSweep = 0;
};

} // namespace application_logger_impl
