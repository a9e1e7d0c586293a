/*
 * Splits a duration into whole days, hours, minutes, seconds and milliseconds by repeated
 * division, then writes the parts into a pattern by plain text replacement.
 */
#include "qtaux_core_middle/timeutil.h"

QString TimeUtil::formatDuration(qint64 durationMillis, QString const& pattern)
{
    // Days take all that is left over, so hours stay below 24: 90061001 ms with "d hh:mm:ss.zzz"
    // gives "1 01:01:01.001".
    const qint64 days = durationMillis / 86400000;
    qint64 rest = durationMillis % 86400000;
    const qint64 hours = rest / 3600000;
    rest = rest % 3600000;
    const qint64 minutes = rest / 60000;
    const qint64 seconds = (rest % 60000) / 1000;
    const qint64 millis = rest % 1000;

    // Longer tokens of a letter first, so "dd" is not read as two "d".
    QString text = pattern;
    // The inserted digits hold no token letters, so a later replacement cannot alter an earlier
    // result.
    text.replace(QLatin1String("dddd"), toStringWithLeadingZeros(days, 4));
    text.replace(QLatin1String("ddd"), toStringWithLeadingZeros(days, 3));
    text.replace(QLatin1String("dd"), toStringWithLeadingZeros(days, 2));
    text.replace(QLatin1String("d"), QString::number(days));
    text.replace(QLatin1String("hh"), toStringWithLeadingZeros(hours, 2));
    text.replace(QLatin1String("h"), QString::number(hours));
    text.replace(QLatin1String("mm"), toStringWithLeadingZeros(minutes, 2));
    text.replace(QLatin1String("m"), QString::number(minutes));
    text.replace(QLatin1String("ss"), toStringWithLeadingZeros(seconds, 2));
    text.replace(QLatin1String("s"), QString::number(seconds));
    text.replace(QLatin1String("zzz"), toStringWithLeadingZeros(millis, 3));
    text.replace(QLatin1String("z"), QString::number(millis));
    return text;
}

QString TimeUtil::toStringWithLeadingZeros(qint64 value, int width)
{
    // The width is a minimum: 7 at width 3 gives "007", while 12345 at width 4 stays whole.
    QString text = QString::number(value);
    if (text.size() < width)
        text.prepend(QString(width - text.size(), QLatin1Char('0')));
    return text;
}
