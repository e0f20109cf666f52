#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class RandomSource;

// Which minute kinds are checked, and whether the dial runs to 24.
struct SaatOptions {
    bool wholeHour = true;    // "Tam saat"
    bool halfHour = false;    // "Yarım saat"
    bool quarterHour = false; // "Çeyrek saat"
    bool fiveMinutes = false; // "5'er dakika"
    bool upTo24 = false;      // "24'lük olabilir"

    bool anyMinuteKind() const { return wholeHour || halfHour || quarterHour || fiveMinutes; }
};

// "09:45": hour and minute, two digits each.
QString clockTime(int hour, int minute);

// The twelve times of a clock sheet, entry i for clock i + 1. The starting
// hour and the step are drawn even when no minute kind is checked; then all
// twelve entries are empty.
QStringList generateSaat(const SaatOptions& options, RandomSource& random);

// A time as printed in a box.
struct ClockTime {
    int hour = 0;
    int minute = 0;
};
// "09:45" read back; none for an empty box or any other text.
std::optional<ClockTime> readClockTime(const QString& text);

// Where a clock's hands point, in degrees clockwise from twelve, 0 <= angle < 360:
// the hour hand moves on by half a degree a minute, so 09:45 has it three
// quarters of the way from 9 to 10.
struct ClockHands {
    qreal hour = 0;
    qreal minute = 0;
};
ClockHands clockHands(const ClockTime& time);
