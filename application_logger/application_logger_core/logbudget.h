#pragma once

#include "application_logger_core/logevent.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <limits>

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
    static constexpr qint64 NothingDue = std::numeric_limits<qint64>::max();

    /// The lines a place may write per window; 0 or less lifts the budget.
    void setLimits(int linesPerWindow, qint64 windowMillis);

    /// Whether event is written. Appends to summaries (to be written before
    /// event) the summary of each place whose window is over.
    bool admit(const LogEvent& event, QList<LogEvent>* summaries);

    /// When the first window with withheld lines ends (NothingDue if none).
    qint64 nextDue() const;
    /// Appends the summaries of the places whose window is over at now.
    void takeDue(qint64 now, QList<LogEvent>* summaries);
    /// Appends every summary still withheld, as the log closes.
    void takeAll(qint64 now, QList<LogEvent>* summaries);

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
    void sweep(qint64 now, bool all, QList<LogEvent>* summaries);

    int m_linesPerWindow = DefaultLinesPerWindow;
    qint64 m_windowMillis = DefaultWindowMillis;
    QHash<Key, Place> m_places;
    int m_placesWithheld = 0;
    qint64 m_nextDue = NothingDue;
};

} // namespace application_logger_impl
