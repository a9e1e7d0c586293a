#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

namespace network_core_impl {

/// Keeps a debug line that comes with every unit from filling the log on a
/// busy connection. Lines are written whole from an allowance of BurstLines
/// that grows back by one a second, so a quiet connection logs every unit;
/// once the allowance is spent, lines are only counted, and a second after
/// the first left-out one a line says how many were left out. An hour of
/// heavy traffic thus costs a few lines a second instead of the whole
/// rotation of log files. GUI thread only.
class RepeatedLogLine
{
public:
    static constexpr int BurstLines = 60;
    static constexpr int WindowMillis = 1000;

    /// `summaryText` takes the count of left-out lines as %1, e.g.
    /// "Decoded: %1 more units in the last second".
    explicit RepeatedLogLine(const QString& summaryText);

    /// True when this occurrence is to be written whole; false when it is
    /// only counted.
    bool admit();

private:
    void writeSummary();

    QString m_summaryText;
    /// Lines that may still be written whole, and since when it last grew.
    int m_allowance = BurstLines;
    QElapsedTimer m_sinceGrowth;
    /// Runs while lines are being left out; its end writes the summary.
    QTimer m_window;
    int m_leftOut = 0;
};

} // namespace network_core_impl
