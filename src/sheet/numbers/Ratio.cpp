/*
 * Exact rational arithmetic: each operator builds a raw numerator and denominator and lets ratio()
 * reduce them.
 */
#include "Ratio.h"

#include <numeric>

Ratio ratio(qint64 numerator, qint64 denominator)
{
    // Moving the sign to the numerator keeps the denominator positive: ratio(3, -6) becomes -3/6,
    // then gcd 3 gives -1/2.
    if (denominator < 0)
        numerator = -numerator, denominator = -denominator;
    const qint64 g = std::gcd(numerator, denominator);
    return g > 1 ? Ratio{numerator / g, denominator / g} : Ratio{numerator, denominator};
}

Ratio operator+(Ratio a, Ratio b)
{
    return ratio(a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator);
}

Ratio operator-(Ratio a, Ratio b)
{
    return ratio(a.numerator * b.denominator - b.numerator * a.denominator, a.denominator * b.denominator);
}

Ratio operator*(Ratio a, Ratio b) { return ratio(a.numerator * b.numerator, a.denominator * b.denominator); }

Ratio operator/(Ratio a, Ratio b) { return ratio(a.numerator * b.denominator, a.denominator * b.numerator); }
