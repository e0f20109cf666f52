#include "SaatGenerators.h"

#include "RandomSource.h"

QString clockTime(int hour, int minute)
{
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

QStringList generateSaat(const SaatOptions& options, RandomSource& random)
{
    QStringList times(12);
    int hour = random.below(12) + 1;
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
