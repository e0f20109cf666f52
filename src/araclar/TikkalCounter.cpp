/*
 * Keeps the counting display's arithmetic: step() computes step × k + start in 128 bits and
 * commits k and the shown text only when the result fits an int.
 */
#include "TikkalCounter.h"

#include "Errors.h"

#include <limits>

Choices<int> tikkalPaces()
{
    return {{QStringLiteral("10"), 1},   {QStringLiteral("9"), 50},   {QStringLiteral("8"), 100},
            {QStringLiteral("7"), 300},  {QStringLiteral("6"), 600},  {QStringLiteral("5"), 1000},
            {QStringLiteral("4"), 1500}, {QStringLiteral("3"), 2500}, {QStringLiteral("2"), 3500},
            {QStringLiteral("1"), 5000}};
}

void TikkalCounter::read(const QString& startText, const QString& stepText)
{
    start_ = toInt(startText);
    step_ = toInt(stepText);
}

QString TikkalCounter::step(int direction)
{
    const long long k = steps_ + direction;
    // |D| < 2^31 and |k| < 2^62 keep D × k inside 128 bits.
    const __int128 value = static_cast<__int128>(step_) * k + start_;
    // Example: start 2147483600, step 50 and no steps yet give 2147483650, above the int maximum,
    // so the too-large notice comes back and steps_ stays 0.
    if (value > std::numeric_limits<int>::max())
        return TikkalTooLargeNotice;
    if (value < std::numeric_limits<int>::min())
        return TikkalTooSmallNotice;
    steps_ = k;
    display_ = QString::number(static_cast<int>(value));
    return {};
}

void TikkalCounter::reset()
{
    steps_ = 0;
    display_ = QStringLiteral("0");
}
