/*
 * Counts lines per source file and line within a time window, holds back those over the limit and
 * later stands one summary in for them. Each admit first collects summaries that are due, then
 * judges its own event. m_placesWithheld is the number of places with withheld lines, and
 * m_nextDue may be earlier than their first window end but never later, which lets takeDue skip
 * the walk over the places.
 */
#include "application_logger_core/logbudget.h"

#include <QDateTime>

namespace application_logger_impl {

namespace {

constexpr qsizetype MaxQuotedChars = 300;

} // namespace

void LogBudget::setLimits(int linesPerWindow, qint64 windowMillis)
{
    m_linesPerWindow = linesPerWindow;
    m_windowMillis = qMax<qint64>(1, windowMillis);
    // Counting starts afresh: what was withheld so far is forgotten without a summary.
    m_places.clear();
    m_placesWithheld = 0;
    m_nextDue = NothingDue;
}

bool LogBudget::admit(const LogEvent& event, QList<LogEvent>* summaries)
{
    const qint64 now = event.time();
    takeDue(now, summaries);
    // A fatal line ends the process and is never held back; neither is
    // anything while the budget is lifted.
    if (m_linesPerWindow <= 0 || event.severity().value() == LogSeverity::Fatal)
        return true;

    // A new place has windowStart 0, so the check below opens its first window at the event's
    // time.
    Place& place = m_places[Key(event.sourceFile(), event.line())];
    // A clock set back starts a new window rather than stretching this one.
    if (now - place.windowStart >= m_windowMillis || now < place.windowStart) {
        // takeDue has already told the windows that ran out, so lines are still withheld here only
        // when the clock was set back.
        if (place.withheld > 0) {
            summaries->append(summaryOf(&place, now));
            if (--m_placesWithheld == 0)
                m_nextDue = NothingDue;
        }
        place.windowStart = now;
        place.written = 0;
    }
    // With a limit of 2, a window of 10000 and a start at 50000, lines at 50000 and 50100 are
    // written, one at 50200 is withheld and its summary falls due at 60000.
    if (place.written < m_linesPerWindow) {
        ++place.written;
        return true;
    }
    if (place.withheld == 0) {
        place.firstWithheldAt = now;
        place.worst = event.severity();
        ++m_placesWithheld;
        m_nextDue = qMin(m_nextDue, place.windowStart + m_windowMillis);
    } else if (event.severity().value() < place.worst.value()) {
        // A lower value is more serious; the summary takes the worst severity among the lines it
        // replaces.
        place.worst = event.severity();
    }
    ++place.withheld;
    place.lastWithheld = event;
    return false;
}

// Resets the place's withheld count, so the caller must lower m_placesWithheld as well.
LogEvent LogBudget::summaryOf(Place* place, qint64 now) const
{
    const LogEvent& last = place->lastWithheld;
    QString quoted = last.message();
    if (quoted.size() > MaxQuotedChars)
        quoted = quoted.left(MaxQuotedChars) + QStringLiteral("...");
    // The time and the quoted text go into one arg call, so a "%1" inside the message is not
    // filled in.
    const QString text = QStringLiteral("Withheld %1 more lines from here since %2, the last: %3")
                             .arg(place->withheld)
                             .arg(QDateTime::fromMSecsSinceEpoch(place->firstWithheldAt).toString(QStringLiteral("hh:mm:ss:zzz")), quoted);
    const LogEvent summary(place->worst, last.category(), last.sourceFile(), last.function(), last.line(), text, now);
    // Only now may the place be cleared, because last refers to its lastWithheld.
    place->withheld = 0;
    place->lastWithheld = LogEvent();
    return summary;
}

qint64 LogBudget::nextDue() const
{
    return m_placesWithheld > 0 ? m_nextDue : NothingDue;
}

void LogBudget::takeDue(qint64 now, QList<LogEvent>* summaries)
{
    if (m_placesWithheld > 0 && now >= m_nextDue)
        sweep(now, false, summaries);
}

void LogBudget::takeAll(qint64 now, QList<LogEvent>* summaries)
{
    if (m_placesWithheld > 0)
        sweep(now, true, summaries);
}

void LogBudget::sweep(qint64 now, bool all, QList<LogEvent>* summaries)
{
    qint64 nextDue = NothingDue;
    for (auto it = m_places.begin(); it != m_places.end(); ++it) {
        Place& place = it.value();
        if (place.withheld == 0)
            continue;
        const qint64 windowEnd = place.windowStart + m_windowMillis;
        if (all || now >= windowEnd || now < place.windowStart) {
            // The place keeps its window and written count, so after takeAll further lines in the
            // same window are withheld anew.
            summaries->append(summaryOf(&place, now));
            --m_placesWithheld;
        } else {
            nextDue = qMin(nextDue, windowEnd);
        }
    }
    m_nextDue = nextDue;
}

} // namespace application_logger_impl
