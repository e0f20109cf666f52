/*
 * Turns the chosen minute kinds into twelve "hh:mm" clock times, and reads such a time back into
 * hand angles for the key. generateSaat writes its times with clockTime, and readClockTime accepts
 * exactly that two-digit form.
 */
#include "SaatGenerators.h"

#include "RandomSource.h"

#include <QRegularExpression>

QString clockTime(int hour, int minute)
{
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

QStringList generateSaat(const SaatOptions& options, RandomSource& random)
{
    QStringList times(12);
    int hour = random.below(12) + 1;
    // The step is 4, 6 or 8 hours. With start 3, step 6 and a 12-hour dial the hours run
    // (3+6)%12+1 = 10, then (10+6)%12+1 = 5.
    const int step = (random.below(3) + 2) * 2;
    if (!options.anyMinuteKind())
        return times;
    const int dial = options.upTo24 ? 24 : 12;
    for (QString& time : times) {
        hour = (hour + step) % dial + 1;
        // Every checked kind draws its minute; the last one checked is what the clock shows.
        if (options.wholeHour)
            time = clockTime(hour, 0);
        if (options.halfHour)
            time = clockTime(hour, random.below(2) * 30);
        if (options.quarterHour)
            time = clockTime(hour, random.below(4) * 15);
        if (options.fiveMinutes)
            time = clockTime(hour, random.below(12) * 5);
    }
    return times;
}

std::optional<ClockTime> readClockTime(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d\\d):(\\d\\d)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const ClockTime time{m.captured(1).toInt(), m.captured(2).toInt()};
    // Hour 24 passes this check, and clockHands puts it at twelve like 12 and 00.
    if (time.hour > 24 || time.minute > 59)
        return std::nullopt;
    return time;
}

// 09:45 gives the hour hand 9*30 + 45/2 = 292.5 degrees and the minute hand 45*6 = 270.
ClockHands clockHands(const ClockTime& time)
{
    // 12, 24 and 00 all put the hour hand at twelve.
    return {(time.hour % 12) * 30 + time.minute / 2.0, time.minute * 6.0};
}
