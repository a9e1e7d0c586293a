#pragma once

#include <QString>

/// Durations as text, with a small pattern language for the visitor tables.
class TimeUtil
{
public:
    // Tokens dddd ddd dd d hh h mm m ss s zzz z are replaced in that order
    // throughout the text, plain letters of the pattern included.
    static QString formatDuration(qint64 durationMillis, QString const& pattern);
    static QString toStringWithLeadingZeros(qint64 value, int width);
};
