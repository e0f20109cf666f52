/*
 * Converts a mixed number to its exact Ratio and back.
 */
#include "Fraction.h"

Ratio valueOf(const Fraction& f)
{
    return ratio(qint64(f.whole) * f.denominator + f.numerator, f.denominator);
}

Fraction mixedNumber(Ratio value)
{
    // 7/3 splits into whole 2 and rest 1, giving {2, 1, 3}.
    const qint64 whole = value.numerator / value.denominator;
    const qint64 rest = value.numerator % value.denominator;
    if (rest == 0)
        return {int(whole), 0, 1};
    return {int(whole), int(rest), int(value.denominator)};
}
